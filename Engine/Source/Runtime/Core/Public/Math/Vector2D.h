/*
 * Holds two doubles and offers the planar counterpart of the 3D vector: arithmetic, products,
 * distances, tolerance tests, normalising and rotation. The named products and Distance are thin
 * layers over the operators and DistSquared, and Normalize simply stores the result of
 * GetSafeNormal. Nearly everything is defined inline in the class; the exception is the
 * constructor from FVector, which is only declared because that type is not defined by the headers
 * included here.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

#include <type_traits>

/** Double-precision 2D vector; zero when default-constructed. */
struct FVector2D
{
    double X = 0.0;
    double Y = 0.0;

    static const FVector2D ZeroVector;
    /* Both components are 1, so its length is about 1.414. Unit45Deg is the constant to use where
       a direction of length 1 is needed. */
    static const FVector2D UnitVector;
    static const FVector2D Unit45Deg;

    constexpr FVector2D() = default;
    constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
    /* Explicit, so a number is not taken for a vector by accident and scalar multiplication
       resolves to the template below. */
    explicit constexpr FVector2D(double InF) : X(InF), Y(InF) {}
    explicit constexpr FVector2D(EForceInit) {}
    explicit constexpr FVector2D(FIntPoint Point) : X(Point.X), Y(Point.Y) {}
    /** Drops Z. */
    explicit FVector2D(const FVector& V);

    constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
    constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
    constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
    constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr FVector2D operator*(T Scale) const { return FVector2D(X * double(Scale), Y * double(Scale)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr FVector2D operator/(T Scale) const
    {
        /* Shares one reciprocal between both components. The conversion to double comes first, so
           an integer Scale does not truncate; a zero Scale gives an infinite factor, which turns a
           0 component into NaN. */
        const double RScale = 1.0 / double(Scale);
        return FVector2D(X * RScale, Y * RScale);
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend constexpr FVector2D operator*(T Scale, const FVector2D& V) { return V * Scale; }
    constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }
    constexpr FVector2D& operator+=(const FVector2D& V)
    {
        X += V.X;
        Y += V.Y;
        return *this;
    }
    constexpr FVector2D& operator-=(const FVector2D& V)
    {
        X -= V.X;
        Y -= V.Y;
        return *this;
    }
    constexpr FVector2D& operator*=(double Scale)
    {
        X *= Scale;
        Y *= Scale;
        return *this;
    }
    constexpr FVector2D& operator/=(double Scale)
    {
        /* Divides each component directly instead of using a reciprocal as operator/ does, so the
           two forms can differ in the last bit. */
        X /= Scale;
        Y /= Scale;
        return *this;
    }
    /** Dot product. */
    constexpr double operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
    /** The Z of the 3D cross product. */
    constexpr double operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
    /* Exact comparison; values that went through arithmetic are better compared with Equals. */
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
    /* Index 0 is X and every other value is Y, with no range check. */
    constexpr double& operator[](int32 Index) { return Index == 0 ? X : Y; }
    constexpr double operator[](int32 Index) const { return Index == 0 ? X : Y; }

    static constexpr double DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
    /* The sign tells the turning direction: (1, 0) against (0, 1) gives 1 and the reverse order
       gives -1. Parallel vectors give 0. */
    static constexpr double CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
    static constexpr double DistSquared(const FVector2D& A, const FVector2D& B)
    {
        /* For A = (1, 2) and B = (4, 6) this is 9 + 16 = 25, and Distance returns 5. Comparing
           squared values saves the root. */
        return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y);
    }
    static double Distance(const FVector2D& A, const FVector2D& B) { return FMath::Sqrt(DistSquared(A, B)); }

    constexpr double Dot(const FVector2D& V) const { return *this | V; }
    double Size() const { return FMath::Sqrt(X * X + Y * Y); }
    double Length() const { return Size(); }
    constexpr double SizeSquared() const { return X * X + Y * Y; }
    constexpr double SquaredLength() const { return SizeSquared(); }
    constexpr bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        /* Each axis is tested by itself, so a vector slightly longer than Tolerance can still
           pass. */
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
    }
    constexpr bool IsZero() const { return X == 0.0 && Y == 0.0; }
    constexpr bool Equals(const FVector2D& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }
    /** Zero when the squared length is not above Tolerance. */
    FVector2D GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const
    {
        const double SquareSum = X * X + Y * Y;
        /* Tolerance is measured against the squared length, so a value of 0.0001 rejects lengths
           up to 0.01. The test also keeps a zero vector away from the inverse root. A NaN
           component makes the comparison false and so ends in the zero result. */
        if (SquareSum > Tolerance)
        {
            /* For (3, 4) the sum is 25, the scale about 0.2 and the result about (0.6, 0.8). */
            const double Scale = FMath::InvSqrt(SquareSum);
            return FVector2D(X * Scale, Y * Scale);
        }
        return FVector2D(0.0, 0.0);
    }
    /** Leaves a too-short vector at zero. */
    void Normalize(double Tolerance = UE_SMALL_NUMBER) { *this = GetSafeNormal(Tolerance); }
    FVector2D GetRotated(double AngleDeg) const
    {
        const double Rad = FMath::DegreesToRadians(AngleDeg);
        const double S = FMath::Sin(Rad);
        const double C = FMath::Cos(Rad);
        /* Standard rotation that turns +X towards +Y for a positive angle: (1, 0) by 90 degrees
           gives (0, 1) up to rounding. The length is kept, again up to rounding. */
        return FVector2D(C * X - S * Y, S * X + C * Y);
    }
    constexpr FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
    constexpr double GetMax() const { return FMath::Max(X, Y); }
    constexpr double GetMin() const { return FMath::Min(X, Y); }
    constexpr double GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
    constexpr FVector2D ComponentMax(const FVector2D& V) const
    {
        /* Picks per axis, so the result may equal neither input: (1, 5) and (3, 2) give (3, 5)
           here and (1, 2) from ComponentMin. Together they yield the corners of the box around two
           points. */
        return FVector2D(FMath::Max(X, V.X), FMath::Max(Y, V.Y));
    }
    constexpr FVector2D ComponentMin(const FVector2D& V) const
    {
        return FVector2D(FMath::Min(X, V.X), FMath::Min(Y, V.Y));
    }
    /* Rounds to the nearest integer instead of truncating, so (2.7, -1.2) becomes (3, -1). */
    FIntPoint IntPoint() const { return FIntPoint(FMath::RoundToInt32(X), FMath::RoundToInt32(Y)); }
    bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }
    /* Three decimals are kept, so the text suits display and logs but does not restore the exact
       value. */
    FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y); }

    friend uint32 GetTypeHash(const FVector2D& V) { return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)); }
};

/* Placed after the class because the type must be complete before a constexpr object of it can be
   made. */
inline constexpr FVector2D FVector2D::ZeroVector(0.0, 0.0);
inline constexpr FVector2D FVector2D::UnitVector(1.0, 1.0);
inline constexpr FVector2D FVector2D::Unit45Deg(0.70710678118654752440, 0.70710678118654752440);
