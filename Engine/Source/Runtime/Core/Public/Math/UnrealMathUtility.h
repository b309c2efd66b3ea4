// FMath and the engine's math constants. Functions taking mixed float/double arguments compute in the wider type.
#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"

#include <cmath>
#include <type_traits>

#undef PI
// A float literal: in a double expression it still carries float rounding, about 3.14159274. The
// angle conversions below start from UE_DOUBLE_PI instead.
#define UE_PI (3.1415926535897932f)
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_TWO_PI (6.28318530717958647692f)
#define UE_HALF_PI (1.57079632679f)
#define UE_INV_PI (0.31830988618f)
#define UE_EULERS_NUMBER (2.71828182845904523536f)
// Also float, and the default tolerance of the near-equality tests, where it is converted to the
// type being compared.
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DOUBLE_BIG_NUMBER (3.4e+38)
#define UE_THRESH_VECTOR_NORMALIZED (0.01f)
#define UE_THRESH_QUAT_NORMALIZED (0.01f)
// The older spellings engine code still uses.
#define PI UE_PI
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER

namespace UE::Math::Private
{
// Integers compute in double and floating types keep their own precision, so Sqrt of an int32
// returns a double and Sqrt of a float returns a float.
template <typename T> using TFloatOf = std::conditional_t<std::is_integral_v<T>, double, T>;

// The common type is found first and only then made floating: int32 with float gives float, while
// int32 with int32 gives double.
template <typename... Types> using TCommonFloat = TFloatOf<std::common_type_t<Types...>>;

// False for matching types, so when a mixed Max or Min forwards to Max<R> or Min<R>, the call
// lands on the single-type template and not on itself.
template <typename A, typename B>
concept CMixedArithmetic = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && !std::is_same_v<A, B>;
} // namespace UE::Math::Private

// Used like a namespace: every function is static. Functions with fractional results choose their
// type through TFloatOf or TCommonFloat, whereas Abs, Max, Clamp and their like return the type
// they are given, or the common type for mixed arguments.
struct FMath
{
    // --- Comparison ------------------------------------------------------------------------------------------------
    template <typename T> static constexpr T Abs(const T A) { return (A < T(0)) ? -A : A; }
    // NaN fails both comparisons and gives 0.
    template <typename T> static constexpr T Sign(const T A) { return (A > T(0)) ? T(1) : ((A < T(0)) ? T(-1) : T(0)); }
    // When either argument is NaN the comparison fails and B is returned, so the argument order
    // decides whether the NaN survives. Min behaves the same way.
    template <typename T> static constexpr T Max(const T A, const T B) { return (B < A) ? A : B; }
    template <typename T> static constexpr T Min(const T A, const T B) { return (A <= B) ? A : B; }
    // Usual C++ conversions apply: int32 with float compares as float, but int32 with uint32
    // compares as uint32, where -1 turns into 4294967295.
    template <typename A, typename B>
    requires UE::Math::Private::CMixedArithmetic<A, B>
    static constexpr auto Max(const A X, const B Y) -> std::common_type_t<A, B>
    {
        using R = std::common_type_t<A, B>;
        return Max<R>(R(X), R(Y));
    }
    template <typename A, typename B>
    requires UE::Math::Private::CMixedArithmetic<A, B>
    static constexpr auto Min(const A X, const B Y) -> std::common_type_t<A, B>
    {
        using R = std::common_type_t<A, B>;
        return Min<R>(R(X), R(Y));
    }
    template <typename T> static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
    template <typename T> static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
    template <typename T> static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
    {
        // A NaN X fails both tests and returns MaxValue. With the bounds reversed, the result is
        // MinValue for X below MinValue and MaxValue otherwise.
        return (X < MinValue) ? MinValue : (X < MaxValue) ? X : MaxValue;
    }
    // Accepts calls such as Clamp(SomeFloat, 0, 1), which compare and return in float. Three equal
    // types are excluded so that the forwarding call reaches the template above.
    template <typename T, typename U, typename V>
    requires(std::is_arithmetic_v<T>&& std::is_arithmetic_v<U>&& std::is_arithmetic_v<V> &&
             !(std::is_same_v<T, U> && std::is_same_v<U, V>)) static constexpr auto Clamp(const T X, const U MinValue,
                                                                                          const V MaxValue)
        -> std::common_type_t<T, U, V>
    {
        using R = std::common_type_t<T, U, V>;
        return Clamp<R>(R(X), R(MinValue), R(MaxValue));
    }
    template <typename T> static constexpr T Square(const T A) { return A * A; }
    template <typename T> static constexpr T Cube(const T A) { return A * A * A; }
    /** MinValue <= TestValue < MaxValue. */
    template <typename T, typename U>
    static constexpr bool IsWithin(const T& TestValue, const U& MinValue, const U& MaxValue)
    {
        return TestValue >= MinValue && TestValue < MaxValue;
    }
    // Unlike IsWithin, the upper bound counts: 10 lies within 0 to 10 here.
    template <typename T, typename U>
    static constexpr bool IsWithinInclusive(const T& TestValue, const U& MinValue, const U& MaxValue)
    {
        return TestValue >= MinValue && TestValue <= MaxValue;
    }
    template <typename T, typename U>
    requires(std::is_arithmetic_v<T>&& std::is_arithmetic_v<U>) static constexpr bool IsNearlyEqual(
        T A, U B, UE::Math::Private::TCommonFloat<T, U> ErrorTolerance = UE_SMALL_NUMBER)
    {
        using R = UE::Math::Private::TCommonFloat<T, U>;
        // Both sides are converted before subtracting, so unsigned 3 and 5 differ by -2 instead of
        // wrapping. With the default tolerance, floats near 1 match only when identical, as their
        // spacing is already wider than that.
        return Abs<R>(R(A) - R(B)) <= ErrorTolerance;
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    static constexpr bool IsNearlyZero(T Value, UE::Math::Private::TFloatOf<T> ErrorTolerance = UE_SMALL_NUMBER)
    {
        using R = UE::Math::Private::TFloatOf<T>;
        return Abs<R>(R(Value)) <= ErrorTolerance;
    }
    static bool IsNaN(float A) { return std::isnan(A); }
    static bool IsNaN(double A) { return std::isnan(A); }
    static bool IsFinite(float A) { return std::isfinite(A); }
    static bool IsFinite(double A) { return std::isfinite(A); }
    template <typename T> static constexpr bool IsPowerOfTwo(T Value)
    {
        // The test for a positive value is needed because 0 would pass the bit test. 8 & 7 is 0,
        // whereas 12 & 11 is 8.
        return Value > 0 && (Value & (Value - 1)) == 0;
    }
    template <typename T> static constexpr T DivideAndRoundUp(T Dividend, T Divisor)
    {
        // For integers with a non-negative Dividend and a positive Divisor: 7 by 4 gives 10 / 4 =
        // 2, and 8 by 4 gives 11 / 4 = 2. The sum before the division must fit in T.
        return (Dividend + Divisor - 1) / Divisor;
    }
    // Integer division truncates toward zero: 7 / 2 gives 3 and -7 / 2 gives -3.
    template <typename T> static constexpr T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }

    // --- Roots, powers, trigonometry -------------------------------------------------------------------------------
    template <typename T> static auto Sqrt(T Value)
    {
        // A negative value gives NaN.
        return UE::Math::Private::TFloatOf<T>(std::sqrt(UE::Math::Private::TFloatOf<T>(Value)));
    }
    template <typename T> static auto InvSqrt(T Value)
    {
        using R = UE::Math::Private::TFloatOf<T>;
        // Zero gives infinity, so callers must rule it out when they scale by the result.
        return R(1) / std::sqrt(R(Value));
    }
    // This and the other trigonometric functions work in radians; convert with DegreesToRadians
    // first.
    template <typename T> static auto Sin(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::sin(UE::Math::Private::TFloatOf<T>(Value)));
    }
    template <typename T> static auto Cos(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::cos(UE::Math::Private::TFloatOf<T>(Value)));
    }
    template <typename T> static auto Tan(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::tan(UE::Math::Private::TFloatOf<T>(Value)));
    }
    // Both pointers are written unconditionally and must not be null. Value is a copy, so an
    // output may overwrite the variable it came from.
    template <typename T, typename U> static void SinCos(T* ScalarSin, T* ScalarCos, U Value)
    {
        *ScalarSin = T(std::sin(Value));
        *ScalarCos = T(std::cos(Value));
    }
    /** The input is clamped to [-1, 1] first. */
    template <typename T> static auto Asin(T Value)
    {
        using R = UE::Math::Private::TFloatOf<T>;
        // Rounding can push a computed sine slightly past 1, where std::asin would return NaN.
        return R(std::asin(Clamp<R>(R(Value), R(-1), R(1))));
    }
    template <typename T> static auto Acos(T Value)
    {
        using R = UE::Math::Private::TFloatOf<T>;
        // Lets FQuat::GetAngle accept a W slightly above 1, which gives angle 0. A NaN input is
        // clamped to 1 as well, so it also gives 0.
        return R(std::acos(Clamp<R>(R(Value), R(-1), R(1))));
    }
    template <typename T> static auto Atan(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::atan(UE::Math::Private::TFloatOf<T>(Value)));
    }
    // Takes Y first and uses both signs to pick the quadrant: (1, -1) gives 3/4 pi, whereas
    // Atan(-1) gives -pi/4.
    template <typename T, typename U> static auto Atan2(T Y, U X)
    {
        using R = UE::Math::Private::TCommonFloat<T, U>;
        return R(std::atan2(R(Y), R(X)));
    }
    template <typename T> static auto Exp(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::exp(UE::Math::Private::TFloatOf<T>(Value)));
    }
    template <typename T> static auto Exp2(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::exp2(UE::Math::Private::TFloatOf<T>(Value)));
    }
    template <typename T> static auto Loge(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::log(UE::Math::Private::TFloatOf<T>(Value)));
    }
    template <typename T> static auto Log2(T Value)
    {
        return UE::Math::Private::TFloatOf<T>(std::log2(UE::Math::Private::TFloatOf<T>(Value)));
    }
    template <typename T, typename U> static auto LogX(T Base, U Value)
    {
        using R = UE::Math::Private::TCommonFloat<T, U>;
        // Change of base, with the base as first argument: LogX(2, 8) is 3 up to rounding, so
        // round the result rather than truncate it.
        return R(std::log(R(Value)) / std::log(R(Base)));
    }
    template <typename T, typename U> static auto Pow(T A, U B)
    {
        using R = UE::Math::Private::TCommonFloat<T, U>;
        // A negative A with a fractional B gives NaN. Integer arguments are raised in double.
        return R(std::pow(R(A), R(B)));
    }
    /** A divisor within UE_SMALL_NUMBER of zero gives 0, as in the engine. */
    template <typename T, typename U> static auto Fmod(T X, U Y)
    {
        using R = UE::Math::Private::TCommonFloat<T, U>;
        // std::fmod with a zero divisor would return NaN.
        if (Abs<R>(R(Y)) <= R(UE_SMALL_NUMBER))
        {
            return R(0);
        }
        // The result takes the sign of X: Fmod(-90, 360) is -90. FRotator::ClampAxis relies on
        // this and adds the turn itself.
        return R(std::fmod(R(X), R(Y)));
    }

    // --- Rounding --------------------------------------------------------------------------------------------------
    static int32 TruncToInt32(float F) { return int32(F); }
    // Drops the fraction toward zero, so -2.7 gives -2. The truncated value must fit the integer
    // type, since C++ leaves other conversions undefined; the floor, ceil and round versions share
    // this limit.
    static int32 TruncToInt32(double F) { return int32(F); }
    static int64 TruncToInt64(double F) { return int64(F); }
    // The unsized names follow their argument: float returns int32 and double returns int64.
    // FloorToInt, CeilToInt and RoundToInt do the same.
    static int32 TruncToInt(float F) { return int32(F); }
    static int64 TruncToInt(double F) { return int64(F); }
    static float TruncToFloat(float F) { return std::trunc(F); }
    // Despite the name, a double stays a double.
    static double TruncToFloat(double F) { return std::trunc(F); }
    static double TruncToDouble(double F) { return std::trunc(F); }
    // Rounds toward negative infinity, so -2.5 gives -3 where TruncToInt32 gives -2.
    static int32 FloorToInt32(float F) { return int32(std::floor(F)); }
    static int32 FloorToInt32(double F) { return int32(std::floor(F)); }
    static int64 FloorToInt64(double F) { return int64(std::floor(F)); }
    static int32 FloorToInt(float F) { return FloorToInt32(F); }
    static int64 FloorToInt(double F) { return FloorToInt64(F); }
    static float FloorToFloat(float F) { return std::floor(F); }
    static double FloorToFloat(double F) { return std::floor(F); }
    static double FloorToDouble(double F) { return std::floor(F); }
    static int32 CeilToInt32(float F) { return int32(std::ceil(F)); }
    static int32 CeilToInt32(double F) { return int32(std::ceil(F)); }
    static int64 CeilToInt64(double F) { return int64(std::ceil(F)); }
    static int32 CeilToInt(float F) { return CeilToInt32(F); }
    static int64 CeilToInt(double F) { return CeilToInt64(F); }
    static float CeilToFloat(float F) { return std::ceil(F); }
    static double CeilToFloat(double F) { return std::ceil(F); }
    static double CeilToDouble(double F) { return std::ceil(F); }
    /** Halves round up (toward positive infinity): -0.5 gives 0, 0.5 gives 1. */
    static int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
    static int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
    static int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
    static int32 RoundToInt(float F) { return RoundToInt32(F); }
    static int64 RoundToInt(double F) { return RoundToInt64(F); }
    static float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
    static double RoundToFloat(double F) { return FloorToFloat(F + 0.5); }
    static double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }
    // Differs from RoundToFloat on negative halves: -2.5 gives -3 here and -2 there.
    static float RoundHalfFromZero(float F) { return std::round(F); }
    static double RoundHalfFromZero(double F) { return std::round(F); }
    // Measured from the floor, so the result is not negative: -1.25 gives 0.75.
    static float Frac(float F) { return F - FloorToFloat(F); }
    static double Frac(double F) { return F - FloorToFloat(F); }
    // Measured from the truncated value, so the sign is kept: -1.25 gives -0.25.
    static float Fractional(float F) { return F - TruncToFloat(F); }
    static double Fractional(double F) { return F - TruncToFloat(F); }

    // --- Interpolation and angles ----------------------------------------------------------------------------------
    template <typename T, typename U> static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
    {
        // Alpha is not clamped, so values outside 0 to 1 extrapolate. For an integer T the final
        // cast truncates: halfway from 0 to 5 gives 2.
        return T(A + Alpha * (B - A));
    }
    // The result type comes from A and B alone, so a double Alpha between an int32 and a float
    // still returns float.
    template <typename T, typename U, typename V>
    requires(UE::Math::Private::CMixedArithmetic<T, U>&& std::is_arithmetic_v<V>) static constexpr auto Lerp(
        const T& A, const U& B, const V& Alpha) -> std::common_type_t<T, U>
    {
        using R = std::common_type_t<T, U>;
        return Lerp<R>(R(A), R(B), Alpha);
    }
    template <typename T> static constexpr T GetRangePct(T MinValue, T MaxValue, T Value)
    {
        const T Divisor = MaxValue - MinValue;
        if (Divisor == T(0))
        {
            // An empty range cannot be divided by, so it acts as a step at MaxValue.
            return (Value >= MaxValue) ? T(1) : T(0);
        }
        // Not clamped: 25 in the range 10 to 20 gives 1.5. A reversed range works too, as 15 from
        // 20 to 10 is -5 / -10 = 0.5.
        return (Value - MinValue) / Divisor;
    }
    CORE_API static double GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange,
                                                      double Value);
    CORE_API static double GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange,
                                                        double Value);
    template <typename T> static constexpr T SmoothStep(T A, T B, T X)
    {
        // These two exits come before the division, so equal A and B never reach it and act as a
        // step.
        if (X < A)
        {
            return T(0);
        }
        if (X >= B)
        {
            return T(1);
        }
        const T Fraction = (X - A) / (B - A);
        // The curve is flat at both ends: a quarter of the way gives 0.0625 * 2.5 = 0.15625.
        return Fraction * Fraction * (T(3) - T(2) * Fraction);
    }

    template <typename T> static constexpr auto DegreesToRadians(T Degrees)
    {
        using R = UE::Math::Private::TFloatOf<T>;
        // The factor is formed in R, so float input is not widened to double.
        return R(Degrees) * (R(UE_DOUBLE_PI) / R(180));
    }
    template <typename T> static constexpr auto RadiansToDegrees(T Radians)
    {
        using R = UE::Math::Private::TFloatOf<T>;
        return R(Radians) * (R(180) / R(UE_DOUBLE_PI));
    }
    /** Into [-180, 180]. */
    template <typename T> static T UnwindDegrees(T A)
    {
        // Removes one turn per pass, so A must be finite and of moderate size. 540 ends at 180 and
        // -540 at -180; unlike FRotator::NormalizeAxis, both ends are kept.
        while (A > T(180))
        {
            A -= T(360);
        }
        while (A < T(-180))
        {
            A += T(360);
        }
        return A;
    }
    template <typename T> static T UnwindRadians(T A)
    {
        while (A > T(UE_DOUBLE_PI))
        {
            A -= T(2 * UE_DOUBLE_PI);
        }
        while (A < T(-UE_DOUBLE_PI))
        {
            A += T(2 * UE_DOUBLE_PI);
        }
        return A;
    }
    /** The shortest signed turn from A1 to A2, in degrees. */
    template <typename T, typename U> static auto FindDeltaAngleDegrees(T A1, U A2)
    {
        using R = UE::Math::Private::TCommonFloat<T, U>;
        // From 350 to 10 the raw difference is -340, corrected to 20. At most one turn is
        // corrected, so the inputs must lie within 540 degrees of each other.
        R Delta = R(A2) - R(A1);
        if (Delta > R(180))
        {
            Delta -= R(360);
        }
        else if (Delta < R(-180))
        {
            Delta += R(360);
        }
        return Delta;
    }
    CORE_API static double ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees);

    /** Speed <= 0 gives Target; otherwise the distance shrinks by clamp(DeltaTime * Speed, 0, 1). */
    template <typename T1, typename T2, typename T3, typename T4>
    static auto FInterpTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
    {
        using R = UE::Math::Private::TCommonFloat<T1, T2, T3, T4>;
        if (InterpSpeed <= 0)
        {
            return R(Target);
        }
        const R Dist = R(Target) - R(Current);
        // Compares the squared distance, so values closer than about 0.0001 snap to Target;
        // otherwise the shrinking steps would only creep toward it.
        if (Square(Dist) < R(UE_SMALL_NUMBER))
        {
            return R(Target);
        }
        // From 0 to 100 with DeltaTime 0.1 and speed 5, the first call gives 50 and the next 75.
        // The clamp keeps a long frame from overshooting.
        return R(Current) + Dist * Clamp<R>(R(DeltaTime) * R(InterpSpeed), R(0), R(1));
    }
    /** Moves at most DeltaTime * Speed toward Target. */
    template <typename T1, typename T2, typename T3, typename T4>
    static auto FInterpConstantTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
    {
        using R = UE::Math::Private::TCommonFloat<T1, T2, T3, T4>;
        const R Dist = R(Target) - R(Current);
        if (Square(Dist) < R(UE_SMALL_NUMBER))
        {
            return R(Target);
        }
        const R Step = R(InterpSpeed) * R(DeltaTime);
        // With a step of 3 from 0 toward 10 the values are 3, 6, 9 and then 10, because the last
        // distance is shorter than the step. A zero speed stays put, whereas FInterpTo jumps to
        // Target.
        return R(Current) + Clamp<R>(Dist, -Step, Step);
    }
    CORE_API static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime,
                                      float InterpSpeed);
    CORE_API static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime,
                                              float InterpSpeed);
    CORE_API static FVector2D Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime,
                                               float InterpSpeed);
    CORE_API static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime,
                                       float InterpSpeed);
    CORE_API static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime,
                                               float InterpSpeed);
    CORE_API static FQuat QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);

    // --- Random numbers (see Math/RandomSeam.h for how tests script them) ------------------------------------------
    /** The C runtime's rand(). */
    CORE_API static int32 Rand();
    /** Seeds rand(). The game never seeds; the host may. */
    CORE_API static void RandInit(int32 Seed);
    /** (Rand() & 0x7fff) / 32767 in float: a drawn 32767 gives exactly 1. */
    CORE_API static float FRand();
    /** Min + (Max - Min) * FRand(), in float. */
    CORE_API static float FRandRange(float InMin, float InMax);
    CORE_API static double FRandRange(double InMin, double InMax);
    // Without this overload, a float paired with a double would be ambiguous between the two
    // versions above.
    template <typename A, typename B>
    requires UE::Math::Private::CMixedArithmetic<A, B>
    static double FRandRange(A InMin, B InMax) { return FRandRange(double(InMin), double(InMax)); }
    /** Min + min(trunc(FRand() * R), R - 1) with R = Max - Min + 1; Min without drawing when R < 1. */
    CORE_API static int32 RandRange(int32 Min, int32 Max);
    CORE_API static int64 RandRange(int64 Min, int64 Max);
    // Floating arguments draw from a continuous range, so RandRange(1.0f, 6.0f) can return
    // fractions while RandRange(1, 6) returns whole numbers.
    static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
    static double RandRange(double InMin, double InMax) { return FRandRange(InMin, InMax); }
    /** A > 0 ? min(trunc(FRand() * A), A - 1) : 0, drawing only when A > 0. */
    CORE_API static int32 RandHelper(int32 A);
    CORE_API static int64 RandHelper64(int64 A);
    /** RandRange(0, 1) == 1. */
    CORE_API static bool RandBool();
    /** A unit vector; draws three values per attempt until one lies inside the unit sphere. */
    CORE_API static FVector VRand();

    /** The engine's separate seeded generator; it never touches rand(). */
    CORE_API static void SRandInit(int32 Seed);
    CORE_API static int32 GetRandSeed();
    CORE_API static float SRand();
};
