/*
 * Turns text into numbers strictly: blanks around the text are trimmed, and what remains must be a
 * number within the caller's limits. Both parsers return false with a message in OutError on
 * failure and leave OutValue alone.
 */
#include "Misc/NumericText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
/** "-12", "+7", "12": a sign, then digits only; strtoll alone would also take "0x1f" and leading blanks. */
bool IsDecimalInteger(const FString& Text)
{
    const TCHAR* Cursor = *Text;
    if (*Cursor == '-' || *Cursor == '+')
    {
        ++Cursor;
    }
    // Refuses empty text and a lone sign.
    if (*Cursor == '\0')
    {
        return false;
    }
    for (; *Cursor; ++Cursor)
    {
        if (*Cursor < '0' || *Cursor > '9')
        {
            return false;
        }
    }
    return true;
}

FString OutOfRange(const FString& Text, const FString& RangeText)
{
    return FString::Printf(TEXT("\"%s\" is out of range (%s)"), *Text, *RangeText);
}
} // namespace

FString FIntegerRange::ToString() const
{
    return FString::Printf(TEXT("%lld to %llu"), (long long)Min, (unsigned long long)Max);
}

namespace NumericText
{
bool ParseInteger(const FString& InText, const FIntegerRange& Range, int64& OutValue, FString& OutError)
{
    const FString Text = InText.TrimStartAndEnd();
    if (!IsDecimalInteger(Text))
    {
        OutError = FString::Printf(TEXT("\"%s\" is not a whole number"), *Text);
        return false;
    }
    // The C conversions set errno on overflow but do not clear it on success, so an old ERANGE
    // would look like a new one.
    errno = 0;
    if (Text[0] == '-')
    {
        const long long Value = std::strtoll(*Text, nullptr, 10);
        if (errno == ERANGE || Value < Range.Min)
        {
            OutError = OutOfRange(Text, Range.ToString());
            return false;
        }
        OutValue = int64(Value);
        return true;
    }
    const unsigned long long Value = std::strtoull(*Text, nullptr, 10);
    // Range.Min is cast only when positive; a negative minimum such as -5 would turn into a huge
    // unsigned number and refuse ordinary values.
    if (errno == ERANGE || Value > Range.Max || (Range.Min > 0 && Value < uint64(Range.Min)))
    {
        OutError = OutOfRange(Text, Range.ToString());
        return false;
    }
    // If the range allows values above the int64 maximum, they come back as negative numbers with
    // the same bits.
    OutValue = int64(Value);
    return true;
}

bool ParseFloat(const FString& InText, double Limit, double& OutValue, FString& OutError)
{
    const FString Text = InText.TrimStartAndEnd();
    char* End = nullptr;
    const double Value = Text.IsEmpty() ? 0.0 : std::strtod(*Text, &End);
    // One trailing 'f' is allowed, so "1.5f" gives 1.5 while "1.5fx" and "f" are refused. The
    // empty test comes first because End is still null then.
    if (Text.IsEmpty() || End == *Text || (*End != '\0' && !(End[0] == 'f' && End[1] == '\0')))
    {
        OutError = FString::Printf(TEXT("\"%s\" is not a number"), *Text);
        return false;
    }
    // Text such as "inf", "nan" or "1e999" does convert, and is refused here as out of range.
    if (!std::isfinite(Value) || std::fabs(Value) > Limit)
    {
        OutError = OutOfRange(Text, FString::Printf(TEXT("%g to %g"), -Limit, Limit));
        return false;
    }
    OutValue = Value;
    return true;
}
} // namespace NumericText
