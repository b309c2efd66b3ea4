#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

/** A rotation quaternion; identity when default-constructed. A * B applies B first, then A. */
struct FQuat
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double W = 1.0;

    static const FQuat Identity;

    constexpr FQuat() = default;
    constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    explicit constexpr FQuat(EForceInit) : W(0.0) {}
    CORE_API explicit FQuat(const FRotator& R);
    /** Around a unit Axis by AngleRad radians. */
    CORE_API FQuat(const FVector& Axis, double AngleRad);

    CORE_API FQuat operator*(const FQuat& Q) const;
    FQuat& operator*=(const FQuat& Q)
    {
        *this = *this * Q;
        return *this;
    }
    /** The same as RotateVector. */
    FVector operator*(const FVector& V) const { return RotateVector(V); }
    constexpr FQuat operator*(double Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
    constexpr FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
    constexpr FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
    constexpr FQuat operator-() const { return FQuat(-X, -Y, -Z, -W); }
    constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
    constexpr double operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

    /** Component-wise within Tolerance, of Q or of -Q (the same rotation). */
    CORE_API bool Equals(const FQuat& Q, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
    bool IsIdentity(double Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    double Size() const { return FMath::Sqrt(SizeSquared()); }
    bool IsNormalized() const { return FMath::Abs(1.0 - SizeSquared()) < UE_THRESH_QUAT_NORMALIZED; }
    /** Becomes the identity when the squared size is below Tolerance. */
    CORE_API void Normalize(double Tolerance = UE_SMALL_NUMBER);
    FQuat GetNormalized(double Tolerance = UE_SMALL_NUMBER) const
    {
        FQuat Result = *this;
        Result.Normalize(Tolerance);
        return Result;
    }
    /** The conjugate: the inverse of a normalised quaternion. */
    constexpr FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

    CORE_API FVector RotateVector(const FVector& V) const;
    CORE_API FVector UnrotateVector(const FVector& V) const;
    CORE_API FRotator Rotator() const;
    FVector Euler() const { return Rotator().Euler(); }
    static FQuat MakeFromEuler(const FVector& Euler) { return FQuat(FRotator::MakeFromEuler(Euler)); }
    static FQuat MakeFromRotator(const FRotator& R) { return FQuat(R); }
    FVector GetAxisX() const { return RotateVector(FVector(1.0, 0.0, 0.0)); }
    FVector GetAxisY() const { return RotateVector(FVector(0.0, 1.0, 0.0)); }
    FVector GetAxisZ() const { return RotateVector(FVector(0.0, 0.0, 1.0)); }
    FVector GetForwardVector() const { return GetAxisX(); }
    FVector GetRightVector() const { return GetAxisY(); }
    FVector GetUpVector() const { return GetAxisZ(); }
    FVector Vector() const { return GetAxisX(); }
    /** The rotation angle in radians, in [0, 2 pi]. */
    double GetAngle() const { return 2.0 * FMath::Acos(W); }
    CORE_API void ToAxisAndAngle(FVector& Axis, double& Angle) const;
    /** The angle in radians between the two rotations. */
    CORE_API double AngularDistance(const FQuat& Q) const;

    /** Spherical interpolation along the shorter arc, without normalising the result. */
    CORE_API static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Slerp);
    static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, double SlerpAlpha)
    {
        return Slerp_NotNormalized(Quat1, Quat2, SlerpAlpha).GetNormalized();
    }
    /** The rotation taking unit vector A onto unit vector B. */
    CORE_API static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
    CORE_API static FQuat FindBetweenVectors(const FVector& A, const FVector& B);
    static FQuat FindBetween(const FVector& A, const FVector& B) { return FindBetweenVectors(A, B); }

    CORE_API FString ToString() const;
};

inline constexpr FQuat FQuat::Identity(0.0, 0.0, 0.0, 1.0);
