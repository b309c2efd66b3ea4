/*
 * Exercises FAssetEditing on JSON assets that the fixture writes into a test project before each
 * test. A test loads an asset by path, duplicates, edits or saves it, and then checks the object
 * in memory, the messages raised and the file on disk. The quests' IDs 3, 5 and 7 matter: the
 * tests count on 5 being taken and on 8 and 42 being free.
 */
#include "ContentTestProject.h"
#include "ContentTestTypes.h"

#include "Editor/AssetEditing.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Also builds the expected file of a duplicate, so comparing with QuestFile(8) proves that nothing
// but the ID differs from QuestFile(7).
std::string QuestFile(int32 QuestId)
{
    return R"({"Class": "/Script/TidewakeTests.ContentTestQuest", "Properties": {"QuestID": )" +
           std::to_string(QuestId) + R"(, "Steps": [{"X": 1}]}})";
}
} // namespace

class AssetEditing : public FContentTestProject
{
protected:
    void SetUp() override
    {
        FContentTestProject::SetUp();
        WriteContent("Quests/Q3.json", QuestFile(3));
        WriteContent("Quests/Q7.json", QuestFile(7));
        WriteContent("Quests/Q5.json", QuestFile(5));
        // Two empty slots let the tests edit Slots[1] and make Slots[5] out of range.
        WriteContent("Kinds/Asset.json",
                     R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Slots": [{}, {}]}})");
    }

    UContentTestQuest* LoadQuest(const TCHAR* Path) { return LoadObject<UContentTestQuest>(nullptr, Path); }
};

TEST_F(AssetEditing, DuplicatingGivesTheCopyTheNextFreeIdAndWritesItsFile)
{
    UContentTestQuest* Source = LoadQuest(TEXT("/Game/Quests/Q7"));
    ASSERT_NE(Source, nullptr) << *ErrorLines();

    UContentTestQuest* Copy = Cast<UContentTestQuest>(FAssetEditing::DuplicateAsset(Source, TEXT("QuestCopy")));
    ASSERT_NE(Copy, nullptr) << *ErrorLines();
    EXPECT_EQ(Copy->GetPathName(), TEXT("/Game/Quests/QuestCopy.QuestCopy"));
    // One call, with false: the copy is not made for play-in-editor.
    EXPECT_EQ(Copy->PostDuplicateCalls, TArray<bool>{false});
    // The copy of 7 gets 8, although 4 and 6 are free as well.
    EXPECT_EQ(Copy->QuestID, 8);
    EXPECT_EQ(Source->QuestID, 7);
    // Compares parsed JSON, so whitespace and key order do not count.
    EXPECT_EQ(FContentJson::parse(ReadContent("Quests/QuestCopy.json")), FContentJson::parse(QuestFile(8)));
    // Loading by path must find the copy already in memory, not build a second object from its
    // file.
    EXPECT_EQ(LoadQuest(TEXT("/Game/Quests/QuestCopy")), Copy);

    // Three refusals follow: a name already in use, a name with a space, and a source object that
    // does not come from a content file.
    EXPECT_EQ(FAssetEditing::DuplicateAsset(Source, TEXT("QuestCopy")), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("Duplicate: /Game/Quests/QuestCopy.QuestCopy exists already")));
    EXPECT_EQ(FAssetEditing::DuplicateAsset(Source, TEXT("Bad Name")), nullptr);
    EXPECT_EQ(FAssetEditing::DuplicateAsset(NewObject<UContentTestQuest>(), TEXT("Loose")), nullptr);
    EXPECT_FALSE(ContentExists("Quests/Loose.json"));
}

TEST_F(AssetEditing, EditingAnIdThatIsTakenOpensOneDialogAndKeepsTheValue)
{
    UContentTestQuest* Quest = LoadQuest(TEXT("/Game/Quests/Q3"));
    ASSERT_NE(Quest, nullptr) << *ErrorLines();

    // Q5 holds ID 5 already. The edit still succeeds, since the duplicate brings a warning and not
    // a rejection.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Quest, TEXT("QuestID"), TEXT("5")));
    EXPECT_EQ(Quest->QuestID, 5);
    EXPECT_EQ(Quest->EditedProperties, TArray<FName>{FName(TEXT("QuestID"))});
    const TArray<FShownMessageDialog>& Dialogs = FHeadlessMessageDialogs::GetShownDialogs();
    ASSERT_EQ(Dialogs.Num(), 1);
    EXPECT_EQ(Dialogs[0].MessageType, EAppMsgType::Ok);
    EXPECT_EQ(Dialogs[0].Title.ToString(), TEXT("QuestID 重复警告"));
    EXPECT_EQ(Dialogs[0].Message.ToString(), TEXT("QuestID 5 已被使用：Q5"));
    EXPECT_EQ(Dialogs[0].Answer, EAppReturnType::Ok);
    EXPECT_TRUE(Log.Contains(TEXT("QuestID 重复警告")));

    // 42 is free, so the number of dialogs stays at the one from the first edit.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Quest, TEXT("QuestID"), TEXT("42")));
    EXPECT_EQ(FHeadlessMessageDialogs::GetShownDialogs().Num(), 1);
}

TEST_F(AssetEditing, EditsInsideContainersNameTheLeafAndTheMember)
{
    UContentTestQuest* Quest = LoadQuest(TEXT("/Game/Quests/Q3"));
    ASSERT_NE(Quest, nullptr);
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Quest, TEXT("Steps[0].X"), TEXT("9")));
    EXPECT_EQ(Quest->Steps[0].X, 9);
    // The innermost property, X, is reported apart from the asset's own member that contains it,
    // Steps.
    EXPECT_EQ(Quest->EditedProperties.Last(), FName(TEXT("X")));
    EXPECT_EQ(Quest->EditedMembers.Last(), FName(TEXT("Steps")));

    // An array element has no name of its own, so replacing it whole reports the array's name.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Quest, TEXT("Steps[0]"), TEXT("(X=2,Y=3)")));
    EXPECT_EQ(Quest->Steps[0].Y, 3);
    EXPECT_EQ(Quest->EditedProperties.Last(), FName(TEXT("Steps")));
}

TEST_F(AssetEditing, NumbersAreClampedToTheEditorLimits)
{
    UContentTestAsset* Asset = LoadObject<UContentTestAsset>(nullptr, TEXT("/Game/Kinds/Asset"));
    ASSERT_NE(Asset, nullptr) << *ErrorLines();
    struct FCase
    {
        const TCHAR* Path;
        const TCHAR* Text;
        // A double lets whole numbers and ratios share one table; both are read back through
        // GetFloatValue.
        double Expected;
    };
    // Clamped runs from 1 to 10, so 42 becomes 10, -3 becomes 1 and 4 stays. ClampedRatio runs
    // from 0 to 1, and Count takes -7 as it is. A clamped edit still counts as a success.
    const FCase Cases[] = {
        {TEXT("Clamped"), TEXT("42"), 10},         {TEXT("Clamped"), TEXT("-3"), 1},
        {TEXT("Clamped"), TEXT("4"), 4},           {TEXT("ClampedRatio"), TEXT("1.5"), 1.0},
        {TEXT("ClampedRatio"), TEXT("-0.5"), 0.0}, {TEXT("Count"), TEXT("-7"), -7},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        SCOPED_TRACE(Case.Text);
        ASSERT_TRUE(FAssetEditing::SetPropertyValue(Asset, Case.Path, Case.Text)) << *ErrorLines();
        const FProperty* Property = UContentTestAsset::StaticClass()->FindPropertyByName(FName(Case.Path));
        EXPECT_EQ(Property->GetFloatValue(Property->ContainerPtrToValuePtr<void>(Asset)), Case.Expected);
    }
}

TEST_F(AssetEditing, EditsThatDoNotFitChangeNothing)
{
    UContentTestAsset* Asset = LoadObject<UContentTestAsset>(nullptr, TEXT("/Game/Kinds/Asset"));
    ASSERT_NE(Asset, nullptr);
    // Exports all properties, not just those that differ from the defaults, so that any change
    // shows up in the final comparison.
    const FContentJson Before = FJsonAssetFile::ExportAsset(Asset, EJsonWriteMode::AllProperties);
    struct FCase
    {
        const TCHAR* Path;
        const TCHAR* Text;
    };
    // Covers an unknown name, properties closed to editing, text that does not parse, an index out
    // of range or not a number, and an index or member applied to a plain value.
    const FCase Cases[] = {
        {TEXT("Nope"), TEXT("1")},    {TEXT("ReadOnlyInEditor"), TEXT("1")}, {TEXT("Hidden"), TEXT("1")},
        {TEXT("Count"), TEXT("abc")}, {TEXT("Slots[5].X"), TEXT("1")},       {TEXT("Count[0]"), TEXT("1")},
        {TEXT("Count.X"), TEXT("1")}, {TEXT("Kind"), TEXT("Fourth")},        {TEXT("Slots[x]"), TEXT("1")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        // Cleared for each case, so the single error counted below belongs to this edit.
        Log.Clear();
        EXPECT_FALSE(FAssetEditing::SetPropertyValue(Asset, Case.Path, Case.Text));
        EXPECT_EQ(Log.Count(ELogVerbosity::Error), 1);
    }
    EXPECT_EQ(FJsonAssetFile::ExportAsset(Asset, EJsonWriteMode::AllProperties), Before);
}

TEST_F(AssetEditing, SavingWritesWhatDiffersFromTheDefaultsAndKeepsTextAsItIs)
{
    UContentTestAsset* Asset = LoadObject<UContentTestAsset>(nullptr, TEXT("/Game/Kinds/Asset"));
    ASSERT_NE(Asset, nullptr);
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Asset, TEXT("Label"), TEXT("中文")));
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Asset, TEXT("Id"), TEXT("0123456789ABCDEF0011223344556677")));
    // Changes the second slot alone; the first must still be written as {} to keep the second at
    // index 1.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Asset, TEXT("Slots[1].bIsActive"), TEXT("true")));
    ASSERT_TRUE(FAssetEditing::SaveAsset(Asset));

    const std::string Text = ReadContent("Kinds/Asset.json");
    // Searches the raw text, because parsing would accept escaped characters just as well.
    EXPECT_NE(Text.find("\"中文\""), std::string::npos);
    // Properties left at their defaults, such as Count, must be absent from the file.
    EXPECT_EQ(FContentJson::parse(Text), FContentJson::parse(R"({
        "Class": "/Script/TidewakeTests.ContentTestAsset",
        "Properties": {
            "Label": "中文",
            "Id": "0123456789ABCDEF0011223344556677",
            "Slots": [{}, {"bIsActive": true}]
        }
    })"));
}
