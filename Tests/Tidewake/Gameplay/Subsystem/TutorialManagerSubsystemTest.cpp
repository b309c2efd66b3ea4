// The tutorial's step machine: steps applied with their dialogue, quest, widget, hidden parts and task; each ending
// completing exactly the step it belongs to; the end saved once; bad data and missing parts reported, never read
// past.
#include "Tidewake/Gameplay/TutorialTestFixture.h"

#include <ostream>

namespace
{
// Runs a live tutorial manager through short step lists and checks what it announces, shows, logs
// and saves. SetUp starts the game on a level with player 0, so Tutorial, Listener and Viewport
// are ready when a test body begins. A test builds its steps, and Run stores them and applies the
// first at once. From there a step ends by its dialogue, its quest, its task, a level load or a
// direct CompleteTutorialStep call. The listener collects the zero-based index of each completed
// step, and FTutorialAccess reads the manager's protected state.
class TutorialManager : public FTutorialTest
{
protected:
    void SetUp() override
    {
        // Must come first: it also clears the recorded hide calls and the task execute total,
        // which are static and would carry over from an earlier test.
        FTutorialTest::SetUp();
        StartTutorialGame();
    }
};
} // namespace

// Step 0 waits for its dialogue and step 1 for its task, but step 2 has only a quest and completes
// while it is being applied.
TEST_F(TutorialManager, ThreeStepsRunThroughTheirEndingsToTheSavedEnd)
{
    UDialogueAsset* Welcome = MakeDialogue(TEXT("Welcome"));
    UQuestAsset* Quest = MakeQuest(7);
    FTutorialStep WidgetAndTask = TaskStep(TEXT("Hold"), UTestWaitingTask::StaticClass());
    WidgetAndTask.TutorialUI = UTestTutorialStepWidget::StaticClass();
    FTutorialStep QuestOnly = Step(TEXT("Quest"));
    QuestOnly.Quest = Quest;
    Run({DialogueStep(TEXT("Welcome"), Welcome), WidgetAndTask, QuestOnly});

    // Step 0: the window at Z 99 with its dialogue, the cursor shown, waiting.
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Warning: 执行 CurrentTutorialStep = 0 || name = Welcome ")));
    // Kept in a local so the same window can be checked after the dialogue ends.
    UDialogueWidget_Base* Window = FTutorialAccess::Window(*Tutorial);
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->GetClass(), UTestTutorialDialogueWindow::StaticClass());
    EXPECT_EQ(Window->DialogueAsset, Welcome);
    EXPECT_TRUE(Window->IsInViewport());
    EXPECT_EQ(Viewport->GetWidgetSlot(Window).ZOrder, 99);
    EXPECT_TRUE(GetPlayerController()->bShowMouseCursor);
    EXPECT_TRUE(Listener->Completed.IsEmpty());

    // Its end closes the window and applies step 1: its widget and task.
    Welcome->PlayToEnd();
    EXPECT_FALSE(Window->IsInViewport());
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    UUserWidget* StepWidget = FTutorialAccess::StepWidget(*Tutorial);
    ASSERT_NE(StepWidget, nullptr);
    EXPECT_TRUE(StepWidget->IsInViewport());
    EXPECT_EQ(Viewport->GetWidgetSlot(StepWidget).ZOrder, 99);
    UTestWaitingTask* Task = WaitingTask();
    ASSERT_NE(Task, nullptr);
    // CompleteStep casts the task's outer to the manager, so a task created under another outer
    // could not end its step.
    EXPECT_EQ(Task->GetOuter(), Tutorial);
    EXPECT_EQ(Task->Executes, 1);
    EXPECT_EQ(Task->ExecutedWith, GetGameMode());

    // The task's condition ends step 1; step 2 accepts and follows its quest and the tutorial ends inside it.
    Task->CompleteStep();
    EXPECT_EQ(Task->BeforeCompletes, 1);
    // The finished task is only marked as garbage here; it has not been collected yet, so the
    // local pointer can still be read.
    EXPECT_TRUE(Task->IsGarbage());
    EXPECT_EQ(FTutorialAccess::Task(*Tutorial), nullptr);
    EXPECT_FALSE(StepWidget->IsInViewport());
    // One CompleteStep call yields two entries: 1 for the task's step, then 2 for the quest step
    // applied and completed inside the same call.
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0, 1, 2}));
    EXPECT_EQ(Quests()->GetQuestState(7), EQuestState::InProgress);
    EXPECT_TRUE(Quests()->IsQuestFollowing(7));
    EXPECT_EQ(CountLogLines(TEXT(" 教程进行下一步")), 3);
    EXPECT_EQ(CountLogLines(TEXT("LogTemp: Warning: 所有教程已结束")), 1);
    EXPECT_FALSE(FTutorialAccess::IsRunning(*Tutorial));

    UPlayerInfoSaveGame* Slot = ReadSlot();
    ASSERT_NE(Slot, nullptr);
    EXPECT_FALSE(Slot->TutorialMode);
    // The record on disk already has bFollowing set, so a save was written after the quest was
    // followed, not just after it was accepted.
    ASSERT_TRUE(Slot->QuestSaveData.ContainsByPredicate([](const FQuestSaveData& Record)
                                                        { return Record.QuestID == 7 && Record.bFollowing; }));
    EXPECT_EQ(CountLogLines(TEXT("LogTemp: Error")), 0);
}

// With no steps, index 0 is already past the end, so applying the first step is itself the end of
// the tutorial.
TEST_F(TutorialManager, AnEmptyListEndsAtOnceAndLaterCompletionsAreIgnored)
{
    Run({});
    EXPECT_EQ(CountLogLines(TEXT("所有教程已结束")), 1);
    EXPECT_FALSE(FTutorialAccess::IsRunning(*Tutorial));
    ASSERT_TRUE(SlotExists());
    EXPECT_FALSE(ReadSlot()->TutorialMode);
    // Counted after the end has been saved, so the comparison below catches a second save caused
    // by the late completion.
    const int32 Saves = CountLogLines(TEXT("存档保存成功"));

    Tutorial->CompleteTutorialStep();
    EXPECT_TRUE(Listener->Completed.IsEmpty());
    EXPECT_EQ(CountLogLines(TEXT("存档保存成功")), Saves);
}

TEST_F(TutorialManager, CompletionsAfterTheEndDoNotRunPastTheListOrSaveAgain)
{
    UDialogueAsset* Farewell = MakeDialogue(TEXT("Farewell"));
    FTutorialStep Last = DialogueStep(TEXT("Farewell"), Farewell);
    // The quest completes this only step inside Run, so the tutorial is over while the step's
    // dialogue is still open.
    Last.Quest = MakeQuest(8);
    Run({Last});
    ASSERT_EQ(Listener->Completed, (TArray<int32>{0}));
    const int32 Saves = CountLogLines(TEXT("存档保存成功"));

    // The dialogue shown by the last step ends after the tutorial did, and a Blueprint completes once more.
    Farewell->PlayToEnd();
    Tutorial->CompleteTutorialStep();

    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    // The index rests at 1, one past the only step; another advance would make it 2.
    EXPECT_EQ(FTutorialAccess::StepIndex(*Tutorial), 1);
    EXPECT_EQ(CountLogLines(TEXT("所有教程已结束")), 1);
    EXPECT_EQ(CountLogLines(TEXT("存档保存成功")), Saves);
    EXPECT_FALSE(FTutorialAccess::Window(*Tutorial)->IsInViewport()) << "its window still closes";
}

// The quest ends the crowded step before its widget, hidden parts and task are reached. If
// application carried on, those parts would land on top of the next step.
TEST_F(TutorialManager, AQuestStepCompletesInsideItsApplicationAndAppliesNothingMore)
{
    FTutorialStep Crowded = TaskStep(TEXT("Crowded"), UTestWaitingTask::StaticClass());
    Crowded.Quest = MakeQuest(7);
    Crowded.TutorialUI = UTestTutorialStepWidget::StaticClass();
    Crowded.UIControlParams = {Control(UTestHudControlWidget::StaticClass(), {TEXT("QuestPanel")})};
    // A live widget of the controlled class gives the hide entry a target; without it, an empty
    // call list would prove nothing.
    CreateWidget<UTestHudControlWidget>(GetWorld())->AddToViewport();
    FTutorialStep Next = TaskStep(TEXT("Next"), UTestWaitingTask::StaticClass());

    Run({Crowded, Next});

    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    EXPECT_EQ(FTutorialAccess::StepIndex(*Tutorial), 1);
    EXPECT_EQ(FTutorialAccess::StepWidget(*Tutorial), nullptr) << "the crowded step's widget belongs to no step";
    EXPECT_TRUE(TutorialHideCalls().IsEmpty());
    ASSERT_NE(WaitingTask(), nullptr);
    // The total spans every task of the class, so a run of the crowded step's task would make it 2
    // even if that task had since been replaced.
    EXPECT_EQ(UTestWaitingTask::TotalExecutes(), 1) << "only the next step's own task runs";
    EXPECT_EQ(CountLiveObjects(UTestWaitingTask::StaticClass()), 1);
    EXPECT_EQ(CountLogLines(TEXT("LogTemp: Error")), 0);
}

// Here the quest moves the index from 1 to 2 in a list of two, so going on with the widget,
// controls or task would mean reading a step that does not exist.
TEST_F(TutorialManager, AQuestAsTheLastStepEndsTheTutorialOnceWithoutReadingPastTheList)
{
    FTutorialStep Last = TaskStep(TEXT("Last"), UTestWaitingTask::StaticClass());
    Last.Quest = MakeQuest(7);
    Last.TutorialUI = UTestTutorialStepWidget::StaticClass();
    Last.UIControlParams = {Control(UTestHudControlWidget::StaticClass(), {TEXT("QuestPanel")})};

    Run({Step(TEXT("First")), Last});
    Tutorial->CompleteTutorialStep();

    EXPECT_EQ(Listener->Completed, (TArray<int32>{0, 1}));
    EXPECT_EQ(CountLogLines(TEXT("所有教程已结束")), 1);
    EXPECT_EQ(FTutorialAccess::StepWidget(*Tutorial), nullptr);
    EXPECT_EQ(FTutorialAccess::Task(*Tutorial), nullptr);
    EXPECT_EQ(CountLogLines(TEXT("LogTemp: Error")), 0);
}

TEST_F(TutorialManager, ControlEntriesReachEveryLiveWidgetOfTheirClassInEntryOrder)
{
    UTestHudControlWidget* Hud =
        CreateWidget<UTestHudControlWidget>(GetWorld(), UTestHudControlWidget::StaticClass(), TEXT("Hud"));
    Hud->AddToViewport();
    // Inside the HUD and never shown itself: it still counts.
    NewObject<UTestHudControlWidget>(Hud, UTestHudControlWidget::StaticClass(), TEXT("HudPanel"));
    // This class derives from the HUD control class, so both entries below match the menu.
    UTestMenuControlWidget* Menu =
        CreateWidget<UTestMenuControlWidget>(GetWorld(), UTestMenuControlWidget::StaticClass(), TEXT("Menu"));
    Menu->AddToViewport();
    FTutorialStep Controls = Step(TEXT("Controls"));
    Controls.UIControlParams = {Control(UTestHudControlWidget::StaticClass(), {TEXT("QuestPanel"), TEXT("Map")}),
                                Control(UTestMenuControlWidget::StaticClass(), {TEXT("Shop")})};

    Run({Controls});

    // The first entry's class includes the menu's subclass; every first-entry call comes before the second's.
    ASSERT_EQ(TutorialHideCalls().Num(), 4);
    // Three widgets match the first entry and one the second, making four calls. The first three
    // are sorted because the order among widgets of one entry is not part of the rule; only the
    // order of the entries is.
    TArray<FString> FirstEntry(TutorialHideCalls().GetData(), 3);
    FirstEntry.Sort();
    EXPECT_EQ(FirstEntry, (TArray<FString>{TEXT("Hud: QuestPanel,Map"), TEXT("HudPanel: QuestPanel,Map"),
                                           TEXT("Menu: QuestPanel,Map")}));
    EXPECT_EQ(TutorialHideCalls()[3], TEXT("Menu: Shop"));
    EXPECT_TRUE(Listener->Completed.IsEmpty()) << "hiding parts completes nothing";
}

// The second load is the real check: a subscription left over from either call would complete step
// 1 and give {0, 1}.
TEST_F(TutorialManager, ALevelLoadCompletesTheStepOnceEvenWhenSubscribedTwice)
{
    Run({Step(TEXT("Sail")), Step(TEXT("Arrive")), Step(TEXT("Stay"))});
    Tutorial->SetTutorialCompleteOnLevelLoaded();
    Tutorial->SetTutorialCompleteOnLevelLoaded();

    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("OpenSea"))));
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Harbour"))));
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    EXPECT_EQ(FTutorialAccess::StepIndex(*Tutorial), 1);
}

namespace
{
struct FBadWindowCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* Name;
    const TCHAR* Path;
    // Any part of the expected log line; it is searched for as a substring.
    const TCHAR* ErrorText;
};

// GoogleTest finds this by argument lookup, so it has to stay in the struct's namespace; without
// it a failure would print the case as raw bytes.
void PrintTo(const FBadWindowCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TutorialManagerBadWindow : public TutorialManager, public ::testing::WithParamInterface<FBadWindowCase>
{
};
} // namespace

TEST_P(TutorialManagerBadWindow, IsReportedAndTheStepWaitsForAnotherEnding)
{
    // Set after SetUp, which installs the working test window, and before Run, which opens the
    // window.
    FTutorialAccess::WindowPath(*Tutorial) = GetParam().Path;
    UDialogueAsset* Welcome = MakeDialogue(TEXT("Welcome"));
    Run({DialogueStep(TEXT("Welcome"), Welcome), Step(TEXT("Next"))});

    EXPECT_TRUE(Log().Contains(GetParam().ErrorText)) << *FString::Join(Log().Lines(), TEXT("\n"));
    EXPECT_EQ(FTutorialAccess::Window(*Tutorial), nullptr);
    EXPECT_TRUE(Viewport->GetWidgets().IsEmpty());
    // With no window there must be no binding either, or the dialogue's end would complete a step
    // that never showed it.
    EXPECT_EQ(Welcome->OnDialogueFinished.NumBindings(), 0);

    Welcome->PlayToEnd();
    EXPECT_TRUE(Listener->Completed.IsEmpty());
    Tutorial->CompleteTutorialStep();
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
}

// The first path names a class that cannot be loaded. The second loads, but its class is a plain
// user widget and not a dialogue window, so it reaches the type check.
INSTANTIATE_TEST_SUITE_P(TutorialManager, TutorialManagerBadWindow,
                         ::testing::Values(FBadWindowCase{"MissingClass", TEXT("/Game/UI/Dialogue/NoWindow.NoWindow_C"),
                                                          TEXT("LogTemp: Error: dialogue path is error")},
                                           FBadWindowCase{"NotADialogueWindow",
                                                          TEXT("/Script/TidewakeTests.TestNotADialogueWindow"),
                                                          TEXT("不是对话窗口")}),
                         [](const ::testing::TestParamInfo<FBadWindowCase>& Info) { return Info.param.Name; });

// Step 1 binds to the same asset while that asset is still announcing its end. Had the new binding
// heard that same end, the list would read {0, 1} after one play.
TEST_F(TutorialManager, ADialogueShownTwiceCompletesOneStepPerEnd)
{
    UDialogueAsset* Repeated = MakeDialogue(TEXT("Repeated"));
    Run({DialogueStep(TEXT("First"), Repeated), DialogueStep(TEXT("Again"), Repeated), Step(TEXT("Wait"))});

    Repeated->PlayToEnd();
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    EXPECT_EQ(Repeated->OnDialogueFinished.NumBindings(), 1);
    EXPECT_TRUE(FTutorialAccess::Window(*Tutorial)->IsInViewport()) << "the second step's window";

    Repeated->PlayToEnd();
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0, 1}));
    EXPECT_EQ(FTutorialAccess::StepIndex(*Tutorial), 2);
    EXPECT_EQ(Repeated->OnDialogueFinished.NumBindings(), 0);
}

TEST_F(TutorialManager, ADialogueOutlivingItsStepClosesWithoutCompletingALaterOne)
{
    UDialogueAsset* Briefing = MakeDialogue(TEXT("Briefing"));
    FTutorialStep Talk = DialogueStep(TEXT("Talk"), Briefing);
    // The quest completes Talk at once, so the briefing's window is still open when Work becomes
    // the current step.
    Talk.Quest = MakeQuest(7);
    Run({Talk, TaskStep(TEXT("Work"), UTestWaitingTask::StaticClass())});
    ASSERT_EQ(Listener->Completed, (TArray<int32>{0}));
    UDialogueWidget_Base* Window = FTutorialAccess::Window(*Tutorial);
    ASSERT_TRUE(Window && Window->IsInViewport()) << "the window stays while its dialogue plays";

    Briefing->PlayToEnd();

    EXPECT_FALSE(Window->IsInViewport());
    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    ASSERT_NE(WaitingTask(), nullptr);
    // Zero shows that the late dialogue end did not even begin to finish the Work task.
    EXPECT_EQ(WaitingTask()->BeforeCompletes, 0);
}

TEST_F(TutorialManager, APauseTaskIsLiftedBeforeItsStepsCompletionIsAnnounced)
{
    Run({TaskStep(TEXT("Look"), UTutorialTask_GamePause::StaticClass()), Step(TEXT("Then"))});
    EXPECT_TRUE(UGameplayStatics::IsGamePaused(GetWorld()));

    Tutorial->CompleteTutorialStep();

    EXPECT_EQ(Listener->Completed, (TArray<int32>{0}));
    // The listener samples the pause inside the completion event, so this fails if the pause is
    // lifted only after the announcement.
    EXPECT_EQ(Listener->PausedWhenCompleted, (TArray<bool>{false}));
    EXPECT_FALSE(UGameplayStatics::IsGamePaused(GetWorld()));
}

TEST_F(TutorialManager, ApplyingAStepAgainEndsWhatTheFirstApplicationLeftHeld)
{
    FTutorialStep Look = TaskStep(TEXT("Look"), UTutorialTask_GamePause::StaticClass());
    Look.TutorialUI = UTestTutorialStepWidget::StaticClass();
    Run({Look, Step(TEXT("Then"))});
    // Both pointers are taken before the second application, since the manager's fields name the
    // new widget and task afterwards.
    UUserWidget* FirstWidget = FTutorialAccess::StepWidget(*Tutorial);
    UTutorialTask_Base* FirstTask = FTutorialAccess::Task(*Tutorial);

    Tutorial->ApplyCurrentTutorialStep();
    EXPECT_FALSE(FirstWidget->IsInViewport());
    EXPECT_TRUE(FirstTask->IsGarbage());
    // Comparing the whole list shows that one step widget remains, not the old one beneath the
    // new.
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{FTutorialAccess::StepWidget(*Tutorial)}));

    Tutorial->CompleteTutorialStep();
    EXPECT_FALSE(UGameplayStatics::IsGamePaused(GetWorld())) << "no pause is left behind";
    EXPECT_TRUE(Viewport->GetWidgets().IsEmpty());
}

// The step is missing in two ways: before any list is set, and once the index has passed the end.
// Each read adds one error, so the running count goes from 1 to 2, and the valid read between them
// adds none.
TEST_F(TutorialManager, WithoutACurrentStepTheStepReadsEmptyWithAnError)
{
    const FTutorialStep Before = Tutorial->GetCurrentTutorialStep();
    EXPECT_TRUE(Before.StepName.IsNone());
    EXPECT_EQ(CountLogLines(TEXT("LogTemp: Error")), 1);

    Run({Step(TEXT("Only"))});
    EXPECT_EQ(Tutorial->GetCurrentTutorialStep().StepName, FName(TEXT("Only")));
    Tutorial->CompleteTutorialStep();
    EXPECT_TRUE(Tutorial->GetCurrentTutorialStep().StepName.IsNone());
    EXPECT_EQ(CountLogLines(TEXT("LogTemp: Error")), 2);
}

TEST_F(TutorialManager, AStepWidgetThatCannotBeMadeIsReportedAndTheStepWaits)
{
    FTutorialStep Broken = Step(TEXT("Broken"));
    // UUserWidget itself is abstract, so the engine cannot create a widget from it.
    Broken.TutorialUI = UUserWidget::StaticClass();
    Run({Broken});

    EXPECT_EQ(FTutorialAccess::StepWidget(*Tutorial), nullptr);
    EXPECT_TRUE(Log().Contains(TEXT("显示教程界面失败")));
    EXPECT_TRUE(FTutorialAccess::IsRunning(*Tutorial));
    EXPECT_TRUE(Listener->Completed.IsEmpty());
}
