/*
 * Moves one scene component on behalf of its owner, optionally holding it to a plane. OnRegister
 * and InitializeComponent choose the owner's root when nothing was set explicitly, and the move
 * methods then work on that component. SafeMoveUpdatedComponent adds recovery from a start inside
 * geometry, and SlideAlongSurface builds on it to spend what is left of a blocked move along the
 * surface. Directions, locations and normals each have their own constraint method because each
 * needs different maths.
 */
#include "GameFramework/MovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

UMovementComponent::UMovementComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
    // Without this flag the engine does not call InitializeComponent, and the second chance to
    // find a root component would be lost.
    bWantsInitializeComponent = true;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
    UpdatedComponent = NewUpdatedComponent;
    // Null when the component is not a primitive, so UpdatedPrimitive can be null while
    // UpdatedComponent is set.
    UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

void UMovementComponent::OnRegister()
{
    Super::OnRegister();
    if (!UpdatedComponent && GetOwner())
    {
        SetUpdatedComponent(GetOwner()->GetRootComponent());
    }
}

void UMovementComponent::InitializeComponent()
{
    Super::InitializeComponent();
    // Repeats the check from OnRegister for an owner that had no root component at that point. A
    // component chosen explicitly is left alone.
    if (!UpdatedComponent && GetOwner())
    {
        SetUpdatedComponent(GetOwner()->GetRootComponent());
    }
}

void UMovementComponent::BeginPlay()
{
    Super::BeginPlay();
    if (bSnapToPlaneAtStart)
    {
        SnapUpdatedComponentToPlane();
    }
}

bool UMovementComponent::ShouldSkipUpdate(float DeltaTime) const
{
    return !UpdatedComponent || UpdatedComponent->IsBeingDestroyed() || DeltaTime <= 0.f;
}

FVector UMovementComponent::ConstrainDirectionToPlane(FVector Direction) const
{
    return bConstrainToPlane ? FVector::VectorPlaneProject(Direction, PlaneConstraintNormal) : Direction;
}

FVector UMovementComponent::ConstrainLocationToPlane(FVector Location) const
{
    if (!bConstrainToPlane)
    {
        return Location;
    }
    // Removes the signed distance to the plane, which needs a unit-length PlaneConstraintNormal.
    // With origin (0,0,100) and normal (0,0,1), location (5,5,130) is 30 away and becomes
    // (5,5,100).
    return Location - PlaneConstraintNormal * ((Location - PlaneConstraintOrigin) | PlaneConstraintNormal);
}

FVector UMovementComponent::ConstrainNormalToPlane(FVector Normal) const
{
    // Projection shortens a tilted normal, so it is scaled back to unit length. A normal parallel
    // to the plane's own yields the zero vector.
    return bConstrainToPlane ? FVector::VectorPlaneProject(Normal, PlaneConstraintNormal).GetSafeNormal() : Normal;
}

void UMovementComponent::SnapUpdatedComponentToPlane()
{
    if (UpdatedComponent && bConstrainToPlane)
    {
        UpdatedComponent->SetWorldLocation(ConstrainLocationToPlane(UpdatedComponent->GetComponentLocation()));
    }
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                              FHitResult* OutHit, ETeleportType Teleport)
{
    if (!UpdatedComponent)
    {
        return false;
    }
    // Only the translation is constrained; the rotation is passed on as given.
    return UpdatedComponent->MoveComponent(ConstrainDirectionToPlane(Delta), NewRotation, bSweep, OutHit,
                                           MOVECOMP_NoFlags, Teleport);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                                              FHitResult* OutHit, ETeleportType Teleport)
{
    return MoveUpdatedComponent(Delta, FQuat(NewRotation), bSweep, OutHit, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                                  FHitResult& OutHit, ETeleportType Teleport)
{
    const bool bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
    // Without an updated component the move never writes OutHit, so bStartPenetrating may be left
    // over from the caller's earlier use of the struct.
    if (!OutHit.bStartPenetrating || !UpdatedComponent)
    {
        return bMoved;
    }
    // Out of the body along its normal, then the move again.
    const FVector Adjustment =
        ConstrainDirectionToPlane(OutHit.ImpactNormal * (double(OutHit.PenetrationDepth) + 0.125));
    // The push is not swept, since a sweep starting inside the body could be blocked by that same
    // body. For a depth of 2 the push is 2.125 long before the plane constraint; the extra 0.125
    // leaves a small gap.
    UpdatedComponent->MoveComponent(Adjustment, UpdatedComponent->GetComponentQuat(), false);
    return MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
}

FVector UMovementComponent::ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
                                               const FHitResult& Hit) const
{
    // Time scales the slide to the unused share of the move. Delta (10,0,-10) on a floor with
    // normal (0,0,1) and Time 0.5 gives (5,0,0).
    return ConstrainDirectionToPlane(FVector::VectorPlaneProject(Delta, Normal) * double(Time));
}

// Hit is both input and output: it brings in the impact to slide along and leaves with the result
// of the slide itself. The return value is the share of the original move that was used, 0 when no
// slide took place.
float UMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& InNormal, FHitResult& Hit,
                                            bool bHandleImpact)
{
    if (!Hit.bBlockingHit)
    {
        return 0.f;
    }
    const FVector Normal = ConstrainNormalToPlane(InNormal);
    const FVector SlideDelta = ComputeSlideVector(Delta, Time, Normal, Hit);
    // Rejects slides that make no headway. Running straight into a wall, Delta (10,0,0) against
    // normal (-1,0,0), leaves a zero slide and stops here.
    if ((SlideDelta | Delta) <= 0.0)
    {
        return 0.f;
    }
    const FQuat Rotation = UpdatedComponent->GetComponentQuat();
    SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
    if (Hit.bBlockingHit && bHandleImpact)
    {
        HandleImpact(Hit, 0.f, SlideDelta);
    }
    // A slide cut short counts only in part: Time 0.5 blocked at Hit.Time 0.4 returns 0.2.
    return Hit.bBlockingHit ? Time * Hit.Time : Time;
}
