/*
 * Runs a frame's input in three steps: rebuild the flat mapping list if needed, work out each
 * action's value and event, then call the bindings that match. ActionStates links the steps and
 * also the frames, since telling a start from a continuation needs the previous result. Evaluating
 * after the rebuild lets an action whose mapping was just removed complete in the same call.
 * Handlers run last, so context changes they make wait for the next call.
 */
#include "EnhancedPlayerInput.h"

#include "Engine/LocalPlayer.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/PlayerController.h"

namespace
{
// Negation comes before the swizzle: with both flags set, (1, 0, 0) becomes (-1, 0, 0) and then
// (0, -1, 0).
FVector ApplyModifiers(const FEnhancedActionKeyMapping& Mapping, FVector Value)
{
    if (Mapping.bNegate)
    {
        Value = -Value;
    }
    if (Mapping.bSwizzleYXZ)
    {
        Value = FVector(Value.Y, Value.X, Value.Z);
    }
    return Value;
}

/** Several keys on one action: per axis, the value of largest magnitude. */
FVector Combine(const FVector& A, const FVector& B)
{
    // The comparison is strict, so equal magnitudes keep the earlier value: opposite keys giving 1
    // and -1 yield whichever was mapped first, not 0.
    return FVector(FMath::Abs(B.X) > FMath::Abs(A.X) ? B.X : A.X, FMath::Abs(B.Y) > FMath::Abs(A.Y) ? B.Y : A.Y,
                   FMath::Abs(B.Z) > FMath::Abs(A.Z) ? B.Z : A.Z);
}

// Modifiers are not compared, so a mapping that only changed those, or moved to another context,
// counts as the same.
bool SameMapping(const FEnhancedActionKeyMapping& A, const FEnhancedActionKeyMapping& B)
{
    return A.Action == B.Action && A.Key == B.Key;
}
} // namespace

UEnhancedInputLocalPlayerSubsystem* UEnhancedPlayerInput::GetSubsystem() const
{
    const APlayerController* Controller = GetOuterAPlayerController();
    const ULocalPlayer* LocalPlayer = Controller ? Controller->GetLocalPlayer() : nullptr;
    return LocalPlayer ? LocalPlayer->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>() : nullptr;
}

const FInputActionInstance* UEnhancedPlayerInput::FindActionInstanceData(const UInputAction* ForAction) const
{
    const FActionState* State = ActionStates.FindByPredicate([ForAction](const FActionState& Entry)
                                                             { return Entry.Action.Get() == ForAction; });
    return State ? &State->Instance : nullptr;
}

ETriggerEvent UEnhancedPlayerInput::GetLastTriggerEvent(const UInputAction* ForAction) const
{
    const FActionState* State = ActionStates.FindByPredicate([ForAction](const FActionState& Entry)
                                                             { return Entry.Action.Get() == ForAction; });
    return State ? State->Event : ETriggerEvent::None;
}

// Adding may reallocate ActionStates, so references and pointers into it taken earlier must not be
// used after this call. Action must not be null, as a new state reads its value type.
UEnhancedPlayerInput::FActionState& UEnhancedPlayerInput::FindOrAddState(const UInputAction* Action)
{
    FActionState* State =
        ActionStates.FindByPredicate([Action](const FActionState& Entry) { return Entry.Action.Get() == Action; });
    if (State)
    {
        return *State;
    }
    FActionState& Added = ActionStates.AddDefaulted_GetRef();
    Added.Action = Action;
    Added.Instance.SourceAction = Action;
    Added.Instance.Value = FInputActionValue(Action->ValueType, FVector::ZeroVector);
    return Added;
}

void UEnhancedPlayerInput::RebuildControlMappings(UEnhancedInputLocalPlayerSubsystem& Subsystem)
{
    // Copied before the reset, because bWasMapped below needs the mappings that were in force
    // until now.
    const TArray<FEnhancedActionKeyMapping> OldMappings = ActiveMappings;
    const TArray<FKey>& HeldAtChange = Subsystem.GetKeysHeldAtChange();
    ActiveMappings.Reset();
    MappingIgnoredUntilRelease.Reset();
    TArray<FKey> ConsumedKeys;
    for (const UInputMappingContext* Context : Subsystem.GetAppliedContextsByPriority())
    {
        TArray<FKey> ConsumedHere;
        for (const FEnhancedActionKeyMapping& Mapping : Context->GetMappings())
        {
            // Skips happen before either array grows, which keeps ActiveMappings and
            // MappingIgnoredUntilRelease at the same length.
            if (!Mapping.Action || !Mapping.Key.IsValid() || ConsumedKeys.Contains(Mapping.Key))
            {
                continue;
            }
            ActiveMappings.Add(Mapping);
            // A boolean action whose key is already down waits for its release; one mapped before keeps going.
            const bool bWasMapped = OldMappings.ContainsByPredicate([&Mapping](const FEnhancedActionKeyMapping& Old)
                                                                    { return SameMapping(Old, Mapping); });
            // IsPressed is asked again because a key recorded at the change may have come up
            // before this rebuild. Axis actions are not held back, so a stick already pushed acts
            // at once.
            MappingIgnoredUntilRelease.Add(HeldAtChange.Contains(Mapping.Key) && !bWasMapped &&
                                           Mapping.Action->ValueType == EInputActionValueType::Boolean &&
                                           IsPressed(Mapping.Key));
            // A mapping that waits for release still consumes its key, so lower contexts don't
            // receive it meanwhile.
            if (Mapping.Action->bConsumeInput)
            {
                ConsumedHere.AddUnique(Mapping.Key);
            }
        }
        // Keys are hidden from lower priorities only; within one context every mapping of a key sees it.
        for (const FKey& Key : ConsumedHere)
        {
            ConsumedKeys.AddUnique(Key);
        }
    }
    // Must follow the loop: HeldAtChange refers to the subsystem's own array, which this call
    // empties.
    Subsystem.MarkMappingsRebuilt();
    bMappingsBuilt = true;
}

void UEnhancedPlayerInput::EvaluateActions(float DeltaTime, bool bGamePaused)
{
    // Every action this frame: those mapped now and those that were going on, so an unmapped one completes.
    for (FActionState& State : ActionStates)
    {
        // States outlive the frame, so an event left standing could be dispatched a second time.
        State.Event = ETriggerEvent::None;
    }
    TArray<FVector>& Values = ScratchValues;
    TArray<const UInputAction*>& Actions = ScratchActions;
    Values.Reset();
    Actions.Reset();
    for (int32 Index = 0; Index < ActiveMappings.Num(); ++Index)
    {
        const FEnhancedActionKeyMapping& Mapping = ActiveMappings[Index];
        if (MappingIgnoredUntilRelease[Index])
        {
            // The frame that sees the release only lifts the block; the mapping contributes a
            // value from the next frame on.
            if (!IsPressed(Mapping.Key))
            {
                MappingIgnoredUntilRelease[Index] = false;
            }
            continue;
        }
        const FVector Value = ApplyModifiers(Mapping, GetRawVectorKeyValue(Mapping.Key));
        // Actions and Values are parallel. The first mapping of an action opens its slot and later
        // ones merge into it: (0, 1, 0) and (1, 0, 0) combine to (1, 1, 0).
        const int32 ActionIndex = Actions.Find(Mapping.Action.Get());
        if (ActionIndex == INDEX_NONE)
        {
            Actions.Add(Mapping.Action.Get());
            Values.Add(Value);
        }
        else
        {
            Values[ActionIndex] = Combine(Values[ActionIndex], Value);
        }
        FindOrAddState(Mapping.Action.Get());
    }

    for (FActionState& State : ActionStates)
    {
        const UInputAction* Action = State.Action.Get();
        // The action is held weakly and may be gone; its state then stays in the array with no
        // event.
        if (!Action)
        {
            continue;
        }
        const int32 ActionIndex = Actions.Find(Action);
        FInputActionValue Value(Action->ValueType,
                                ActionIndex == INDEX_NONE ? FVector::ZeroVector : Values[ActionIndex]);
        // Zeroing the value instead of skipping the action lets one that was triggered when the
        // pause began raise Completed.
        if (bGamePaused && !Action->bTriggerWhenPaused)
        {
            Value = FInputActionValue(Action->ValueType, FVector::ZeroVector);
        }
        // Without explicit triggers an action triggers while its value is not zero.
        const bool bTriggeredNow = Value.IsNonZero();
        if (bTriggeredNow)
        {
            // Held for three frames of 0.1 s and then released, an action raises Started at time
            // 0, Triggered at 0.1, Triggered at 0.2, then Completed, still at 0.2, since only the
            // next start resets the times.
            State.Event = State.bTriggered ? ETriggerEvent::Triggered : ETriggerEvent::Started;
            State.Instance.ElapsedTriggeredTime =
                State.bTriggered ? State.Instance.ElapsedTriggeredTime + DeltaTime : 0.f;
            State.Instance.ElapsedProcessedTime =
                State.bTriggered ? State.Instance.ElapsedProcessedTime + DeltaTime : 0.f;
        }
        else if (State.bTriggered)
        {
            State.Event = ETriggerEvent::Completed;
        }
        // Stored on release too, so a Completed handler reads a zero value.
        State.Instance.Value = Value;
        State.bTriggered = bTriggeredNow;
    }
}

void UEnhancedPlayerInput::DispatchEvents(const TArray<UInputComponent*>& InputComponentStack)
{
    // Most frames raise nothing: then no binding can run, and the walk below is skipped.
    if (!ActionStates.ContainsByPredicate([](const FActionState& State) { return State.Event != ETriggerEvent::None; }))
    {
        return;
    }
    // The top of the stack (the controller's component) first; in each, Started bindings before the others.
    for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
    {
        const UEnhancedInputComponent* Component = Cast<UEnhancedInputComponent>(InputComponentStack[StackIndex]);
        if (!IsValid(Component))
        {
            continue;
        }
        // Handlers may bind or unbind; the bindings of this frame are the ones made before it, Started first.
        TArray<uint32>& Handles = ScratchHandles;
        // Handles are collected instead of pointers, because a handler that binds or unbinds
        // changes the array they come from.
        Handles.Reset();
        for (const bool bStarted : {true, false})
        {
            for (const TUniquePtr<FEnhancedInputActionEventBinding>& Binding : Component->GetActionEventBindings())
            {
                if ((Binding->GetTriggerEvent() == ETriggerEvent::Started) == bStarted)
                {
                    Handles.Add(Binding->GetHandle());
                }
            }
        }
        for (int32 HandleIndex = 0; HandleIndex < Handles.Num(); ++HandleIndex)
        {
            const uint32 Handle = Handles[HandleIndex];
            // Asked before each handler, as the previous one may have destroyed the component.
            if (!IsValid(Component))
            {
                break;
            }
            const TUniquePtr<FEnhancedInputActionEventBinding>* Binding =
                Component->GetActionEventBindings().FindByPredicate(
                    [Handle](const TUniquePtr<FEnhancedInputActionEventBinding>& Entry)
                    { return Entry->GetHandle() == Handle; });
            if (!Binding)
            {
                continue;
            }
            const FEnhancedInputActionEventBinding& Entry = **Binding;
            const FActionState* State = ActionStates.FindByPredicate(
                [&Entry](const FActionState& Candidate) { return Candidate.Action.Get() == Entry.GetAction(); });
            if (State && State->Event != ETriggerEvent::None && State->Event == Entry.GetTriggerEvent())
            {
                // A copy, so the handler's argument doesn't depend on ActionStates staying
                // unchanged during the call.
                const FInputActionInstance Instance = State->Instance;
                Entry.Execute(Instance);
            }
            else if (State && State->Event == ETriggerEvent::Started &&
                     Entry.GetTriggerEvent() == ETriggerEvent::Triggered)
            {
                // The press frame raises Started, then Triggered.
                const FInputActionInstance Instance = State->Instance;
                Entry.Execute(Instance);
            }
        }
    }
}

void UEnhancedPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime,
                                             bool bGamePaused)
{
    Super::ProcessInputStack(InputComponentStack, DeltaTime, bGamePaused);
    UEnhancedInputLocalPlayerSubsystem* Subsystem = GetSubsystem();
    // The second test makes the first call with a subsystem build the mappings even when no change
    // is pending.
    if (Subsystem && (Subsystem->IsMappingRebuildPending() || !bMappingsBuilt))
    {
        RebuildControlMappings(*Subsystem);
    }
    EvaluateActions(DeltaTime, bGamePaused);
    DispatchEvents(InputComponentStack);
}
