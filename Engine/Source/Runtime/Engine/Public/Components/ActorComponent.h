// The base of every component: owned by an actor, registered with it, begun, ticked and ended with it.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UActorComponent : public UObject
{
    GENERATED_BODY()

public:
    /** A component constructed with an actor as its outer becomes one of that actor's components. */
    UActorComponent();

    /** Group during-physics by default, so an owner ticks before its components. */
    FActorComponentTickFunction PrimaryComponentTick;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tags")
    TArray<FName> ComponentTags;

    AActor* GetOwner() const { return OwnerPrivate; }
    template <class T> T* GetOwner() const { return Cast<T>(GetOwner()); }
    UWorld* GetWorld() const override;

    // Life cycle
    virtual void OnRegister() {}
    virtual void OnUnregister() {}
    /** Called for components that want it, after the owner's components are registered. */
    virtual void InitializeComponent();
    virtual void UninitializeComponent();
    /** Begins play: registers the tick and raises the Blueprint begin play. */
    virtual void BeginPlay();
    virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

    /** Registers with the owner's world; a component registered after its owner began play begins play now. */
    void RegisterComponent();
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }
    bool HasBegunPlay() const { return bHasBegunPlay; }
    bool HasBeenInitialized() const { return bHasBeenInitialized; }
    bool IsBeingDestroyed() const { return bIsBeingDestroyed; }
    /** Ends play, unregisters, leaves the owner and is marked as garbage. */
    virtual void DestroyComponent(bool bPromoteChildren = false);

    void SetComponentTickEnabled(bool bEnabled);
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
    void RegisterAllComponentTickFunctions(bool bRegister);

    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    void SetActive(bool bNewActive, bool bReset = false);
    bool IsActive() const { return bIsActive; }

    bool ComponentHasTag(FName Tag) const;

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Begin Play"))
    void ReceiveBeginPlay();

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
    void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
    void ReceiveTick(float DeltaSeconds);

protected:
    /** InitializeComponent is called only when this is set. */
    bool bWantsInitializeComponent = false;
    bool bAutoActivate = false;

private:
    friend class AActor;

    AActor* OwnerPrivate = nullptr;
    bool bRegistered = false;
    bool bHasBegunPlay = false;
    bool bHasBeenInitialized = false;
    bool bIsBeingDestroyed = false;
    bool bIsActive = false;
};
