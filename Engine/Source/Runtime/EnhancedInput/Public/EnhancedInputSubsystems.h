// Per local player: the mapping contexts in use and their priorities. Changes take effect when the player's input
// next evaluates (later in the same frame, before the next frame's actions).
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EnhancedInputSubsystems.generated.h"

class UInputMappingContext;

struct FModifyContextOptions
{
    /** Keys held when a context is added do not trigger its actions until released. */
    bool bIgnoreAllPressedKeysUntilRelease = true;
    bool bForceImmediately = false;
    bool bNotifyUserSettings = false;
};

UCLASS()
class ENHANCEDINPUT_API UEnhancedInputLocalPlayerSubsystem : public ULocalPlayerSubsystem
{
    GENERATED_BODY()

public:
    /** Adds the context, or gives an added one its new priority; a null context changes nothing (logged). */
    virtual void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
                                   const FModifyContextOptions& Options = FModifyContextOptions());
    virtual void RemoveMappingContext(const UInputMappingContext* MappingContext,
                                      const FModifyContextOptions& Options = FModifyContextOptions());
    virtual void ClearAllMappings();
    bool HasMappingContext(const UInputMappingContext* MappingContext) const;
    bool HasMappingContext(const UInputMappingContext* MappingContext, int32& OutFoundPriority) const;

    /** The contexts in use, highest priority first (equal priorities in the order they were added). */
    TArray<const UInputMappingContext*> GetAppliedContextsByPriority() const;
    /** Set by every change; the player input rebuilds its mappings and clears it. */
    bool IsMappingRebuildPending() const { return bMappingRebuildPending; }
    /** The keys that were down when a pending change was made (kept only when it ignores held keys). */
    const TArray<FKey>& GetKeysHeldAtChange() const { return KeysHeldAtChange; }
    void MarkMappingsRebuilt();

private:
    int32 IndexOfContext(const UInputMappingContext* MappingContext) const;
    void RequestRebuildControlMappings(const FModifyContextOptions& Options);

    UPROPERTY(Transient)
    TArray<TObjectPtr<UInputMappingContext>> AppliedContexts;
    TArray<int32> AppliedPriorities;
    TArray<FKey> KeysHeldAtChange;
    bool bMappingRebuildPending = false;
};
