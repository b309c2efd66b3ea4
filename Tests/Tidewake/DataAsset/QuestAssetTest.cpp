/*
 * Covers three behaviours of quest assets: the QuestID given to a duplicate, the warning when an
 * edit picks an id another asset holds, and whether a quest can be accepted. Id tests mostly write
 * JSON quests into a temporary project and then duplicate or edit a loaded one, reading the result
 * from the asset, the recorded dialogs and the captured log. Acceptance tests use rooted objects
 * only: Initialize binds the quest to its trigger dialogue, and the dialogue's end then changes
 * what Acceptable returns.
 */
#include "DataAsset/QuestAsset.h"

#include "DialogueAsset.h"
#include "Editor/AssetEditing.h"
#include "Logging/LogCapture.h"
#include "Misc/MessageDialog.h"
#include "Tidewake/DataModelTestFixture.h"

#include <string>

namespace
{
class QuestAsset : public FDataModelTest
{
protected:
    // The record of shown dialogs is static and outlives a test, so it is cleared before and after
    // each one; otherwise the dialog counts would include those of earlier tests.
    void SetUp() override { FHeadlessMessageDialogs::Reset(); }
    void TearDown() override
    {
        FHeadlessMessageDialogs::Reset();
        FDataModelTest::TearDown();
    }

    void WriteQuest(const std::string& Name, int32 QuestID) const
    {
        Project.WriteAsset("Data/Quests/" + Name, "/Script/Tidewake.QuestAsset",
                           "{\"QuestID\": " + std::to_string(QuestID) + "}");
    }

    UQuestAsset* LoadQuest(const std::string& Name) const
    {
        const FString Path = FString::Printf(TEXT("/Game/Data/Quests/%s.%s"), Name.c_str(), Name.c_str());
        return LoadObject<UQuestAsset>(nullptr, *Path);
    }

    FTempProject Project;
};
} // namespace

TEST_F(QuestAsset, DuplicateTakesOneAboveTheHighestRegisteredId)
{
    WriteQuest("Harbour", 4);
    WriteQuest("Lighthouse", 9);
    WriteQuest("Reef", 2);
    UQuestAsset* Harbour = LoadQuest("Harbour");
    ASSERT_NE(Harbour, nullptr);
    const auto* Copy = Cast<UQuestAsset>(FAssetEditing::DuplicateAsset(Harbour, TEXT("HarbourCopy")));
    ASSERT_NE(Copy, nullptr);
    // The highest registered id is 9, so the copy gets 10 rather than 5, one above its source.
    EXPECT_EQ(Copy->QuestID, 10);
    EXPECT_EQ(Harbour->QuestID, 4);
}

TEST_F(QuestAsset, DuplicateGetsOneWhenNoRegisteredIdIsPositive)
{
    WriteQuest("Minus", -3);
    WriteQuest("AlsoMinus", -1);
    UQuestAsset* Source = LoadQuest("Minus");
    ASSERT_NE(Source, nullptr);
    const auto* Copy = Cast<UQuestAsset>(FAssetEditing::DuplicateAsset(Source, TEXT("MinusCopy"), false));
    ASSERT_NE(Copy, nullptr);
    // The highest id is -1, and one above it would be 0. Getting 1 shows that the search starts
    // from 0 and negative ids never lower it.
    EXPECT_EQ(Copy->QuestID, 1);
}

TEST_F(QuestAsset, DuplicateWithNothingRegisteredGetsOne)
{
    UQuestAsset* Source = MakeRooted<UQuestAsset>();
    Source->QuestID = 12;
    // The source lives only in memory and no quest file was written, so its 12 is not counted and
    // the copy gets 1, not 13.
    const UQuestAsset* Copy = DuplicateObject(Source, GetTransientPackage());
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->QuestID, 1);
}

TEST_F(QuestAsset, DuplicateForPlayInEditorKeepsTheCopiedId)
{
    WriteQuest("Known", 6);
    UQuestAsset* Copy = MakeRooted<UQuestAsset>();
    Copy->QuestID = 2;
    // With 6 registered, a fresh id would be 7; the play-in-editor flag leaves the 2 alone.
    Copy->PostDuplicate(true);
    EXPECT_EQ(Copy->QuestID, 2);
}

TEST_F(QuestAsset, EditingQuestIdToATakenOneWarnsOnceNamingTheFirstHolder)
{
    WriteQuest("Alpha", 4);
    WriteQuest("Beta", 4);
    // Listed after the first holder: the search never reaches it, so its load error never shows.
    Project.WriteAsset("Data/Quests/Broken", "/Script/Tidewake.QuestAsset", R"({"QuestID": 4, "NoSuchField": 1})");
    WriteQuest("Gamma", 1);
    UQuestAsset* Gamma = LoadQuest("Gamma");
    ASSERT_NE(Gamma, nullptr);

    // Capturing starts after Gamma is loaded, so the log checks below see only what the edit
    // itself causes.
    FLogCapture Log;
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Gamma, TEXT("QuestID"), TEXT("4")));
    // The check only warns: the conflicting id stays on the asset.
    EXPECT_EQ(Gamma->QuestID, 4);

    const TArray<FShownMessageDialog>& Dialogs = FHeadlessMessageDialogs::GetShownDialogs();
    ASSERT_EQ(Dialogs.Num(), 1);
    EXPECT_EQ(Dialogs[0].MessageType, EAppMsgType::Ok);
    EXPECT_EQ(Dialogs[0].Title.ToString(), TEXT("QuestID 重复警告"));
    EXPECT_EQ(Dialogs[0].Message.ToString(),
              TEXT("QuestID 4 已被其他任务资产使用：\nAlpha\n\n请修改为不同的ID以避免冲突。"));
    EXPECT_TRUE(Log.Lines().Contains(TEXT("LogTemp: Warning: QuestID 4 重复！已存在于资产: Alpha")));
    // Beta holds 4 as well, but the search stops at Alpha, so Beta is never loaded and the dialog
    // names one asset only.
    EXPECT_EQ(StaticFindObjectByPath(TEXT("/Game/Data/Quests/Beta.Beta")), nullptr);
    EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0);
}

TEST_F(QuestAsset, AnIdTakenOnlyByTheAssetItselfIsNoConflict)
{
    WriteQuest("Alpha", 4);
    UQuestAsset* Alpha = LoadQuest("Alpha");
    ASSERT_NE(Alpha, nullptr);
    FLogCapture Log;
    // Writing the value it already has still counts as an edit and runs the check. Alpha is the
    // only holder of 4 and has to be skipped, or each asset would conflict with itself.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Alpha, TEXT("QuestID"), TEXT("4")));
    EXPECT_TRUE(FHeadlessMessageDialogs::GetShownDialogs().IsEmpty());
    EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0);
}

TEST_F(QuestAsset, OnlyEditsOfQuestIdAreChecked)
{
    WriteQuest("Alpha", 0);
    WriteQuest("Fresh", 0);
    UQuestAsset* Fresh = LoadQuest("Fresh");
    ASSERT_NE(Fresh, nullptr);

    // Both start at 0 and nothing complains until the id itself is edited, and then every time it is.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Fresh, TEXT("QuestName"), TEXT("新任务")));
    EXPECT_TRUE(FHeadlessMessageDialogs::GetShownDialogs().IsEmpty());
    // 0 is no exempt "unset" value: Alpha holds it too, so both edits warn although neither
    // changes the id, which makes two dialogs.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Fresh, TEXT("QuestID"), TEXT("0")));
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Fresh, TEXT("QuestID"), TEXT("0")));
    EXPECT_EQ(FHeadlessMessageDialogs::GetShownDialogs().Num(), 2);
}

TEST_F(QuestAsset, AcceptanceFollowsAcceptAbleUnlessTheTriggerDialogueHasEnded)
{
    // One dialogue serves all the cases, so each case has to remove its own binding at the end of
    // the loop.
    UDialogueAsset* Dialogue = MakeRooted<UDialogueAsset>();
    struct FCase
    {
        const char* Rule;
        bool bAcceptAble;
        bool bWithDialogue;
        bool bDialogueEnds;
        bool bAcceptable;
    };
    // AcceptAble alone is enough, with or without a trigger. When it is false, only a trigger
    // dialogue that has ended makes the quest acceptable, as the third and fourth rows show.
    const FCase Cases[] = {
        {"acceptable by default", true, false, false, true},
        {"never without trigger", false, false, false, false},
        {"not before the dialogue ends", false, true, false, false},
        {"once the dialogue ended", false, true, true, true},
        {"acceptable with a trigger too", true, true, false, true},
    };
    for (const FCase& Case : Cases)
    {
        UQuestAsset* Quest = MakeRooted<UQuestAsset>();
        Quest->AcceptAble = Case.bAcceptAble;
        Quest->DialogueTrigger = Case.bWithDialogue ? Dialogue : nullptr;
        // Has to come before PlayToEnd: the binding is made here, and an end broadcast earlier
        // would not be heard.
        Quest->Initialize(nullptr);
        if (Case.bDialogueEnds)
        {
            Dialogue->PlayToEnd();
        }
        EXPECT_EQ(Quest->Acceptable(), Case.bAcceptable) << Case.Rule;
        // The quests stay rooted until TearDown, so a binding left here would still be called when
        // a later case plays the dialogue.
        Dialogue->OnDialogueFinished.RemoveAll(Quest);
    }
}

TEST_F(QuestAsset, InitializeBindsOnceMoreEachTimeAndForgetsAnEndedDialogue)
{
    UDialogueAsset* Dialogue = MakeRooted<UDialogueAsset>();
    UQuestAsset* Quest = MakeRooted<UQuestAsset>();
    Quest->AcceptAble = false;
    Quest->DialogueTrigger = Dialogue;

    Quest->Initialize(nullptr);
    Dialogue->FinishDialogue();
    EXPECT_TRUE(Quest->Acceptable());

    Quest->Initialize(nullptr);
    // The second Initialize resets the remembered end, so the dialogue has to finish again before
    // the quest is acceptable.
    EXPECT_FALSE(Quest->Acceptable());
    // Initialize does not remove the binding of the previous call, so two calls leave 1 + 1 = 2.
    EXPECT_EQ(Dialogue->OnDialogueFinished.NumBindings(), 2);
}

TEST_F(QuestAsset, AGarbageTriggerIsNotBound)
{
    UDialogueAsset* Dialogue = MakeRooted<UDialogueAsset>();
    UQuestAsset* Quest = MakeRooted<UQuestAsset>();
    Quest->AcceptAble = false;
    Quest->DialogueTrigger = Dialogue;
    // The pointer stays non-null but the object is no longer valid, so Initialize has to test
    // validity and not just null.
    Dialogue->MarkAsGarbage();
    Quest->Initialize(nullptr);
    EXPECT_EQ(Dialogue->OnDialogueFinished.NumBindings(), 0);
    EXPECT_FALSE(Quest->Acceptable());
    // The dialogue is still rooted and listed for TearDown, so the mark is taken off before that
    // runs.
    Dialogue->ClearGarbage();
}
