/*
 * Keeps a tree of components, each with a location, rotation and scale relative to its parent, and
 * converts between those and world space. No world transform is stored here: the world getters
 * climb the AttachParent chain when asked, so a parent's change shows in its children at once.
 * Transform setters write the relative fields first and then call PropagateTransformUpdate, which
 * runs OnUpdateTransform down the subtree. AttachParent and the parent's AttachChildren are two
 * ends of one link and must change together. The three absolute flags let a single channel ignore
 * the parent.
 */
#include "Components/SceneComponent.h"

#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"

namespace
{
FVector ComponentMultiply(const FVector& A, const FVector& B)
{
    return FVector(A.X * B.X, A.Y * B.Y, A.Z * B.Z);
}

// A zero divisor gives 0 on that axis instead of infinity or NaN, so a child of a parent flattened
// to scale 0 still gets finite relative values. For example (10, 6, 4) divided by (2, 0, 4) gives
// (5, 0, 1).
FVector ComponentDivide(const FVector& A, const FVector& B)
{
    return FVector(B.X != 0 ? A.X / B.X : 0, B.Y != 0 ? A.Y / B.Y : 0, B.Z != 0 ? A.Z / B.Z : 0);
}
} // namespace

USceneComponent::USceneComponent() : RelativeLocation(0, 0, 0), RelativeRotation(0, 0, 0), RelativeScale3D(1, 1, 1)
{
}

// Changes only the links and the socket name. The relative fields stay as they are and no update
// is sent, so callers that must hold a world place convert the fields themselves, as
// AttachToComponent does. A null InParent just detaches.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
    // Attaching to itself or to a descendant would close a loop, and the walks up AttachParent and
    // down AttachChildren would then never end.
    if (InParent == this || (InParent && InParent->IsAttachedTo(this)))
    {
        return;
    }
    if (AttachParent)
    {
        // The old parent must drop its entry before AttachParent is overwritten, or it would go on
        // updating a child that has left it.
        AttachParent->AttachChildren.Remove(this);
    }
    AttachParent = InParent;
    AttachSocketName = InSocketName;
    if (InParent)
    {
        InParent->AttachChildren.AddUnique(this);
    }
}

// Relinks the component, then rewrites each channel by its own rule so that, say, location can
// snap while scale keeps its world value. Returns false with nothing changed for a null parent or
// one that would form a loop.
bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                                        FName InSocketName)
{
    if (!Parent || Parent == this || Parent->IsAttachedTo(this))
    {
        return false;
    }
    // Has to be read before SetupAttachment, because afterwards the same call would measure
    // against the new parent.
    const FTransform OldWorld = GetComponentTransform();
    SetupAttachment(Parent, InSocketName);
    // Has to be read after SetupAttachment, since GetParentTransform uses the new AttachParent and
    // socket name.
    const FTransform ParentWorld = GetParentTransform();

    switch (AttachmentRules.LocationRule)
    {
    case EAttachmentRule::KeepWorld:
        // Undoes GetComponentLocation step by step: subtract the parent's location, unrotate, then
        // divide by its scale. With an unrotated parent at (100, 0, 0) and scale 2, a world
        // location of (110, 0, 0) becomes (5, 0, 0), and 100 + 2 * 5 leads back to 110.
        RelativeLocation = ComponentDivide(
            ParentWorld.GetRotation().UnrotateVector(OldWorld.GetLocation() - ParentWorld.GetLocation()),
            ParentWorld.GetScale3D());
        break;
    case EAttachmentRule::SnapToTarget:
        RelativeLocation = FVector(0, 0, 0);
        break;
    // The remaining rule leaves the stored number alone, so it is now read in the new parent's
    // space and the component may move in the world.
    default:
        break;
    }
    switch (AttachmentRules.RotationRule)
    {
    case EAttachmentRule::KeepWorld:
        // The parent's inverse goes on the left because GetComponentQuat puts the parent's
        // rotation on the left, and the two cancel.
        RelativeRotation = (ParentWorld.GetRotation().Inverse() * OldWorld.GetRotation()).Rotator();
        break;
    case EAttachmentRule::SnapToTarget:
        RelativeRotation = FRotator(0, 0, 0);
        break;
    default:
        break;
    }
    switch (AttachmentRules.ScaleRule)
    {
    case EAttachmentRule::KeepWorld:
        RelativeScale3D = ComponentDivide(OldWorld.GetScale3D(), ParentWorld.GetScale3D());
        break;
    case EAttachmentRule::SnapToTarget:
        RelativeScale3D = FVector(1, 1, 1);
        break;
    default:
        break;
    }
    PropagateTransformUpdate(ETeleportType::None);
    return true;
}

// Without a parent the relative fields are the world values, so KeepWorld can copy the old world
// channels straight in. A channel with another rule keeps its number, which from now on counts as
// world space.
void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
    if (!AttachParent)
    {
        return;
    }
    // Taken while the parent is still linked; once AttachParent is null the parent's share of the
    // transform can no longer be worked out.
    const FTransform OldWorld = GetComponentTransform();
    AttachParent->AttachChildren.Remove(this);
    AttachParent = nullptr;
    AttachSocketName = NAME_None;
    if (DetachmentRules.LocationRule == EAttachmentRule::KeepWorld)
    {
        RelativeLocation = OldWorld.GetLocation();
    }
    if (DetachmentRules.RotationRule == EAttachmentRule::KeepWorld)
    {
        RelativeRotation = OldWorld.Rotator();
    }
    if (DetachmentRules.ScaleRule == EAttachmentRule::KeepWorld)
    {
        RelativeScale3D = OldWorld.GetScale3D();
    }
    PropagateTransformUpdate(ETeleportType::None);
}

// Tests all ancestors, not just the direct parent. A component does not count as attached to
// itself, which is why the attach methods test for that case separately, and a null Component
// gives false.
bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
    for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
    {
        if (Parent == Component)
        {
            return true;
        }
    }
    return false;
}

FTransform USceneComponent::GetRelativeTransform() const
{
    return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

// The parent supplies the transform of the named socket in world space; a component without a
// parent gets the identity, which leaves its relative values unchanged when combined.
FTransform USceneComponent::GetParentTransform() const
{
    return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName, RTS_World) : FTransform();
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
    RelativeLocation = NewLocation;
    PropagateTransformUpdate(Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
    RelativeRotation = NewRotation;
    PropagateTransformUpdate(Teleport);
}

// Both fields are written before the one update, so OnUpdateTransform does not see the new
// location paired with the old rotation.
void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                                     FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    PropagateTransformUpdate(Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
    RelativeScale3D = NewScale3D;
    PropagateTransformUpdate(ETeleportType::None);
}

void USceneComponent::AddRelativeLocation(FVector DeltaLocation)
{
    SetRelativeLocation(RelativeLocation + DeltaLocation);
}

// Adds the angles one by one, so yaw 30 plus yaw 20 gives yaw 50. AddWorldRotation composes
// quaternions instead, and the two differ once several axes are involved.
void USceneComponent::AddRelativeRotation(FRotator DeltaRotation)
{
    SetRelativeRotation(RelativeRotation + DeltaRotation);
}

// Applies the parent's scale, then its rotation, then its location. With the parent at (100, 0,
// 0), yaw 90 and scale 2, a relative (10, 0, 0) is scaled to (20, 0, 0), turned to (0, 20, 0) and
// ends at (100, 20, 0).
FVector USceneComponent::GetComponentLocation() const
{
    if (!AttachParent || bAbsoluteLocation)
    {
        return RelativeLocation;
    }
    const FTransform Parent = GetParentTransform();
    return Parent.GetLocation() +
           Parent.GetRotation().RotateVector(ComponentMultiply(Parent.GetScale3D(), RelativeLocation));
}

FRotator USceneComponent::GetComponentRotation() const
{
    // Without a parent the rotator is returned as set, with no round trip through a quaternion.
    if (!AttachParent || bAbsoluteRotation)
    {
        return RelativeRotation;
    }
    return (GetParentTransform().GetRotation() * FQuat(RelativeRotation)).Rotator();
}

FQuat USceneComponent::GetComponentQuat() const
{
    if (!AttachParent || bAbsoluteRotation)
    {
        return FQuat(RelativeRotation);
    }
    // In a quaternion product the right side acts first, so the component's own rotation is
    // applied inside the parent's frame.
    return GetParentTransform().GetRotation() * FQuat(RelativeRotation);
}

// Scales multiply axis by axis and take no account of rotation between parent and child: (2, 1, 1)
// over (1, 3, 1) gives (2, 3, 1).
FVector USceneComponent::GetComponentScale() const
{
    if (!AttachParent || bAbsoluteScale)
    {
        return RelativeScale3D;
    }
    return ComponentMultiply(GetParentTransform().GetScale3D(), RelativeScale3D);
}

// Built from the three getters so that each channel follows its own absolute flag. Nothing is
// cached: each channel that is not absolute asks the parent for its transform again.
FTransform USceneComponent::GetComponentTransform() const
{
    return FTransform(GetComponentQuat(), GetComponentLocation(), GetComponentScale());
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    if (bSweep)
    {
        // MoveComponent takes an offset rather than a target, so the current world location is
        // subtracted; passing the current quaternion keeps the rotation.
        MoveComponent(NewLocation - GetComponentLocation(), GetComponentQuat(), true, OutSweepHitResult,
                      MOVECOMP_NoFlags, Teleport);
        return;
    }
    // With no parent, or with an absolute location, the stored field already is the world location
    // and needs no conversion.
    if (!AttachParent || bAbsoluteLocation)
    {
        SetRelativeLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
        return;
    }
    const FTransform Parent = GetParentTransform();
    SetRelativeLocation(
        ComponentDivide(Parent.GetRotation().UnrotateVector(NewLocation - Parent.GetLocation()), Parent.GetScale3D()),
        bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    if (!AttachParent || bAbsoluteRotation)
    {
        SetRelativeRotation(NewRotation, bSweep, OutSweepHitResult, Teleport);
        return;
    }
    // Takes the parent's rotation out of the wanted one: under a parent with yaw 90, a world yaw
    // of 120 is stored as 30.
    SetRelativeRotation((GetParentTransform().GetRotation().Inverse() * FQuat(NewRotation)).Rotator(), bSweep,
                        OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (bSweep)
    {
        MoveComponent(NewLocation - GetComponentLocation(), FQuat(NewRotation), true, OutSweepHitResult,
                      MOVECOMP_NoFlags, Teleport);
        return;
    }
    // Without a sweep these are two separate updates, so OnUpdateTransform runs twice, the first
    // time with the new rotation and the old location.
    SetWorldRotation(NewRotation, bSweep, OutSweepHitResult, Teleport);
    SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
    if (!AttachParent || bAbsoluteScale)
    {
        SetRelativeScale3D(NewScale);
        return;
    }
    // A world scale of 3 under a parent scaled by 2 is stored as 1.5. On an axis where the
    // parent's scale is 0 the stored scale becomes 0.
    SetRelativeScale3D(ComponentDivide(NewScale, GetParentTransform().GetScale3D()));
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                     ETeleportType Teleport)
{
    SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    // The delta stands on the left, so it turns the component about the world axes and not about
    // its own.
    SetWorldRotation((FQuat(DeltaRotation) * GetComponentQuat()).Rotator(), bSweep, OutSweepHitResult, Teleport);
}

// Makes the whole move without a collision query at this level, so bSweep has no effect here and
// the result is true in all cases.
bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                                        EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
    // Time 1 in a hit result means that the full distance was travelled; resetting it keeps an
    // earlier hit of the caller's from being read as this move's.
    if (OutHit)
    {
        *OutHit = FHitResult(1.f);
    }
    InternalSetWorldLocationAndRotation(GetComponentLocation() + Delta, NewRotation, Teleport);
    return true;
}

// Turns a world location and quaternion into the relative fields, writes both and sends a single
// update.
void USceneComponent::InternalSetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation,
                                                          ETeleportType Teleport)
{
    // These start as the world values and stay so for a channel that has no parent or is absolute.
    // Rotation and location are tested apart because each has its own flag.
    FQuat Relative = NewRotation;
    FVector RelativeLoc = NewLocation;
    if (AttachParent && !bAbsoluteRotation)
    {
        Relative = GetParentTransform().GetRotation().Inverse() * NewRotation;
    }
    if (AttachParent && !bAbsoluteLocation)
    {
        const FTransform Parent = GetParentTransform();
        RelativeLoc = ComponentDivide(Parent.GetRotation().UnrotateVector(NewLocation - Parent.GetLocation()),
                                      Parent.GetScale3D());
    }
    // A rotation that did not change keeps its rotator as set, with no round trip through a quaternion.
    if (!GetComponentQuat().Equals(NewRotation, 1e-9))
    {
        // For example, a rotator set to yaw 270 would come back from a quaternion as yaw -90.
        RelativeRotation = Relative.Rotator();
    }
    RelativeLocation = RelativeLoc;
    PropagateTransformUpdate(Teleport);
}

// This and the next two methods rotate the unit X, Y and Z axes into world space. Scale is left
// out, so the results keep unit length.
FVector USceneComponent::GetForwardVector() const
{
    return GetComponentQuat().RotateVector(FVector(1, 0, 0));
}

FVector USceneComponent::GetRightVector() const
{
    return GetComponentQuat().RotateVector(FVector(0, 1, 0));
}

FVector USceneComponent::GetUpVector() const
{
    return GetComponentQuat().RotateVector(FVector(0, 0, 1));
}

// The component has no sockets at this level, so the name does not matter and its own transform
// stands for any socket.
FTransform USceneComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    switch (TransformSpace)
    {
    case RTS_Component:
    case RTS_ParentBoneSpace:
        return FTransform();
    case RTS_Actor:
    {
        const AActor* Owner = GetOwner();
        const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
        // The root is the actor's frame, so the root itself gives the identity. Without an owner
        // or a root there is no such frame, and the world transform is returned.
        if (!Root || Root == this)
        {
            return Root == this ? FTransform() : GetComponentTransform();
        }
        const FTransform RootWorld = Root->GetComponentTransform();
        const FTransform World = GetComponentTransform();
        // Expresses the component relative to the root with the same inverse steps as in
        // AttachToComponent, whether it hangs directly below the root or deeper.
        return FTransform(
            RootWorld.GetRotation().Inverse() * World.GetRotation(),
            ComponentDivide(RootWorld.GetRotation().UnrotateVector(World.GetLocation() - RootWorld.GetLocation()),
                            RootWorld.GetScale3D()),
            ComponentDivide(World.GetScale3D(), RootWorld.GetScale3D()));
    }
    default:
        return GetComponentTransform();
    }
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
    return GetSocketTransform(InSocketName, RTS_World).GetLocation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
    return GetSocketTransform(InSocketName, RTS_World).Rotator();
}

// Only changes how the stored location is read; the number is not converted. Under an unrotated,
// unscaled parent at X 100, a relative X of 10 means world 110 before and world 10 after the flag
// is set. The rotation and scale flags work alike.
void USceneComponent::SetUsingAbsoluteLocation(bool bInAbsoluteLocation)
{
    bAbsoluteLocation = bInAbsoluteLocation;
    PropagateTransformUpdate(ETeleportType::None);
}

void USceneComponent::SetUsingAbsoluteRotation(bool bInAbsoluteRotation)
{
    bAbsoluteRotation = bInAbsoluteRotation;
    PropagateTransformUpdate(ETeleportType::None);
}

void USceneComponent::SetUsingAbsoluteScale(bool bInAbsoluteScale)
{
    bAbsoluteScale = bInAbsoluteScale;
    PropagateTransformUpdate(ETeleportType::None);
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            if (Child)
            {
                // Passing true on makes the change reach the whole subtree, not only the direct
                // children.
                Child->SetVisibility(bNewVisibility, true);
            }
        }
    }
}

// Kept apart from bVisible; setting one leaves the other as it was.
void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    bHiddenInGame = bNewHidden;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            if (Child)
            {
                Child->SetHiddenInGame(bNewHidden, true);
            }
        }
    }
}

// Calls OnUpdateTransform on a parent before its children, passing the same Teleport value to the
// whole subtree.
void USceneComponent::PropagateTransformUpdate(ETeleportType Teleport)
{
    OnUpdateTransform(Teleport);
    // Loops over a copy because OnUpdateTransform may attach or detach components, and changing
    // AttachChildren during a loop over it would break the iteration.
    for (USceneComponent* Child : TArray<TObjectPtr<USceneComponent>>(AttachChildren))
    {
        if (Child)
        {
            Child->PropagateTransformUpdate(Teleport);
        }
    }
}

void USceneComponent::OnUnregister()
{
    Super::OnUnregister();
}

// Hands the children on, unlinks the component from its parent and its actor, and only then lets
// the base class finish.
void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
    if (IsBeingDestroyed())
    {
        return;
    }
    // Children keep their world place under this component's parent.
    USceneComponent* const NewParent = AttachParent;
    // A copy is needed here because attaching or detaching a child removes it from this very
    // array.
    for (USceneComponent* Child : TArray<TObjectPtr<USceneComponent>>(AttachChildren))
    {
        if (!Child)
        {
            continue;
        }
        if (NewParent)
        {
            Child->AttachToComponent(NewParent, FAttachmentTransformRules::KeepWorldTransform);
        }
        else
        {
            Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        }
    }
    // Comes after the children are moved: their world transforms are worked out through this
    // component, which needs its own parent link until then.
    if (AttachParent)
    {
        AttachParent->AttachChildren.Remove(this);
        AttachParent = nullptr;
    }
    // The actor must not keep pointing at a destroyed component as its root.
    if (AActor* Owner = GetOwner(); Owner && Owner->GetRootComponent() == this)
    {
        Owner->SetRootComponent(nullptr);
    }
    Super::DestroyComponent(bPromoteChildren);
}
