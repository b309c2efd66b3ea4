/*
 * Builds and takes apart 4x4 matrices whose first three rows are the X, Y and Z axes.
 * FRotationMatrix turns angles in degrees into such rows, and Rotator() recovers the angles,
 * building a second FRotationMatrix to find the roll. The MakeFrom functions build a basis from
 * one or two directions with cross products, whose operand order keeps X ^ Y = Z.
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

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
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

// For a pure rotation the transpose is also the inverse, which FRotator::UnrotateVector relies on.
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
    // For a rotation the X axis is (CP*CY, CP*SY, SP), so it gives yaw and a pitch in -90..90 but
    // holds no trace of roll. An X axis of (0, 0, 1) gives pitch 90 and yaw 0.
    FRotator Result(std::atan2(XAxis.Z, std::sqrt(XAxis.X * XAxis.X + XAxis.Y * XAxis.Y)) * RadToDeg,
                    std::atan2(XAxis.Y, XAxis.X) * RadToDeg, 0.0);
    // SYAxis is where Y would point with no roll. The real Y and Z axes projected on it give the
    // cosine and sine of the roll; a uniform positive scale cancels in atan2.
    const FVector SYAxis = FRotationMatrix(Result).GetScaledAxis(EAxis::Y);
    Result.Roll = std::atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
    return Result;
}

FQuat FMatrix::ToQuat() const
{
    return FQuat(Rotator());
}

// Yaw 90 turns X to (0, 1, 0), pitch 90 turns it to (0, 0, 1), and roll 90 turns Y to (0, 0, -1).
FRotationMatrix::FRotationMatrix(const FRotator& Rot)
{
    const double PitchRad = Rot.Pitch * DegToRad;
    const double YawRad = Rot.Yaw * DegToRad;
    const double RollRad = Rot.Roll * DegToRad;
    const double SP = std::sin(PitchRad), CP = std::cos(PitchRad);
    const double SY = std::sin(YawRad), CY = std::cos(YawRad);
    const double SR = std::sin(RollRad), CR = std::cos(RollRad);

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

    M[3][0] = 0.0;
    M[3][1] = 0.0;
    M[3][2] = 0.0;
    M[3][3] = 1.0;
}

namespace
{
// Picks a helper direction that is not parallel to the unit vector Axis, since the cross product
// of parallel vectors is zero and gives no perpendicular.
FVector UpOrForwardFor(const FVector& Axis)
{
    return FMath::Abs(Axis.Z) < (1.0 - UE_KINDA_SMALL_NUMBER) ? FVector(0.0, 0.0, 1.0) : FVector(1.0, 0.0, 0.0);
}
} // namespace

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
    const FVector NewX = XAxis.GetSafeNormal();
    const FVector UpVector = UpOrForwardFor(NewX);
    const FVector NewY = (UpVector ^ NewX).GetSafeNormal();
    // For a non-zero XAxis, NewX and NewY are perpendicular unit vectors, so their cross product
    // needs no normalizing.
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
    const FVector NewX = NewY ^ NewZ;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
    const FVector NewX = XAxis.GetSafeNormal();
    FVector Norm = ZAxis.GetSafeNormal();
    if (FMath::IsNearlyEqual(FMath::Abs(NewX | Norm), 1.0))
    {
        Norm = UpOrForwardFor(NewX);
    }
    // XAxis keeps its direction and ZAxis is only a hint: X (1, 0, 0) with Z (1, 0, 1) gives Y (0,
    // 1, 0) and Z (0, 0, 1).
    const FVector NewY = (Norm ^ NewX).GetSafeNormal();
    const FVector NewZ = NewX ^ NewY;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

// Here ZAxis keeps its direction and XAxis is the one straightened.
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
