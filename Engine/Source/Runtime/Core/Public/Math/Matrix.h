#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** A 4x4 matrix in the engine's row-vector convention: the rows hold the transformed X, Y, Z axes and origin. */
struct FMatrix
{
    double M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const FMatrix Identity;

    constexpr FMatrix() = default;
    constexpr FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
        : M{{InX.X, InX.Y, InX.Z, 0}, {InY.X, InY.Y, InY.Z, 0}, {InZ.X, InZ.Y, InZ.Z, 0}, {InW.X, InW.Y, InW.Z, 1}}
    {
    }

    CORE_API FMatrix operator*(const FMatrix& Other) const;
    constexpr FVector TransformVector(const FVector& V) const
    {
        return FVector(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0], V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
                       V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
    }
    constexpr FVector TransformPosition(const FVector& V) const
    {
        return TransformVector(V) + FVector(M[3][0], M[3][1], M[3][2]);
    }
    CORE_API FMatrix GetTransposed() const;
    CORE_API FVector GetScaledAxis(EAxis::Type Axis) const;
    FVector GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
    constexpr FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
    /** Pitch and yaw from the X axis, roll from how the Y and Z axes turn around it. */
    CORE_API FRotator Rotator() const;
    CORE_API FQuat ToQuat() const;
};

inline constexpr FMatrix FMatrix::Identity{};

/** The rotation matrix of a rotator, and the engine's builders of a rotation from given axes. */
struct FRotationMatrix : public FMatrix
{
    CORE_API explicit FRotationMatrix(const FRotator& Rot);

    /** X along XAxis; Z as close to world up as it can be (world X when XAxis is vertical). */
    CORE_API static FMatrix MakeFromX(const FVector& XAxis);
    CORE_API static FMatrix MakeFromY(const FVector& YAxis);
    CORE_API static FMatrix MakeFromZ(const FVector& ZAxis);
    CORE_API static FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
    CORE_API static FMatrix MakeFromZX(const FVector& ZAxis, const FVector& XAxis);
};
