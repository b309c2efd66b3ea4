/*
 * Stores an orientation as three separate angles and does plain arithmetic on them. The operators
 * and Add work axis by axis without wrapping, so an angle can wind past a full turn. ClampAxis
 * does the wrapping, NormalizeAxis builds on it, and the normalising methods and tolerant
 * comparisons go through one of the two. To apply one rotation after another, use the FQuat
 * product rather than a sum of angles.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <type_traits>

/** Pitch (around Y, nose up), yaw (around Z, toward +Y) and roll (around X), in degrees. */
struct FRotator
{
    double Pitch = 0.0;
    double Yaw = 0.0;
    double Roll = 0.0;

    static const FRotator ZeroRotator;

    constexpr FRotator() = default;
    constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    /* Puts the same angle on all three axes; explicit, so a bare number is not silently taken as a
       rotation. */
    explicit constexpr FRotator(double InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
    explicit constexpr FRotator(EForceInit) {}
    CORE_API explicit FRotator(const FQuat& Quat);

    /* Yaw 350 plus yaw 20 gives 370, not 10; call Normalize afterwards where a bounded angle is
       needed. */
    constexpr FRotator operator+(const FRotator& R) const
    {
        return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll);
    }
    constexpr FRotator operator-(const FRotator& R) const
    {
        return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll);
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr FRotator operator*(T Scale) const
    {
        return FRotator(Pitch * double(Scale), Yaw * double(Scale), Roll * double(Scale));
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend constexpr FRotator operator*(T Scale, const FRotator& R) { return R * Scale; }
    /* With more than one nonzero axis this is in general not the inverse rotation, since undoing
       it would also need the axes in reverse order. */
    constexpr FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }
    constexpr FRotator& operator+=(const FRotator& R)
    {
        Pitch += R.Pitch;
        Yaw += R.Yaw;
        Roll += R.Roll;
        return *this;
    }
    constexpr FRotator& operator-=(const FRotator& R)
    {
        Pitch -= R.Pitch;
        Yaw -= R.Yaw;
        Roll -= R.Roll;
        return *this;
    }
    constexpr FRotator& operator*=(double Scale)
    {
        Pitch *= Scale;
        Yaw *= Scale;
        Roll *= Scale;
        return *this;
    }
    /** Exact, axis by axis; see Equals for a comparison that treats 0 and 360 alike. */
    constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }

    constexpr FRotator& Add(double DeltaPitch, double DeltaYaw, double DeltaRoll)
    {
        Pitch += DeltaPitch;
        Yaw += DeltaYaw;
        Roll += DeltaRoll;
        return *this;
    }

    /** Into [0, 360). */
    static double ClampAxis(double Angle)
    {
        /* Fmod keeps the sign of the angle, hence the correction below: 725 gives 5, while -90
           stays -90 and then becomes 270. */
        Angle = FMath::Fmod(Angle, 360.0);
        if (Angle < 0.0)
        {
            Angle += 360.0;
        }
        return Angle;
    }
    /** Into (-180, 180]. */
    static double NormalizeAxis(double Angle)
    {
        Angle = ClampAxis(Angle);
        /* 270 becomes -90. Exactly 180 is kept, and -180 has already become 180 in ClampAxis, so a
           half turn has one form. */
        if (Angle > 180.0)
        {
            Angle -= 360.0;
        }
        return Angle;
    }

    void Normalize()
    {
        Pitch = NormalizeAxis(Pitch);
        Yaw = NormalizeAxis(Yaw);
        Roll = NormalizeAxis(Roll);
    }
    FRotator GetNormalized() const
    {
        FRotator Result = *this;
        Result.Normalize();
        return Result;
    }
    FRotator GetDenormalized() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
    FRotator Clamp() const { return GetDenormalized(); }
    /** Each axis, wrapped, within Tolerance of the other's. */
    bool Equals(const FRotator& R, double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        /* The difference is wrapped, not the inputs, so 359 and -1 match. Different triples for
           one orientation, such as (180, 180, 180) and zero, still compare unequal. */
        return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
               FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
               FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
    }
    bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
               FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
    }
    bool IsZero() const { return ClampAxis(Pitch) == 0.0 && ClampAxis(Yaw) == 0.0 && ClampAxis(Roll) == 0.0; }
    /* Also true for infinities, because it tests for finite values. */
    bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }
    double GetManhattanDistance(const FRotator& R) const
    {
        /* Uses raw differences, so yaw 359 against yaw 1 counts as 358 rather than 2. */
        return FMath::Abs(Yaw - R.Yaw) + FMath::Abs(Pitch - R.Pitch) + FMath::Abs(Roll - R.Roll);
    }

    /** The unit direction this rotation points X at. */
    CORE_API FVector Vector() const;
    CORE_API FQuat Quaternion() const;
    /** (Roll, Pitch, Yaw). */
    constexpr FVector Euler() const { return FVector(Roll, Pitch, Yaw); }
    /* Reverses Euler(): (10, 20, 30) gives pitch 20, yaw 30 and roll 10. */
    static constexpr FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }
    CORE_API FVector RotateVector(const FVector& V) const;
    CORE_API FVector UnrotateVector(const FVector& V) const;
    CORE_API FRotator GetInverse() const;

    CORE_API FString ToString() const;
    CORE_API FString ToCompactString() const;
    CORE_API bool InitFromString(const FString& InSourceString);
};

inline constexpr FRotator FRotator::ZeroRotator(0.0, 0.0, 0.0);
