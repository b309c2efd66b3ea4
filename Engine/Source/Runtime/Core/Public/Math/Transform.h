/*
 * Maps points, directions and rotations between a local space and its parent. Points are scaled
 * along the local axes, rotated, then moved; the vector methods leave out the move, and the
 * NoScale methods leave out the scale. The inverse methods undo these steps in the opposite order.
 * The three parts are stored separately and the setters replace one without touching the others.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** Scale, then rotation, then translation. A * B applies A first, then B. */
struct FTransform
{
    static const FTransform Identity;

    FTransform() = default;
    explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
    explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
    explicit FTransform(const FRotator& InRotation) : Rotation(InRotation) {}
    FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    /* The angles are kept as a quaternion, so Rotator() may return a different triple for the same
       orientation. */
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }

    /* Refers to the member itself, so it follows later setters and must not outlive this
       transform. */
    const FVector& GetLocation() const { return Translation; }
    const FVector& GetTranslation() const { return Translation; }
    const FQuat& GetRotation() const { return Rotation; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    const FVector& GetScale3D() const { return Scale3D; }
    void SetLocation(const FVector& InLocation) { Translation = InLocation; }
    void SetTranslation(const FVector& InTranslation) { Translation = InTranslation; }
    /* Stored without normalising. InverseTransformRotation uses the conjugate, which is the
       inverse only for a unit quaternion. */
    void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
    void SetScale3D(const FVector& InScale3D) { Scale3D = InScale3D; }
    void AddToTranslation(const FVector& Delta) { Translation += Delta; }

    /* With scale 2, yaw 90 and translation (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then
       (0, 2, 0), then (10, 2, 0). */
    FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
    FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
    FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
    FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
    FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
    CORE_API FVector InverseTransformPosition(const FVector& V) const;
    CORE_API FVector InverseTransformVector(const FVector& V) const;
    /* The translation must come off before unrotating, because it was added in parent space. */
    FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
    FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
    /* Cancels TransformRotation: Inverse * (Rotation * Q) leaves Q. */
    FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }
    CORE_API FTransform Inverse() const;
    CORE_API FTransform operator*(const FTransform& Other) const;
    FVector GetUnitAxis(EAxis::Type Axis) const
    {
        /* An Axis other than X or Y yields the Z axis. Scale plays no part. */
        return Axis == EAxis::X ? Rotation.GetAxisX() : (Axis == EAxis::Y ? Rotation.GetAxisY() : Rotation.GetAxisZ());
    }
    bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
               Scale3D.Equals(Other.Scale3D, Tolerance);
    }
    CORE_API FString ToString() const;

private:
    FQuat Rotation = FQuat::Identity;
    FVector Translation = FVector::ZeroVector;
    FVector Scale3D = FVector::OneVector;
};

/* Defined after the struct because the type must be complete; the values come from the member
   initialisers. */
inline const FTransform FTransform::Identity{};
