/*
 * Normalizes, limits, rotates and measures vectors, and converts them to rotators, quaternions and
 * text. Rotators are filled in degrees, while HeadingAngle returns radians. Vectors too short to
 * have a direction are treated differently by method: GetSafeNormal returns zero, whereas
 * Normalize leaves them unchanged and returns false.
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

// Tolerance is compared with the squared length: 0.0001 rejects vectors shorter than 0.01.
FVector FVector::GetSafeNormal(double Tolerance) const
{
    const double SquareSum = X * X + Y * Y + Z * Z;
    if (SquareSum == 1.0)
    {
        return *this;
    }
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    const double Length = std::sqrt(SquareSum);
    return FVector(X / Length, Y / Length, Z / Length);
}

FVector FVector::GetSafeNormal2D(double Tolerance) const
{
    const double SquareSum = X * X + Y * Y;
    if (SquareSum == 1.0)
    {
        return FVector(X, Y, 0.0);
    }
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    const double Length = std::sqrt(SquareSum);
    return FVector(X / Length, Y / Length, 0.0);
}

bool FVector::Normalize(double Tolerance)
{
    const double SquareSum = X * X + Y * Y + Z * Z;
    if (SquareSum > Tolerance)
    {
        const double Scale = FMath::InvSqrt(SquareSum);
        X *= Scale;
        Y *= Scale;
        Z *= Scale;
        return true;
    }
    return false;
}

FVector FVector::GetClampedToMaxSize(double MaxSize) const
{
    if (MaxSize < UE_KINDA_SMALL_NUMBER)
    {
        return ZeroVector;
    }
    const double VSq = SizeSquared();
    // Comparing squares avoids a root for vectors already short enough. (3, 4, 0) with MaxSize 2.5
    // has 25 > 6.25 and is scaled by 0.5 to (1.5, 2, 0).
    if (VSq > FMath::Square(MaxSize))
    {
        return *this * (MaxSize * FMath::InvSqrt(VSq));
    }
    return *this;
}

FVector FVector::GetClampedToMaxSize2D(double MaxSize) const
{
    if (MaxSize < UE_KINDA_SMALL_NUMBER)
    {
        return FVector(0.0, 0.0, Z);
    }
    const double VSq2D = SizeSquared2D();
    if (VSq2D > FMath::Square(MaxSize))
    {
        const double Scale = MaxSize * FMath::InvSqrt(VSq2D);
        return FVector(X * Scale, Y * Scale, Z);
    }
    return *this;
}

FVector FVector::GetClampedToSize(double Min, double Max) const
{
    double VecSize = Size();
    // A vector near zero has no direction to stretch, so it yields zero even when Min is positive.
    const FVector VecDir = (VecSize > UE_SMALL_NUMBER) ? (*this / VecSize) : ZeroVector;
    VecSize = FMath::Clamp(VecSize, Min, Max);
    return VecDir * VecSize;
}

// A direction alone cannot determine roll, so it is set to 0. Straight up, (0, 0, 1), gives pitch
// 90 and yaw 0.
FRotator FVector::ToOrientationRotator() const
{
    FRotator R;
    R.Yaw = std::atan2(Y, X) * RadToDeg;
    R.Pitch = std::atan2(Z, std::sqrt(X * X + Y * Y)) * RadToDeg;
    R.Roll = 0.0;
    return R;
}

FQuat FVector::ToOrientationQuat() const
{
    const double YawRad = std::atan2(Y, X);
    const double PitchRad = std::atan2(Z, std::sqrt(X * X + Y * Y));
    const double SP = std::sin(PitchRad * 0.5), CP = std::cos(PitchRad * 0.5);
    const double SY = std::sin(YawRad * 0.5), CY = std::cos(YawRad * 0.5);
    // Matches the FQuat(FRotator) formula with roll 0, where SR is 0 and CR is 1, without a detour
    // through degrees.
    return FQuat(SP * SY, -SP * CY, CP * SY, CP * CY);
}

FRotator FVector::Rotation() const
{
    return ToOrientationRotator();
}

// Axis must be unit length. Turning (1, 0, 0) by 90 degrees about (0, 0, 1) has S = 1 and C = 0
// and gives (0, 1, 0).
FVector FVector::RotateAngleAxis(double AngleDeg, const FVector& Axis) const
{
    const double S = std::sin(AngleDeg * DegToRad);
    const double C = std::cos(AngleDeg * DegToRad);
    const double XX = Axis.X * Axis.X, YY = Axis.Y * Axis.Y, ZZ = Axis.Z * Axis.Z;
    const double XY = Axis.X * Axis.Y, YZ = Axis.Y * Axis.Z, ZX = Axis.Z * Axis.X;
    const double XS = Axis.X * S, YS = Axis.Y * S, ZS = Axis.Z * S;
    const double OMC = 1.0 - C;
    return FVector((OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
                   (OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
                   (OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
}

FVector FVector::ProjectOnTo(const FVector& A) const
{
    // Dividing by the squared length means A need not be a unit vector, but it must not be zero:
    // (3, 4, 0) onto (2, 0, 0) is 6 / 4 * A = (3, 0, 0).
    return A * ((*this | A) / A.SizeSquared());
}

double FVector::HeadingAngle() const
{
    const FVector PlaneDir = FVector(X, Y, 0.0).GetSafeNormal();
    double Angle = FMath::Acos(PlaneDir.X);
    // Acos yields 0..pi only, so the sign of Y tells the two halves apart: (0, -1, 0) gives -pi/2.
    if (PlaneDir.Y < 0.0)
    {
        Angle = -Angle;
    }
    return Angle;
}

double FVector::CosineAngle2D(FVector B) const
{
    FVector A = *this;
    // Z must go before normalizing, or height would shorten the flat part and skew the cosine.
    A.Z = 0.0;
    B.Z = 0.0;
    A.Normalize();
    B.Normalize();
    return A | B;
}

FString FVector::ToString() const
{
    return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

FString FVector::ToCompactString() const
{
    static const TCHAR* const Names[3] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
    const double Values[3] = {X, Y, Z};
    return CompactComponents(TEXT("V("), Names, Values);
}

bool FVector::InitFromString(const FString& InSourceString)
{
    FVector Parsed;
    // Parsing into a temporary keeps this vector unchanged unless all three keys are found.
    if (ParseComponent(InSourceString, TEXT("X"), Parsed.X) && ParseComponent(InSourceString, TEXT("Y"), Parsed.Y) &&
        ParseComponent(InSourceString, TEXT("Z"), Parsed.Z))
    {
        *this = Parsed;
        return true;
    }
    return false;
}
