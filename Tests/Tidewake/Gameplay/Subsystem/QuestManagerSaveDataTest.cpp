/*
 * Feeds hand-made quest records to LoadFromSaveData and checks what the quest manager then reports
 * through its queries, its events and GetQuestSaveData. Record builds the input. Quests locked
 * behind a prerequisite that is never completed keep the acceptance pass at the end of a rebuild
 * from changing the state under test. Saves are counted before and after a load where it matters
 * whether the rebuild itself wrote the slot. One test goes the whole way instead, through a real
 * slot, a quit and a second start.
 */
#include "Logging/LogCapture.h"
#include "Tidewake/Gameplay/Subsystem/QuestManagerTestFixture.h"

namespace
{
class QuestManagerSaveData : public FQuestManagerTest
{
protected:
    /** Quests 5 (three objectives) and 6 (one), both needing a never-completed quest 99, so no acceptance pass
     *  takes them on its own. */
    void WriteLockedQuests()
    {
        // Carries its own trailing comma, because it is put in front of other fields of the
        // quest's JSON.
        const std::string Locked = "\"PrerequisiteQuestIDs\": [99], ";
        WriteQuest("Q5", 5,
                   Objective("Quest.Fish.Carp", 3) + ", " + Objective("Quest.Shark", 1) + ", " +
                       Objective("Quest.Fish.Eel", 2),
                   Locked);
        WriteQuest("Q6", 6, Objective("Quest.Fish.Carp", 1), Locked);
    }

    // The two arrays are separate and unchecked, so a test can build records whose lengths
    // disagree with each other or with the quest's objectives.
    static FQuestSaveData Record(int32 QuestID, EQuestState State, TArray<int32> Progress = {},
                                 TArray<bool> Completed = {}, bool bFollowing = false)
    {
        FQuestSaveData Data;
        Data.QuestID = QuestID;
        Data.QuestState = State;
        Data.ObjectiveProgress = MoveTemp(Progress);
        Data.ObjectiveCompleted = MoveTemp(Completed);
        Data.bFollowing = bFollowing;
        return Data;
    }
};
} // namespace

// Quest 5 has three objectives but the record covers two, so the third starts at zero and not
// done. Restoring is silent: a listener must not mistake a load for play.
TEST_F(QuestManagerSaveData, InProgressRecordRestoresEachObjectiveAndTheFollowWithoutEvents)
{
    WriteLockedQuests();
    StartGame();

    Quests->LoadFromSaveData({Record(5, EQuestState::InProgress, {2, 1}, {false, true}, true)});

    EXPECT_EQ(Quests->GetQuestState(5), EQuestState::InProgress);
    EXPECT_EQ(Progress(5), (TArray<FQuestProgress>{{2, false}, {1, true}, {0, false}}));
    EXPECT_TRUE(Quests->IsQuestFollowing(5));
    EXPECT_TRUE(Listener->Heard.IsEmpty());
}

// Quest 6 needs 1, yet the stored 40 is neither cut down, as UpdateObjectiveProgress would do, nor
// taken as a reason to complete the quest.
TEST_F(QuestManagerSaveData, RestoredValuesAreTakenAsTheyAre)
{
    WriteLockedQuests();
    StartGame();

    Quests->LoadFromSaveData({Record(6, EQuestState::InProgress, {40}, {true})});

    EXPECT_EQ(Quests->GetQuestState(6), EQuestState::InProgress) << "no completion check on restore";
    EXPECT_EQ(Progress(6), (TArray<FQuestProgress>{{40, true}}));
}

// Values are matched to objectives by index. Quest 6 has one objective, so it takes the 1 and
// drops 7 and 9; quest 5 has values for two and a flag for one, and what is missing stays zero or
// false.
TEST_F(QuestManagerSaveData, RecordThatNoLongerFitsItsQuestGivesWhatItCan)
{
    WriteLockedQuests();
    StartGame();

    Quests->LoadFromSaveData(
        {Record(6, EQuestState::InProgress, {1, 7, 9}, {}), Record(5, EQuestState::InProgress, {1, 1}, {true})});

    EXPECT_EQ(Progress(6), (TArray<FQuestProgress>{{1, false}}));
    EXPECT_EQ(Progress(5), (TArray<FQuestProgress>{{1, true}, {1, false}, {0, false}}));
}

TEST_F(QuestManagerSaveData, CompletedRecordIsRestoredAsAnIdAndSurvivesEverySaveCycle)
{
    WriteLockedQuests();
    WriteQuest("Q7", 7, "", "\"PrerequisiteQuestIDs\": [6], ");
    StartGame();

    // Of a completed record only the id is read: its progress and its follow are not restored.
    Quests->LoadFromSaveData({Record(6, EQuestState::Completed, {1}, {true}, true)});

    EXPECT_EQ(Quests->GetQuestState(6), EQuestState::Completed);
    FQuestRuntimeData Entry;
    EXPECT_FALSE(Quests->GetQuestRuntimeData(6, Entry)) << "a completed record makes no entry";
    // Lists assets from the entries, so a quest known only by its completed id does not appear
    // here.
    EXPECT_TRUE(Quests->GetCompletedQuests().IsEmpty());
    EXPECT_EQ(Quests->GetQuestState(7), EQuestState::InProgress) << "its prerequisite counts as completed";

    // Exports and loads twice, since a completed id without an entry could survive one cycle and
    // be lost in the next. Records[0] is quest 7, which has an entry; completed ids such as 6 come
    // after the entries.
    for (int32 Cycle = 0; Cycle < 2; ++Cycle)
    {
        const TArray<FQuestSaveData> Records = Quests->GetQuestSaveData();
        ASSERT_EQ(Records.Num(), 2);
        EXPECT_EQ(Records[1].QuestID, 6);
        EXPECT_EQ(Records[1].QuestState, EQuestState::Completed);
        EXPECT_TRUE(Records[1].ObjectiveProgress.IsEmpty());
        EXPECT_TRUE(Records[1].ObjectiveCompleted.IsEmpty());
        EXPECT_FALSE(Records[1].bFollowing);
        Quests->LoadFromSaveData(Records);
        EXPECT_EQ(Quests->GetQuestState(6), EQuestState::Completed);
    }
}

// Quest 42 has no asset to bind to, and the records of 5 and 6 carry states that are not restored.
// Even the follow asked for by 42 is dropped, so the export is empty.
TEST_F(QuestManagerSaveData, RecordsOfUnknownQuestsAndOtherStatesAreDropped)
{
    WriteLockedQuests();
    StartGame();

    Quests->LoadFromSaveData({Record(42, EQuestState::InProgress, {1}, {false}, true),
                              Record(5, EQuestState::NotStarted), Record(6, EQuestState::Failed)});

    EXPECT_EQ(Quests->GetQuestState(5), EQuestState::NotStarted);
    EXPECT_EQ(Quests->GetQuestState(6), EQuestState::NotStarted);
    EXPECT_EQ(Quests->GetQuestState(42), EQuestState::NotStarted);
    EXPECT_FALSE(Quests->IsQuestFollowing(42));
    EXPECT_TRUE(Quests->GetQuestSaveData().IsEmpty());
}

// The second record replaces progress 0 with 1, but its false follow flag does not clear the true
// one of the first.
TEST_F(QuestManagerSaveData, LaterRecordOfTheSameQuestWins)
{
    WriteLockedQuests();
    StartGame();

    Quests->LoadFromSaveData(
        {Record(6, EQuestState::InProgress, {0}, {false}, true), Record(6, EQuestState::InProgress, {1}, {true})});

    EXPECT_EQ(Progress(6), (TArray<FQuestProgress>{{1, true}}));
    EXPECT_TRUE(Quests->IsQuestFollowing(6)) << "a follow, once restored, is not taken back";
}

// Two assets share id 3, one with a single objective and one with two, so the number of targets
// also tells which was bound.
TEST_F(QuestManagerSaveData, RecordBindsToTheFirstLoadedAssetOfItsId)
{
    WriteQuest("A_First", 3, Objective("Quest.Fish.Carp", 1), "\"AcceptAble\": false, ");
    WriteQuest("B_Second", 3, Objective("Quest.Shark", 1) + ", " + Objective("Quest.Shark", 1),
               "\"AcceptAble\": false, ");
    StartGame();

    Quests->LoadFromSaveData({Record(3, EQuestState::InProgress, {0}, {false})});

    FQuestRuntimeData Data;
    ASSERT_TRUE(Quests->GetQuestRuntimeData(3, Data));
    EXPECT_EQ(Data.QuestAsset, Quest("A_First"));
    EXPECT_EQ(Quests->GetQuestTargets(3).Num(), 1);
}

// Before the load, quest 1 stands at 1 of 5 and quest 6 was forced in; neither is in the given
// records, so both are lost. Quest 2 comes back completed without a save, and quest 1 is accepted
// afresh, which makes the one save counted.
TEST_F(QuestManagerSaveData, RebuildDiscardsUnsavedStateThenAcceptsWithSaving)
{
    WriteLockedQuests();
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 5));
    WriteQuest("Q2", 2, Objective("Quest.Shark", 5));
    StartGame();
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));
    Quests->AcceptQuestInternal(Quest("Q6"));
    const int32 SavesBefore = SavesWritten();

    Quests->LoadFromSaveData({Record(2, EQuestState::Completed)});

    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{0, false}}));
    EXPECT_EQ(Quests->GetQuestState(6), EQuestState::NotStarted);
    EXPECT_EQ(Quests->GetQuestState(2), EQuestState::Completed);
    EXPECT_EQ(SavesWritten(), SavesBefore + 1) << "quest 1, accepted again";
}

// Quest 1 has the lowest id but is listed last, because it is known only as a completed id. One
// Carp lifts quest 5 to 1 of 3 and finishes quest 6, which keeps its entry and so its place among
// the entries.
TEST_F(QuestManagerSaveData, ExportListsEntriesInMapOrderThenOlderCompletions)
{
    WriteLockedQuests();
    WriteQuest("Q1", 1, "", "\"AcceptAble\": false, ");
    StartGame();
    Quests->LoadFromSaveData({Record(1, EQuestState::Completed)});
    Quests->AcceptQuestInternal(Quest("Q5"));
    Quests->FollowQuest(5, true);
    Quests->AcceptQuestInternal(Quest("Q6"));
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));

    const TArray<FQuestSaveData> Records = Quests->GetQuestSaveData();

    ASSERT_EQ(Records.Num(), 3);
    EXPECT_EQ(Records[0].QuestID, 5);
    EXPECT_EQ(Records[0].QuestState, EQuestState::InProgress);
    EXPECT_TRUE(Records[0].bFollowing);
    EXPECT_EQ(Records[0].ObjectiveProgress, (TArray<int32>{1, 0, 0}));
    EXPECT_EQ(Records[0].ObjectiveCompleted, (TArray<bool>{false, false, false}));
    EXPECT_EQ(Records[1].QuestID, 6);
    EXPECT_EQ(Records[1].QuestState, EQuestState::Completed);
    EXPECT_FALSE(Records[1].bFollowing);
    EXPECT_EQ(Records[2].QuestID, 1);
    EXPECT_EQ(Records[2].QuestState, EQuestState::Completed);
}

TEST_F(QuestManagerSaveData, SecondRebuildKeepsTheAssetsAsTheyWere)
{
    WriteDialogue("Harbour");
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1), "\"AcceptAble\": false, " + DialogueTrigger("Harbour"));
    StartGame();
    Load<UDialogueAsset>("Dialogues", "Harbour")->PlayToEnd();
    ASSERT_EQ(Quests->GetQuestState(1), EQuestState::InProgress);

    // The empty load drops the entry, so quest 1 can be in progress afterwards only if it is
    // accepted again, and that depends on the flag left by the finished dialogue.
    Quests->LoadFromSaveData({});

    // Initialising the asset again would have cleared its dialogue flag.
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::InProgress);
}

TEST_F(QuestManagerSaveData, NextStartRestoresWhatTheSlotHolds)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 3) + ", " + Objective("Quest.Shark", 1));
    WriteQuest("Q2", 2, Objective("Quest.Shark", 1));
    WriteQuest("Q3", 3, Objective("Quest.Fish.Eel", 1), "\"PrerequisiteQuestIDs\": [2], ");
    StartGame();
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")), 2);
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Shark")));
    // Following saves, so the slot now also holds the 2 of 3 Carp. The abandonment below comes
    // after this last save and does not write one.
    Quests->FollowQuest(1, true);
    Quests->AbandonQuest(3);
    QuitGame();

    StartGame();

    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{2, false}, {1, true}}));
    EXPECT_TRUE(Quests->IsQuestFollowing(1));
    EXPECT_EQ(Quests->GetQuestState(2), EQuestState::Completed);
    EXPECT_EQ(Quests->GetQuestState(3), EQuestState::InProgress) << "the abandonment was never saved";
}

// An in-progress record needs its asset to know the objectives, while a completed one is just an
// id and comes back without it. With nothing to accept, the rebuild writes no save.
TEST_F(QuestManagerSaveData, WithoutQuestAssetsOnlyCompletedIdsComeBack)
{
    StartGame();

    Quests->LoadFromSaveData({Record(5, EQuestState::InProgress, {1}, {false}), Record(6, EQuestState::Completed)});

    EXPECT_EQ(Quests->GetQuestState(5), EQuestState::NotStarted);
    EXPECT_EQ(Quests->GetQuestState(6), EQuestState::Completed);
    EXPECT_EQ(SavesWritten(), 0);
}
