/*
 * Takes an actor from spawn to destruction, and forwards its transform queries and moves to
 * RootComponent. Spawning runs PostSpawnInitialize, FinishSpawning and PostActorConstruction,
 * which initialises the components and begins play if the world already has. RouteEndPlay takes
 * this down again: it ends play, uninitialises the components and unregisters the tick functions.
 * The flags bHasFinishedSpawning, bActorIsBeginningPlay and bActorHasBegunPlay keep these stages
 * from running twice or inside themselves. Without a root the transform getters return neutral
 * values and the setters change nothing.
 */
#include "GameFramework/Actor.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

AActor::AActor()
{
    // Ticking before physics lets the physics step of the same frame see moves made in Tick.
    PrimaryActorTick.TickGroup = TG_PrePhysics;
}

// Owner and instigator are set first, so that code run by registration or PostActorCreated can
// already read them. With bDeferConstruction the caller has to call FinishSpawning itself; until
// then OnConstruction does not run and play does not begin.
void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator,
                                 bool bDeferConstruction)
{
    SetOwner(InOwner);
    Instigator = InInstigator;
    if (RootComponent)
    {
        // The spawn scale multiplies the root's own scale instead of replacing it: a root scaled 2
        // on X and spawned at 3 ends at 6. Location and rotation are replaced outright.
        RootComponent->SetRelativeScale3D(
            FVector(RootComponent->GetRelativeScale3D().X * SpawnTransform.GetScale3D().X,
                    RootComponent->GetRelativeScale3D().Y * SpawnTransform.GetScale3D().Y,
                    RootComponent->GetRelativeScale3D().Z * SpawnTransform.GetScale3D().Z));
        RootComponent->SetWorldLocationAndRotation(SpawnTransform.GetLocation(), SpawnTransform.Rotator());
    }
    // Registration follows the placement, so components register at the spawn transform and not at
    // the one they were built with.
    RegisterAllComponents();
    PostActorCreated();
    if (!bDeferConstruction)
    {
        // Passing true says that the transform is already applied, so it is not set a second time.
        FinishSpawning(SpawnTransform, true);
    }
}

// Completes a spawn once; later calls return at the flag. A transform that differs from the one
// used at spawn replaces location and rotation only, and its scale is ignored.
void AActor::FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform)
{
    if (bHasFinishedSpawning)
    {
        return;
    }
    // Set before the construction calls, so that a nested call made from OnConstruction returns at
    // once.
    bHasFinishedSpawning = true;
    if (!bIsDefaultTransform && RootComponent)
    {
        RootComponent->SetWorldLocationAndRotation(Transform.GetLocation(), Transform.Rotator());
    }
    // Construction gets the root's resulting transform, including the multiplied scale, and not
    // the argument.
    OnConstruction(GetActorTransform());
    PostActorConstruction();
}

void AActor::PostActorConstruction()
{
    UWorld* World = GetWorld();
    // While a level loads, initialisation waits until the game mode exists (UWorld::InitializeActorsForPlay).
    if (!World || !World->AreActorsInitialized() || IsPendingKillPending())
    {
        return;
    }
    PreInitializeComponents();
    InitializeComponents();
    PostInitializeComponents();
    // Pending kill is tested again because the initialisation calls above may have destroyed the
    // actor. If the world has not begun play, the actor stays initialised without playing.
    if (!IsPendingKillPending() && World->HasBegunPlay())
    {
        DispatchBeginPlay();
    }
}

void AActor::InitializeComponents()
{
    // The loop walks a copy, because Activate and InitializeComponent can add or remove owned
    // components, which must not happen to an array being iterated. Components added meanwhile are
    // not visited here.
    for (UActorComponent* Component : TArray<TObjectPtr<UActorComponent>>(OwnedComponents))
    {
        if (!Component || !Component->IsRegistered())
        {
            continue;
        }
        // Activation comes first, so a component can be active before its InitializeComponent
        // runs.
        if (Component->bAutoActivate && !Component->IsActive())
        {
            Component->Activate(true);
        }
        if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
        {
            Component->InitializeComponent();
        }
    }
}

void AActor::PostInitializeComponents()
{
    bActorInitialized = true;
}

// Does nothing without a world, during or after an earlier start, or on a dying actor.
// bActorIsBeginningPlay covers the time inside BeginPlay, when bActorHasBegunPlay is still false.
void AActor::DispatchBeginPlay()
{
    if (!GetWorld() || bActorHasBegunPlay || bActorIsBeginningPlay || IsPendingKillPending())
    {
        return;
    }
    bActorIsBeginningPlay = true;
    BeginPlay();
    bActorIsBeginningPlay = false;
}

void AActor::BeginPlay()
{
    // Only the actor's own tick function is registered; the false leaves those of the components
    // alone.
    RegisterAllActorTickFunctions(true, false);
    for (UActorComponent* Component : TArray<TObjectPtr<UActorComponent>>(OwnedComponents))
    {
        if (Component && Component->IsRegistered() && !Component->HasBegunPlay())
        {
            Component->BeginPlay();
        }
    }
    // Components have begun play by now, so the Blueprint event can use them.
    ReceiveBeginPlay();
    bActorHasBegunPlay = true;
}

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
    if (IsPendingKillPending())
    {
        return;
    }
    Tick(DeltaTime);
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
    if (IsValid(Target) && !Target->IsPendingKillPending())
    {
        Target->TickActor(DeltaTime, TickType, *this);
    }
}

void AActor::Tick(float DeltaSeconds)
{
    // Only a Blueprint can implement the event; native classes would only raise it for nothing.
    if (GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint))
    {
        ReceiveTick(DeltaSeconds);
    }
}

// Components can be initialised in a world that has not begun play, so they are uninitialised, and
// ticking is unregistered, even when EndPlay is skipped.
void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
    if (bActorHasBegunPlay)
    {
        EndPlay(EndPlayReason);
    }
    for (UActorComponent* Component : TArray<TObjectPtr<UActorComponent>>(OwnedComponents))
    {
        if (Component && Component->HasBeenInitialized())
        {
            Component->UninitializeComponent();
        }
    }
    RegisterAllActorTickFunctions(false, true);
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    if (!bActorHasBegunPlay)
    {
        return;
    }
    // Cleared before the event, so that a nested EndPlay returns. The event runs ahead of the
    // component loop and still finds the components in play.
    bActorHasBegunPlay = false;
    ReceiveEndPlay(EndPlayReason);
    for (UActorComponent* Component : TArray<TObjectPtr<UActorComponent>>(OwnedComponents))
    {
        if (Component && Component->HasBegunPlay())
        {
            Component->EndPlay(EndPlayReason);
        }
    }
}

// Returns true when destruction is already under way. In a world, the world does the work and its
// answer is returned; outside one, the actor only marks its components and itself as garbage,
// without routing EndPlay.
bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
    if (IsPendingKillPending())
    {
        return true;
    }
    if (UWorld* World = GetWorld())
    {
        return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
    }
    bActorIsBeingDestroyed = true;
    for (UActorComponent* Component : OwnedComponents)
    {
        if (Component)
        {
            Component->MarkAsGarbage();
        }
    }
    MarkAsGarbage();
    return true;
}

void AActor::Destroyed()
{
    RouteEndPlay(EEndPlayReason::Destroyed);
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
    if (!IsTemplate() && PrimaryActorTick.bCanEverTick)
    {
        PrimaryActorTick.SetTickFunctionEnable(bEnabled);
    }
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
    if (bRegister)
    {
        if (PrimaryActorTick.bCanEverTick)
        {
            // ExecuteTick forwards to Target, so it has to be set before the function can run.
            PrimaryActorTick.Target = this;
            PrimaryActorTick.RegisterTickFunction(GetLevel());
        }
    }
    else
    {
        // There is no bCanEverTick test here, so a function registered earlier is removed even if
        // the flag has changed since.
        PrimaryActorTick.UnRegisterTickFunction();
    }
    if (bDoComponents)
    {
        for (UActorComponent* Component : OwnedComponents)
        {
            if (Component)
            {
                Component->RegisterAllComponentTickFunctions(bRegister);
            }
        }
    }
}

// Refuses a component that belongs to another actor. Null is accepted and leaves the actor without
// a transform of its own. The former root is neither detached nor unregistered.
bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    if (NewRootComponent && NewRootComponent->GetOwner() != this)
    {
        return false;
    }
    RootComponent = NewRootComponent;
    return true;
}

// Returns the first match in the order of OwnedComponents; derived classes match too.
UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
    UClass* const Class = ComponentClass.Get();
    if (!Class)
    {
        return nullptr;
    }
    for (UActorComponent* Component : OwnedComponents)
    {
        if (Component && Component->IsA(Class))
        {
            return Component;
        }
    }
    return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    if (Component)
    {
        // Keeping entries unique means that the loops over OwnedComponents handle a component
        // once.
        OwnedComponents.AddUnique(Component);
    }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.Remove(Component);
}

void AActor::RegisterAllComponents()
{
    // The root first, so the others attach to a registered parent.
    if (RootComponent && !RootComponent->IsRegistered())
    {
        RootComponent->RegisterComponent();
    }
    // The registration test skips the root, and also components that another one registered during
    // this loop.
    for (UActorComponent* Component : TArray<TObjectPtr<UActorComponent>>(OwnedComponents))
    {
        if (Component && !Component->IsRegistered())
        {
            Component->RegisterComponent();
        }
    }
}

void AActor::UnregisterAllComponents()
{
    for (UActorComponent* Component : TArray<TObjectPtr<UActorComponent>>(OwnedComponents))
    {
        if (Component)
        {
            Component->UnregisterComponent();
        }
    }
}

FVector AActor::GetActorLocation() const
{
    return RootComponent ? RootComponent->GetComponentLocation() : FVector(0, 0, 0);
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent ? RootComponent->GetComponentRotation() : FRotator(0, 0, 0);
}

FQuat AActor::GetActorQuat() const
{
    return RootComponent ? RootComponent->GetComponentQuat() : FQuat(FRotator(0, 0, 0));
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent ? RootComponent->GetComponentScale() : FVector(1, 1, 1);
}

FTransform AActor::GetActorTransform() const
{
    return RootComponent ? RootComponent->GetComponentTransform() : FTransform();
}

// The result tells only that a root exists. A sweep that was stopped short still returns true, so
// callers have to read OutSweepHitResult.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                              ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
    return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
    return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                         FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
    return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
    if (RootComponent)
    {
        RootComponent->SetWorldScale3D(NewScale3D);
    }
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                 ETeleportType Teleport)
{
    if (RootComponent)
    {
        RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
    }
}

void AActor::AddActorWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                   ETeleportType Teleport)
{
    if (RootComponent)
    {
        RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
    }
}

FVector AActor::GetActorForwardVector() const
{
    return RootComponent ? RootComponent->GetForwardVector() : FVector(1, 0, 0);
}

FVector AActor::GetActorRightVector() const
{
    return RootComponent ? RootComponent->GetRightVector() : FVector(0, 1, 0);
}

FVector AActor::GetActorUpVector() const
{
    return RootComponent ? RootComponent->GetUpVector() : FVector(0, 0, 1);
}

// An empty name never matches, even if Tags contains one.
bool AActor::ActorHasTag(FName Tag) const
{
    return !Tag.IsNone() && Tags.Contains(Tag);
}

void AActor::SetOwner(AActor* NewOwner)
{
    Owner = NewOwner;
}

AController* AActor::GetInstigatorController() const
{
    return Instigator ? Instigator->GetController() : nullptr;
}

ULevel* AActor::GetLevel() const
{
    return Cast<ULevel>(GetOuter());
}

// A class default object belongs to no world, and neither does an actor whose outer is not a
// level. Callers have to expect null.
UWorld* AActor::GetWorld() const
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        return nullptr;
    }
    const ULevel* Level = GetLevel();
    return Level ? Level->OwningWorld.Get() : nullptr;
}

// Returns a reference and so cannot report a missing world; call it only on an actor in a world.
FTimerManager& AActor::GetWorldTimerManager() const
{
    UWorld* World = GetWorld();
    checkf(World, TEXT("GetWorldTimerManager: %s is in no world"), *GetName());
    return World->GetTimerManager();
}

UGameInstance* AActor::GetGameInstance() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetGameInstance() : nullptr;
}
