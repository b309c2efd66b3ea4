// The developer settings: defaults, values from DefaultGameConfig.ini, the random wait, and their reflection.
#include "Misc/FileHelper.h"
#include "Settings/GameConfigSettings.h"
#include "TestSupport/TestEnvironment.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
// gtest builds a new fixture object for each test, so the environment is created before a test
// body and destroyed after it.
class GameConfigSettings : public ::testing::Test
{
protected:
    FTestEnvironment Environment;
};

TEST_F(GameConfigSettings, WithoutAConfigFileTheSettingsHaveTheirBuiltInDefaults)
{
    // The settings live on the class default object, which is shared by whoever asks for it.
    const UGameConfigSettings* Settings = GetDefault<UGameConfigSettings>();
    EXPECT_FLOAT_EQ(Settings->MinWaitingTime, 0.f);
    EXPECT_FLOAT_EQ(Settings->MaxWaitingTime, 0.f);
    EXPECT_FLOAT_EQ(Settings->BattaleWatingTime, 1.f);
    // A draw other than zero, to show that it has no effect when both ends are 0: 0 + (0 - 0) *
    // Unit is 0 for any Unit.
    FTestEnvironment::ScriptRandom({12345});
    EXPECT_FLOAT_EQ(Settings->GetRandomWaitingTime(), 0.f);
}

TEST_F(GameConfigSettings, ValuesComeFromTheGameConfigSectionOfTheClass)
{
    // The section is the class's reflection path without the U prefix. The three values differ
    // from the built-in 0, 0 and 1, so each expectation shows that its key was read.
    Environment.WriteConfigFile(TEXT("GameConfig"), TEXT(R"([/Script/Tidewake.GameConfigSettings]
MinWaitingTime=3
MaxWaitingTime=8.5
BattaleWatingTime=2
)"));
    const UGameConfigSettings* Settings = GetDefault<UGameConfigSettings>();
    EXPECT_FLOAT_EQ(Settings->MinWaitingTime, 3.f);
    EXPECT_FLOAT_EQ(Settings->MaxWaitingTime, 8.5f);
    EXPECT_FLOAT_EQ(Settings->BattaleWatingTime, 2.f);
}

TEST_F(GameConfigSettings, BundledConfigurationGivesTheGamesValues)
{
    FString Bundled;
    // The macro must be a string literal, because it is joined with the path at compile time. The
    // ASSERT keeps an unreadable file from being tested as an empty configuration.
    ASSERT_TRUE(FFileHelper::LoadFileToString(Bundled, TIDEWAKE_SOURCE_DIR "/Config/DefaultGameConfig.ini"));
    Environment.WriteConfigFile(TEXT("GameConfig"), Bundled);
    const UGameConfigSettings* Settings = GetDefault<UGameConfigSettings>();
    EXPECT_FLOAT_EQ(Settings->MinWaitingTime, 2.f);
    EXPECT_FLOAT_EQ(Settings->MaxWaitingTime, 5.f);
    EXPECT_FLOAT_EQ(Settings->BattaleWatingTime, 1.f);
    // Loading the bundled file must not log a single line.
    EXPECT_EQ(Environment.GetLog().Num(), 0);
}

struct FWaitCase
{
    float Min;
    float Max;
    // Raw random integer, of which the test uses the low 15 bits.
    int32 Drawn;
};

TEST_F(GameConfigSettings, RandomWaitingTimeAppliesTheUniformFormulaToTheEndsAsTheyStand)
{
    // Reversed ends are not swapped: with 5 and 2, draw 0 gives 5, draw 32767 gives 2 and draw
    // 10000 about 4.08. The last draw, 65535, masks to 32767, so Unit is 1 and the result 5.
    const FWaitCase Cases[] = {
        {2.f, 5.f, 0},     {2.f, 5.f, 32767}, {2.f, 5.f, 16384},  {5.f, 2.f, 0},
        {5.f, 2.f, 32767}, {5.f, 2.f, 10000}, {-1.f, 1.f, 32767}, {2.f, 5.f, 32767 + 32768},
    };
    // Writes to the shared default object, hence the reload at the end of the test.
    UGameConfigSettings* Settings = GetMutableDefault<UGameConfigSettings>();
    for (const FWaitCase& Case : Cases)
    {
        Settings->MinWaitingTime = Case.Min;
        Settings->MaxWaitingTime = Case.Max;
        FTestEnvironment::ScriptRandom({Case.Drawn});
        const float Unit = float(Case.Drawn & 0x7fff) / 32767.f;
        const float Result = Settings->GetRandomWaitingTime();
        EXPECT_FLOAT_EQ(Result, Case.Min + (Case.Max - Case.Min) * Unit)
            << Case.Min << " " << Case.Max << " " << Case.Drawn;
        // Min and Max sort the ends for the bounds, since half of the first six rows have them
        // reversed.
        EXPECT_GE(Result, FMath::Min(Case.Min, Case.Max));
        EXPECT_LE(Result, FMath::Max(Case.Min, Case.Max));
    }
    EXPECT_EQ(FRandomSeam::NumScriptedLeft(), 0) << "one draw per call";
    FTestEnvironment::ReloadConfig();
}

TEST_F(GameConfigSettings, IsListedUnderTheGameConfigCategoryOfTheProjectSettings)
{
    const UGameConfigSettings* Settings = GetDefault<UGameConfigSettings>();
    EXPECT_EQ(Settings->GetCategoryName(), FName(TEXT("GameConfig")));
    EXPECT_EQ(Settings->GetContainerName(), FName(TEXT("Project")));
    EXPECT_EQ(Settings->GetSectionName(), FName(TEXT("GameConfigSettings")));
}

TEST_F(GameConfigSettings, ReflectionCarriesTheConfigFileFlagsAndCategories)
{
    const UClass* Class = UGameConfigSettings::StaticClass();
    EXPECT_EQ(Class->GetConfigName(), FName(TEXT("GameConfig")));
    EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_DefaultConfig));
    EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_BlueprintType));
    TArray<FString> Names;
    // Own properties leave out those inherited from the base class.
    for (const FProperty* Property : Class->GetOwnProperties())
    {
        Names.Add(Property->GetName());
        EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Config | CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly))
            << *Property->GetName();
        EXPECT_EQ(Property->GetMetaData(FName(TEXT("Category"))), TEXT("GameConfigSettings"));
    }
    // Compares the whole list including its order, so a setting that is added, removed or moved
    // must be changed here too.
    EXPECT_EQ(Names, TArray<FString>({TEXT("MinWaitingTime"), TEXT("MaxWaitingTime"), TEXT("BattaleWatingTime")}));
    const UFunction* Function = Class->FindFunctionByName(FName(TEXT("GetRandomWaitingTime")));
    ASSERT_NE(Function, nullptr);
    EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure));
    EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Const));
    EXPECT_EQ(Function->GetMetaData(FName(TEXT("Category"))), TEXT("GameConfig"));
    EXPECT_EQ(Class->FindFunctionByName(FName(TEXT("GetCategoryName"))), nullptr) << "the override is not reflected";
}
} // namespace
