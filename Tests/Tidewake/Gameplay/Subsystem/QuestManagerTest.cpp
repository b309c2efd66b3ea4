/*
 * Drives the quest manager with quest files written for each test and checks its answers, its
 * events and its save slot. A test writes its quests first, because StartGame accepts those that
 * qualify, then changes progress, usually by target tag, and compares the queries with what
 * Listener heard and the slot's records. Acceptances at the start already save, so tests note the
 * save count before the step they measure, and some empty the heard events for the same reason.
 * Entries, completed ids and followed ids outlive one another, so a quest can be completed or
 * followed without an entry.
 */
#include "Logging/LogCapture.h"
#include "Tidewake/Gameplay/Subsystem/QuestManagerTestFixture.h"

#include <ostream>
#include <string>

using FHeard = UQuestEventListener::FHeard;

namespace
{
class QuestManager : public FQuestManagerTest
{
};
} // namespace

TEST_F(QuestManager, FirstStartAcceptsEveryQuestAcceptableFromTheStartAndSavesEachAcceptance)
{
    WriteQuest("Q1_Free", 1, Objective("Quest.Fish.Carp", 1));
    WriteQuest("Q2_AfterFree", 2, Objective("Quest.Shark", 1), "\"PrerequisiteQuestIDs\": [1], ");
    WriteQuest("Q3_NeedsDialogue", 3, Objective("Quest.Shark", 1), "\"AcceptAble\": false, ");
    WriteQuest("Q4_AlsoFree", 4, "");
    StartGame();

    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::InProgress);
    EXPECT_EQ(Quests->GetQuestState(2), EQuestState::NotStarted);
    EXPECT_EQ(Quests->GetQuestState(3), EQuestState::NotStarted);
    EXPECT_EQ(Quests->GetQuestState(4), EQuestState::InProgress);
    EXPECT_EQ(Quests->GetActiveQuests(), (TArray<UQuestAsset*>{Quest("Q1_Free"), Quest("Q4_AlsoFree")}));
    EXPECT_EQ(SavesWritten(), 2);
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Warning: Quest Q1_Free Accepted")));
    const TArray<FQuestSaveData> Saved = SlotRecords();
    ASSERT_EQ(Saved.Num(), 2);
    EXPECT_EQ(Saved[0].QuestID, 1);
    EXPECT_EQ(Saved[0].QuestState, EQuestState::InProgress);
    EXPECT_EQ(Saved[1].QuestID, 4);
}

// One absolute write and its outcome. The value is clamped between 0 and the required amount, with
// a negative amount counting as 0, and the objective is completed when the clamped value reaches
// that limit.
struct FProgressCase
{
    int32 RequiredAmount;
    int32 NewProgress;
    int32 ExpectedProgress;
    bool bExpectedCompleted;
};

// The test framework finds this through argument-dependent lookup, so it has to stay in the
// namespace of FProgressCase. Without it the framework prints the raw bytes of the struct, padding
// included.
void PrintTo(const FProgressCase& Case, std::ostream* Out)
{
    *Out << "required " << Case.RequiredAmount << ", written " << Case.NewProgress;
}

/** "Required3Written7", "RequiredMinus2Written5": which case failed, the same in every build. */
std::string ProgressCaseName(const ::testing::TestParamInfo<FProgressCase>& Info)
{
    // A test name may not contain a minus sign, so the sign is spelled out: -2 becomes Minus2.
    const auto Number = [](int32 Value)
    { return Value < 0 ? "Minus" + std::to_string(-Value) : std::to_string(Value); };
    return "Required" + Number(Info.param.RequiredAmount) + "Written" + Number(Info.param.NewProgress);
}

class QuestObjectiveProgress : public FQuestManagerTest, public ::testing::WithParamInterface<FProgressCase>
{
};

TEST_P(QuestObjectiveProgress, WriteClampsToZeroAndTheRequiredAmount)
{
    const FProgressCase Case = GetParam();
    // A second, open objective keeps the quest from completing, so only the written objective is looked at.
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", Case.RequiredAmount) + ", " + Objective("Quest.Shark", 1));
    StartGame();

    Quests->UpdateObjectiveProgress(1, 0, Case.NewProgress);

    EXPECT_EQ(Progress(1)[0], (FQuestProgress{Case.ExpectedProgress, Case.bExpectedCompleted}));
    // Exactly one event is expected for each write, even for -4, which leaves the progress at 0 as
    // it was.
    EXPECT_EQ(Listener->Heard, TArray<FHeard>{UQuestEventListener::Objective(1, 0)});
}

// Writing 7 of 3 is cut to 3 and completes. With a required amount of 0 or -2 the limit is 0, so 1
// and 5 are cut to 0, and 0 already reaches the limit: the objective completes with no progress.
INSTANTIATE_TEST_SUITE_P(QuestManager, QuestObjectiveProgress,
                         ::testing::Values(FProgressCase{3, 2, 2, false}, FProgressCase{3, 3, 3, true},
                                           FProgressCase{3, 7, 3, true}, FProgressCase{3, -4, 0, false},
                                           FProgressCase{0, 1, 0, true}, FProgressCase{-2, 5, 0, true}),
                         ProgressCaseName);

TEST_F(QuestManager, WriteOutsideTheQuestOrItsObjectivesHasNoEffect)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 3));
    StartGame();

    Quests->UpdateObjectiveProgress(9, 0, 1);
    Quests->UpdateObjectiveProgress(1, 1, 1);
    Quests->UpdateObjectiveProgress(1, -1, 1);

    EXPECT_EQ(Progress(1), TArray<FQuestProgress>{FQuestProgress{}});
    EXPECT_TRUE(Listener->Heard.IsEmpty());
}

TEST_F(QuestManager, NegativeDeltaLowersProgressButNeverClearsCompletion)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 2) + ", " + Objective("Quest.Shark", 1));
    StartGame();

    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")), 2);
    // The first call completes the objective at 2 of 2. This one takes it to 2 - 5 = -3, clamped
    // to 0, yet the completed flag stays, and so the shark objective alone is enough to complete
    // the quest below.
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")), -5);
    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{0, true}, {0, false}}));

    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Shark")));
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::Completed);
}

TEST_F(QuestManager, TagsMatchExactlyAndTheEmptyTagMatchesEmptyObjectives)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish", 5) + ", " + Objective("Quest.Fish.Carp", 5) + ", " + Objective("", 5));
    StartGame();

    // Carp does not count for its parent tag Quest.Fish, and Eel matches none of the three. The
    // empty tag is no wildcard: its 2 goes only to the objective whose own tag is empty.
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Eel")));
    Quests->UpdateObjectiveByTargetID(FGameplayTag(), 2);

    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{0, false}, {1, false}, {2, false}}));
}

TEST_F(QuestManager, SharedTagAdvancesEveryObjectiveInMapOrderAndEachCompletionSaves)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1) + ", " + Objective("Quest.Fish.Carp", 1));
    WriteQuest("Q2", 2, Objective("Quest.Fish.Carp", 1));
    WriteQuest("Q3", 3, Objective("Quest.Fish.Carp", 2));
    StartGame();
    const int32 SavesBefore = SavesWritten();

    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));

    using L = UQuestEventListener;
    // Quest 1 completes inside the walk, right after its second objective and before quest 2 is
    // touched. Quest 3 needs 2 and stops at 1, so it raises no state event and accounts for no
    // save.
    EXPECT_EQ(Listener->Heard,
              (TArray<FHeard>{L::Objective(1, 0), L::Objective(1, 1), L::State(1, EQuestState::Completed),
                              L::Objective(2, 0), L::State(2, EQuestState::Completed), L::Objective(3, 0)}));
    EXPECT_EQ(SavesWritten() - SavesBefore, 2);
    EXPECT_EQ(Quests->GetCompletedQuests(), (TArray<UQuestAsset*>{Quest("Q1"), Quest("Q2")}));
    EXPECT_EQ(Quests->GetActiveQuests(), TArray<UQuestAsset*>{Quest("Q3")});
}

TEST_F(QuestManager, CompletionIsAnnouncedBeforeItsLogLineAndSave)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1));
    StartGame();
    const int32 SavesBefore = SavesWritten();
    // Both values start out wrong for the checks below, so the test also fails if the event does
    // not fire.
    bool bLoggedBeforeEvent = true;
    int32 SavesAtEvent = -1;
    Listener->OnState = [&](int32, EQuestState)
    {
        bLoggedBeforeEvent = Log().Contains(TEXT("Quest id = 1 Complete"));
        SavesAtEvent = SavesWritten();
    };

    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));

    EXPECT_FALSE(bLoggedBeforeEvent);
    EXPECT_EQ(SavesAtEvent, SavesBefore);
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Warning: Quest id = 1 Complete")));
    EXPECT_EQ(SavesWritten(), SavesBefore + 1);
    ASSERT_EQ(SlotRecords().Num(), 1);
    EXPECT_EQ(SlotRecords()[0].QuestState, EQuestState::Completed);
    EXPECT_EQ(SlotRecords()[0].ObjectiveCompleted, TArray<bool>{true});
}

TEST_F(QuestManager, CompletingAPrerequisiteAcceptsTheNextQuestWithoutAnotherSave)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1));
    WriteQuest("Q2", 2, Objective("Quest.Shark", 1), "\"PrerequisiteQuestIDs\": [1], ");
    StartGame();
    const int32 SavesBefore = SavesWritten();

    // Completing quest 1 meets the prerequisite of quest 2, which is accepted in the same call but
    // after the save. Until another save the slot holds quest 1 alone.
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));

    EXPECT_EQ(Quests->GetQuestState(2), EQuestState::InProgress);
    EXPECT_EQ(SavesWritten(), SavesBefore + 1) << "only the completion saves";
    EXPECT_EQ(SlotRecords().Num(), 1) << "the slot was written before quest 2 was accepted";
}

TEST_F(QuestManager, CompletedQuestTakesNoMoreProgress)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1));
    StartGame();
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));
    const int32 SavesBefore = SavesWritten();
    Listener->Heard.Empty();

    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")), -1);

    EXPECT_TRUE(Listener->Heard.IsEmpty());
    EXPECT_EQ(SavesWritten(), SavesBefore);
    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{1, true}}));
}

TEST_F(QuestManager, ListenerThatAbandonsDuringTheWalkStopsTheAbandonedQuestOnly)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 3));
    WriteQuest("Q2", 2, Objective("Quest.Fish.Carp", 3) + ", " + Objective("Quest.Fish.Carp", 3));
    WriteQuest("Q3", 3, Objective("Quest.Fish.Carp", 3));
    StartGame();
    // The handler abandons quest 2 while its first objective is being announced. The walk must
    // then leave out that quest's second objective and still go on to quest 3.
    Listener->OnObjective = [this](int32 QuestID, int32 Index)
    {
        if (QuestID == 2 && Index == 0)
        {
            Quests->AbandonQuest(2);
        }
    };

    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));

    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{1, false}}));
    EXPECT_EQ(Progress(3), (TArray<FQuestProgress>{{1, false}}));
    // The walk's closing acceptance pass takes quest 2 back, from zero.
    EXPECT_EQ(Progress(2), (TArray<FQuestProgress>{{0, false}, {0, false}}));
}

TEST_F(QuestManager, GuardedAcceptanceRefusesWhatTheUnguardedOneTakes)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1));
    WriteQuest("Q2", 2, "", "\"AcceptAble\": false, ");
    WriteQuest("Q3", 3, "", "\"PrerequisiteQuestIDs\": [1], ");
    StartGame();
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));
    // Quest 3 was accepted when quest 1 completed. Abandoning it leaves it without an entry but
    // with its prerequisite met, so that it can be accepted again below.
    Quests->AbandonQuest(3);
    Listener->Heard.Empty();
    const int32 SavesBefore = SavesWritten();

    EXPECT_FALSE(Quests->AcceptQuest(nullptr, true));
    EXPECT_FALSE(Quests->AcceptQuest(Quest("Q1"), true)) << "completed";
    EXPECT_FALSE(Quests->AcceptQuest(Quest("Q2"), true)) << "needs its dialogue, and has none";
    // With false as the second argument the acceptance succeeds without a save; the refused calls
    // save nothing although they pass true.
    EXPECT_TRUE(Quests->AcceptQuest(Quest("Q3"), false));
    EXPECT_FALSE(Quests->AcceptQuest(Quest("Q3"), true)) << "already accepted";
    EXPECT_EQ(SavesWritten(), SavesBefore);

    // This call skips the checks that refused quests 1 and 2 above and does not save; null is
    // ignored.
    Quests->AcceptQuestInternal(Quest("Q2"));
    Quests->AcceptQuestInternal(Quest("Q1"));
    Quests->AcceptQuestInternal(nullptr);
    EXPECT_EQ(SavesWritten(), SavesBefore);
    EXPECT_EQ(Quests->GetQuestState(2), EQuestState::InProgress);
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::Completed) << "the completed id still answers";
    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{0, false}})) << "a fresh entry replaced the completed one";
    // Quest 1 comes first because its new entry takes the place of the old one, followed by 3 and
    // 2 in the order of acceptance. The list looks at entries, so quest 1 counts as active here
    // although its state query says completed.
    EXPECT_EQ(Quests->GetActiveQuests(), (TArray<UQuestAsset*>{Quest("Q1"), Quest("Q3"), Quest("Q2")}));
    EXPECT_TRUE(Quests->GetCompletedQuests().IsEmpty());
}

TEST_F(QuestManager, TriggerDialogueEndAcceptsAndSavesButPrerequisitesStillCount)
{
    WriteDialogue("Harbour");
    WriteDialogue("Reef");
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1), "\"AcceptAble\": false, " + DialogueTrigger("Harbour"));
    // No quest here has the id 7, so this prerequisite cannot be met, and the end of the dialogue
    // is not enough to accept quest 2.
    WriteQuest("Q2", 2, "", "\"PrerequisiteQuestIDs\": [7], " + DialogueTrigger("Reef"));
    StartGame();
    EXPECT_EQ(SavesWritten(), 0);

    Load<UDialogueAsset>("Dialogues", "Harbour")->PlayToEnd();
    Load<UDialogueAsset>("Dialogues", "Reef")->PlayToEnd();

    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::InProgress);
    EXPECT_EQ(Quests->GetQuestState(2), EQuestState::NotStarted);
    EXPECT_EQ(SavesWritten(), 1);
}

TEST_F(QuestManager, AbandonRaisesFailedWithoutSavingAndKeepsTheFollow)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 2));
    StartGame();
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));
    ASSERT_TRUE(Quests->FollowQuest(1, true));
    Listener->Heard.Empty();
    const int32 SavesBefore = SavesWritten();

    EXPECT_TRUE(Quests->AbandonQuest(1));
    // The first call removed the entry, so the second finds nothing and raises no further event.
    EXPECT_FALSE(Quests->AbandonQuest(1));

    EXPECT_EQ(Listener->Heard, TArray<FHeard>{UQuestEventListener::State(1, EQuestState::Failed)});
    EXPECT_EQ(SavesWritten(), SavesBefore);
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::NotStarted);
    EXPECT_TRUE(Quests->IsQuestFollowing(1));
    // The follow is kept by id, but this list gives only followed quests that have an entry.
    // Accepting the quest again brings it back into the list, with its progress of 1 reset to 0.
    EXPECT_TRUE(Quests->GetFollowingQuests().IsEmpty());

    ASSERT_TRUE(Quests->AcceptQuest(Quest("Q1")));
    EXPECT_EQ(Quests->GetFollowingQuests(), TArray<UQuestAsset*>{Quest("Q1")});
    EXPECT_EQ(Progress(1), (TArray<FQuestProgress>{{0, false}}));
}

TEST_F(QuestManager, AbandoningACompletedEntryReportsFailedWhileTheStateStaysCompleted)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1));
    StartGame();
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));

    // Only the entry goes. The completed id is remembered apart from it and still decides the
    // state.
    EXPECT_TRUE(Quests->AbandonQuest(1));
    EXPECT_EQ(Listener->Heard.Last(), UQuestEventListener::State(1, EQuestState::Failed));
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::Completed);
}

TEST_F(QuestManager, FollowNeedsAnEntryAndSavesEveryTimeItFindsOne)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1));
    WriteQuest("Q2", 2, "", "\"AcceptAble\": false, ");
    StartGame();
    const int32 SavesBefore = SavesWritten();

    EXPECT_FALSE(Quests->FollowQuest(2, true));
    EXPECT_FALSE(Quests->IsQuestFollowing(2));
    EXPECT_TRUE(Quests->FollowQuest(1, true));
    EXPECT_TRUE(Quests->FollowQuest(1, true));
    EXPECT_EQ(SavesWritten(), SavesBefore + 2);
    EXPECT_TRUE(SlotRecords()[0].bFollowing);

    EXPECT_TRUE(Quests->FollowQuest(1, false));
    EXPECT_FALSE(Quests->IsQuestFollowing(1));
    EXPECT_FALSE(SlotRecords()[0].bFollowing);
}

TEST_F(QuestManager, QuestWithoutObjectivesCompletesOnlyWhenAsked)
{
    WriteQuest("Q1", 1, "");
    StartGame();
    // The empty tag matches objectives with an empty tag, but this quest has none to advance, so
    // nothing triggers its completion. CompleteQuest accepts it since no objective is open.
    Quests->UpdateObjectiveByTargetID(FGameplayTag());
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::InProgress);

    EXPECT_TRUE(Quests->CompleteQuest(1));
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::Completed);
    EXPECT_FALSE(Quests->CompleteQuest(2));
}

TEST_F(QuestManager, CompleteQuestRefusesWhileAnObjectiveIsOpen)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1) + ", " + Objective("Quest.Shark", 1));
    StartGame();
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));
    const int32 SavesBefore = SavesWritten();

    EXPECT_FALSE(Quests->CompleteQuest(1));
    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::InProgress);
    EXPECT_EQ(SavesWritten(), SavesBefore);
}

TEST_F(QuestManager, QueriesWithoutAnEntryLeaveTheirOutputsAlone)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 4) + ", " + Objective("Quest.Shark", 1));
    StartGame();

    // The outputs are prefilled with recognisable values, so a query that clears or resets them
    // before failing is caught.
    TArray<FQuestProgress> OutProgress{{9, true}};
    EXPECT_FALSE(Quests->GetQuestProgress(5, OutProgress));
    EXPECT_EQ(OutProgress, (TArray<FQuestProgress>{{9, true}}));
    FQuestRuntimeData OutData;
    OutData.State = EQuestState::Failed;
    EXPECT_FALSE(Quests->GetQuestRuntimeData(5, OutData));
    EXPECT_EQ(OutData.State, EQuestState::Failed);

    ASSERT_TRUE(Quests->GetQuestRuntimeData(1, OutData));
    EXPECT_EQ(OutData.QuestAsset, Quest("Q1"));
    EXPECT_EQ(OutData.State, EQuestState::InProgress);
    EXPECT_EQ(OutData.ObjectiveProgress.Num(), 2);

    const TArray<FQuestTargetInfo> Targets = Quests->GetQuestTargets(1);
    ASSERT_EQ(Targets.Num(), 2);
    EXPECT_EQ(Targets[1].TargetTag, Tag(TEXT("Quest.Shark")));
    EXPECT_TRUE(Quests->GetQuestTargets(5).IsEmpty());
}

TEST_F(QuestManager, DeinitializeForgetsEntriesAndCompletionsButNotFollows)
{
    WriteQuest("Q1", 1, Objective("Quest.Fish.Carp", 1));
    WriteQuest("Q2", 2, Objective("Quest.Shark", 1));
    StartGame();
    Quests->FollowQuest(2, true);
    // Quest 1 ends up completed and quest 2 in progress and followed, so one Deinitialize shows
    // what happens to all three kinds of state.
    Quests->UpdateObjectiveByTargetID(Tag(TEXT("Quest.Fish.Carp")));

    Quests->Deinitialize();

    EXPECT_EQ(Quests->GetQuestState(1), EQuestState::NotStarted);
    EXPECT_EQ(Quests->GetQuestState(2), EQuestState::NotStarted);
    EXPECT_TRUE(Quests->IsQuestFollowing(2));
}
