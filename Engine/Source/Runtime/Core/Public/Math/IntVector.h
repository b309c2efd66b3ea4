/*
 * Provides the three-component counterpart of FIntPoint, with a smaller set of operators: scaling
 * and division take a single integer, not another vector. Arithmetic stays in int32 without
 * overflow or zero checks, while Size widens to 64 bits before squaring. Equality and hashing both
 * use all three components, so the type can serve as a key in hashed containers.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

/** Integer 3D vector; zero when default-constructed. */
struct FIntVector
{
    int32 X = 0;
    int32 Y = 0;
    int32 Z = 0;

    static const FIntVector ZeroValue;
    /* All three components are INDEX_NONE (-1), marking the absence of a position. */
    static const FIntVector NoneValue;

    constexpr FIntVector() = default;
    constexpr FIntVector(int32 InX, int32 InY, int32 InZ) : X(InX), Y(InY), Z(InZ) {}
    explicit constexpr FIntVector(int32 InValue) : X(InValue), Y(InValue), Z(InValue) {}
    explicit constexpr FIntVector(EForceInit) {}

    /* Indices 0 and 1 select X and Y; any other value falls through to Z without a range check. */
    constexpr int32& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    constexpr int32 operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    constexpr bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
    constexpr FIntVector operator+(const FIntVector& Other) const
    {
        return FIntVector(X + Other.X, Y + Other.Y, Z + Other.Z);
    }
    constexpr FIntVector operator-(const FIntVector& Other) const
    {
        return FIntVector(X - Other.X, Y - Other.Y, Z - Other.Z);
    }
    constexpr FIntVector operator*(int32 Scale) const { return FIntVector(X * Scale, Y * Scale, Z * Scale); }
    /* Truncates toward zero, so -1 / 2 is 0 and cells on either side of the origin merge when this
       maps positions to a grid. Divisor must not be zero. */
    constexpr FIntVector operator/(int32 Divisor) const { return FIntVector(X / Divisor, Y / Divisor, Z / Divisor); }
    constexpr FIntVector& operator+=(const FIntVector& Other)
    {
        X += Other.X;
        Y += Other.Y;
        Z += Other.Z;
        return *this;
    }
    constexpr FIntVector& operator-=(const FIntVector& Other)
    {
        X -= Other.X;
        Y -= Other.Y;
        Z -= Other.Z;
        return *this;
    }
    constexpr int32 GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
    constexpr int32 GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
    /* Keeps the fraction, unlike FIntPoint::Size, which returns an int32: (1, 1, 1) gives about
       1.732. */
    float Size() const
    {
        /* A component of 50000 already has a square beyond int32, hence the 64-bit copies. */
        const int64 X64 = X, Y64 = Y, Z64 = Z;
        return float(FMath::Sqrt(double(X64 * X64 + Y64 * Y64 + Z64 * Z64)));
    }
    FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z); }

    /* Folds Z into the combined hash of X and Y; a field added to operator== would not have to be
       added here, but one dropped there must be dropped here too. */
    friend uint32 GetTypeHash(const FIntVector& Vector)
    {
        return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
    }
};

/* Defined after the struct because a constexpr object needs a complete type; inline lets several
   source files include the definition. */
inline constexpr FIntVector FIntVector::ZeroValue(0, 0, 0);
inline constexpr FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);
