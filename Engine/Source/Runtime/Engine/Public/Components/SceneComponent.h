// A component with a transform relative to its attach parent; the root component places its actor.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/NoExportTypes.h"
#include "SceneComponent.generated.h"

// Only pointers to it appear here, so a declaration is enough; code that reads a sweep result
// includes Engine/HitResult.h itself.
struct FHitResult;

// The stored placement is the relative location, rotation and scale; no member holds a world
// transform, so the world getters depend on the parent chain as well as on this component. Moves
// made through MoveComponent end in the virtual MoveComponentImpl, where a derived class adds
// collision.
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USceneComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    USceneComponent();

    // Attachment
    /** Sets the parent before registration, as constructors do. */
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                           FName InSocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    // This is a reference to the live list, so attaching or detaching children while looping over
    // it changes it underfoot; loop over a copy in that case.
    const TArray<TObjectPtr<USceneComponent>>& GetAttachChildren() const { return AttachChildren; }
    bool IsAttachedTo(const USceneComponent* Component) const;

    // Relative transform
    FVector GetRelativeLocation() const { return RelativeLocation; }
    FRotator GetRelativeRotation() const { return RelativeRotation; }
    FVector GetRelativeScale3D() const { return RelativeScale3D; }
    FTransform GetRelativeTransform() const;
    // The location is in the parent's space, unless the absolute location flag is set. With a
    // sweep the component may stop short, so read the location back and don't assume NewLocation
    // was reached.
    void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                        FHitResult* OutSweepHitResult = nullptr,
                                        ETeleportType Teleport = ETeleportType::None);
    // Takes no sweep arguments, so a component that grows into another body gets no hit result
    // from this call.
    void SetRelativeScale3D(FVector NewScale3D);
    void AddRelativeLocation(FVector DeltaLocation);
    void AddRelativeRotation(FRotator DeltaRotation);

    // World transform
    FVector GetComponentLocation() const;
    FRotator GetComponentRotation() const;
    FQuat GetComponentQuat() const;
    FVector GetComponentScale() const;
    FTransform GetComponentTransform() const;
    void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                     FHitResult* OutSweepHitResult = nullptr,
                                     ETeleportType Teleport = ETeleportType::None);
    void SetWorldScale3D(FVector NewScale);
    // The offset runs along the world axes, whereas AddRelativeLocation works in the space of the
    // relative location.
    void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                        ETeleportType Teleport = ETeleportType::None);
    void AddWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    /** Moves by Delta and turns to NewRotation; a swept move of a collision component stops at what blocks it. */
    bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
                       EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None)
    {
        // Delta is an offset but NewRotation is the final world rotation, so a pure translation
        // passes GetComponentQuat(); an identity quaternion would turn the component. The default
        // arguments sit on this non-virtual wrapper, so overrides of MoveComponentImpl can't
        // change them.
        return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
    }
    bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
                       EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None)
    {
        // The rotator is converted first so that both overloads reach the same override.
        return MoveComponentImpl(Delta, FQuat(NewRotation), bSweep, OutHit, MoveFlags, Teleport);
    }
    FVector GetForwardVector() const;
    FVector GetRightVector() const;
    FVector GetUpVector() const;

    /** Where a child attached at InSocketName sits; without sockets, the component's own transform. */
    virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
    FVector GetSocketLocation(FName InSocketName) const;
    FRotator GetSocketRotation(FName InSocketName) const;
    // False for every name, NAME_None included. A class with sockets overrides this together with
    // GetSocketTransform so that the two agree.
    virtual bool DoesSocketExist(FName InSocketName) const { return false; }

    /** Absolute parts ignore the parent's transform. */
    void SetUsingAbsoluteLocation(bool bInAbsoluteLocation);
    void SetUsingAbsoluteRotation(bool bInAbsoluteRotation);
    void SetUsingAbsoluteScale(bool bInAbsoluteScale);
    bool IsUsingAbsoluteLocation() const { return bAbsoluteLocation; }
    bool IsUsingAbsoluteRotation() const { return bAbsoluteRotation; }
    bool IsUsingAbsoluteScale() const { return bAbsoluteScale; }

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    // Both flags must allow it: after SetVisibility(true) a component with bHiddenInGame set still
    // returns false. Only this component's own flags are read, not its parent's.
    bool IsVisible() const { return bVisible && !bHiddenInGame; }
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);

    void OnUnregister() override;
    void DestroyComponent(bool bPromoteChildren = false) override;

protected:
    // OutHit can be null, because the public moves default it to null, so an override checks it
    // before writing.
    virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                                   EMoveComponentFlags MoveFlags, ETeleportType Teleport);
    /** Places the component without a sweep. */
    void InternalSetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation,
                                             ETeleportType Teleport);
    /** Raised after this component's world transform changed (its own move or a parent's). */
    virtual void OnUpdateTransform(ETeleportType Teleport) {}

    // This pointer and the parent's AttachChildren are two sides of one link and have to change
    // together.
    UPROPERTY()
    TObjectPtr<USceneComponent> AttachParent;

    UPROPERTY()
    FName AttachSocketName;

    // Transient, so the list isn't saved; AttachParent is the side of the link that can be.
    UPROPERTY(Transient)
    TArray<TObjectPtr<USceneComponent>> AttachChildren;

    // Assigning this or the two fields below directly raises no OnUpdateTransform, so code that
    // depends on that call misses the change; the setters are the way in.
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform")
    FVector RelativeLocation;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform")
    FRotator RelativeRotation;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform")
    FVector RelativeScale3D;

    // Each part has its own flag, so a component can follow its parent's location yet keep its own
    // rotation. With an unrotated, unscaled parent at (100, 0, 0), a RelativeLocation of (10, 0,
    // 0) means (110, 0, 0) in the world, but (10, 0, 0) when the location is absolute.
    bool bAbsoluteLocation = false;
    bool bAbsoluteRotation = false;
    bool bAbsoluteScale = false;
    bool bVisible = true;
    bool bHiddenInGame = false;

private:
    /** The parent's socket transform this component is relative to; identity without a parent. */
    FTransform GetParentTransform() const;
    // A parent's move changes where its children are in the world while their relative values stay
    // the same, so the children have to be told for their OnUpdateTransform to run.
    void PropagateTransformUpdate(ETeleportType Teleport);
};
