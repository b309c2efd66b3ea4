/*
 * Maps values between ranges, clamps angles, and moves vectors, rotators and quaternions toward a
 * target one time step at a time. The plain InterpTo functions cover a fraction of the remaining
 * gap, DeltaTime * InterpSpeed limited to 0..1, so they slow down on approach; the constant
 * versions cover at most InterpSpeed * DeltaTime. Rotator steps work on the normalized difference,
 * which takes the short way round.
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

double FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
    // Input 0..10, output 100..200 and value 15 give a fraction of 1.5, clamped to 1, so 200; the
    // unclamped version returns 250.
    const double ClampedPct = Clamp<double>(GetRangePct(InputRange.X, InputRange.Y, Value), 0.0, 1.0);
    return Lerp(OutputRange.X, OutputRange.Y, ClampedPct);
}

double FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
    return Lerp(OutputRange.X, OutputRange.Y, GetRangePct(InputRange.X, InputRange.Y, Value));
}

double FMath::ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees)
{
    // Works from the middle of the range so that it may cross 0. For 350..10, MaxDelta is 10 and
    // RangeCenter is 0, so 30 comes back as 10 and 355 as -5.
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

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    const FVector Dist = Target - Current;
    // Fractional steps would only creep closer, so a small enough gap is closed at once.
    if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
    {
        return Target;
    }
    // DeltaTime 0.1 and speed 5 cover half the gap; the limit of 1 prevents overshoot on a long
    // frame.
    return Current + Dist * Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
}

FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
    const FVector Delta = Target - Current;
    const double DeltaM = Delta.Size();
    const double MaxStep = double(InterpSpeed) * double(DeltaTime);
    if (DeltaM > MaxStep)
    {
        if (MaxStep > 0.0)
        {
            return Current + (Delta / DeltaM) * MaxStep;
        }
        // Zero speed or zero time holds still here, unlike VInterpTo, where a speed of 0 jumps to
        // Target.
        return Current;
    }
    return Target;
}

FVector2D FMath::Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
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
    // Tested before the speed, so a zero time step holds still even when InterpSpeed is 0.
    if (DeltaTime == 0.f || Current == Target)
    {
        return Current;
    }
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    // From yaw 350 to 10 the raw difference of -340 becomes 20.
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
    // Each angle is limited separately, so the one with the smallest gap arrives first.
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
    if (Current.Equals(Target))
    {
        return Target;
    }
    return FQuat::Slerp(Current, Target, Clamp<float>(InterpSpeed * DeltaTime, 0.f, 1.f));
}
