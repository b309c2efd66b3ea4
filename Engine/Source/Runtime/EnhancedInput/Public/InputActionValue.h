// The value an input action delivers: a button, one axis, two axes or three, read as the type the handler asks for.
#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.generated.h"

UENUM(BlueprintType)
enum class EInputActionValueType : uint8
{
    Boolean,
    Axis1D,
    Axis2D,
    Axis3D,
};

// Every type is stored in one FVector, with the axes beyond the type's own held at zero by the
// constructor, so length and zero tests need no switch on the type.
struct ENHANCEDINPUT_API FInputActionValue
{
    FInputActionValue() = default;
    // The other constructors delegate here, so this is where values are normalised: Axis2D with
    // (0.5, -1, 3) keeps (0.5, -1, 0), and Boolean with (-0.2, 4, 0) becomes (1, 0, 0).
    FInputActionValue(EInputActionValueType InValueType, const FVector& InValue)
        : Value(InValue), ValueType(InValueType)
    {
        // A button is on or off; fewer axes drop the others.
        switch (ValueType)
        {
        case EInputActionValueType::Boolean:
            Value = FVector(Value.X != 0.0 ? 1.0 : 0.0, 0, 0);
            break;
        case EInputActionValueType::Axis1D:
            Value = FVector(Value.X, 0, 0);
            break;
        case EInputActionValueType::Axis2D:
            Value = FVector(Value.X, Value.Y, 0);
            break;
        default:
            break;
        }
    }
    explicit FInputActionValue(bool bInValue)
        : FInputActionValue(EInputActionValueType::Boolean, FVector(bInValue ? 1 : 0, 0, 0))
    {
    }
    explicit FInputActionValue(float InValue) : FInputActionValue(EInputActionValueType::Axis1D, FVector(InValue, 0, 0))
    {
    }
    explicit FInputActionValue(const FVector2D& InValue)
        : FInputActionValue(EInputActionValueType::Axis2D, FVector(InValue.X, InValue.Y, 0))
    {
    }

    // Has no general body: only the bool, float, FVector2D and FVector specialisations below
    // exist. None of them checks ValueType.
    template <typename T> T Get() const;

    EInputActionValueType GetValueType() const { return ValueType; }
    bool IsNonZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        // Comparing squares saves a square root. The bound is inclusive: (3, 4, 0) with tolerance
        // 5 gives 25 >= 25, true, and a tolerance of 0 accepts even a zero value.
        return Value.SizeSquared() >= Tolerance * Tolerance;
    }
    float GetMagnitude() const { return float(Value.Size()); }
    FString ToString() const;

private:
    FVector Value = FVector::ZeroVector;
    EInputActionValueType ValueType = EInputActionValueType::Boolean;
};

template <> inline bool FInputActionValue::Get<bool>() const
{
    // Looks at all axes, so (0, -1, 0) reads as true here although Get<float> returns 0 for it.
    return IsNonZero();
}
template <> inline float FInputActionValue::Get<float>() const
{
    return float(Value.X);
}
template <> inline FVector2D FInputActionValue::Get<FVector2D>() const
{
    return FVector2D(Value.X, Value.Y);
}
template <> inline FVector FInputActionValue::Get<FVector>() const
{
    return Value;
}
