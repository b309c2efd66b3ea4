/*
 * Keeps a local player's applied contexts and their priorities in two parallel arrays and turns
 * each effective change into a rebuild request. A request only records held keys and sets a flag;
 * the player input later reads the contexts by priority, rebuilds its mappings and calls
 * MarkMappingsRebuilt. Several changes made before that are served by one rebuild.
 */
#include "EnhancedInputSubsystems.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "InputMappingContext.h"

DEFINE_LOG_CATEGORY_STATIC(LogEnhancedInput, Log, All);

int32 UEnhancedInputLocalPlayerSubsystem::IndexOfContext(const UInputMappingContext* MappingContext) const
{
    return AppliedContexts.IndexOfByPredicate([MappingContext](const TObjectPtr<UInputMappingContext>& Applied)
                                              { return Applied.Get() == MappingContext; });
}

void UEnhancedInputLocalPlayerSubsystem::AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
                                                           const FModifyContextOptions& Options)
{
    if (!MappingContext)
    {
        UE_LOG(LogEnhancedInput, Warning,
               TEXT("Called AddMappingContext with a null Mapping Context! No changes have been applied."));
        return;
    }
    const int32 Index = IndexOfContext(MappingContext);
    if (Index == INDEX_NONE)
    {
        // Both arrays grow and shrink together, so one index names a context and its priority.
        AppliedContexts.Add(const_cast<UInputMappingContext*>(MappingContext));
        AppliedPriorities.Add(Priority);
    }
    else if (AppliedPriorities[Index] != Priority)
    {
        AppliedPriorities[Index] = Priority;
    }
    else
    {
        // The same context at the same priority changes nothing, so no rebuild is requested and no
        // held keys are recorded.
        return;
    }
    RequestRebuildControlMappings(Options);
}

void UEnhancedInputLocalPlayerSubsystem::RemoveMappingContext(const UInputMappingContext* MappingContext,
                                                              const FModifyContextOptions& Options)
{
    const int32 Index = MappingContext ? IndexOfContext(MappingContext) : INDEX_NONE;
    if (Index == INDEX_NONE)
    {
        return;
    }
    // RemoveAt keeps the order of the remaining entries, which decides between equal priorities.
    AppliedContexts.RemoveAt(Index);
    AppliedPriorities.RemoveAt(Index);
    RequestRebuildControlMappings(Options);
}

void UEnhancedInputLocalPlayerSubsystem::ClearAllMappings()
{
    if (AppliedContexts.IsEmpty())
    {
        return;
    }
    AppliedContexts.Reset();
    AppliedPriorities.Reset();
    RequestRebuildControlMappings(FModifyContextOptions());
}

bool UEnhancedInputLocalPlayerSubsystem::HasMappingContext(const UInputMappingContext* MappingContext) const
{
    int32 Priority = 0;
    return HasMappingContext(MappingContext, Priority);
}

bool UEnhancedInputLocalPlayerSubsystem::HasMappingContext(const UInputMappingContext* MappingContext,
                                                           int32& OutFoundPriority) const
{
    const int32 Index = MappingContext ? IndexOfContext(MappingContext) : INDEX_NONE;
    if (Index == INDEX_NONE)
    {
        return false;
    }
    // Written only on success; on a miss the caller's value stays as it was.
    OutFoundPriority = AppliedPriorities[Index];
    return true;
}

TArray<const UInputMappingContext*> UEnhancedInputLocalPlayerSubsystem::GetAppliedContextsByPriority() const
{
    TArray<int32> Order;
    for (int32 Index = 0; Index < AppliedContexts.Num(); ++Index)
    {
        Order.Add(Index);
    }
    // Sorts indices, so the parallel arrays stay untouched: priorities 0, 5, 5 give the order 1,
    // 2, 0, the stable sort keeping the earlier of two equals first.
    Order.StableSort([this](int32 A, int32 B) { return AppliedPriorities[A] > AppliedPriorities[B]; });
    TArray<const UInputMappingContext*> Result;
    for (const int32 Index : Order)
    {
        // Null entries are left out, so callers can use each result without a check.
        if (AppliedContexts[Index])
        {
            Result.Add(AppliedContexts[Index]);
        }
    }
    return Result;
}

void UEnhancedInputLocalPlayerSubsystem::RequestRebuildControlMappings(const FModifyContextOptions& Options)
{
    // The keys down now are the ones the change finds held; a key pressed after it is a new press.
    const ULocalPlayer* LocalPlayer = GetLocalPlayer();
    const APlayerController* Controller = LocalPlayer ? LocalPlayer->PlayerController.Get() : nullptr;
    const UPlayerInput* PlayerInput = Controller ? Controller->PlayerInput.Get() : nullptr;
    if (Options.bIgnoreAllPressedKeysUntilRelease && PlayerInput)
    {
        for (const FKey& Key : PlayerInput->GetPressedKeys())
        {
            // Adds to what earlier pending changes recorded, so two changes before one rebuild
            // leave the union of their held keys.
            KeysHeldAtChange.AddUnique(Key);
        }
    }
    bMappingRebuildPending = true;
}

void UEnhancedInputLocalPlayerSubsystem::MarkMappingsRebuilt()
{
    bMappingRebuildPending = false;
    // Emptied along with the flag, or keys held at this change would also count as held at a later
    // one.
    KeysHeldAtChange.Reset();
}
