/*
 * Applies scale, then rotation, then translation, and maps points and vectors back by undoing
 * those steps in reverse.
 */
#include "Math/Color.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <cmath>

namespace
{
// A scale component near zero gives 0 instead of infinity, so a flattened axis maps back to 0.
FVector SafeReciprocal(const FVector& Scale)
{
    auto Reciprocal = [](double Value) { return FMath::Abs(Value) <= UE_SMALL_NUMBER ? 0.0 : 1.0 / Value; };
    return FVector(Reciprocal(Scale.X), Reciprocal(Scale.Y), Reciprocal(Scale.Z));
}
} // namespace

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    return Rotation.UnrotateVector(V - Translation) * SafeReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) * SafeReciprocal(Scale3D);
}

FTransform FTransform::Inverse() const
{
    const FQuat InvRotation = Rotation.Inverse();
    const FVector InvScale = SafeReciprocal(Scale3D);
    // With scale 2, translation (10, 0, 0) and no rotation, the inverse has scale 0.5 and
    // translation (-5, 0, 0), taking X = 14 back to 2.
    const FVector InvTranslation = InvRotation.RotateVector(InvScale * -Translation);
    return FTransform(InvRotation, InvTranslation, InvScale);
}

FTransform FTransform::operator*(const FTransform& Other) const
{
    // This transform acts first, then Other, which is why Other.Rotation stands on the left and
    // Other also scales and turns this translation.
    return FTransform(Other.Rotation * Rotation,
                      Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation,
                      Scale3D * Other.Scale3D);
}

FString FTransform::ToString() const
{
    const FRotator R = Rotator();
    return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch,
                           R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}
