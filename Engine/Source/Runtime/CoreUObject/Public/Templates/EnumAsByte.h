/*
 * Stores an enumerator as a single uint8 and casts it back to TEnum whenever it is read.
 */
#pragma once

#include "CoreMinimal.h"

/** An enumeration stored in one byte, for the engine's older namespaced enumerations. */
template <typename TEnum>
class TEnumAsByte
{
public:
    using EnumType = TEnum;

    TEnumAsByte() = default;
    TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
    /* Keeps only the low eight bits, so 256 is stored as 0; being explicit, it stops plain
       integers converting silently. */
    explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}

    operator TEnum() const { return static_cast<TEnum>(Value); }
    TEnum GetValue() const { return static_cast<TEnum>(Value); }
    uint8 GetIntValue() const { return Value; }
    bool operator==(TEnum Other) const { return Value == static_cast<uint8>(Other); }
    bool operator==(const TEnumAsByte& Other) const { return Value == Other.Value; }

private:
    uint8 Value = 0;
};
