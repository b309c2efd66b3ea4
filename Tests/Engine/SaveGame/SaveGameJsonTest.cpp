// The JSON form of a slot, built from the same tree the loader uses, and the host command that prints it.
#include "SaveGameTestFixture.h"

#include "HostCommand.h"

#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/OutputDeviceRedirector.h"
#include "TestSaveGame.h"

#include <nlohmann/json.hpp>

#include <sstream>

class SaveGameJson : public FSaveGameTest
{
};

TEST_F(SaveGameJson, ShowsTheHeaderAndEveryPropertyWithItsTypeAndValue)
{
    UTestEverythingSaveGame* Object = NewObject<UTestEverythingSaveGame>();
    Object->Coins = 42;
    Object->Title = TEXT("任务存档数据");
    Object->Guid = FGuid(1, 2, 3, 4);
    Object->Flags = {true, false};
    FTestSaveRecord Record;
    Record.AssetId = FPrimaryAssetId(TEXT("ShapeAsset"), TEXT("Hull3"));
    Record.Progress = {2, 1};
    Object->Records = {Record};
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Object, TEXT("GameInfo"), 0));

    FSaveGameData Data;
    FString Error;
    // ReadSlot stops at the property tree and creates no save game object, so the JSON below shows
    // what the file holds and not what a class made of it.
    ASSERT_EQ(FSaveGameSlots::ReadSlot(TEXT("GameInfo"), Data, Error), ESaveGameSlotRead::Loaded) << *Error;
    const nlohmann::json Json = nlohmann::json::parse(FSaveGameFormat::ToJson(Data).ToStdString());

    const nlohmann::json& Header = Json["header"];
    EXPECT_EQ(Header["fileTypeTag"], "GVAS");
    EXPECT_EQ(Header["saveGameFileVersion"], 3);
    EXPECT_EQ(Header["packageFileUE5Version"], 1013);
    EXPECT_EQ(Header["engineVersion"]["branch"], "UE5");
    EXPECT_EQ(Header["saveGameClassName"], "/Script/TidewakeTests.TestEverythingSaveGame");

    const nlohmann::json& Properties = Json["properties"];
    EXPECT_EQ(Properties["Coins"]["type"], "IntProperty");
    EXPECT_EQ(Properties["Coins"]["value"], 42);
    // Neither bTutorial nor Mood is set above: both show their class defaults, which a save writes
    // like any other value.
    EXPECT_EQ(Properties["bTutorial"]["value"], true);
    EXPECT_EQ(Properties["Title"]["value"], "任务存档数据");
    // Children stand in parentheses after their parent, so this is the file's type tree on one
    // line.
    EXPECT_EQ(Properties["Mood"]["type"], "EnumProperty(ETestSaveMood(/Script/TidewakeTests),ByteProperty)");
    EXPECT_EQ(Properties["Mood"]["value"], "ETestSaveMood::Calm");
    // The file stores a GUID as raw bytes, yet the JSON gives it named members, each wrapped in a
    // value of its own.
    EXPECT_EQ(Properties["Guid"]["value"]["D"]["value"], 4);
    EXPECT_EQ(Properties["Flags"]["value"], nlohmann::json::array({true, false}));
    EXPECT_EQ(Properties["Records"]["type"], "ArrayProperty(StructProperty(TestSaveRecord(/Script/TidewakeTests)))");
    // Elements of an array are bare, without type or value around them, but the fields of a
    // structure element are wrapped again. That is why value recurs at each level of the paths
    // below.
    const nlohmann::json& First = Properties["Records"]["value"][0];
    EXPECT_EQ(First["AssetId"]["value"]["PrimaryAssetName"]["value"], "Hull3");
    EXPECT_EQ(First["AssetId"]["value"]["PrimaryAssetType"]["value"]["Name"]["value"], "ShapeAsset");
    EXPECT_EQ(First["Progress"]["value"], nlohmann::json::array({2, 1}));
    // Asked with contains because the const operator[] must not be given a key that is absent.
    EXPECT_FALSE(Properties.contains("NotSaved"));
}

/** Runs the host's command line with this test's folders. */
class SaveShowCommand : public FSaveGameTest
{
public:
    // Puts the program name and this test's three folders before Arguments, runs the host in this
    // process and returns its exit code. Standard output ends up in Out; what goes to Err is
    // dropped, so tests look for errors in the log.
    int32 RunHost(std::initializer_list<std::string> Arguments)
    {
        std::vector<std::string> Line = {"tidewake",
                                         "--content",
                                         Environment.GetContentDir().ToStdString(),
                                         "--config",
                                         Environment.GetConfigDir().ToStdString(),
                                         "--saved",
                                         Environment.GetSavedDir().ToStdString()};
        Line.insert(Line.end(), Arguments);
        std::vector<const char*> ArgV;
        // The pointers refer into Line's strings, so they are taken after the last insertion;
        // growing Line later would leave them dangling.
        for (const std::string& Argument : Line)
        {
            ArgV.push_back(Argument.c_str());
        }
        // Emptied for each run, so Out holds the latest run alone.
        Out.str(std::string());
        std::ostringstream Err;
        // The host turns standard error on for its log; the test keeps the state it had.
        const bool bStdErrEnabled = FOutputDeviceStdErr::IsEnabled();
        const int32 ExitCode = RunHostCommandLine(int32(ArgV.size()), ArgV.data(), Out, Err);
        FOutputDeviceStdErr::SetEnabled(bStdErrEnabled);
        return ExitCode;
    }

    std::ostringstream Out;
};

TEST_F(SaveShowCommand, PrintsTheGameInfoSlotByDefault)
{
    UTestCoinsSaveGame* Object = NewObject<UTestCoinsSaveGame>();
    Object->Coins = 7;
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Object, TEXT("GameInfo"), 0));

    EXPECT_EQ(RunHost({"save", "show"}), 0);
    // The whole output is parsed, so a stray log line on standard output would fail the test.
    const nlohmann::json Json = nlohmann::json::parse(Out.str());
    EXPECT_EQ(Json["header"]["saveGameClassName"], "/Script/TidewakeTests.TestCoinsSaveGame");
    EXPECT_EQ(Json["properties"]["Coins"]["value"], 7);
}

TEST_F(SaveShowCommand, MissingOrDamagedSlotFailsWithAnErrorAndTouchesNothing)
{
    EXPECT_NE(RunHost({"save", "show", "Nowhere"}), 0);
    EXPECT_TRUE(Log.Contains(TEXT("no save in slot \"Nowhere\"")));

    // The right tag and then a single byte, so the file stops inside the field that follows.
    const std::vector<uint8> Damaged = {'G', 'V', 'A', 'S', 3};
    WriteBytes(SlotPath("Broken"), Damaged);
    Log.Clear();
    EXPECT_NE(RunHost({"save", "show", "Broken"}), 0);
    EXPECT_TRUE(Log.Contains(TEXT("Broken.sav is damaged")));
    // Showing a slot is read-only: unlike a load through the slot functions, it leaves a damaged
    // file under its own name.
    EXPECT_EQ(ReadBytes(SlotPath("Broken")), Damaged);
    // Speaks for the second run only, since RunHost empties Out first.
    EXPECT_TRUE(Out.str().empty());
}
