// Text to number with its range checked: the one conversion behind content edits, config values and lexing, so
// that "2147483648" is refused for an int32 everywhere instead of wrapping somewhere.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <limits>

/** The values an integer type holds; Max is unsigned so that uint64 fits. */
struct FIntegerRange
{
    int64 Min = 0;
    uint64 Max = 0;

    template <typename IntType> static constexpr FIntegerRange Of()
    {
        return {int64(std::numeric_limits<IntType>::min()), uint64(std::numeric_limits<IntType>::max())};
    }
    bool Contains(int64 Value) const { return Value >= Min && (Value < 0 || uint64(Value) <= Max); }
    FString ToString() const;
};

namespace NumericText
{
/**
 * A decimal integer (optional sign, surrounding whitespace ignored) within Range. A value above the int64 range
 * (only a uint64 one) is returned as its bit pattern. On failure OutValue is unchanged and OutError says why:
 * "\"2147483648\" is out of range (-2147483648 to 2147483647)" or "\"12abc\" is not a whole number".
 */
CORE_API bool ParseInteger(const FString& Text, const FIntegerRange& Range, int64& OutValue, FString& OutError);

/**
 * A finite decimal number (an optional trailing 'f' accepted) whose magnitude is at most Limit. Infinities, NaN and
 * values beyond Limit are refused, with the reason in OutError.
 */
CORE_API bool ParseFloat(const FString& Text, double Limit, double& OutValue, FString& OutError);
} // namespace NumericText
