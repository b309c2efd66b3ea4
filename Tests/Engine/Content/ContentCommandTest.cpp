/*
 * Drives the content command line as a user would, by passing argument words to RunContentCommand
 * and checking three things: the exit code, the text printed to a stream, and the captured log.
 * The fixture adds Run to the shared project fixture, so a test writes JSON files below Content/,
 * runs a command, then reads the files back. The exit codes expected here are 0 for success, 1 for
 * a command that failed on its content, and 2 for words that form no valid command.
 */
#include "ContentTestProject.h"
#include "ContentTestTypes.h"

#include "Commands/ContentCommand.h"
#include "Misc/Paths.h"

#include <sstream>

namespace
{
// The closing braces end both Properties and the file object, so QuestFile(3) yields a whole asset
// file whose only set property is QuestID 3.
std::string QuestFile(int32 QuestId)
{
    return R"({"Class": "/Script/TidewakeTests.ContentTestQuest", "Properties": {"QuestID": )" +
           std::to_string(QuestId) + "}}";
}
} // namespace

class ContentCommand : public FContentTestProject
{
protected:
    int32 Run(std::initializer_list<const TCHAR*> Arguments)
    {
        TArray<FString> Args;
        for (const TCHAR* Argument : Arguments)
        {
            Args.Add(FString(Argument));
        }
        // Output is emptied per call, so exact comparisons see one command's text. The log is not
        // emptied here; a test that runs several commands and needs separate errors must call
        // Log.Clear itself.
        Output.str(std::string());
        return UE::Host::RunContentCommand(Args, Output);
    }

    std::ostringstream Output;
};

TEST_F(ContentCommand, CheckLoadsEveryFileAndFailsOnAnyError)
{
    WriteContent("Good/A.json", QuestFile(1));
    WriteContent("Checked/BP_ContentTestChecked.json", R"({"Class": "Blueprint", "Defaults": {"Count": 2}})");
    EXPECT_EQ(Run({TEXT("check")}), 0) << *ErrorLines();
    EXPECT_EQ(Output.str(), "2 content files checked, 0 errors\n");

    WriteContent("Bad/NotJson.json", "{");
    WriteContent("Bad/BadValue.json",
                 R"({"Class": "/Script/TidewakeTests.ContentTestQuest", "Properties": {"QuestID": "x"}})");
    // Has the same shape as BP_ContentTestChecked above and differs in its name, so the error must
    // come from the class lookup and not from the JSON. The total is then 2 good files plus 3 bad
    // ones.
    WriteContent("Bad/BP_Unregistered.json", R"({"Class": "Blueprint", "Defaults": {}})");
    EXPECT_EQ(Run({TEXT("check")}), 1);
    EXPECT_EQ(Output.str(), "5 content files checked, 3 errors\n");
    EXPECT_TRUE(Log.Contains(TEXT("Content/Bad/NotJson.json: not valid JSON")));
    EXPECT_TRUE(Log.Contains(TEXT("Content/Bad/BadValue.json: QuestID: expected an integer")));
    EXPECT_TRUE(Log.Contains(TEXT("Content/Bad/BP_Unregistered.json: no Blueprint stand-in class")));
}

TEST_F(ContentCommand, ShowPrintsEveryPropertyOfTheAsset)
{
    WriteContent("Quests/Q3.json", QuestFile(3));
    ASSERT_EQ(Run({TEXT("show"), TEXT("/Game/Quests/Q3")}), 0) << *ErrorLines();
    // Parsing the whole output also proves that show prints nothing but JSON.
    const FContentJson Shown = FContentJson::parse(Output.str());
    EXPECT_EQ(Shown["Class"], "/Script/TidewakeTests.ContentTestQuest");
    EXPECT_EQ(Shown["Properties"]["QuestID"], 3);
    EXPECT_EQ(Shown["Properties"]["Steps"], FContentJson::array()) << "values equal to the defaults are shown too";

    EXPECT_EQ(Run({TEXT("show"), TEXT("/Game/Quests/Nope")}), 1);
}

TEST_F(ContentCommand, DuplicateAndSetRunTheEditorHooksAndWriteTheFiles)
{
    WriteContent("Quests/Q3.json", QuestFile(3));
    WriteContent("Quests/Q7.json", QuestFile(7));

    ASSERT_EQ(Run({TEXT("duplicate"), TEXT("/Game/Quests/Q7.Q7"), TEXT("QuestCopy")}), 0) << *ErrorLines();
    EXPECT_EQ(Output.str(), "/Game/Quests/QuestCopy.QuestCopy\n");
    // The copy of quest 7 holds 8, so the ID was changed during duplication and not merely copied.
    // Parsed values are compared, which leaves the file's layout free.
    EXPECT_EQ(FContentJson::parse(ReadContent("Quests/QuestCopy.json")), FContentJson::parse(QuestFile(8)));

    // Named by its file, as a designer would.
    const FString File(ContentPath("Quests/Q3.json").string().c_str());
    // Quest 7 already belongs to Q7. The clash raises a dialog, which is answered Ok and echoed to
    // the output, and the value is still written with exit code 0.
    ASSERT_EQ(Run({TEXT("set"), *File, TEXT("QuestID"), TEXT("7")}), 0) << *ErrorLines();
    EXPECT_NE(Output.str().find("Dialog \"QuestID 重复警告\": QuestID 7 已被使用：Q7 -> Ok"), std::string::npos)
        << Output.str();
    EXPECT_EQ(FContentJson::parse(ReadContent("Quests/Q3.json")), FContentJson::parse(QuestFile(7)));

    // A word that is no integer fails with 1, and the file keeps the 7 from the step before.
    EXPECT_EQ(Run({TEXT("set"), TEXT("/Game/Quests/Q3"), TEXT("QuestID"), TEXT("seven")}), 1);
    EXPECT_EQ(FContentJson::parse(ReadContent("Quests/Q3.json")), FContentJson::parse(QuestFile(7)));
}

TEST_F(ContentCommand, UnknownActionsPrintTheUsage)
{
    EXPECT_EQ(Run({TEXT("frobnicate")}), 2);
    // Property and value are absent, so this is a usage error (2) and not a failed load (1),
    // although /Game/A does not exist either.
    EXPECT_EQ(Run({TEXT("set"), TEXT("/Game/A")}), 2);
    EXPECT_TRUE(Log.Contains(TEXT("usage: content check")));
}

TEST_F(ContentCommand, SetRefusesNumbersThePropertyCannotHoldAndKeepsTheFile)
{
    WriteContent("Quests/Q3.json", QuestFile(3));
    WriteContent("Tests/Asset.json", R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {}})");
    // Kept as raw text, so even a rewrite with equal values but another layout would be noticed.
    const std::string QuestBefore = ReadContent("Quests/Q3.json");
    const std::string AssetBefore = ReadContent("Tests/Asset.json");
    // Each value lies just outside its type or would look valid after a careless conversion:
    // 4294967296 cut to 32 bits is 0, 256 cut to a byte is 0, and 99999999999999999999 does not
    // fit 64 bits either. 1e39 exceeds the largest float, about 3.4e38.
    const struct
    {
        const TCHAR* Asset;
        const TCHAR* Property;
        const TCHAR* Value;
    } Cases[] = {
        {TEXT("/Game/Quests/Q3"), TEXT("QuestID"), TEXT("2147483648")},
        {TEXT("/Game/Quests/Q3"), TEXT("QuestID"), TEXT("99999999999999999999")},
        {TEXT("/Game/Quests/Q3"), TEXT("QuestID"), TEXT("4294967296")},
        {TEXT("/Game/Quests/Q3"), TEXT("QuestID"), TEXT("-2147483649")},
        {TEXT("/Game/Tests/Asset"), TEXT("Byte"), TEXT("256")},
        {TEXT("/Game/Tests/Asset"), TEXT("Ratio"), TEXT("1e39")},
        {TEXT("/Game/Tests/Asset"), TEXT("Ratio"), TEXT("nan")},
    };
    for (const auto& Case : Cases)
    {
        Log.Clear();
        EXPECT_EQ(Run({TEXT("set"), Case.Asset, Case.Property, Case.Value}), 1) << Case.Value;
        EXPECT_TRUE(Log.Contains(FString::Printf(TEXT("%s: \"%s\" is out of range ("), Case.Property, Case.Value)))
            << Case.Value << "\n"
            << *ErrorLines();
    }
    EXPECT_EQ(ReadContent("Quests/Q3.json"), QuestBefore);
    EXPECT_EQ(ReadContent("Tests/Asset.json"), AssetBefore);
}

TEST_F(ContentCommand, ShowOfAPathOutsideTheContentFolderSaysWhy)
{
    // The first path would climb out of the content folder, the second ends before any asset name,
    // and the third holds a forbidden character. The log must give the reason, not just a failed
    // load.
    const struct
    {
        const TCHAR* Path;
        const TCHAR* Line;
    } Cases[] = {
        {TEXT("/Game/../Maps/Startup"), TEXT("/Game/../Maps/Startup: \"..\" is not allowed in an asset path")},
        {TEXT("/Game/"), TEXT("/Game/: names a folder, not an asset")},
        {TEXT("/Game/A:B"), TEXT("/Game/A:B: \":\" is not allowed in an asset path")},
    };
    for (const auto& Case : Cases)
    {
        Log.Clear();
        EXPECT_EQ(Run({TEXT("show"), Case.Path}), 1) << Case.Path;
        EXPECT_TRUE(Log.Contains(Case.Line)) << *ErrorLines();
    }
}

TEST_F(ContentCommand, CheckOfAFolderThatIsNotThereFails)
{
    const FString Missing = Environment.GetContentDir() + TEXT("Nowhere/");
    WriteContent("AFile.json", QuestFile(1));
    // Two wrong roots are tried: a folder that does not exist, and a path that exists but is a
    // file.
    for (const FString& Root : {Missing, FString(ContentPath("AFile.json").string().c_str())})
    {
        FPaths::SetProjectRoots(Root, Environment.GetConfigDir(), Environment.GetSavedDir());
        Log.Clear();
        EXPECT_EQ(Run({TEXT("check")}), 1) << *Root;
        // No summary may appear, since a line reporting 0 errors would make a mistyped folder look
        // like a good result.
        EXPECT_EQ(Output.str(), "") << *Root;
        EXPECT_TRUE(Log.Contains(TEXT("content folder"))) << *ErrorLines();
    }
}
