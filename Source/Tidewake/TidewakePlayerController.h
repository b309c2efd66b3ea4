// The top-down player controller: a click or touch held steers the pawn toward the point under the cursor or
// finger; a short press sends it there by path-finding and marks the spot with the cursor effect.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "NiagaraSystem.h"
#include "TidewakePlayerController.generated.h"

UCLASS(HideCategories = (Collision, Rendering, Transformation))
class TIDEWAKE_API ATidewakePlayerController : public APlayerController
{
    GENERATED_BODY()

public:
    ATidewakePlayerController();

    /** Time Threshold to know if it was a short press */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input",
              meta = (ToolTip = "Time Threshold to know if it was a short press"))
    float ShortPressThreshold = 0.f;

    /** FX Class that we will spawn when clicking */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input",
              meta = (ToolTip = "FX Class that we will spawn when clicking"))
    TObjectPtr<UNiagaraSystem> FXCursor;

    /** MappingContext */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (ToolTip = "MappingContext"))
    TObjectPtr<UInputMappingContext> DefaultMappingContext;

    /** Jump Input Action */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (ToolTip = "Jump Input Action"))
    TObjectPtr<UInputAction> SetDestinationClickAction;

    /** Jump Input Action */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (ToolTip = "Jump Input Action"))
    TObjectPtr<UInputAction> SetDestinationTouchAction;

    FVector GetMoveDestination() const { return MoveDestination; }
    bool IsTouchInput() const { return bTouchInput; }
    float GetPressDuration() const { return PressDuration; }

protected:
    void BeginPlay() override;
    void SetupInputComponent() override;

    void HandleMoveInputStarted();
    void HandleMoveInputHeld();
    void HandleMoveInputReleased();
    void HandleTouchHeld();
    void HandleTouchReleased();

private:
    /** The last location found under the cursor or finger. */
    FVector MoveDestination = FVector::ZeroVector;
    /** True while the held move input comes from a touch. */
    bool bTouchInput = false;
    /** How long the current move input has been held. */
    float PressDuration = 0.f;
};
