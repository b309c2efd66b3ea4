// The native tutorial tasks: the ship-container task completes its step at the exact count of the save's ship
// container, on the save object it started with; the pause task holds the pause for its step's whole run.
#include "Tidewake/Gameplay/TutorialTestFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
class TutorialTask : public FTutorialTest
{
protected:
    void SetUp() override
    {
        FTutorialTest::SetUp();
        // One acceptable quest, so the start writes the slot and the manager holds a save object.
        WriteQuest(1);
        StartTutorialGame();
        ASSERT_NE(PlayerInfo(), nullptr);
    }

    /** A step whose only part is a ship-container task needing Required items. */
    void RunShipStep(int32 Required)
    {
        Run({TaskStep(TEXT("Stow"), UTutorialTask_CheckShipContainer::StaticClass()), Step(TEXT("After"))});
        FShipTaskAccess::SetRequired(FTutorialAccess::Task(*Tutorial), Required);
    }

    /** What the ship-hold widget does after a change: store the hold's records, which saves and notifies. */
    static void StoreItems(UPlayerInfoSaveGame* SaveGame, int32 Count)
    {
        TArray<FContainerItemSaveData> Items;
        for (int32 Index = 0; Index < Count; ++Index)
        {
            Items.Add(MakeRecord(Index, 0, EItemDegreeType::Zero, TEXT("Sardine")));
        }
        FShipContainerAccess::Call(SaveGame, Items);
    }
};

struct FShipCountCase
{
    const char* Name;
    int32 Required;
    int32 HeldAtStart;
    std::vector<int32> Updates;
    // Index into Updates of the update that completes the step; -1 for none.
    int32 CompletingUpdate;
};

void PrintTo(const FShipCountCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TutorialTaskShipCount : public TutorialTask, public ::testing::WithParamInterface<FShipCountCase>
{
};
} // namespace

TEST_P(TutorialTaskShipCount, CompletesAtTheFirstUpdateLeavingExactlyTheRequiredCount)
{
    const FShipCountCase& Case = GetParam();
    StoreItems(PlayerInfo(), Case.HeldAtStart);
    RunShipStep(Case.Required);

    for (int32 Index = 0; Index < int32(Case.Updates.size()); ++Index)
    {
        StoreItems(PlayerInfo(), Case.Updates[Index]);
        const bool bShouldBeDone = Case.CompletingUpdate != -1 && Index >= Case.CompletingUpdate;
        EXPECT_EQ(Listener->Completed, bShouldBeDone ? TArray<int32>{0} : TArray<int32>{})
            << "after update " << Index << " leaving " << Case.Updates[Index];
    }
}

INSTANTIATE_TEST_SUITE_P(TutorialTask, TutorialTaskShipCount,
                         ::testing::Values(FShipCountCase{"LargerCountDoesNotDo", 3, 0, {2, 4, 3}, 2},
                                           FShipCountCase{"ZeroIsMetByAnEmptyHold", 0, 0, {0}, 0},
                                           FShipCountCase{"ACountHeldAtTheStartWaitsForALaterUpdate", 3, 3, {2, 3}, 1},
                                           FShipCountCase{"LaterUpdatesAfterCompletionDoNothing", 1, 0, {1, 0, 1}, 0}),
                         [](const ::testing::TestParamInfo<FShipCountCase>& Info) { return Info.param.Name; });

TEST_F(TutorialTask, AShipTaskHearsOnlyTheSaveObjectItStartedWith)
{
    UPlayerInfoSaveGame* Started = Hold(PlayerInfo());
    RunShipStep(2);
    WriteShape("Hold", 4, 2);
    GameInfo()->CreateGameInfoAndSave(LoadAsset<UShapeAsset>("Shapes", "Hold"),
                                      LoadAsset<UShapeAsset>("Shapes", "Hold"));
    ASSERT_NE(PlayerInfo(), Started);

    StoreItems(PlayerInfo(), 2);
    EXPECT_TRUE(Listener->Completed.IsEmpty()) << "the new game's hold is not the one the task listens to";
}

namespace
{
/** A first start without any acceptable quest: nothing was saved, so the manager holds no save object. */
class TutorialTaskFreshGame : public FTutorialTest
{
protected:
    void SetUp() override
    {
        FTutorialTest::SetUp();
        StartTutorialGame();
    }
};
} // namespace

TEST_F(TutorialTaskFreshGame, AShipTaskWithoutSaveObjectSaysSoAndCompletesNothing)
{
    ASSERT_EQ(PlayerInfo(), nullptr);
    Run({TaskStep(TEXT("Stow"), UTutorialTask_CheckShipContainer::StaticClass())});

    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Error: 船舱检查教程任务：没有存档对象")));
    // A save object made later was never listened to.
    GameInfo()->SaveGameInfo();
    ASSERT_NE(PlayerInfo(), nullptr);
    FShipContainerAccess::Call(PlayerInfo(), {});
    EXPECT_TRUE(Listener->Completed.IsEmpty());
}

TEST_F(TutorialTask, AShipTaskWithoutGameModeBindsNothing)
{
    UTutorialTask_CheckShipContainer* Task = NewObject<UTutorialTask_CheckShipContainer>(Tutorial);
    const int32 Bindings = PlayerInfo()->OnShipContainerUpdate.NumBindings();
    Task->Execute(nullptr);
    EXPECT_EQ(PlayerInfo()->OnShipContainerUpdate.NumBindings(), Bindings);
    EXPECT_EQ(CountLogLines(TEXT("LogTemp: Error")), 0);
}

TEST_F(TutorialTask, APauseTaskPausesAtItsStartAndUnpausesBeforeItsStepCompletesWhateverEndsIt)
{
    UDialogueAsset* Talk = MakeDialogue(TEXT("Talk"));
    FTutorialStep Paused = DialogueStep(TEXT("Paused"), Talk);
    Paused.TutorialTaskClass = UTutorialTask_GamePause::StaticClass();
    Run({Paused, Step(TEXT("After"))});
    EXPECT_TRUE(UGameplayStatics::IsGamePaused(GetWorld()));

    Talk->PlayToEnd();

    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    EXPECT_EQ(Listener->PausedWhenCompleted, (TArray<bool>{false}));
    EXPECT_FALSE(UGameplayStatics::IsGamePaused(GetWorld()));
}
