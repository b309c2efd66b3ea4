// Config properties read into class default objects and passed on to new objects.
#include "FrameworkTestTypes.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
class ObjectConfig : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so every test gets an environment of
    // its own.
    FTestEnvironment Environment;
};

TEST_F(ObjectConfig, ConfigSectionOfTheClassIsReadIntoTheDefaultObject)
{
    // Two lines are there to be ignored: NotConfig lacks the Config specifier, and the Count=1 of
    // the other section must not replace 12. The two +Numbers lines add one element each and give
    // {5, 6}.
    Environment.WriteConfigFile(TEXT("FrameworkTest"), TEXT(R"([/Script/TidewakeTests.TestConfigObject]
Count=12
Speed=0.25
bEnabled=True
Title="Deep Sea"
Tag=Reef
Size=(X=3,Y=4)
+Numbers=5
+Numbers=6
+Paths=/Game/A
NotConfig=99
[/Script/TidewakeTests.Other]
Count=1
)"));
    const UTestConfigObject* Defaults = GetDefault<UTestConfigObject>();
    EXPECT_EQ(Defaults->Count, 12);
    EXPECT_FLOAT_EQ(Defaults->Speed, 0.25f);
    EXPECT_TRUE(Defaults->bEnabled);
    EXPECT_EQ(Defaults->Title, TEXT("Deep Sea"));
    EXPECT_EQ(Defaults->Tag, FName(TEXT("Reef")));
    EXPECT_EQ(Defaults->Size, FIntPoint(3, 4));
    EXPECT_EQ(Defaults->Numbers, TArray<int32>({5, 6}));
    EXPECT_EQ(Defaults->Paths, TArray<FString>({TEXT("/Game/A")}));
    EXPECT_EQ(Defaults->NotConfig, 3) << "only config properties are read";

    const UTestConfigObject* Instance = NewObject<UTestConfigObject>();
    EXPECT_EQ(Instance->Count, 12) << "a new object takes the default object's config values";
    EXPECT_EQ(Instance->Numbers, Defaults->Numbers);
}

// Each property is judged on its own. Count is not a number and Size names Z, which FIntPoint does
// not have, so both keep the values from the class declaration. "two" spoils Numbers although the
// 1 before it is valid. That makes three warnings, while Speed is read as 2.
TEST_F(ObjectConfig, ValueThatDoesNotFitWarnsNamingFileSectionAndKeyAndKeepsTheDefault)
{
    const FString Path =
        Environment.WriteConfigFile(TEXT("FrameworkTest"), TEXT(R"([/Script/TidewakeTests.TestConfigObject]
Count=many
Size=(X=1,Z=2)
+Numbers=1
+Numbers=two
Speed=2
)"));
    const UTestConfigObject* Defaults = GetDefault<UTestConfigObject>();
    EXPECT_EQ(Defaults->Count, 7);
    EXPECT_EQ(Defaults->Size, FIntPoint(1, 1));
    EXPECT_TRUE(Defaults->Numbers.IsEmpty()) << "one bad element keeps the whole array's default";
    EXPECT_FLOAT_EQ(Defaults->Speed, 2.f) << "the values that fit are still read";
    EXPECT_EQ(Environment.GetLog().Count(ELogVerbosity::Warning), 3);
    EXPECT_TRUE(Environment.LogContains(Path + TEXT(": [/Script/TidewakeTests.TestConfigObject] Count:")));
    EXPECT_TRUE(Environment.LogContains(TEXT("] Numbers: 'two'")));
}

// The second file no longer mentions Count, so it has to return to the 7 of the class declaration
// and not keep the 1 of the earlier load.
TEST_F(ObjectConfig, ReloadingStartsFromTheConstructorsValues)
{
    Environment.WriteConfigFile(TEXT("FrameworkTest"), TEXT("[/Script/TidewakeTests.TestConfigObject]\nCount=1\n"));
    // Without this check the final 7 could also mean that the first file was never read.
    ASSERT_EQ(GetDefault<UTestConfigObject>()->Count, 1);

    Environment.WriteConfigFile(TEXT("FrameworkTest"), TEXT("[/Script/TidewakeTests.TestConfigObject]\nSpeed=3\n"));

    EXPECT_EQ(GetDefault<UTestConfigObject>()->Count, 7);
    EXPECT_FLOAT_EQ(GetDefault<UTestConfigObject>()->Speed, 3.f);
}
} // namespace

namespace
{
// Cut to 32 bits, 4294967296 (2 to the power 32) would become 0 and 2147483648 would become
// -2147483648; 1e39 lies above the largest float, about 3.4e38. All three are refused, and the
// refused element leaves the whole Numbers array empty.
TEST_F(ObjectConfig, NumbersThePropertyCannotHoldAreRefusedNotWrapped)
{
    Environment.WriteConfigFile(TEXT("FrameworkTest"), TEXT(R"([/Script/TidewakeTests.TestConfigObject]
Count=4294967296
Speed=1e39
+Numbers=1
+Numbers=2147483648
)"));
    const UTestConfigObject* Defaults = GetDefault<UTestConfigObject>();
    EXPECT_EQ(Defaults->Count, 7);
    EXPECT_FLOAT_EQ(Defaults->Speed, 1.5f);
    EXPECT_TRUE(Defaults->Numbers.IsEmpty());
    EXPECT_TRUE(Environment.LogContains(TEXT("Count: '4294967296' does not fit the property: \"4294967296\" is out of "
                                             "range (-2147483648 to 2147483647); it keeps its default")));
    EXPECT_TRUE(Environment.LogContains(TEXT("Speed: '1e39' does not fit the property: \"1e39\" is out of range")));
    EXPECT_TRUE(
        Environment.LogContains(TEXT("Numbers: '2147483648' does not fit the property: \"2147483648\" is out")));
}
} // namespace
