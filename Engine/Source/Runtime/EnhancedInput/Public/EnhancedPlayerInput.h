// Turns a local player's keys into action events once per frame: the applied mapping contexts by priority, each
// key's value through its mapping's modifiers, per-action trigger states, and the bound handlers of the input
// stack, the controller's component first.
#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "EnhancedPlayerInput.generated.h"

class UEnhancedInputLocalPlayerSubsystem;

UCLASS(Transient)
class ENHANCEDINPUT_API UEnhancedPlayerInput : public UPlayerInput
{
    GENERATED_BODY()

public:
    void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime,
                           bool bGamePaused) override;

    /** The mappings in effect, highest-priority context first, after keys consumed above were taken out. */
    const TArray<FEnhancedActionKeyMapping>& GetEnhancedActionMappings() const { return ActiveMappings; }
    /** The action's state after the last evaluation; null for an action never evaluated. */
    const FInputActionInstance* FindActionInstanceData(const UInputAction* ForAction) const;
    /** The event the action raised in the last evaluation. */
    ETriggerEvent GetLastTriggerEvent(const UInputAction* ForAction) const;

private:
    struct FActionState
    {
        TWeakObjectPtr<const UInputAction> Action;
        FInputActionInstance Instance;
        bool bTriggered = false;
        ETriggerEvent Event = ETriggerEvent::None;
    };

    UEnhancedInputLocalPlayerSubsystem* GetSubsystem() const;
    void RebuildControlMappings(UEnhancedInputLocalPlayerSubsystem& Subsystem);
    FActionState& FindOrAddState(const UInputAction* Action);
    void EvaluateActions(float DeltaTime, bool bGamePaused);
    void DispatchEvents(const TArray<UInputComponent*>& InputComponentStack);

    TArray<FEnhancedActionKeyMapping> ActiveMappings;
    /** Parallel to ActiveMappings: a key held when its mapping came in is ignored until released. */
    TArray<bool> MappingIgnoredUntilRelease;
    TArray<FActionState> ActionStates;
    bool bMappingsBuilt = false;
    // Kept between frames so that evaluating allocates nothing once they have grown.
    TArray<FVector> ScratchValues;
    TArray<const UInputAction*> ScratchActions;
    TArray<uint32> ScratchHandles;
};
