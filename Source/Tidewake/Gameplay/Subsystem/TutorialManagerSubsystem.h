// The tutorial's step machine, for the whole game instance:
// - holds the step list that the game's Blueprint hands over when the game instance starts;
// - applies a step: its dialogue window, its quest accepted and followed, its widget, the interface parts it hides
//   and its task object;
// - completes a step at its dialogue's end, its quest, its task's condition, the next level load or a Blueprint
//   call, ending the step's task and widget and applying the next step;
// - ends the tutorial after the last step: tutorial mode off in the save, and the save written.
#pragma once

#include "CoreMinimal.h"
#include "Definations.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/WeakObjectPtr.h"
#include "TutorialManagerSubsystem.generated.h"

class UDialogueAsset;
class UDialogueWidget_Base;
class UTutorialTask_Base;
class UUserWidget;
class UWorld;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnStepComplete, int32, CompleteIndex);

UCLASS(BlueprintType)
class TIDEWAKE_API UTutorialManagerSubsystem : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    // USubsystem
    void Initialize(FSubsystemCollectionBase& Collection) override;

    /** Replaces the step list; the current index, the widgets and the task stay as they are. */
    UFUNCTION(BlueprintCallable, Category = "TutorialSubsystem")
    void InitSteps(TArray<FTutorialStep> Steps);

    /** Applies the current step, or ends the tutorial when no step is left. */
    UFUNCTION(BlueprintCallable, Category = "TutorialSubsystem")
    void ApplyCurrentTutorialStep();

    /** Ends the current step and applies the next; ignored while no step runs. */
    UFUNCTION(BlueprintCallable, Category = "TutorialSubsystem")
    void CompleteTutorialStep();

    /** A copy of the current step; an empty step (logged) when there is none. */
    UFUNCTION(BlueprintPure, Category = "TutorialSubsystem")
    FTutorialStep GetCurrentTutorialStep() const;

    /** The next level load completes the step current then, once. */
    UFUNCTION(BlueprintCallable, Category = "TutorialSubsystem")
    void SetTutorialCompleteOnLevelLoaded();

    void OnLevelLoaded(UWorld* LoadedWorld);

protected:
    UFUNCTION()
    void OnDialogueCompleted();

    // Each reads the current step itself.
    void ShowDialogue();
    void AccepAndFollowQuest();
    void ShowTutorialUI();
    void ControlUI();
    void CreateTask();

    FDelegateHandle LevelLoadedHandle;

    UPROPERTY(BlueprintAssignable)
    FOnStepComplete OnStepComplete;

    UPROPERTY(BlueprintReadOnly, Category = "TutorialManagerSubsystem")
    bool bTutorialing = false; // completions are ignored while false; the tutorial's end clears it again

    TArray<FTutorialStep> TutorialSteps;
    // Reaches the number of steps once the tutorial has ended.
    int32 CurrentStepIndex = 0;
    FString DialogueWidgetPath;

    UPROPERTY()
    TObjectPtr<UDialogueWidget_Base> DialogueWidget = nullptr;

    UPROPERTY()
    TObjectPtr<UUserWidget> TutorialWidget = nullptr;

    UPROPERTY()
    TObjectPtr<UTutorialTask_Base> TutorialTaskObject = nullptr;

private:
    bool HasCurrentStep() const { return TutorialSteps.IsValidIndex(CurrentStepIndex); }
    /** Whether the step applied at StepIndex is still the one running. */
    bool IsStepRunning(int32 StepIndex) const { return bTutorialing && CurrentStepIndex == StepIndex; }
    void EndTutorial();

    // A task or widget still held belongs to a step that is over: it is ended before a new one takes its place.
    void EndHeldTask();
    void RemoveHeldTutorialWidget();

    /** Ends the one dialogue binding and takes its window off the screen. */
    void StopListeningToDialogue();

    // The dialogue whose end this manager listens for, and the step that showed it: only that step completes
    // when it ends.
    TWeakObjectPtr<UDialogueAsset> ListenedDialogue;
    int32 DialogueStepIndex = INDEX_NONE;
};
