/*
 * Converts pitch, yaw and roll in degrees to directions, quaternions and text. Rotating a vector
 * goes through FRotationMatrix, while inversion goes through FQuat. Text is read back with
 * ParseComponent into a temporary, so a failed parse leaves the rotator as it was.
 */
#include "Math/Color.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include "MathInternal.h"

#include <cmath>

using namespace UE::Math::Private;

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

// Equals the X axis of FRotationMatrix, so roll has no effect on it.
FVector FRotator::Vector() const
{
    const double PitchRad = FMath::Fmod(Pitch, 360.0) * DegToRad;
    const double YawRad = FMath::Fmod(Yaw, 360.0) * DegToRad;
    const double CP = std::cos(PitchRad), SP = std::sin(PitchRad);
    const double CY = std::cos(YawRad), SY = std::sin(YawRad);
    return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
    return FQuat(*this);
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

FRotator FRotator::GetInverse() const
{
    // Negating the three angles would not do, because the inverse must also undo them in reverse
    // order.
    return Quaternion().Inverse().Rotator();
}

FString FRotator::ToString() const
{
    return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

FString FRotator::ToCompactString() const
{
    static const TCHAR* const Names[3] = {TEXT("P"), TEXT("Y"), TEXT("R")};
    const double Values[3] = {Pitch, Yaw, Roll};
    return CompactComponents(TEXT("R("), Names, Values);
}

bool FRotator::InitFromString(const FString& InSourceString)
{
    FRotator Parsed;
    // All three keys are needed: "P=1 Y=2" returns false.
    if (ParseComponent(InSourceString, TEXT("P"), Parsed.Pitch) &&
        ParseComponent(InSourceString, TEXT("Y"), Parsed.Yaw) && ParseComponent(InSourceString, TEXT("R"), Parsed.Roll))
    {
        *this = Parsed;
        return true;
    }
    return false;
}
