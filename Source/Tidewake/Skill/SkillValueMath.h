// Conversions of effect values that designers can set to anything, NaN and infinities included.
#pragma once

#include "CoreMinimal.h"

namespace SkillValueMath
{
/** The value without its fraction, toward zero; NaN gives 0 and values beyond int32 saturate. */
inline int32 TruncToInt32(float Value)
{
    if (!(Value == Value))
    {
        return 0;
    }
    if (Value >= 2147483648.f)
    {
        return MAX_int32;
    }
    if (Value <= -2147483648.f)
    {
        return MIN_int32;
    }
    return int32(Value);
}

/** +1 or -1 by the value's sign; 0 (and NaN) have none and give 0, where E / |E| would be 0 / 0. */
inline float SignOf(float Value)
{
    return Value > 0.f ? 1.f : (Value < 0.f ? -1.f : 0.f);
}
} // namespace SkillValueMath
