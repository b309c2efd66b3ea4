/*
 * Keeps a component's collision settings, its body in the physics scene and its list of overlaps
 * in step with one another. A change of settings or transform updates the scene first and then
 * compares a contact test with the stored overlaps, raising begin and end events for the
 * difference. Each overlap is stored on both components, so the two lists must change together.
 * Swept moves stop at the first block and tell both sides. Inside a movement scope, overlap
 * updates are put off and run once when the outermost scope closes.
 */
#include "Components/PrimitiveComponent.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"

DEFINE_LOG_CATEGORY_STATIC(LogCollision, Log, All);

namespace
{
/** The collision component whose movement scope covers Component (itself or an ancestor), if any. */
UPrimitiveComponent* FindDeferringAncestor(USceneComponent* Component)
{
    // The walk starts at the component itself, so one moving inside its own scope is deferred too.
    // Parents that are not primitives are stepped over.
    for (USceneComponent* Current = Component; Current; Current = Current->GetAttachParent())
    {
        UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Current);
        if (Primitive && Primitive->IsDeferringMovementUpdates())
        {
            return Primitive;
        }
    }
    return nullptr;
}
} // namespace

UPrimitiveComponent::UPrimitiveComponent()
{
    // No overlap update is asked for, as a component under construction is not in play.
    SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName, false);
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps)
{
    FCollisionResponseTemplate Template;
    // An unknown name changes nothing: the component keeps its earlier profile and settings.
    if (!UCollisionProfile::GetProfileTemplate(InCollisionProfileName, Template))
    {
        UE_LOG(LogCollision, Warning, TEXT("%s: there is no collision profile '%s'"), *GetName(),
               *InCollisionProfileName.ToString());
        return;
    }
    CollisionProfileName = InCollisionProfileName;
    CollisionEnabled = Template.CollisionEnabled;
    ObjectType = Template.ObjectType;
    ResponseToChannels = Template.ResponseToChannels;
    // The scene must hold the new state before UpdateOverlaps runs, since that asks the scene what
    // the body touches.
    SyncWithScene();
    if (bUpdateOverlaps)
    {
        UpdateOverlaps();
    }
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    CollisionEnabled = NewType;
    SyncWithScene();
    // With query collision off the contact test is skipped, so this ends every overlap still
    // stored, or marks the update as pending inside a movement scope.
    UpdateOverlaps();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    ObjectType = Channel;
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    ResponseToChannels.SetResponse(Channel, NewResponse);
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
    // World queries read responses from the component as they resolve hits, so the body needs no
    // update, but stored overlaps may no longer hold. A response changed from overlap to block,
    // for example, ends the overlap.
    UpdateOverlaps();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    ResponseToChannels.SetAllChannels(NewResponse);
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
    UpdateOverlaps();
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
    ResponseToChannels = NewResponses;
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
    UpdateOverlaps();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
    bGenerateOverlapEvents = bInGenerateOverlapEvents;
    UpdateOverlaps();
}

ECollisionResponse UPrimitiveComponent::GetResponseToComponent(const UPrimitiveComponent* Other) const
{
    if (!Other)
    {
        return ECR_Ignore;
    }
    // The weaker of the two responses wins, so the answer is the same from either side. A pawn
    // that blocks a trigger which only overlaps pawns gives an overlap.
    return ECollisionResponse(FMath::Min(int32(GetCollisionResponseToChannel(Other->GetCollisionObjectType())),
                                         int32(Other->GetCollisionResponseToChannel(GetCollisionObjectType()))));
}

void UPrimitiveComponent::SyncWithScene()
{
    UWorld* World = GetWorld();
    FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr;
    if (!Scene)
    {
        return;
    }
    // All three conditions must hold for a body to be in the scene. Calling this again is
    // harmless, so setters need not know whether the body is already there.
    if (IsRegistered() && !IsBeingDestroyed() && IsQueryCollisionEnabled())
    {
        Scene->AddOrUpdateComponent(this);
    }
    else
    {
        Scene->RemoveComponent(this);
    }
}

void UPrimitiveComponent::RecreatePhysicsState()
{
    SyncWithScene();
    UpdateOverlaps();
}

void UPrimitiveComponent::OnRegister()
{
    Super::OnRegister();
    SyncWithScene();
}

void UPrimitiveComponent::OnUnregister()
{
    if (UWorld* World = GetWorld())
    {
        if (FPhysScene* Scene = World->GetPhysicsScene())
        {
            // Removed directly, because the component still counts as registered here and
            // SyncWithScene could add the body again.
            Scene->RemoveComponent(this);
        }
    }
    Super::OnUnregister();
}

void UPrimitiveComponent::BeginPlay()
{
    // Components not yet in play are skipped by UpdateOwnOverlaps, so of two bodies placed
    // overlapping, the one that begins play second finds the pair.
    Super::BeginPlay();
    // Bodies placed overlapping one another overlap from the start.
    UpdateOwnOverlaps(true);
}

void UPrimitiveComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // The others let go of this component without events, as a level that ends raises none.
    for (const FOverlapInfo& Info : TArray<FOverlapInfo>(OverlappingComponents))
    {
        if (UPrimitiveComponent* Other = Info.OverlapComponent.Get())
        {
            // Only the mirror entry on the other component is removed; its overlaps with third
            // parties stay.
            Other->OverlappingComponents.RemoveAll([this](const FOverlapInfo& Entry)
                                                   { return Entry.OverlapComponent.Get() == this; });
        }
    }
    OverlappingComponents.Reset();
    Super::EndPlay(EndPlayReason);
}

void UPrimitiveComponent::OnUpdateTransform(ETeleportType Teleport)
{
    Super::OnUpdateTransform(Teleport);
    UWorld* World = GetWorld();
    if (FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr)
    {
        // A new scale changes the body's shape; a move or a turn only places it.
        const FVector Scale = GetComponentScale();
        if (!Scale.Equals(SceneScale, 1e-9))
        {
            // Remembered so that later moves at the same scale take the cheaper path below.
            SceneScale = Scale;
            SyncWithScene();
        }
        else
        {
            Scene->UpdateComponentTransform(this);
        }
    }
    if (!HasBegunPlay())
    {
        return;
    }
    if (UPrimitiveComponent* Deferring = FindDeferringAncestor(this))
    {
        // The mark goes on the component that holds the scope, whose closing runs the update. The
        // body has already moved in the scene, so queries made inside the scope see the new place.
        Deferring->bOverlapsPendingUpdate = true;
        return;
    }
    UpdateOwnOverlaps(true);
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
    return OverlappingComponents.ContainsByPredicate([OtherComp](const FOverlapInfo& Info)
                                                     { return Info.OverlapComponent.Get() == OtherComp; });
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
    return Other && OverlappingComponents.ContainsByPredicate(
                        [Other](const FOverlapInfo& Info)
                        {
                            const UPrimitiveComponent* Component = Info.OverlapComponent.Get();
                            return Component && Component->GetOwner() == Other;
                        });
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors,
                                               TSubclassOf<AActor> ClassFilter) const
{
    OverlappingActors.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        const UPrimitiveComponent* Component = Info.OverlapComponent.Get();
        AActor* Actor = Component ? Component->GetOwner() : nullptr;
        // Without a filter every actor is accepted. AddUnique lists an actor once even if several
        // of its components overlap this one.
        if (Actor && (!ClassFilter || Actor->IsA(ClassFilter.Get())))
        {
            OverlappingActors.AddUnique(Actor);
        }
    }
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
    OutOverlappingComponents.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        if (UPrimitiveComponent* Component = Info.OverlapComponent.Get())
        {
            OutOverlappingComponents.Add(Component);
        }
    }
}

// Returns true only if the overlaps were brought up to date now; false means the component is not
// in play or the work was left to a movement scope.
bool UPrimitiveComponent::UpdateOverlaps(const TArray<FOverlapInfo>* PendingOverlaps, bool bDoNotifies)
{
    if (!HasBegunPlay())
    {
        return false;
    }
    if (UPrimitiveComponent* Deferring = FindDeferringAncestor(this))
    {
        Deferring->bOverlapsPendingUpdate = true;
        return false;
    }
    UpdateOwnOverlaps(bDoNotifies);
    // The children are copied first because event handlers may attach or detach components during
    // the loop.
    for (USceneComponent* Child : TArray<TObjectPtr<USceneComponent>>(GetAttachChildren()))
    {
        if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Child))
        {
            Primitive->UpdateOverlaps(nullptr, bDoNotifies);
        }
    }
    return true;
}

void UPrimitiveComponent::UpdateOwnOverlaps(bool bDoNotifies)
{
    UWorld* World = GetWorld();
    FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr;
    AActor* MyActor = GetOwner();
    // Stays empty when this component cannot overlap at all, which makes the loops below end every
    // stored overlap and begin none.
    TArray<UPrimitiveComponent*> Touching;
    if (Scene && MyActor && bGenerateOverlapEvents && IsQueryCollisionEnabled() && !IsBeingDestroyed())
    {
        Scene->ContactTest(this, Touching);
    }
    // Touching becomes the list of components that overlap this one by the engine's rules.
    Touching.RemoveAll(
        [this, MyActor](const UPrimitiveComponent* Other)
        {
            const AActor* OtherActor = Other ? Other->GetOwner() : nullptr;
            // Parts of one actor never overlap each other, and both sides must generate overlap
            // events. The response must be exactly overlap, so a pair that blocks is not listed
            // even while it touches.
            return !IsValid(Other) || !OtherActor || OtherActor == MyActor || !Other->HasBegunPlay() ||
                   !Other->GetGenerateOverlapEvents() || !Other->IsQueryCollisionEnabled() ||
                   OtherActor->IsPendingKillPending() || GetResponseToComponent(Other) != ECR_Overlap;
        });

    // Works on a copy, as EndComponentOverlap removes entries from the list. With A and B stored
    // and B and C touching, A ends, B is left alone without events, and C begins.
    for (const FOverlapInfo& Info : TArray<FOverlapInfo>(OverlappingComponents))
    {
        UPrimitiveComponent* Other = Info.OverlapComponent.Get();
        // An entry whose component has been destroyed resolves to null and is cleared out here as
        // well.
        if (!Other || !Touching.Contains(Other))
        {
            EndComponentOverlap(Other, bDoNotifies);
        }
    }
    for (UPrimitiveComponent* Other : Touching)
    {
        // A handler of an earlier event in this loop may already have recorded the pair.
        if (!IsOverlappingComponent(Other))
        {
            BeginComponentOverlap(Other, bDoNotifies);
        }
    }
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies)
{
    AActor* MyActor = GetOwner();
    AActor* OtherActor = OtherComp->GetOwner();
    // Asked before the new entries go in, since afterwards this very pair would make the actors
    // count as overlapping and their first touch would go unnoticed.
    const bool bNotifyActorTouch = !MyActor->IsOverlappingActor(OtherActor);

    FOverlapInfo Mine;
    Mine.OverlapComponent = OtherComp;
    OverlappingComponents.Add(Mine);
    FOverlapInfo Theirs;
    Theirs.OverlapComponent = this;
    // The mirror entry lets the other component's next update find the pair already known, so it
    // does not begin a second time.
    OtherComp->OverlappingComponents.Add(Theirs);
    // A silent update still records the overlap on both sides; only the events are left out.
    if (!bDoNotifies)
    {
        return;
    }
    // The moving component hears first, then the other, then both actors when they first touch.
    const FHitResult NoSweep;
    OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, INDEX_NONE, false, NoSweep);
    // Handlers run arbitrary code and may have destroyed a component or an actor, so validity is
    // tested again before each further step.
    if (IsValid(OtherComp))
    {
        OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE, false, NoSweep);
    }
    if (bNotifyActorTouch && IsValid(MyActor) && IsValid(OtherActor))
    {
        MyActor->NotifyActorBeginOverlap(OtherActor);
        MyActor->OnActorBeginOverlap.Broadcast(MyActor, OtherActor);
        OtherActor->NotifyActorBeginOverlap(MyActor);
        OtherActor->OnActorBeginOverlap.Broadcast(OtherActor, MyActor);
    }
}

void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies)
{
    // When OtherComp is null this removes all entries whose component no longer exists, and there
    // is no other side left to tell.
    OverlappingComponents.RemoveAll([OtherComp](const FOverlapInfo& Info)
                                    { return Info.OverlapComponent.Get() == OtherComp; });
    if (!OtherComp)
    {
        return;
    }
    OtherComp->OverlappingComponents.RemoveAll([this](const FOverlapInfo& Info)
                                               { return Info.OverlapComponent.Get() == this; });
    AActor* MyActor = GetOwner();
    AActor* OtherActor = OtherComp->GetOwner();
    if (!bDoNotifies)
    {
        return;
    }
    OnComponentEndOverlap.Broadcast(this, OtherActor, OtherComp, INDEX_NONE);
    if (IsValid(OtherComp))
    {
        OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE);
    }
    // Asked after the entries are gone, so the actors hear of the end only when their last pair
    // parts. If two components of an actor stand in a trigger and one leaves, only the component
    // events are raised.
    if (IsValid(MyActor) && IsValid(OtherActor) && !MyActor->IsOverlappingActor(OtherActor))
    {
        MyActor->NotifyActorEndOverlap(OtherActor);
        MyActor->OnActorEndOverlap.Broadcast(MyActor, OtherActor);
        OtherActor->NotifyActorEndOverlap(MyActor);
        OtherActor->OnActorEndOverlap.Broadcast(OtherActor, MyActor);
    }
}

// Moves by Delta and takes NewRotation, stopping at the first block when bSweep is set. OutHit may
// be null; otherwise it receives the blocking hit or, on a free path, an empty result.
bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                            FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
    UWorld* World = GetWorld();
    const FVector Start = GetComponentLocation();
    const FVector End = Start + Delta;
    FHitResult BlockingHit(Start, End);
    // A turn with next to no movement is not swept, so the new rotation is applied without a test
    // for blocks.
    if (bSweep && World && IsQueryCollisionEnabled() && !Delta.IsNearlyZero(1e-6))
    {
        // The owner is ignored so that the component does not hit the other parts of its own
        // actor.
        FCollisionQueryParams Params(SCENE_QUERY_STAT(MoveComponent), false, GetOwner());
        // Passing its own responses makes the query honour both sides: it is stopped only by a
        // body that blocks this object type and whose own type this component blocks.
        const FCollisionResponseParams Responses(ResponseToChannels);
        FHitResult Hit;
        if (World->SweepSingleByChannel(Hit, Start, End, NewRotation, ObjectType, GetCollisionShape(), Params,
                                        Responses))
        {
            // The impact normal points away from the body struck, so a positive dot product means
            // the move leads out of it. With normal (0,0,1), a move up gives 1 and is let through,
            // while a move down gives -1 and is blocked.
            const bool bMovingOut = Hit.bStartPenetrating && (Hit.ImpactNormal | Delta.GetSafeNormal()) > 0.0;
            if (!bMovingOut || (MoveFlags & MOVECOMP_NeverIgnoreBlockingOverlaps))
            {
                BlockingHit = Hit;
                // Stop a little short of the body, as the engine does, so the next sweep starts outside it.
                const double Distance = Delta.Size();
                const double TimeBack = FMath::Clamp(0.1 / Distance, 0.1 / Distance, 1.0 / Distance) + 0.001;
                // The lower bound keeps a hit very close to the start from giving a negative time,
                // which would move the component backwards.
                BlockingHit.Time = float(FMath::Clamp(double(Hit.Time) - TimeBack, 0.0, 1.0));
                if (Hit.bStartPenetrating)
                {
                    // A move that starts inside a body and does not lead out of it stays where it
                    // began.
                    BlockingHit.Time = 0.f;
                }
                BlockingHit.Location = Start + Delta * double(BlockingHit.Time);
                BlockingHit.Distance = float(Distance * BlockingHit.Time);
            }
        }
    }
    // The rotation is applied in full even when the block stops the move.
    InternalSetWorldLocationAndRotation(BlockingHit.bBlockingHit ? BlockingHit.Location : End, NewRotation, Teleport);
    if (OutHit)
    {
        *OutHit = BlockingHit;
    }
    if (BlockingHit.bBlockingHit && GetOwner())
    {
        // Told only after the component has moved and OutHit is written, so handlers see it at its
        // final place.
        DispatchBlockingHit(*GetOwner(), BlockingHit);
    }
    // Fails only when the block left no movement at all; a move cut short still counts as done.
    return !BlockingHit.bBlockingHit || BlockingHit.Time > 0.f;
}

void UPrimitiveComponent::DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit)
{
    UPrimitiveComponent* OtherComp = BlockingHit.GetComponent();
    AActor* OtherActor = BlockingHit.GetActor();
    // The owner's actor hears first, then the component's listeners, and the struck side last. The
    // fourth argument is true for the side that moved and false for the one that was struck.
    Owner.NotifyHit(this, OtherActor, OtherComp, true, BlockingHit.Location, BlockingHit.ImpactNormal,
                    FVector::ZeroVector, BlockingHit);
    OnComponentHit.Broadcast(this, OtherActor, OtherComp, FVector::ZeroVector, BlockingHit);
    // The handlers above may have destroyed either of them.
    if (!IsValid(OtherComp) || !IsValid(OtherActor))
    {
        return;
    }
    // The other side hears of it with the hit seen from its side.
    FHitResult Reversed = BlockingHit;
    // A body landing on a floor gets the normal (0,0,1), and the floor gets (0,0,-1). The location
    // is the same for both.
    Reversed.Normal = -BlockingHit.Normal;
    Reversed.ImpactNormal = -BlockingHit.ImpactNormal;
    Reversed.Component = this;
    Reversed.HitActor = &Owner;
    OtherActor->NotifyHit(OtherComp, &Owner, this, false, BlockingHit.Location, Reversed.ImpactNormal,
                          FVector::ZeroVector, Reversed);
    OtherComp->OnComponentHit.Broadcast(OtherComp, &Owner, this, FVector::ZeroVector, Reversed);
}

// A component that is not a primitive gives a null owner, and the scope then has no effect.
FScopedMovementUpdate::FScopedMovementUpdate(USceneComponent* Component) : Owner(Cast<UPrimitiveComponent>(Component))
{
    if (Owner)
    {
        // A count rather than a flag, so that scopes on the same component can be nested.
        ++Owner->ScopedMovementDepth;
    }
}

FScopedMovementUpdate::~FScopedMovementUpdate()
{
    // With two nested scopes the inner one lowers the count from 2 to 1 and returns, leaving the
    // update to the outer one.
    if (!Owner || --Owner->ScopedMovementDepth > 0)
    {
        return;
    }
    if (Owner->bOverlapsPendingUpdate && IsValid(Owner))
    {
        // Cleared before the update, because event handlers may open a new scope and set the mark
        // again; clearing it afterwards would lose that. If a parent's scope is still open,
        // UpdateOverlaps hands the work on to the parent.
        Owner->bOverlapsPendingUpdate = false;
        Owner->UpdateOverlaps();
    }
}
