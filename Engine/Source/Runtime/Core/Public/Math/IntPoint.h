/*
 * Provides a pair of 32-bit integers with component-wise arithmetic, comparison, length and
 * hashing, mostly usable in constant expressions. Operators return new points, while the compound
 * forms change the point in place and return it for chaining. Arithmetic is plain int32, so
 * callers must keep results in range and divisors non-zero; Size is the exception that widens to
 * 64 bits first.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

/** Integer 2D point; zero when default-constructed. */
struct FIntPoint
{
    int32 X = 0;
    int32 Y = 0;

    static const FIntPoint ZeroValue;
    /** (INDEX_NONE, INDEX_NONE): "no point". */
    static const FIntPoint NoneValue;

    constexpr FIntPoint() = default;
    constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
    /* Explicit, so that a bare integer does not silently turn into a point with both coordinates
       equal. */
    explicit constexpr FIntPoint(int32 InXY) : X(InXY), Y(InXY) {}
    explicit constexpr FIntPoint(EForceInit) {}

    /* There is no range check: 0 selects X and any other index, including a negative one, selects
       Y. */
    constexpr int32& operator[](int32 Index) { return Index == 0 ? X : Y; }
    constexpr int32 operator[](int32 Index) const { return Index == 0 ? X : Y; }

    constexpr bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
    constexpr FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
    constexpr FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
    /* Multiplies component by component; this is not a dot product. */
    constexpr FIntPoint operator*(const FIntPoint& Other) const { return FIntPoint(X * Other.X, Y * Other.Y); }
    /* Integer division truncates toward zero: (7, -7) / (2, 2) is (3, -3). Neither component of
       Other may be zero. */
    constexpr FIntPoint operator/(const FIntPoint& Other) const { return FIntPoint(X / Other.X, Y / Other.Y); }
    constexpr FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
    constexpr FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
    constexpr FIntPoint operator-() const { return FIntPoint(-X, -Y); }
    constexpr FIntPoint& operator+=(const FIntPoint& Other)
    {
        X += Other.X;
        Y += Other.Y;
        return *this;
    }
    constexpr FIntPoint& operator-=(const FIntPoint& Other)
    {
        X -= Other.X;
        Y -= Other.Y;
        return *this;
    }
    constexpr FIntPoint& operator*=(int32 Scale)
    {
        X *= Scale;
        Y *= Scale;
        return *this;
    }
    constexpr FIntPoint& operator/=(int32 Divisor)
    {
        X /= Divisor;
        Y /= Divisor;
        return *this;
    }

    /* Picks each axis independently, so the result may equal neither input: the minimum of (3, 8)
       and (5, 2) is (3, 2). */
    constexpr FIntPoint ComponentMin(const FIntPoint& Other) const
    {
        return FIntPoint(X < Other.X ? X : Other.X, Y < Other.Y ? Y : Other.Y);
    }
    constexpr FIntPoint ComponentMax(const FIntPoint& Other) const
    {
        return FIntPoint(X > Other.X ? X : Other.X, Y > Other.Y ? Y : Other.Y);
    }
    /* Compares signed values, not magnitudes: (-9, 2) gives 2. */
    constexpr int32 GetMax() const { return X > Y ? X : Y; }
    constexpr int32 GetMin() const { return X < Y ? X : Y; }
    /** Truncated length. */
    int32 Size() const
    {
        /* Widened before squaring because the squares can exceed int32: for (50000, 50000) the sum
           is 5000000000, and the result is 70710. */
        const int64 X64 = X;
        const int64 Y64 = Y;
        return int32(FMath::Sqrt(double(X64 * X64 + Y64 * Y64)));
    }
    /* Computed in int32, so the sum must not exceed 2147483647: (30000, 30000) fits with
       1800000000, but (40000, 40000) does not. */
    constexpr int32 SizeSquared() const { return X * X + Y * Y; }
    /* Rounds each axis up separately, as when counting the tiles that cover an area: (10, 8) with
       divisor 4 gives (3, 2). */
    static constexpr FIntPoint DivideAndRoundUp(FIntPoint Lhs, int32 Divisor)
    {
        return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor));
    }
    FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d"), X, Y); }

    /* Hashes the same two fields that operator== compares, so equal points hash equally, as hashed
       containers require. */
    friend uint32 GetTypeHash(const FIntPoint& Point)
    {
        return HashCombine(GetTypeHash(Point.X), GetTypeHash(Point.Y));
    }
};

inline constexpr FIntPoint FIntPoint::ZeroValue(0, 0);
/* An ordinary value that arithmetic does not treat specially: NoneValue + FIntPoint(1, 1) equals
   ZeroValue. Test for it before calculating. */
inline constexpr FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);

using FInt32Point = FIntPoint;
