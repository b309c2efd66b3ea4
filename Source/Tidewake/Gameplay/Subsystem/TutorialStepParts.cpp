// The parts of a tutorial step that the step machine applies: the dialogue window, the quest, the step widget,
// the hidden interface parts and the task.
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "DialogueAsset.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "Gameplay/TutorialSystem/TutorialTask_Base.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/UObjectGlobals.h"
#include "Widget/DialogueWidget_Base.h"
#include "Widget/TutorialControlWidget_Base.h"

namespace
{
// Puts the content of the tutorial step at CurrentStepIndex on screen or into play, each part
// reading that step afresh and giving up with a logged error if there is none. The quest part
// completes the step before it returns, while the dialogue part does so later, through
// OnDialogueFinished. Completing a step applies the next one within the same call, so code that
// runs after a possible completion must check that its step is still running.
constexpr int32 TutorialZOrder = 99;
}

void UTutorialManagerSubsystem::ShowDialogue()
{
    if (!HasCurrentStep())
    {
        UE_LOG(LogTemp, Error, TEXT("显示教程对话失败：没有当前教程步骤"));
        return;
    }
    // Held by value, so a list replaced through InitSteps cannot leave this step dangling.
    const FTutorialStep Step = TutorialSteps[CurrentStepIndex];
    if (!IsValid(Step.Dialogue))
    {
        UE_LOG(LogTemp, Error, TEXT("显示教程对话失败：当前步骤没有对话"));
        return;
    }

    UClass* WindowClass = StaticLoadClass(UUserWidget::StaticClass(), this, *DialogueWidgetPath);
    if (!WindowClass)
    {
        UE_LOG(LogTemp, Error, TEXT("dialogue path is error"));
        return;
    }

    // A window still open belongs to an earlier step: its dialogue must not complete this one.
    StopListeningToDialogue();

    DialogueWidget = CreateWidget<UDialogueWidget_Base>(GetWorld(), WindowClass);
    // The class was loaded as a plain UUserWidget, so a window with another base passes the load
    // and comes back null here.
    if (!DialogueWidget)
    {
        UE_LOG(LogTemp, Error, TEXT("显示教程对话失败：%s 不是对话窗口 (DialogueWidget_Base)，或当前没有世界"),
               *DialogueWidgetPath);
        return;
    }
    DialogueWidget->DialogueAsset = Step.Dialogue;
    Step.Dialogue->OnDialogueFinished.AddUniqueDynamic(this, &UTutorialManagerSubsystem::OnDialogueCompleted);
    ListenedDialogue = Step.Dialogue.Get();
    DialogueStepIndex = CurrentStepIndex;
    // Adding the window constructs it, so its dialogue, the binding and the step index must all be
    // set by now.
    DialogueWidget->AddToViewport(TutorialZOrder);

    APlayerController* PlayerController = UGameplayStatics::GetPlayerController(this, 0);
    if (!PlayerController)
    {
        UE_LOG(LogTemp, Error, TEXT("显示教程对话：没有玩家控制器，无法显示鼠标"));
        return;
    }
    PlayerController->SetShowMouseCursor(true);
}

void UTutorialManagerSubsystem::OnDialogueCompleted()
{
    // Read first, because StopListeningToDialogue resets it to INDEX_NONE. If step 2 showed the
    // dialogue and step 3 is running, 2 is compared with 3 and nothing completes.
    const int32 ShowingStep = DialogueStepIndex;
    if (!IsValid(DialogueWidget))
    {
        UE_LOG(LogTemp, Error, TEXT("教程对话结束，但没有对话窗口可关闭"));
    }
    StopListeningToDialogue();
    // A step that has already ended some other way leaves only its window to close.
    if (IsStepRunning(ShowingStep))
    {
        CompleteTutorialStep();
    }
}

void UTutorialManagerSubsystem::StopListeningToDialogue()
{
    // The reference is weak: a dialogue already destroyed took its binding with it, and only the
    // window is left to remove.
    if (UDialogueAsset* Dialogue = ListenedDialogue.Get())
    {
        Dialogue->OnDialogueFinished.RemoveDynamic(this, &UTutorialManagerSubsystem::OnDialogueCompleted);
    }
    ListenedDialogue.Reset();
    DialogueStepIndex = INDEX_NONE;
    if (IsValid(DialogueWidget))
    {
        DialogueWidget->RemoveFromParent();
    }
}

void UTutorialManagerSubsystem::AccepAndFollowQuest()
{
    if (!HasCurrentStep())
    {
        UE_LOG(LogTemp, Error, TEXT("接受教程任务失败：没有当前教程步骤"));
        return;
    }
    UQuestAsset* Quest = TutorialSteps[CurrentStepIndex].Quest;
    UQuestManager* QuestManager = UGameInstance::GetSubsystem<UQuestManager>(GetGameInstance());
    if (!QuestManager || !IsValid(Quest))
    {
        UE_LOG(LogTemp, Error, TEXT("接受教程任务失败：没有任务管理器或任务"));
        return;
    }
    QuestManager->AcceptQuestInternal(Quest);
    QuestManager->FollowQuest(Quest->QuestID, true);
    // Must stay last, since the next step is already applied when this returns. For a quest on
    // step 1 the index is then 2, so ApplyCurrentTutorialStep skips step 1's widget, hidden parts
    // and task.
    CompleteTutorialStep();
}

void UTutorialManagerSubsystem::ShowTutorialUI()
{
    if (!HasCurrentStep())
    {
        UE_LOG(LogTemp, Error, TEXT("显示教程界面失败：没有当前教程步骤"));
        return;
    }
    const TSubclassOf<UUserWidget> WidgetClass = TutorialSteps[CurrentStepIndex].TutorialUI;
    // The old widget goes before the new one is created, so a failed creation leaves none on
    // screen.
    RemoveHeldTutorialWidget();

    TutorialWidget = CreateWidget<UUserWidget>(GetWorld(), WidgetClass);
    if (!TutorialWidget)
    {
        UE_LOG(LogTemp, Error, TEXT("显示教程界面失败：无法创建 %s"),
               WidgetClass.Get() ? *WidgetClass.Get()->GetPathName() : TEXT("None"));
        return;
    }
    TutorialWidget->AddToViewport(TutorialZOrder);
}

void UTutorialManagerSubsystem::ControlUI()
{
    if (!HasCurrentStep())
    {
        UE_LOG(LogTemp, Error, TEXT("控制教程界面失败：没有当前教程步骤"));
        return;
    }
    const int32 StepIndex = CurrentStepIndex;
    // Copied because TutorialHideUI can run Blueprint code that changes the step or the list
    // during the loop.
    const TArray<FTutorialUIControlParam> Params = TutorialSteps[StepIndex].UIControlParams;
    for (const FTutorialUIControlParam& Param : Params)
    {
        TArray<UUserWidget*> Widgets;
        // The false turns off the top-level restriction, so widgets nested inside others are found
        // too.
        UWidgetBlueprintLibrary::GetAllWidgetsOfClass(this, Widgets, Param.TutorialControlUIClass, false);
        for (UUserWidget* Widget : Widgets)
        {
            // A widget's Blueprint may complete the step; the names that follow belong to a step that is over.
            if (!IsStepRunning(StepIndex))
            {
                return;
            }
            if (UTutorialControlWidget_Base* ControlWidget = Cast<UTutorialControlWidget_Base>(Widget))
            {
                ControlWidget->TutorialHideUI(Param.HiddenUINames);
            }
        }
    }
}

void UTutorialManagerSubsystem::CreateTask()
{
    if (!HasCurrentStep())
    {
        UE_LOG(LogTemp, Error, TEXT("创建教程task失败：没有当前教程步骤"));
        return;
    }
    // Read before EndHeldTask, whose call into the old task may move CurrentStepIndex on.
    UClass* TaskClass = TutorialSteps[CurrentStepIndex].TutorialTaskClass.Get();
    EndHeldTask();
    if (!TaskClass || TaskClass->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogTemp, Error, TEXT("创建教程task失败：%s 无法实例化"),
               TaskClass ? *TaskClass->GetPathName() : TEXT("None"));
        return;
    }

    UTutorialTask_Base* Task = NewObject<UTutorialTask_Base>(this, TaskClass);
    // Stored before Execute, so that a task completing its step at once is found and ended by
    // EndHeldTask. The member also keeps the task from being garbage collected.
    TutorialTaskObject = Task;
    const UWorld* World = GetWorld();
    // Tasks must accept a null game mode: there is none without a world or on a network client.
    Task->Execute(World ? World->GetAuthGameMode() : nullptr);
}
