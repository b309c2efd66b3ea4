/*
 * Implements rotations as quaternions, where W is the cosine of half the angle. Rotators are
 * converted from and to degrees, while axis-angle work is in radians. The rotation formulas assume
 * unit length, so FindBetweenHelper normalizes its result, whereas Slerp_NotNormalized leaves that
 * to its caller. Since q and -q are the same rotation, Equals, AngularDistance and the slerp allow
 * for either sign.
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

// Taking out whole turns first makes 365 and 5 degrees yield the same signs, as their half angles
// would otherwise differ by 180 degrees. Yaw 90 alone gives Z = W = 0.7071.
FQuat::FQuat(const FRotator& R)
{
    const double HalfDegToRad = DegToRad / 2.0;
    const double PitchNoWinding = FMath::Fmod(R.Pitch, 360.0);
    const double YawNoWinding = FMath::Fmod(R.Yaw, 360.0);
    const double RollNoWinding = FMath::Fmod(R.Roll, 360.0);
    const double SP = std::sin(PitchNoWinding * HalfDegToRad), CP = std::cos(PitchNoWinding * HalfDegToRad);
    const double SY = std::sin(YawNoWinding * HalfDegToRad), CY = std::cos(YawNoWinding * HalfDegToRad);
    const double SR = std::sin(RollNoWinding * HalfDegToRad), CR = std::cos(RollNoWinding * HalfDegToRad);
    X = CR * SP * SY - SR * CP * CY;
    Y = -CR * SP * CY - SR * CP * SY;
    Z = CR * CP * SY - SR * SP * CY;
    W = CR * CP * CY + SR * SP * SY;
}

// Axis must be unit length, or the quaternion is not.
FQuat::FQuat(const FVector& Axis, double AngleRad)
{
    const double HalfAngle = 0.5 * AngleRad;
    const double S = std::sin(HalfAngle);
    X = S * Axis.X;
    Y = S * Axis.Y;
    Z = S * Axis.Z;
    W = std::cos(HalfAngle);
}

// Order matters: A * B rotates by B first, then by A.
FQuat FQuat::operator*(const FQuat& Q) const
{
    return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
                 W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
    return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance &&
            FMath::Abs(W - Q.W) <= Tolerance) ||
           (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance &&
            FMath::Abs(W + Q.W) <= Tolerance);
}

void FQuat::Normalize(double Tolerance)
{
    const double SquareSum = SizeSquared();
    if (SquareSum >= Tolerance)
    {
        const double Scale = FMath::InvSqrt(SquareSum);
        X *= Scale;
        Y *= Scale;
        Z *= Scale;
        W *= Scale;
    }
    else
    {
        *this = Identity;
    }
}

// Equals q * V * q^-1 for a unit quaternion, using two cross products. For yaw 90 and V (1, 0, 0),
// TT is (0, 1.414, 0) and the sum is (1, 0, 0) + (0, 1, 0) + (-1, 0, 0).
FVector FQuat::RotateVector(const FVector& V) const
{
    const FVector Q(X, Y, Z);
    const FVector TT = (Q ^ V) * 2.0;
    return V + TT * W + (Q ^ TT);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    const FVector Q(-X, -Y, -Z);
    const FVector TT = (Q ^ V) * 2.0;
    return V + TT * W + (Q ^ TT);
}

FRotator FQuat::Rotator() const
{
    // For a unit quaternion this is half the sine of the pitch, from -0.5 to 0.5; the threshold
    // below is passed within about 0.08 degrees of vertical.
    const double SingularityTest = Z * X - W * Y;
    const double YawY = 2.0 * (W * Z + X * Y);
    const double YawX = 1.0 - 2.0 * (Y * Y + Z * Z);
    // Close to straight up or down, pitch is fixed at +-90 and roll absorbs the rest.
    const double SingularityThreshold = 0.4999995;
    FRotator Result;
    if (SingularityTest < -SingularityThreshold)
    {
        Result.Pitch = -90.0;
        Result.Yaw = std::atan2(YawY, YawX) * RadToDeg;
        // At the poles atan2(X, W) holds only yaw and roll combined, so roll is what remains after
        // the chosen yaw.
        Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - 2.0 * std::atan2(X, W) * RadToDeg);
    }
    else if (SingularityTest > SingularityThreshold)
    {
        Result.Pitch = 90.0;
        Result.Yaw = std::atan2(YawY, YawX) * RadToDeg;
        Result.Roll = FRotator::NormalizeAxis(Result.Yaw - 2.0 * std::atan2(X, W) * RadToDeg);
    }
    else
    {
        Result.Pitch = FMath::Asin(2.0 * SingularityTest) * RadToDeg;
        Result.Yaw = std::atan2(YawY, YawX) * RadToDeg;
        Result.Roll = std::atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (X * X + Y * Y)) * RadToDeg;
    }
    return Result;
}

void FQuat::ToAxisAndAngle(FVector& Axis, double& Angle) const
{
    Angle = GetAngle();
    // This is the sine of half the angle; Max stops a W rounded past 1 from giving a negative
    // root. Near zero the axis is undefined, so X is used.
    const double S = std::sqrt(FMath::Max(1.0 - W * W, 0.0));
    Axis = S >= 0.0001 ? FVector(X / S, Y / S, Z / S) : FVector(1.0, 0.0, 0.0);
}

double FQuat::AngularDistance(const FQuat& Q) const
{
    const double InnerProd = *this | Q;
    // The dot product of unit quaternions is the cosine of half the angle between them, and 2d^2 -
    // 1 doubles that angle: 0.7071 gives 0, hence pi/2.
    return FMath::Acos(2.0 * InnerProd * InnerProd - 1.0);
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Slerp)
{
    const double RawCosom = Quat1 | Quat2;
    const double Cosom = FMath::Abs(RawCosom);
    double Scale0;
    double Scale1;
    if (Cosom < 0.9999)
    {
        const double Omega = std::acos(Cosom);
        const double InvSin = 1.0 / std::sin(Omega);
        Scale0 = std::sin((1.0 - Slerp) * Omega) * InvSin;
        Scale1 = std::sin(Slerp * Omega) * InvSin;
    }
    else
    {
        // Nearly the same rotation: a linear blend is accurate and avoids dividing by ~0.
        Scale0 = 1.0 - Slerp;
        Scale1 = Slerp;
    }
    // Take the shorter way round.
    Scale1 = RawCosom >= 0.0 ? Scale1 : -Scale1;
    return FQuat(Scale0 * Quat1.X + Scale1 * Quat2.X, Scale0 * Quat1.Y + Scale1 * Quat2.Y,
                 Scale0 * Quat1.Z + Scale1 * Quat2.Z, Scale0 * Quat1.W + Scale1 * Quat2.W);
}

namespace
{
FQuat FindBetweenHelper(const FVector& A, const FVector& B, double NormAB)
{
    double W = NormAB + (A | B);
    FQuat Result;
    if (W >= 1e-6 * NormAB)
    {
        // Cross product and W together are an unscaled half-angle quaternion: turning X to Y gives
        // (0, 0, 1, 1), which normalizes to yaw 90.
        Result = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, W);
    }
    else
    {
        // Opposite vectors: any axis perpendicular to A will do.
        W = 0.0;
        // Testing for the larger component keeps the axis from being zero.
        Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FQuat(-A.Z, 0.0, A.X, W) : FQuat(0.0, -A.Z, A.Y, W);
    }
    Result.Normalize();
    return Result;
}
} // namespace

// Passing 1.0 as the product of the lengths requires A and B to be unit vectors.
FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
    return FindBetweenHelper(A, B, 1.0);
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
    return FindBetweenHelper(A, B, std::sqrt(A.SizeSquared() * B.SizeSquared()));
}

FString FQuat::ToString() const
{
    return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}
