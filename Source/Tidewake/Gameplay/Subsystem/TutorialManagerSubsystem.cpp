#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"

#include "Blueprint/UserWidget.h"
#include "DataAsset/QuestAsset.h"
#include "DialogueAsset.h"
#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/TutorialSystem/TutorialTask_Base.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/UObjectGlobals.h"

void UTutorialManagerSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    // The save is loaded first, so the game's Blueprint can ask for tutorial mode before it hands the steps over.
    Collection.InitializeDependency<UGameInfoManager>();
    DialogueWidgetPath = TEXT("/Game/UI/Dialogue/UMG_DialogueWindow.UMG_DialogueWindow_C");
}

void UTutorialManagerSubsystem::InitSteps(TArray<FTutorialStep> Steps)
{
    TutorialSteps = MoveTemp(Steps);
}

FTutorialStep UTutorialManagerSubsystem::GetCurrentTutorialStep() const
{
    if (!HasCurrentStep())
    {
        UE_LOG(LogTemp, Error, TEXT("没有当前教程步骤 (CurrentTutorialStep = %d, 共 %d 步)"), CurrentStepIndex,
               TutorialSteps.Num());
        return FTutorialStep();
    }
    return TutorialSteps[CurrentStepIndex];
}

void UTutorialManagerSubsystem::ApplyCurrentTutorialStep()
{
    if (!HasCurrentStep())
    {
        EndTutorial();
        return;
    }

    const int32 StepIndex = CurrentStepIndex;
    const FTutorialStep Step = TutorialSteps[StepIndex];
    UE_LOG(LogTemp, Warning, TEXT("执行 CurrentTutorialStep = %d || name = %s "), StepIndex, *Step.StepName.ToString());
    bTutorialing = true;

    // Any part may complete the step (a quest does so at once); what follows would then act on a step that is
    // over, so the application stops there.
    if (IsValid(Step.Dialogue))
    {
        ShowDialogue();
    }
    if (IsStepRunning(StepIndex) && IsValid(Step.Quest))
    {
        AccepAndFollowQuest();
    }
    if (IsStepRunning(StepIndex) && Step.TutorialUI.Get())
    {
        ShowTutorialUI();
    }
    if (IsStepRunning(StepIndex) && !Step.UIControlParams.IsEmpty())
    {
        ControlUI();
    }
    if (IsStepRunning(StepIndex) && Step.TutorialTaskClass.Get())
    {
        CreateTask();
    }
}

void UTutorialManagerSubsystem::CompleteTutorialStep()
{
    if (!bTutorialing)
    {
        return;
    }
    EndHeldTask();
    RemoveHeldTutorialWidget();

    UE_LOG(LogTemp, Warning, TEXT(" 教程进行下一步"));
    OnStepComplete.Broadcast(CurrentStepIndex);
    ++CurrentStepIndex;
    ApplyCurrentTutorialStep();
}

void UTutorialManagerSubsystem::EndTutorial()
{
    UE_LOG(LogTemp, Warning, TEXT("所有教程已结束"));
    // Completions still on their way (a dialogue, a level load) must not run past the list and save again.
    bTutorialing = false;

    UGameInfoManager* GameInfoManager = UGameInstance::GetSubsystem<UGameInfoManager>(GetGameInstance());
    if (!GameInfoManager)
    {
        UE_LOG(LogTemp, Error, TEXT("教程结束，但找不到游戏信息管理器，教程模式未关闭，存档未写入"));
        return;
    }
    GameInfoManager->SetTutorialMode(false);
    GameInfoManager->SaveGameInfo();
}

void UTutorialManagerSubsystem::EndHeldTask()
{
    UTutorialTask_Base* Task = TutorialTaskObject;
    if (!Task)
    {
        return;
    }
    // Cleared first: a task that completes its step again from here finds nothing left to end.
    TutorialTaskObject = nullptr;
    Task->BeforTutorialComplete();
    Task->ConditionalBeginDestroy();
}

void UTutorialManagerSubsystem::RemoveHeldTutorialWidget()
{
    if (UUserWidget* Widget = TutorialWidget)
    {
        TutorialWidget = nullptr;
        Widget->RemoveFromViewport();
    }
}

void UTutorialManagerSubsystem::SetTutorialCompleteOnLevelLoaded()
{
    // One subscription at a time: an earlier one left bound would complete a step at every later load.
    if (LevelLoadedHandle.IsValid())
    {
        FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(LevelLoadedHandle);
    }
    LevelLoadedHandle =
        FCoreUObjectDelegates::PostLoadMapWithWorld.AddUObject(this, &UTutorialManagerSubsystem::OnLevelLoaded);
}

void UTutorialManagerSubsystem::OnLevelLoaded(UWorld* LoadedWorld)
{
    if (LevelLoadedHandle.IsValid())
    {
        FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(LevelLoadedHandle);
        LevelLoadedHandle.Reset();
    }
    CompleteTutorialStep();
}
