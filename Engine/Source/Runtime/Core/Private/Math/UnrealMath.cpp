/*
 * Holds the larger function bodies of the maths types: interpolation, vectors, rotators,
 * quaternions, matrices, transforms and colours. Rotators are in degrees and are converted to
 * radians just before the trigonometry. A rotation can pass between forms: a rotator builds a
 * quaternion or a matrix, a quaternion reads back as a rotator, and a matrix reaches a quaternion
 * by way of a rotator. The sign choices in those conversions therefore have to change together.
 * Matrices keep their axes in rows. The functions work on their arguments and keep no state
 * between calls.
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
constexpr double RadToDeg = 180.0 / UE_DOUBLE_PI;
constexpr double DegToRad = UE_DOUBLE_PI / 180.0;

/** Reads "Key=Number" out of text such as "X=1 Y=2 Z=3"; the key is matched ignoring case. */
bool ParseComponent(const FString& Text, const TCHAR* Key, double& OutValue)
{
    const FString Pattern = FString(Key) + TEXT("=");
    int32 Position = 0;
    // In "XY=5 Y=2" the key Y first matches at index 1, after a letter; the search resumes at
    // index 3 and finds the real one at 5. OutValue is not touched when nothing matches.
    while ((Position = Text.Find(Pattern, ESearchCase::IgnoreCase, ESearchDir::FromStart, Position)) != INDEX_NONE)
    {
        // A key must start a word: "Y=" is not found inside "XY=".
        if (Position == 0 || !FChar::IsAlpha(Text[Position - 1]))
        {
            OutValue = FCString::Atod(*Text + Position + Pattern.Len());
            return true;
        }
        Position += Pattern.Len();
    }
    return false;
}

// Leaves out components that are nearly zero: 1, 0, 2.5 with the prefix "V(" becomes "V(X=1.00,
// Z=2.50)", and three zeros become "V(0)".
FString CompactComponents(const TCHAR* Prefix, const TCHAR* const Names[3], const double Values[3])
{
    FString Result = Prefix;
    bool bFirst = true;
    for (int32 Index = 0; Index < 3; ++Index)
    {
        if (!FMath::IsNearlyZero(Values[Index], 1e-4))
        {
            Result.Appendf(TEXT("%s%s=%.2f"), bFirst ? TEXT("") : TEXT(", "), Names[Index], Values[Index]);
            bFirst = false;
        }
    }
    if (bFirst)
    {
        Result += TEXT("0");
    }
    return Result + TEXT(")");
}
} // namespace

// --- FMath ---------------------------------------------------------------------------------------------------------

double FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
    // The fraction is clamped, not the value, so a descending input or output range works too.
    // Mapping 15 from 0..10 to 100..200 gives 1.5, clamped to 1, hence 200; the unclamped version
    // below gives 250.
    const double ClampedPct = Clamp<double>(GetRangePct(InputRange.X, InputRange.Y, Value), 0.0, 1.0);
    return Lerp(OutputRange.X, OutputRange.Y, ClampedPct);
}

double FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
    return Lerp(OutputRange.X, OutputRange.Y, GetRangePct(InputRange.X, InputRange.Y, Value));
}

// The allowed arc runs upwards from Min to Max and may cross zero. For 350 to 10 the half width is
// 10 and the centre 0, so 30 becomes 10 and 340 becomes -10. Working from the centre avoids
// comparing angles across the wrap.
double FMath::ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees)
{
    const double MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5;
    const double RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
    const double DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);
    if (DeltaFromCenter > MaxDelta)
    {
        return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
    }
    if (DeltaFromCenter < -MaxDelta)
    {
        return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
    }
    return FRotator::NormalizeAxis(AngleDegrees);
}

// Covers a share of the remaining distance per call, so movement slows near the target. From 0 to
// 10 with DeltaTime 0.1 and speed 2 the share is 0.2 and the result 2. A speed of zero or less
// jumps to the target.
FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    const FVector Dist = Target - Current;
    // Snaps once very close; a fixed share of the rest would otherwise approach the target without
    // quite arriving.
    if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
    {
        return Target;
    }
    // Limiting the share to 1 makes a long frame land on the target and not beyond it.
    return Current + Dist * Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
}

// Moves at a fixed speed: with speed 5 and DeltaTime 0.5, a distance of 10 shrinks by 2.5. A zero
// speed stays at Current, where VInterpTo would jump.
FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
    const FVector Delta = Target - Current;
    const double DeltaM = Delta.Size();
    const double MaxStep = double(InterpSpeed) * double(DeltaTime);
    // Passing this test with a positive step also means DeltaM is above zero, so the division
    // below is defined.
    if (DeltaM > MaxStep)
    {
        if (MaxStep > 0.0)
        {
            return Current + (Delta / DeltaM) * MaxStep;
        }
        return Current;
    }
    return Target;
}

FVector2D FMath::Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
    // Same rules as VInterpTo: no speed means jump, nearly there means snap, and the share stops
    // at 1.
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    const FVector2D Dist = Target - Current;
    if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
    {
        return Target;
    }
    return Current + Dist * Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
    // Tested before the speed, so a frame with no elapsed time stays put even when the speed would
    // mean a jump.
    if (DeltaTime == 0.f || Current == Target)
    {
        return Current;
    }
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    // Normalising the difference picks the short way round: from 170 to -170 the raw -340 becomes
    // 20.
    const FRotator Delta = (Target - Current).GetNormalized();
    if (Delta.IsNearlyZero())
    {
        return Target;
    }
    const FRotator DeltaMove = Delta * Clamp<float>(InterpSpeed * DeltaTime, 0.f, 1.f);
    return (Current + DeltaMove).GetNormalized();
}

FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
    if (DeltaTime == 0.f || Current == Target)
    {
        return Current;
    }
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    const double Step = double(InterpSpeed) * double(DeltaTime);
    const FRotator Delta = (Target - Current).GetNormalized();
    FRotator Result = Current;
    // Each axis is limited on its own, so they can arrive at different times. With a step of 5 and
    // differences of 2 in pitch and 20 in yaw, pitch arrives while yaw moves 5.
    Result.Pitch += Clamp(Delta.Pitch, -Step, Step);
    Result.Yaw += Clamp(Delta.Yaw, -Step, Step);
    Result.Roll += Clamp(Delta.Roll, -Step, Step);
    return Result.GetNormalized();
}

FQuat FMath::QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed)
{
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    // Equals also accepts the negated quaternion, which is the same rotation, so no blend is
    // started between the two.
    if (Current.Equals(Target))
    {
        return Target;
    }
    return FQuat::Slerp(Current, Target, Clamp<float>(InterpSpeed * DeltaTime, 0.f, 1.f));
}

// --- FVector -------------------------------------------------------------------------------------------------------

FVector FVector::GetSafeNormal(double Tolerance) const
{
    const double SquareSum = X * X + Y * Y + Z * Z;
    // A vector of exact unit length is returned untouched, saving the root and any rounding.
    if (SquareSum == 1.0)
    {
        return *this;
    }
    // Tolerance is compared with the squared length: a tolerance of 0.0001 rejects vectors shorter
    // than 0.01.
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    const double Length = std::sqrt(SquareSum);
    return FVector(X / Length, Y / Length, Z / Length);
}

FVector FVector::GetSafeNormal2D(double Tolerance) const
{
    // Z takes no part in the length, and is zero in all the results.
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
    // A vector that is too short is left as it was and reported with false, whereas GetSafeNormal
    // returns zero for it.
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
    // Also catches negative limits, which the squared comparison below would treat as positive.
    if (MaxSize < UE_KINDA_SMALL_NUMBER)
    {
        return ZeroVector;
    }
    const double VSq = SizeSquared();
    if (VSq > FMath::Square(MaxSize))
    {
        // For (3, 4, 0) and a limit of 2.5, 25 exceeds 6.25, and the scale 2.5 / 5 gives (1.5, 2,
        // 0).
        return *this * (MaxSize * FMath::InvSqrt(VSq));
    }
    return *this;
}

// Limits the horizontal part only; Z passes through unchanged, even when the limit is close to
// zero.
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
    // A vector with almost no length has no direction to stretch, so the result is zero even when
    // Min is positive.
    const FVector VecDir = (VecSize > UE_SMALL_NUMBER) ? (*this / VecSize) : ZeroVector;
    VecSize = FMath::Clamp(VecSize, Min, Max);
    return VecDir * VecSize;
}

// (0, 1, 0) gives yaw 90 and (0, 0, 1) gives pitch 90. A direction says nothing about roll, so
// that is set to zero.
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
    // The rotator-to-quaternion formula with roll zero; its signs must agree with FQuat(const
    // FRotator&).
    return FQuat(SP * SY, -SP * CY, CP * SY, CP * CY);
}

FRotator FVector::Rotation() const
{
    return ToOrientationRotator();
}

// Axis must have unit length, or the result is distorted. Turning (1, 0, 0) by 90 degrees about Z
// has S = 1 and C = 0, which gives (0, 1, 0).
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
    // Dividing by the squared length means A need not be normalised, but it must not be zero. (3,
    // 4, 0) onto (2, 0, 0) is 6 / 4 times A, or (3, 0, 0).
    return A * ((*this | A) / A.SizeSquared());
}

double FVector::HeadingAngle() const
{
    const FVector PlaneDir = FVector(X, Y, 0.0).GetSafeNormal();
    double Angle = FMath::Acos(PlaneDir.X);
    // The arc cosine covers only 0 to PI, so the sign of Y tells left from right: (0, -1, 0) gives
    // -PI/2. The result is in radians.
    if (PlaneDir.Y < 0.0)
    {
        Angle = -Angle;
    }
    return Angle;
}

// B is taken by value because it is flattened and normalised here.
double FVector::CosineAngle2D(FVector B) const
{
    FVector A = *this;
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
    // Parsed into a temporary, so a missing component leaves this vector unchanged. Text from
    // ToCompactString fails here when a component was left out as zero.
    FVector Parsed;
    if (ParseComponent(InSourceString, TEXT("X"), Parsed.X) && ParseComponent(InSourceString, TEXT("Y"), Parsed.Y) &&
        ParseComponent(InSourceString, TEXT("Z"), Parsed.Z))
    {
        *this = Parsed;
        return true;
    }
    return false;
}

// --- FRotator ------------------------------------------------------------------------------------------------------

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

FVector FRotator::Vector() const
{
    // Whole turns are removed before the trigonometry. Roll is not used, as it spins around the
    // very direction being returned.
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
    // For a pure rotation the transpose is the inverse.
    return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

FRotator FRotator::GetInverse() const
{
    // Negating the three angles would not do, because the turns would also have to be undone in
    // reverse order; the quaternion inverse handles that.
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
    if (ParseComponent(InSourceString, TEXT("P"), Parsed.Pitch) &&
        ParseComponent(InSourceString, TEXT("Y"), Parsed.Yaw) && ParseComponent(InSourceString, TEXT("R"), Parsed.Roll))
    {
        *this = Parsed;
        return true;
    }
    return false;
}

// --- FQuat ---------------------------------------------------------------------------------------------------------

FQuat::FQuat(const FRotator& R)
{
    const double HalfDegToRad = DegToRad / 2.0;
    // Without this, 370 degrees would give the negated quaternion of 10 degrees: the same
    // rotation, but with different components.
    const double PitchNoWinding = FMath::Fmod(R.Pitch, 360.0);
    const double YawNoWinding = FMath::Fmod(R.Yaw, 360.0);
    const double RollNoWinding = FMath::Fmod(R.Roll, 360.0);
    const double SP = std::sin(PitchNoWinding * HalfDegToRad), CP = std::cos(PitchNoWinding * HalfDegToRad);
    const double SY = std::sin(YawNoWinding * HalfDegToRad), CY = std::cos(YawNoWinding * HalfDegToRad);
    const double SR = std::sin(RollNoWinding * HalfDegToRad), CR = std::cos(RollNoWinding * HalfDegToRad);
    // Yaw 90 alone gives (0, 0, 0.7071, 0.7071). FQuat::Rotator undoes exactly these signs.
    X = CR * SP * SY - SR * CP * CY;
    Y = -CR * SP * CY - SR * CP * SY;
    Z = CR * CP * SY - SR * SP * CY;
    W = CR * CP * CY + SR * SP * SY;
}

// Axis must have unit length for the quaternion to have it too. The angle is in radians, unlike in
// rotators.
FQuat::FQuat(const FVector& Axis, double AngleRad)
{
    const double HalfAngle = 0.5 * AngleRad;
    const double S = std::sin(HalfAngle);
    X = S * Axis.X;
    Y = S * Axis.Y;
    Z = S * Axis.Z;
    W = std::cos(HalfAngle);
}

// The product turns by Q first and then by this quaternion, so the order of the operands matters.
FQuat FQuat::operator*(const FQuat& Q) const
{
    return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
                 W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
    // A quaternion and its negation describe the same rotation, hence the second comparison with
    // sums.
    return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance &&
            FMath::Abs(W - Q.W) <= Tolerance) ||
           (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance &&
            FMath::Abs(W + Q.W) <= Tolerance);
}

void FQuat::Normalize(double Tolerance)
{
    const double SquareSum = SizeSquared();
    // Too short to carry a rotation; the else branch then falls back to no rotation instead of
    // dividing by almost nothing.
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

FVector FQuat::RotateVector(const FVector& V) const
{
    // Expands q * V * inverse(q) into two cross products, which is cheaper than two quaternion
    // products. It expects a unit quaternion.
    const FVector Q(X, Y, Z);
    const FVector TT = (Q ^ V) * 2.0;
    return V + TT * W + (Q ^ TT);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    // Negating the vector part inverts a unit quaternion; the rest is the same as in RotateVector.
    const FVector Q(-X, -Y, -Z);
    const FVector TT = (Q ^ V) * 2.0;
    return V + TT * W + (Q ^ TT);
}

FRotator FQuat::Rotator() const
{
    // Half the sine of the pitch, so it reaches 0.5 straight up and -0.5 straight down. The
    // threshold is met within about 0.08 degrees of either.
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
        // This sum of two angles can leave the half-turn range, so it is wrapped; in the ordinary
        // case below atan2 already stays inside it.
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
    // For a unit quaternion this is the length of the vector part. Rounding can push W slightly
    // past 1, and the Max keeps the root from seeing a negative number.
    const double S = std::sqrt(FMath::Max(1.0 - W * W, 0.0));
    // With almost no rotation the axis is undefined, so the X axis stands in for it.
    Axis = S >= 0.0001 ? FVector(X / S, Y / S, Z / S) : FVector(1.0, 0.0, 0.0);
}

double FQuat::AngularDistance(const FQuat& Q) const
{
    const double InnerProd = *this | Q;
    // Squaring the product drops its sign, so a quaternion and its negation are 0 apart. A product
    // of 0.7071 gives the arc cosine of 0, a quarter turn. The result is in radians.
    return FMath::Acos(2.0 * InnerProd * InnerProd - 1.0);
}

// Blends with weights that keep the turning speed even as Slerp goes from 0 to 1. Unit inputs are
// expected, and the linear branch can return slightly less than unit length.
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
// The cross product together with |A||B| + A.B points along the wanted quaternion, so normalising
// replaces any trigonometry. X to Y gives (0, 0, 1, 1), then (0, 0, 0.7071, 0.7071), a quarter
// turn about Z. NormAB must be the product of the two lengths.
FQuat FindBetweenHelper(const FVector& A, const FVector& B, double NormAB)
{
    double W = NormAB + (A | B);
    FQuat Result;
    // Scaled by NormAB so that the test does not depend on the lengths. A zero vector passes it
    // with an all-zero quaternion, which Normalize turns into Identity.
    if (W >= 1e-6 * NormAB)
    {
        Result = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, W);
    }
    else
    {
        // Opposite vectors: any axis perpendicular to A will do.
        W = 0.0;
        // W = 0 means a half turn. Choosing by the larger of X and Y keeps the axis from being
        // zero, including when A lies along Z.
        Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FQuat(-A.Z, 0.0, A.X, W) : FQuat(0.0, -A.Z, A.Y, W);
    }
    Result.Normalize();
    return Result;
}
} // namespace

FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
    // The 1.0 holds only for unit vectors; FindBetweenVectors takes other lengths.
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

// --- FMatrix -------------------------------------------------------------------------------------------------------

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
    // Written to a separate matrix, because the operands are still being read while the result is
    // filled.
    FMatrix Result;
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Col = 0; Col < 4; ++Col)
        {
            double Sum = 0.0;
            for (int32 K = 0; K < 4; ++K)
            {
                Sum += M[Row][K] * Other.M[K][Col];
            }
            Result.M[Row][Col] = Sum;
        }
    }
    return Result;
}

FMatrix FMatrix::GetTransposed() const
{
    FMatrix Result;
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Col = 0; Col < 4; ++Col)
        {
            Result.M[Row][Col] = M[Col][Row];
        }
    }
    return Result;
}

// Returns the row as stored, so any scale in the matrix is still part of its length.
FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
    switch (Axis)
    {
    case EAxis::X:
        return FVector(M[0][0], M[0][1], M[0][2]);
    case EAxis::Y:
        return FVector(M[1][0], M[1][1], M[1][2]);
    case EAxis::Z:
        return FVector(M[2][0], M[2][1], M[2][2]);
    default:
        return FVector::ZeroVector;
    }
}

FRotator FMatrix::Rotator() const
{
    const FVector XAxis = GetScaledAxis(EAxis::X);
    const FVector YAxis = GetScaledAxis(EAxis::Y);
    const FVector ZAxis = GetScaledAxis(EAxis::Z);
    FRotator Result(std::atan2(XAxis.Z, std::sqrt(XAxis.X * XAxis.X + XAxis.Y * XAxis.Y)) * RadToDeg,
                    std::atan2(XAxis.Y, XAxis.X) * RadToDeg, 0.0);
    // The X axis fixes pitch and yaw. Roll is then the angle between the real Y axis and the one a
    // roll-free rotation would have: the dot products with Y and Z are its cosine and sine.
    const FVector SYAxis = FRotationMatrix(Result).GetScaledAxis(EAxis::Y);
    Result.Roll = std::atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
    return Result;
}

FQuat FMatrix::ToQuat() const
{
    return FQuat(Rotator());
}

FRotationMatrix::FRotationMatrix(const FRotator& Rot)
{
    const double PitchRad = Rot.Pitch * DegToRad;
    const double YawRad = Rot.Yaw * DegToRad;
    const double RollRad = Rot.Roll * DegToRad;
    const double SP = std::sin(PitchRad), CP = std::cos(PitchRad);
    const double SY = std::sin(YawRad), CY = std::cos(YawRad);
    const double SR = std::sin(RollRad), CR = std::cos(RollRad);

    // Rows are the rotated X, Y and Z axes. Yaw 90 makes the first row (0, 1, 0).
    M[0][0] = CP * CY;
    M[0][1] = CP * SY;
    M[0][2] = SP;
    M[0][3] = 0.0;

    M[1][0] = SR * SP * CY - CR * SY;
    M[1][1] = SR * SP * SY + CR * CY;
    M[1][2] = -SR * CP;
    M[1][3] = 0.0;

    M[2][0] = -(CR * SP * CY + SR * SY);
    M[2][1] = CY * SR - CR * SP * SY;
    M[2][2] = CR * CP;
    M[2][3] = 0.0;

    // No translation: the last row and column are those of the identity.
    M[3][0] = 0.0;
    M[3][1] = 0.0;
    M[3][2] = 0.0;
    M[3][3] = 1.0;
}

namespace
{
// Gives a helper direction for the cross products below. It switches to X when Axis is almost
// vertical, where crossing with Z would give nearly zero. Axis is expected to be normalised.
FVector UpOrForwardFor(const FVector& Axis)
{
    return FMath::Abs(Axis.Z) < (1.0 - UE_KINDA_SMALL_NUMBER) ? FVector(0.0, 0.0, 1.0) : FVector(1.0, 0.0, 0.0);
}
} // namespace

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
    const FVector NewX = XAxis.GetSafeNormal();
    const FVector UpVector = UpOrForwardFor(NewX);
    // The order of the operands decides the handedness: Z ^ X is Y and X ^ Y is Z. Swapping them
    // would mirror the basis.
    const FVector NewY = (UpVector ^ NewX).GetSafeNormal();
    const FVector NewZ = NewX ^ NewY;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
    const FVector NewY = YAxis.GetSafeNormal();
    const FVector UpVector = UpOrForwardFor(NewY);
    const FVector NewX = (NewY ^ UpVector).GetSafeNormal();
    const FVector NewZ = NewX ^ NewY;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
    const FVector NewZ = ZAxis.GetSafeNormal();
    const FVector UpVector = UpOrForwardFor(NewZ);
    const FVector NewY = (NewZ ^ UpVector).GetSafeNormal();
    // Needs no normalising, as NewY and NewZ are already perpendicular unit vectors.
    const FVector NewX = NewY ^ NewZ;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

// X keeps its direction and ZAxis is only a hint, corrected to be perpendicular. X = (1, 0, 0)
// with Z = (1, 0, 1) yields Y = (0, 1, 0) and Z = (0, 0, 1).
FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
    const FVector NewX = XAxis.GetSafeNormal();
    FVector Norm = ZAxis.GetSafeNormal();
    // Parallel or opposite inputs span no plane, so the hint is replaced.
    if (FMath::IsNearlyEqual(FMath::Abs(NewX | Norm), 1.0))
    {
        Norm = UpOrForwardFor(NewX);
    }
    const FVector NewY = (Norm ^ NewX).GetSafeNormal();
    const FVector NewZ = NewX ^ NewY;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

// The counterpart of MakeFromXZ in which Z is kept and X is adjusted.
FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
    const FVector NewZ = ZAxis.GetSafeNormal();
    FVector Norm = XAxis.GetSafeNormal();
    if (FMath::IsNearlyEqual(FMath::Abs(NewZ | Norm), 1.0))
    {
        Norm = UpOrForwardFor(NewZ);
    }
    const FVector NewY = (NewZ ^ Norm).GetSafeNormal();
    const FVector NewX = NewY ^ NewZ;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

// --- FTransform ----------------------------------------------------------------------------------------------------

namespace
{
// An axis scaled to nothing cannot be restored; it gives 0, so no infinity spreads into the
// results.
FVector SafeReciprocal(const FVector& Scale)
{
    auto Reciprocal = [](double Value) { return FMath::Abs(Value) <= UE_SMALL_NUMBER ? 0.0 : 1.0 / Value; };
    return FVector(Reciprocal(Scale.X), Reciprocal(Scale.Y), Reciprocal(Scale.Z));
}
} // namespace

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    // Undoes the steps in reverse order: translation, then rotation, then scale.
    return Rotation.UnrotateVector(V - Translation) * SafeReciprocal(Scale3D);
}

// Meant for directions and offsets, so the translation is left out.
FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) * SafeReciprocal(Scale3D);
}

FTransform FTransform::Inverse() const
{
    const FQuat InvRotation = Rotation.Inverse();
    const FVector InvScale = SafeReciprocal(Scale3D);
    // Chosen so that the old Translation maps to the origin. With Translation 10, scale 2 and no
    // rotation this is -5, and 10 * 0.5 - 5 is 0.
    const FVector InvTranslation = InvRotation.RotateVector(InvScale * -Translation);
    return FTransform(InvRotation, InvTranslation, InvScale);
}

// The result applies this transform first and Other second. A translation of 1 followed by scale 2
// and translation 10 ends at 12.
FTransform FTransform::operator*(const FTransform& Other) const
{
    return FTransform(Other.Rotation * Rotation,
                      Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation,
                      Scale3D * Other.Scale3D);
}

FString FTransform::ToString() const
{
    const FRotator R = Rotator();
    // Three groups divided by bars: translation, then pitch, yaw and roll in degrees, then scale.
    return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch,
                           R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}

// --- Colours -------------------------------------------------------------------------------------------------------

namespace
{
float SRGBToLinear(uint8 Channel)
{
    const float C = Channel / 255.f;
    // Linear near black and a power curve above: channel 10 becomes about 0.003, 128 about 0.216
    // and 255 exactly 1.
    return C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
}

uint8 Quantize(float Channel)
{
    // Just under 256, so the 256 results get nearly equal shares of the range while 1.0 still
    // gives 255 and does not wrap to 0. An input of 0.5 gives 127.
    return uint8(FMath::FloorToInt32(FMath::Clamp(Channel, 0.f, 1.f) * 255.999f));
}
} // namespace

// Alpha is coverage and not light, so it is only divided by 255.
FLinearColor::FLinearColor(const FColor& Color)
    : R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.f)
{
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
    auto Encode = [bSRGB](float C)
    {
        // Clamped before the power, which has no real result for a negative base.
        C = FMath::Clamp(C, 0.f, 1.f);
        if (bSRGB)
        {
            // The inverse of SRGBToLinear: 0.5 becomes about 0.735, which is stored as 188.
            C = C <= 0.0031308f ? C * 12.92f : 1.055f * std::pow(C, 1.0f / 2.4f) - 0.055f;
        }
        return Quantize(C);
    };
    return FColor(Encode(R), Encode(G), Encode(B), Quantize(A));
}

FColor FLinearColor::ToFColorSRGB() const
{
    return ToFColor(true);
}

FString FLinearColor::ToString() const
{
    return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}

FString FColor::ToHex() const
{
    // Two digits per channel with alpha last: (255, 128, 0, 255) gives "FF8000FF".
    return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}

FString FColor::ToString() const
{
    return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}
