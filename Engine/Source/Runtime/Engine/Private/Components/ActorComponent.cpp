/*
 * Runs a component's life from joining its actor to being destroyed. Registration comes first,
 * then activation, initialization and the start of play; destruction undoes these in the reverse
 * order. Flags record each stage, so repeated calls do nothing and late components catch up with
 * their actor. The primary tick is registered only while the component is in play.
 */
#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent()
{
    // The outer is known from the first line of any constructor, so a default subobject joins its actor here.
    if (AActor* Owner = Cast<AActor>(GetOuter()))
    {
        OwnerPrivate = Owner;
        Owner->AddOwnedComponent(this);
    }
}

UWorld* UActorComponent::GetWorld() const
{
    return OwnerPrivate ? OwnerPrivate->GetWorld() : Super::GetWorld();
}

void UActorComponent::InitializeComponent()
{
    bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
    bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
    // Ticking and bHasBegunPlay are both set before the script event runs, so a script sees a
    // component already in play.
    RegisterAllComponentTickFunctions(true);
    bHasBegunPlay = true;
    ReceiveBeginPlay();
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    ReceiveEndPlay(EndPlayReason);
    RegisterAllComponentTickFunctions(false);
    bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    // Only classes compiled from a blueprint have a script tick to call; native classes override
    // this method instead.
    if (GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint))
    {
        ReceiveTick(DeltaTime);
    }
}

void UActorComponent::RegisterComponent()
{
    if (bRegistered || bIsBeingDestroyed)
    {
        return;
    }
    // Set before OnRegister because overrides test it: UPrimitiveComponent puts its body in the
    // physics scene there only if the component is registered.
    bRegistered = true;
    OnRegister();
    if (bAutoActivate && !bIsActive)
    {
        Activate(true);
    }
    // A component added to an actor already in play catches up with it.
    if (OwnerPrivate && OwnerPrivate->IsActorInitialized() && bWantsInitializeComponent && !bHasBeenInitialized)
    {
        InitializeComponent();
    }
    if (OwnerPrivate && OwnerPrivate->HasActorBegunPlay() && !bHasBegunPlay)
    {
        BeginPlay();
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    RegisterAllComponentTickFunctions(false);
    OnUnregister();
    // Cleared last, so OnUnregister still sees a registered component.
    bRegistered = false;
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
    if (bIsBeingDestroyed)
    {
        return;
    }
    // Set before any teardown, so a handler that destroys the component again returns at once, and
    // RegisterComponent refuses to bring it back.
    bIsBeingDestroyed = true;
    if (bHasBegunPlay)
    {
        EndPlay(EEndPlayReason::Destroyed);
    }
    if (bHasBeenInitialized)
    {
        UninitializeComponent();
    }
    UnregisterComponent();
    if (OwnerPrivate)
    {
        // The owner lets go only after the steps above, which may still need it.
        OwnerPrivate->RemoveOwnedComponent(this);
    }
    MarkAsGarbage();
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
    if (PrimaryComponentTick.bCanEverTick)
    {
        PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
    }
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
    if (!bRegister)
    {
        PrimaryComponentTick.UnRegisterTickFunction();
        return;
    }
    if (PrimaryComponentTick.bCanEverTick)
    {
        PrimaryComponentTick.Target = this;
        PrimaryComponentTick.RegisterTickFunction(OwnerPrivate ? OwnerPrivate->GetLevel() : nullptr);
    }
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
    const AActor* Owner = IsValid(Target) ? Target->GetOwner() : nullptr;
    if (Target->IsRegistered() && IsValid(Owner) && !Owner->IsPendingKillPending())
    {
        Target->TickComponent(DeltaTime, TickType, this);
    }
}

void UActorComponent::Activate(bool bReset)
{
    bIsActive = true;
}

void UActorComponent::Deactivate()
{
    bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive)
    {
        Activate(bReset);
    }
    else
    {
        Deactivate();
    }
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
    return !Tag.IsNone() && ComponentTags.Contains(Tag);
}
