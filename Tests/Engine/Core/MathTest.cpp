/*
 * Fixes the numeric conventions of the vector, rotator, quaternion, transform and scalar helpers,
 * most of them as tables of inputs and expected results. Angles are in degrees and rotators are
 * given as pitch, yaw, roll. The same rotation is computed through rotator, matrix and quaternion,
 * and the results must agree. Exact comparison is used where a function must return its input or
 * target unchanged, and a tolerance where rounding is expected.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, double Tolerance = 1e-9)
{
    // Returning an AssertionResult instead of a bool lets EXPECT_TRUE print both vectors when they
    // differ.
    if (Actual.Equals(Expected, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << *Actual.ToString() << ", expected " << *Expected.ToString();
}

::testing::AssertionResult RotatorNear(const FRotator& Actual, const FRotator& Expected, double Tolerance = 1e-6)
{
    // Rotator equality disregards full turns, so 360 and 0 degrees match here. Tests that care
    // about the exact angle compare the components themselves.
    if (Actual.Equals(Expected, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << *Actual.ToString() << ", expected " << *Expected.ToString();
}
} // namespace

TEST(FVector, GetSafeNormalThresholds)
{
    struct FCase
    {
        FVector Input;
        double Tolerance;
        FVector Expected;
    };
    const double Tiny = 1e-5; // squared length 1e-10, below the default tolerance of 1e-8
    // The last rows mark the boundary: a squared length equal to the tolerance is still
    // normalised, and only a smaller one gives the zero vector.
    const FCase Cases[] = {
        {FVector(3, 0, 4), 1e-8, FVector(0.6, 0, 0.8)},
        {FVector(0, 0, 0), 1e-8, FVector::ZeroVector},
        {FVector(Tiny, 0, 0), 1e-8, FVector::ZeroVector},
        {FVector(Tiny, 0, 0), 1e-12, FVector(1, 0, 0)},
        // The tolerance is compared with the squared length, 0.25 here.
        {FVector(0.5, 0, 0), 0.2, FVector(1, 0, 0)},
        {FVector(0.5, 0, 0), 0.25, FVector(1, 0, 0)},
        {FVector(0.5, 0, 0), 0.2500001, FVector::ZeroVector},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_TRUE(VectorNear(Case.Input.GetSafeNormal(Case.Tolerance), Case.Expected))
            << *Case.Input.ToString() << " tolerance " << Case.Tolerance;
    }
}

TEST(FVector, GetSafeNormalLeavesAnExactUnitVectorUntouched)
{
    // Squared length exactly 1 returns the vector itself, bit for bit, even where dividing would round.
    const FVector Unit(0.6, 0.8, 0.0);
    // The shortcut applies only if the computed sum is exactly 1, so this is confirmed first.
    ASSERT_EQ(Unit.SizeSquared(), 1.0);
    const FVector Normal = Unit.GetSafeNormal();
    EXPECT_EQ(Normal.X, Unit.X);
    EXPECT_EQ(Normal.Y, Unit.Y);
    EXPECT_EQ(FVector(0, 0, -1).GetSafeNormal(), FVector(0, 0, -1));
}

TEST(FVector, GetSafeNormal2DDropsZ)
{
    // Z is dropped before the length is taken: 3 and 4 give 5, so the result is 0.6 and 0.8
    // however large Z is.
    EXPECT_TRUE(VectorNear(FVector(3, 4, 100).GetSafeNormal2D(), FVector(0.6, 0.8, 0)));
    EXPECT_EQ(FVector(1, 0, 5).GetSafeNormal2D(), FVector(1, 0, 0));
    // Nothing is left without Z, so the result is zero and not a division by zero.
    EXPECT_EQ(FVector(0, 0, 5).GetSafeNormal2D(), FVector::ZeroVector);
}

TEST(FVector, ArithmeticAndProducts)
{
    const FVector A(1, 2, 3);
    const FVector B(4, 5, 6);
    EXPECT_EQ(A + B, FVector(5, 7, 9));
    EXPECT_EQ(B - A, FVector(3, 3, 3));
    EXPECT_EQ(A * 2, FVector(2, 4, 6));
    EXPECT_EQ(2.0f * A, FVector(2, 4, 6));
    // Multiplying two vectors works per component; the dot and cross products have operators of
    // their own below.
    EXPECT_EQ(A * B, FVector(4, 10, 18));
    EXPECT_EQ(B / 2, FVector(2, 2.5, 3));
    EXPECT_EQ(-A, FVector(-1, -2, -3));
    // The bar is the dot product: 4 + 10 + 18 = 32.
    EXPECT_EQ(A | B, 32.0);
    // The caret is the cross product: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    EXPECT_EQ(A ^ B, FVector(-3, 6, -3));
    EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
    EXPECT_DOUBLE_EQ(FVector(3, 4, 12).Size(), 13.0);
    EXPECT_DOUBLE_EQ(FVector(3, 4, 12).Size2D(), 5.0);
    EXPECT_DOUBLE_EQ(FVector::Dist(A, B), FMath::Sqrt(27.0));
    EXPECT_DOUBLE_EQ(FVector::Dist2D(FVector(0, 0, 0), FVector(3, 4, 50)), 5.0);
    // The default tolerance lies between 1e-5 and 1e-3.
    EXPECT_TRUE(FVector(1e-5, -1e-5, 0).IsNearlyZero());
    EXPECT_FALSE(FVector(1e-3, 0, 0).IsNearlyZero());
    // The length of 50 is scaled down to 5, a factor of 0.1. The shorter vector in the next check
    // comes back unchanged.
    EXPECT_TRUE(VectorNear(FVector(30, 40, 0).GetClampedToMaxSize(5), FVector(3, 4, 0)));
    EXPECT_EQ(FVector(1, 1, 0).GetClampedToMaxSize(5), FVector(1, 1, 0));
}

TEST(FVector, RotationIsTheMakeFromXRotator)
{
    struct FCase
    {
        FVector Direction;
        FRotator Expected;
    };
    // Directions need not have unit length. In the last row the horizontal length and the drop are
    // both the square root of 2, giving a pitch of -45, and X and Y of -1 give a yaw of -135.
    const FCase Cases[] = {
        {FVector(1, 0, 0), FRotator(0, 0, 0)},
        {FVector(0, 1, 0), FRotator(0, 90, 0)},
        {FVector(-1, 0, 0), FRotator(0, 180, 0)},
        {FVector(0, -2, 0), FRotator(0, -90, 0)},
        {FVector(1, 1, 0), FRotator(0, 45, 0)},
        {FVector(1, 0, 1), FRotator(45, 0, 0)},
        {FVector(-1, -1, -FMath::Sqrt(2.0)), FRotator(-45, -135, 0)},
    };
    for (const FCase& Case : Cases)
    {
        const FRotator FromVector = Case.Direction.Rotation();
        EXPECT_TRUE(RotatorNear(FromVector, Case.Expected)) << *Case.Direction.ToString();
        // A direction says nothing about roll, so it must be exactly zero.
        EXPECT_EQ(FromVector.Roll, 0.0);
        EXPECT_TRUE(RotatorNear(FRotationMatrix::MakeFromX(Case.Direction).Rotator(), Case.Expected))
            << *Case.Direction.ToString();
        // The way back: the expected rotator must point along the direction, whose length is lost.
        EXPECT_TRUE(VectorNear(Case.Expected.Vector(), Case.Direction.GetSafeNormal()));
    }
}

TEST(FRotator, NormalizeAxisMapsIntoTheHalfOpenRange)
{
    struct FCase
    {
        double Angle;
        double Normalized;
        double Clamped;
    };
    // NormalizeAxis yields angles above -180 up to and including 180, so -180 becomes 180.
    // ClampAxis yields 0 up to but not including 360. For example, -720.5 plus two turns is -0.5,
    // and one more turn gives 359.5.
    const FCase Cases[] = {{0, 0, 0},   {180, 180, 180}, {-180, 180, 180},      {190, -170, 190},    {-190, 170, 170},
                           {360, 0, 0}, {540, 180, 180}, {-720.5, -0.5, 359.5}, {359.9, -0.1, 359.9}};
    for (const FCase& Case : Cases)
    {
        EXPECT_NEAR(FRotator::NormalizeAxis(Case.Angle), Case.Normalized, 1e-9) << Case.Angle;
        EXPECT_NEAR(FRotator::ClampAxis(Case.Angle), Case.Clamped, 1e-9) << Case.Angle;
    }
    EXPECT_TRUE(RotatorNear(FRotator(370, -190, 540).GetNormalized(), FRotator(10, 170, 180)));
    EXPECT_TRUE(FRotator(0, 360, -720).IsNearlyZero());
    // The angle is within the default tolerance of a full turn, so it equals zero although the
    // numbers are far apart.
    EXPECT_TRUE(FRotator(0, 359.99999, 0).Equals(FRotator::ZeroRotator));
}

TEST(FRotator, RotateVectorMatchesTheQuaternionAndUnrotateUndoesIt)
{
    // The rotators mix signs and axes and include a pitch of 89, close to straight up, where
    // recovering the angles is most delicate. All pitches stay inside 90 degrees, so the angles
    // can be recovered uniquely.
    const FRotator Rotators[] = {FRotator(0, 90, 0), FRotator(30, -45, 10), FRotator(-80, 170, -120),
                                 FRotator(89, 12, 33), FRotator(10, 0, 90)};
    const FVector Input(1.5, -2, 0.25);
    for (const FRotator& Rotator : Rotators)
    {
        const FVector ByMatrix = Rotator.RotateVector(Input);
        const FVector ByQuat = Rotator.Quaternion().RotateVector(Input);
        // Both ways must agree on the direction of each turn, or code mixing rotators and
        // quaternions would drift apart.
        EXPECT_TRUE(VectorNear(ByQuat, ByMatrix, 1e-9)) << *Rotator.ToString();
        EXPECT_TRUE(VectorNear(Rotator.UnrotateVector(ByMatrix), Input, 1e-9)) << *Rotator.ToString();
        // Vector is the forward axis after rotation, so the two must match for any roll.
        EXPECT_TRUE(VectorNear(Rotator.RotateVector(FVector::ForwardVector), Rotator.Vector(), 1e-9));
        EXPECT_TRUE(RotatorNear(Rotator.Quaternion().Rotator(), Rotator, 1e-6)) << *Rotator.ToString();
        EXPECT_TRUE(RotatorNear(FRotationMatrix(Rotator).Rotator(), Rotator, 1e-6)) << *Rotator.ToString();
    }
    // Yaw turns X toward Y; pitch lifts X toward Z.
    EXPECT_TRUE(VectorNear(FRotator(0, 90, 0).RotateVector(FVector(1, 0, 0)), FVector(0, 1, 0)));
    EXPECT_TRUE(VectorNear(FRotator(90, 0, 0).RotateVector(FVector(1, 0, 0)), FVector(0, 0, 1)));
    // A positive roll turns Y toward minus Z.
    EXPECT_TRUE(VectorNear(FRotator(0, 0, 90).RotateVector(FVector(0, 1, 0)), FVector(0, 0, -1)));
}

TEST(FQuat, CompositionAppliesTheRightOperandFirst)
{
    const FQuat Yaw(FRotator(0, 90, 0));
    const FQuat Pitch(FRotator(90, 0, 0));
    // Pitch first lifts X to Z; yaw then leaves Z alone.
    EXPECT_TRUE(VectorNear((Yaw * Pitch).RotateVector(FVector(1, 0, 0)), FVector(0, 0, 1), 1e-9));
    // Yaw goes first here and turns X to Y. Pitch turns about the Y axis, so it leaves that result
    // alone.
    EXPECT_TRUE(VectorNear((Pitch * Yaw).RotateVector(FVector(1, 0, 0)), FVector(0, 1, 0), 1e-9));
    EXPECT_TRUE((Yaw * Yaw.Inverse()).IsIdentity(1e-12));
    // A quaternion and its negative describe the same rotation, and Equals has to treat them so.
    EXPECT_TRUE(FQuat(0, 0, 0, 1).Equals(FQuat(0, 0, 0, -1)));
}

TEST(FQuat, SlerpIsNormalisedAndTakesTheShortWay)
{
    const FQuat A(FRotator(0, 10, 0));
    const FQuat B(FRotator(0, 50, 0));
    // Halfway between yaw 10 and yaw 50 is 30.
    const FQuat Half = FQuat::Slerp(A, B, 0.5);
    EXPECT_NEAR(Half.Size(), 1.0, 1e-12);
    EXPECT_TRUE(RotatorNear(Half.Rotator(), FRotator(0, 30, 0)));
    // -B is the same rotation; the blend still goes the short way.
    EXPECT_TRUE(RotatorNear(FQuat::Slerp(A, -B, 0.5).Rotator(), FRotator(0, 30, 0)));
    // From 170 to -170 is 20 degrees across the 180 line, so the middle is 180 and not 0.
    EXPECT_TRUE(RotatorNear(FQuat::Slerp(FQuat(FRotator(0, 170, 0)), FQuat(FRotator(0, -170, 0)), 0.5).Rotator(),
                            FRotator(0, 180, 0)));
}

TEST(FMath, RInterpToRules)
{
    struct FCase
    {
        const char* What;
        FRotator Current;
        FRotator Target;
        float DeltaTime;
        float Speed;
        FRotator Expected;
    };
    // The step is DeltaTime times Speed, limited to 1, of the shortest angle to the target. With
    // 0.05 and 5 that is 0.25, and 10 + 0.25 * 40 = 20. Across the line, 170 to -170 is 20
    // degrees, so a quarter gives 175. From 175 toward -165, half of 20 gives 185, which is
    // normalised to -175. A target that is reached or nearly reached is returned as given, so 360
    // stays 360.
    const FCase Cases[] = {
        {"no time passes", FRotator(0, 10, 0), FRotator(0, 50, 0), 0.f, 5.f, FRotator(0, 10, 0)},
        {"already there", FRotator(0, 10, 0), FRotator(0, 10, 0), 0.1f, 5.f, FRotator(0, 10, 0)},
        {"no speed jumps", FRotator(0, 10, 0), FRotator(0, 50, 0), 0.1f, 0.f, FRotator(0, 50, 0)},
        {"negative speed jumps", FRotator(0, 10, 0), FRotator(0, 50, 0), 0.1f, -1.f, FRotator(0, 50, 0)},
        {"a quarter of the way", FRotator(0, 10, 0), FRotator(0, 50, 0), 0.05f, 5.f, FRotator(0, 20, 0)},
        {"alpha clamps to 1", FRotator(0, 10, 0), FRotator(0, 50, 0), 1.f, 5.f, FRotator(0, 50, 0)},
        {"the short way across 180", FRotator(0, 170, 0), FRotator(0, -170, 0), 0.05f, 5.f, FRotator(0, 175, 0)},
        {"result normalised", FRotator(0, 175, 0), FRotator(0, -165, 0), 0.1f, 5.f, FRotator(0, -175, 0)},
        {"within 1e-4 snaps to target", FRotator(0, 10, 0), FRotator(0, 10.00005, 0), 0.01f, 1.f,
         FRotator(0, 10.00005, 0)},
        {"wrapped target", FRotator(0, 0, 0), FRotator(0, 360, 0), 0.1f, 5.f, FRotator(0, 360, 0)},
        {"every axis", FRotator(10, 20, 30), FRotator(20, 40, 60), 0.1f, 5.f, FRotator(15, 30, 45)},
    };
    for (const FCase& Case : Cases)
    {
        const FRotator Result = FMath::RInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed);
        // The components are compared directly, because rotator equality would let 360 pass for 0.
        EXPECT_NEAR(Result.Pitch, Case.Expected.Pitch, 1e-5) << Case.What;
        EXPECT_NEAR(Result.Yaw, Case.Expected.Yaw, 1e-5) << Case.What;
        EXPECT_NEAR(Result.Roll, Case.Expected.Roll, 1e-5) << Case.What;
    }
}

TEST(FMath, VInterpToAndFInterpToRules)
{
    // A speed of zero means no smoothing, so the target is returned at once.
    EXPECT_EQ(FMath::VInterpTo(FVector(0, 0, 0), FVector(10, 0, 0), 0.1f, 0.f), FVector(10, 0, 0));
    // The share is 0.1 * 2 = 0.2 of the distance of 10, which is 2.
    EXPECT_TRUE(VectorNear(FMath::VInterpTo(FVector(0, 0, 0), FVector(10, 0, 0), 0.1f, 2.f), FVector(2, 0, 0), 1e-6));
    // Close enough to snap: without that, the result would be 0.001 and the target would never
    // quite be reached.
    EXPECT_EQ(FMath::VInterpTo(FVector(0, 0, 0), FVector(0.005, 0, 0), 0.1f, 2.f), FVector(0.005, 0, 0));
    EXPECT_EQ(FMath::VInterpTo(FVector(0, 0, 0), FVector(10, 0, 0), 2.f, 2.f), FVector(10, 0, 0));
    // The constant form moves a fixed 0.5 * 4 = 2 units, whatever the distance. In the next check
    // that step is longer than the distance of 1, so it stops at the target.
    EXPECT_TRUE(VectorNear(FMath::VInterpConstantTo(FVector(0, 0, 0), FVector(10, 0, 0), 0.5f, 4.f), FVector(2, 0, 0)));
    EXPECT_EQ(FMath::VInterpConstantTo(FVector(0, 0, 0), FVector(1, 0, 0), 0.5f, 4.f), FVector(1, 0, 0));
    EXPECT_NEAR(FMath::FInterpTo(0.f, 10.f, 0.1f, 2.f), 2.f, 1e-5);
    EXPECT_EQ(FMath::FInterpTo(0.f, 10.f, 0.1f, 0.f), 10.f);
    EXPECT_NEAR(FMath::FInterpConstantTo(0.f, 10.f, 0.5f, 4.f), 2.f, 1e-6);
    // The step takes the sign of the difference, so moving down from 10 gives 8.
    EXPECT_NEAR(FMath::FInterpConstantTo(10.f, 0.f, 0.5f, 4.f), 8.f, 1e-6);
}

TEST(FMath, QInterpToSlerpsByClampedAlpha)
{
    const FQuat From(FRotator(0, 0, 0));
    const FQuat To(FRotator(0, 80, 0));
    // The share is 0.25, and a quarter of 80 degrees is 20.
    EXPECT_TRUE(RotatorNear(FMath::QInterpTo(From, To, 0.05f, 5.f).Rotator(), FRotator(0, 20, 0), 1e-4));
    EXPECT_EQ(FMath::QInterpTo(From, To, 0.05f, 0.f), To);
    EXPECT_TRUE(RotatorNear(FMath::QInterpTo(From, To, 10.f, 5.f).Rotator(), FRotator(0, 80, 0), 1e-4));
    const FQuat Close(FRotator(0, 0.001, 0));
    // Exact equality shows that a nearly reached target is returned itself and not blended, which
    // would leave a rounding difference.
    EXPECT_EQ(FMath::QInterpTo(From, Close, 0.01f, 1.f), Close);
}

TEST(FMath, RoundingRules)
{
    struct FCase
    {
        float Value;
        int32 Trunc;
        int32 Floor;
        int32 Ceil;
        int32 Round;
    };
    // Trunc cuts toward zero, so -1.5 gives -1, while Floor gives -2. Round sends halves upward,
    // toward positive infinity: 1.5 becomes 2, but -1.5 becomes -1 and -0.5 becomes 0.
    const FCase Cases[] = {{1.5f, 1, 1, 2, 2},  {-1.5f, -1, -2, -1, -1},  {0.5f, 0, 0, 1, 1}, {-0.5f, 0, -1, 0, 0},
                           {2.49f, 2, 2, 3, 2}, {-2.51f, -2, -3, -2, -3}, {3.0f, 3, 3, 3, 3}};
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc) << Case.Value;
        EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << Case.Value;
        EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil) << Case.Value;
        EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round) << Case.Value;
    }
}

TEST(FMath, ScalarHelpers)
{
    EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
    EXPECT_EQ(FMath::Clamp(-1, 0, 3), 0);
    // The value and the limits have different types, and the result keeps the precision of double.
    // Max with an int and a double below does the same.
    EXPECT_DOUBLE_EQ(FMath::Clamp(0.5, 0.f, 1.f), 0.5);
    EXPECT_EQ(FMath::Max(2, 7), 7);
    EXPECT_DOUBLE_EQ(FMath::Max(2, 7.5), 7.5);
    EXPECT_EQ(FMath::Sign(-3.0), -1.0);
    EXPECT_EQ(FMath::Sign(0), 0);
    // The default tolerance accepts a difference of 1e-9 and refuses 1e-7.
    EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-9));
    EXPECT_FALSE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-7));
    EXPECT_TRUE(FMath::IsNearlyZero(1e-9));
    EXPECT_FLOAT_EQ(FMath::Lerp(2.f, 4.f, 0.25f), 2.5f);
    EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(270.0), -90.0);
    // Here -180 stays as it is, whereas NormalizeAxis turns it into 180. Code must not treat the
    // two as interchangeable at that edge.
    EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(-540.0), -180.0);
    // The plain difference is -340; the shorter way round is 20.
    EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(170.0, -170.0), 20.0);
    EXPECT_NEAR(FMath::DegreesToRadians(180.0), UE_DOUBLE_PI, 1e-12);
    // A zero divisor gives 0 instead of the NaN that the standard fmod returns.
    EXPECT_EQ(FMath::Fmod(5.0, 0.0), 0.0);
    // The remainder takes the sign of the dividend: -7 is -2 * 3 - 1.
    EXPECT_DOUBLE_EQ(FMath::Fmod(-7.0, 3.0), -1.0);
    // 5 is halfway through the input range, so the result is halfway from 100 to 200. An input of
    // 20 lies outside and stops at the end of the output range.
    EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 5.0), 150.0);
    EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 20.0), 200.0);
    // Angles outside the range go to the nearer limit.
    EXPECT_DOUBLE_EQ(FMath::ClampAngle(100.0, -45.0, 45.0), 45.0);
    EXPECT_DOUBLE_EQ(FMath::ClampAngle(-100.0, -45.0, 45.0), -45.0);
}

TEST(FIntPoint, ArithmeticAndKeys)
{
    const FIntPoint A(3, 4);
    EXPECT_EQ(A + FIntPoint(1, 1), FIntPoint(4, 5));
    EXPECT_EQ(A - FIntPoint(1, 1), FIntPoint(2, 3));
    EXPECT_EQ(A * 2, FIntPoint(6, 8));
    // Integer division drops the fraction, so 3 / 2 is 1.
    EXPECT_EQ(A / 2, FIntPoint(1, 2));
    EXPECT_EQ(A.Size(), 5);
    EXPECT_EQ(FIntPoint::ZeroValue, FIntPoint(0, 0));
    EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(INDEX_NONE, INDEX_NONE));
    TMap<FIntPoint, int32> Grid;
    // The two keys hold the same numbers in swapped order and must stay separate entries.
    Grid.Add(FIntPoint(1, 2), 12);
    Grid.Add(FIntPoint(2, 1), 21);
    EXPECT_EQ(Grid.FindRef(FIntPoint(2, 1)), 21);
    EXPECT_EQ(A.ToString().ToStdString(), "X=3 Y=4");
}

TEST(FTransform, TransformPositionRoundTrips)
{
    // Scale comes first, then rotation, then translation: X = 1 grows to 2, turns to Y = 2, and
    // moving by 10 along X gives (10, 2, 0).
    const FTransform Transform(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 2, 2));
    const FVector Local(1, 0, 0);
    const FVector World = Transform.TransformPosition(Local);
    EXPECT_TRUE(VectorNear(World, FVector(10, 2, 0)));
    EXPECT_TRUE(VectorNear(Transform.InverseTransformPosition(World), Local));
    EXPECT_TRUE(RotatorNear(Transform.Rotator(), FRotator(0, 90, 0)));
    // The left transform applies first, so the lift of 5 is added in world space and is neither
    // scaled nor turned.
    const FTransform Moved = Transform * FTransform(FVector(0, 0, 5));
    EXPECT_TRUE(VectorNear(Moved.TransformPosition(Local), FVector(10, 2, 5)));
}

TEST(FLinearColor, SRGBRoundTrip)
{
    const FColor Original(200, 100, 50, 255);
    // Converting the bytes to linear and back must not lose a step, so the comparison is exact.
    EXPECT_EQ(FLinearColor(Original).ToFColor(true), Original);
    EXPECT_EQ(FLinearColor::White.ToFColor(true), FColor::White);
    // The digits run red, green, blue, alpha. Alpha was not given and defaults to 255, hence the
    // final FF.
    EXPECT_EQ(FColor(255, 0, 128).ToHex().ToStdString(), "FF0080FF");
}
