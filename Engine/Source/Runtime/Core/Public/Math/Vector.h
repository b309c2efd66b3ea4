/*
 * Holds three doubles and provides component-wise arithmetic, dot and cross products, lengths,
 * tolerance tests and projections on them. The operators are the base layer: named forms such as
 * Dot, CrossProduct and DistSquared forward to | and ^, or subtract and then call a length method.
 * Most operations return a new value, while the compound assignments, Set and the writable
 * accessors change the object in place. Vector2D.h has to be included first, because constructors
 * here read the members of a complete FVector2D; the conversion back to 2D is defined at the very
 * end, once both types are complete.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Templates/TypeHash.h"

#include <type_traits>

/** Double-precision 3D vector; zero when default-constructed (the engine leaves it uninitialised). */
struct FVector
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    // These are declared merely const because FVector is still incomplete here, and a constexpr
    // member of its own type could not be initialised inside the class. The definitions after the
    // closing brace add inline and constexpr.
    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector DownVector;
    static const FVector ForwardVector;
    static const FVector BackwardVector;
    static const FVector RightVector;
    static const FVector LeftVector;
    static const FVector XAxisVector;
    static const FVector YAxisVector;
    static const FVector ZAxisVector;

    constexpr FVector() = default;
    constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
    // Being explicit, this keeps a bare number from silently turning into a vector, so V * 2
    // selects the scalar template instead of the component-wise operator.
    explicit constexpr FVector(double InF) : X(InF), Y(InF), Z(InF) {}
    explicit constexpr FVector(EForceInit) {}
    // The empty body leaves the member initialisers in force, so even the ENoInit form yields (0,
    // 0, 0).
    explicit constexpr FVector(ENoInit) {}
    constexpr FVector(const FVector2D& V, double InZ) : X(V.X), Y(V.Y), Z(InZ) {}
    explicit constexpr FVector(const FVector2D& V) : X(V.X), Y(V.Y), Z(0.0) {}
    explicit constexpr FVector(FIntPoint Point) : X(Point.X), Y(Point.Y), Z(0.0) {}
    explicit constexpr FVector(FIntVector V) : X(V.X), Y(V.Y), Z(V.Z) {}

    // --- Arithmetic ------------------------------------------------------------------------------------------------
    constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
    constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
    constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
    // Divides component by component without testing for zero, so every component of V should be
    // non-zero.
    constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr FVector operator+(T Bias) const { return FVector(X + double(Bias), Y + double(Bias), Z + double(Bias)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr FVector operator-(T Bias) const { return FVector(X - double(Bias), Y - double(Bias), Z - double(Bias)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr FVector operator*(T Scale) const
    {
        return FVector(X * double(Scale), Y * double(Scale), Z * double(Scale));
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr FVector operator/(T Scale) const
    {
        // One division and three multiplications replace three divisions, at the price of a
        // possible difference in the last bit. Converting Scale first keeps integer arguments
        // exact: dividing by the int 4 multiplies by 0.25, not by an integer quotient of 0. A zero
        // Scale makes RScale infinite, and a component that is 0 then becomes NaN.
        const double RScale = 1.0 / double(Scale);
        return FVector(X * RScale, Y * RScale, Z * RScale);
    }
    // Lets the number stand on the left; it forwards to the member operator so both orders give
    // identical results.
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend constexpr FVector operator*(T Scale, const FVector& V) { return V * Scale; }
    constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }
    constexpr FVector& operator+=(const FVector& V)
    {
        X += V.X;
        Y += V.Y;
        Z += V.Z;
        return *this;
    }
    constexpr FVector& operator-=(const FVector& V)
    {
        X -= V.X;
        Y -= V.Y;
        Z -= V.Z;
        return *this;
    }
    constexpr FVector& operator*=(const FVector& V)
    {
        X *= V.X;
        Y *= V.Y;
        Z *= V.Z;
        return *this;
    }
    constexpr FVector& operator/=(const FVector& V)
    {
        X /= V.X;
        Y /= V.Y;
        Z /= V.Z;
        return *this;
    }
    // Scale is taken by value on purpose-critical grounds: in V *= V.X with V = (2, 3, 4), a
    // reference would see X become 4 before Y and Z are scaled, whereas the copy stays 2 and gives
    // (4, 6, 8).
    constexpr FVector& operator*=(double Scale)
    {
        X *= Scale;
        Y *= Scale;
        Z *= Scale;
        return *this;
    }
    constexpr FVector& operator/=(double Scale)
    {
        const double RScale = 1.0 / Scale;
        X *= RScale;
        Y *= RScale;
        Z *= RScale;
        return *this;
    }
    /** Dot product. */
    constexpr double operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    /** Cross product. */
    constexpr FVector operator^(const FVector& V) const
    {
        // The order of the operands sets the sign. (1, 0, 0) ^ (0, 1, 0) gives (0, 0, 1), so
        // forward ^ right is up, and swapping the two gives down.
        return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
    }
    // Compares exactly, with no tolerance: a NaN component makes a vector unequal even to itself,
    // while 0.0 and -0.0 match. Use Equals for computed values.
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
    // Index is not range-checked: 0 is X, 1 is Y, and any other value, negative ones included,
    // reaches Z.
    constexpr double& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    constexpr double operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    constexpr double& Component(int32 Index) { return (*this)[Index]; }
    constexpr double Component(int32 Index) const { return (*this)[Index]; }
    constexpr void Set(double InX, double InY, double InZ)
    {
        X = InX;
        Y = InY;
        Z = InZ;
    }

    // The named forms avoid a precedence trap: | and ^ bind more loosely than comparisons and
    // arithmetic, so A | B > 0 parses as A | (B > 0). Written with the operators, such a test
    // needs parentheses around the product.
    constexpr double Dot(const FVector& V) const { return *this | V; }
    constexpr FVector Cross(const FVector& V) const { return *this ^ V; }
    static constexpr double DotProduct(const FVector& A, const FVector& B) { return A | B; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }

    // --- Length and distance ---------------------------------------------------------------------------------------
    double Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
    double Length() const { return Size(); }
    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
    constexpr double SquaredLength() const { return SizeSquared(); }
    double Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
    constexpr double SizeSquared2D() const { return X * X + Y * Y; }
    static double Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
    static double Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
    // Skips the square root, so compare the result with a squared radius: for a range of 5, test
    // against 25.
    static constexpr double DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }
    static double Dist2D(const FVector& A, const FVector& B) { return (B - A).Size2D(); }
    static double DistXY(const FVector& A, const FVector& B) { return Dist2D(A, B); }
    static constexpr double DistSquared2D(const FVector& A, const FVector& B) { return (B - A).SizeSquared2D(); }
    static constexpr double DistSquaredXY(const FVector& A, const FVector& B) { return DistSquared2D(A, B); }

    /** Every component within Tolerance of zero. */
    constexpr bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        // Tests a box and not a sphere: a vector with all three components equal to Tolerance
        // passes, although its length is about 1.73 times Tolerance.
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }
    constexpr bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }
    // Works on the squared length to avoid a root. Near 1 the squared length is off by about twice
    // the error of the length, so a length of 1.01 shows up as a deviation of 0.0201.
    bool IsNormalized() const { return FMath::Abs(1.0 - SizeSquared()) < UE_THRESH_VECTOR_NORMALIZED; }
    bool IsUnit(double LengthSquaredTolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(1.0 - SizeSquared()) < LengthSquaredTolerance;
    }
    constexpr bool Equals(const FVector& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
    }
    constexpr bool AllComponentsEqual(double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        // All three pairs are needed, since closeness does not carry over. With Tolerance 0.5, (1,
        // 0.5, 1.5) passes both tests against X but fails on Y and Z, which are 1 apart.
        return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
    }
    // Built on IsFinite, so infinite components are reported as well as NaN.
    bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

    // --- Normals ---------------------------------------------------------------------------------------------------
    /** Squared length exactly 1: unchanged; below Tolerance: zero; otherwise divided by the length. */
    CORE_API FVector GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const;
    /** The same rules on X and Y, with Z set to zero. */
    CORE_API FVector GetSafeNormal2D(double Tolerance = UE_SMALL_NUMBER) const;
    // Has no length test, so the caller must already know that the vector is not zero;
    // GetSafeNormal is the choice when it might be.
    FVector GetUnsafeNormal() const { return *this * FMath::InvSqrt(SizeSquared()); }
    /** Scales to unit length when the squared length is above Tolerance; false (unchanged) otherwise. */
    CORE_API bool Normalize(double Tolerance = UE_SMALL_NUMBER);
    CORE_API FVector GetClampedToMaxSize(double MaxSize) const;
    CORE_API FVector GetClampedToMaxSize2D(double MaxSize) const;
    CORE_API FVector GetClampedToSize(double Min, double Max) const;

    constexpr FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
    constexpr double GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
    constexpr double GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
    // Takes magnitudes before comparing, so (-5, 2, 3) gives 5 where GetMax gives 3.
    constexpr double GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
    constexpr double GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
    constexpr FVector GetSignVector() const
    {
        // Zero counts as positive, so each component of the result is 1 or -1 and never 0.
        return FVector(X >= 0 ? 1.0 : -1.0, Y >= 0 ? 1.0 : -1.0, Z >= 0 ? 1.0 : -1.0);
    }
    constexpr FVector ComponentMax(const FVector& V) const
    {
        return FVector(FMath::Max(X, V.X), FMath::Max(Y, V.Y), FMath::Max(Z, V.Z));
    }
    constexpr FVector ComponentMin(const FVector& V) const
    {
        return FVector(FMath::Min(X, V.X), FMath::Min(Y, V.Y), FMath::Min(Z, V.Z));
    }

    // --- Directions ------------------------------------------------------------------------------------------------
    /** Pitch = atan2(Z, |XY|), yaw = atan2(Y, X), roll 0, in degrees. */
    CORE_API FRotator ToOrientationRotator() const;
    CORE_API FQuat ToOrientationQuat() const;
    CORE_API FRotator Rotation() const;
    /** Rotated by AngleDeg degrees around Axis (a unit vector). */
    CORE_API FVector RotateAngleAxis(double AngleDeg, const FVector& Axis) const;
    CORE_API FVector ProjectOnTo(const FVector& A) const;
    // Normal must have unit length, because nothing here divides by its squared length. For (3, 4,
    // 5) and (0, 0, 1) the dot product is 5 and the result (0, 0, 5); with (0, 0, 2) it would be
    // (0, 0, 20).
    constexpr FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }
    static constexpr FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal)
    {
        // Removes the part along the normal and keeps the rest, so (3, 4, 5) against (0, 0, 1)
        // leaves (3, 4, 0). PlaneNormal must be of unit length, as ProjectOnToNormal requires.
        return V - V.ProjectOnToNormal(PlaneNormal);
    }
    constexpr FVector MirrorByVector(const FVector& MirrorNormal) const
    {
        // Subtracting the normal part once would land on the plane; subtracting it twice lands on
        // the far side. (3, 4, 5) mirrored by (0, 0, 1) becomes (3, 4, -5). The normal must again
        // have unit length.
        return *this - MirrorNormal * (2.0 * (*this | MirrorNormal));
    }
    /** The angle of the XY direction from +X, in radians. */
    CORE_API double HeadingAngle() const;
    /** The cosine of the angle between the XY parts of this and B. */
    CORE_API double CosineAngle2D(FVector B) const;

    CORE_API FString ToString() const;
    CORE_API FString ToCompactString() const;
    CORE_API bool InitFromString(const FString& InSourceString);

    friend uint32 GetTypeHash(const FVector& V)
    {
        // Covers the same three components that operator== compares; keep the two in step if
        // either changes, or hashed containers could miss equal keys.
        return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
    }
};

// inline lets many translation units include these definitions, and constexpr fixes the values at
// compile time, so static initialisers elsewhere can use them regardless of initialisation order.
inline constexpr FVector FVector::ZeroVector(0.0, 0.0, 0.0);
inline constexpr FVector FVector::OneVector(1.0, 1.0, 1.0);
inline constexpr FVector FVector::UpVector(0.0, 0.0, 1.0);
inline constexpr FVector FVector::DownVector(0.0, 0.0, -1.0);
inline constexpr FVector FVector::ForwardVector(1.0, 0.0, 0.0);
inline constexpr FVector FVector::BackwardVector(-1.0, 0.0, 0.0);
inline constexpr FVector FVector::RightVector(0.0, 1.0, 0.0);
inline constexpr FVector FVector::LeftVector(0.0, -1.0, 0.0);
inline constexpr FVector FVector::XAxisVector(1.0, 0.0, 0.0);
inline constexpr FVector FVector::YAxisVector(0.0, 1.0, 0.0);
inline constexpr FVector FVector::ZAxisVector(0.0, 0.0, 1.0);

// Defined here because it reads members of FVector, which Vector2D.h does not define. Code that
// converts a 3D vector to 2D therefore has to include this header.
inline FVector2D::FVector2D(const FVector& V) : X(V.X), Y(V.Y)
{
}
