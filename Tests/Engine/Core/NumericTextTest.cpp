// Text to number with the range checked, as content edits and config values read numbers.
#include "Misc/NumericText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace
{
// One row of the table below. Expected is read only when bParses is true and Error only when it is
// false, so the unused one holds a placeholder.
struct FIntegerCase
{
    // Also becomes part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* Name;
    const TCHAR* Text;
    FIntegerRange Range;
    bool bParses;
    int64 Expected;
    /** Part of the refusal's message. */
    const TCHAR* Error;
};

// GoogleTest uses this to print the parameter. Without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& Stream, const FIntegerCase& Case)
{
    return Stream << Case.Name;
}

class ParseInteger : public ::testing::TestWithParam<FIntegerCase>
{
};

TEST_P(ParseInteger, RefusesWhatTheRangeCannotHoldInsteadOfWrapping)
{
    const FIntegerCase& Case = GetParam();
    // A marker that no row expects, so an untouched output can be told from a written one.
    int64 Value = 12345;
    FString Error;
    EXPECT_EQ(NumericText::ParseInteger(Case.Text, Case.Range, Value, Error), Case.bParses) << *Error;
    if (Case.bParses)
    {
        EXPECT_EQ(Value, Case.Expected);
        // Leaves before the message check, since accepted rows have a null Error that must not
        // reach Contains.
        return;
    }
    EXPECT_EQ(Value, 12345) << "a refused value leaves the old one";
    EXPECT_TRUE(Error.Contains(Case.Error)) << *Error;
}

constexpr FIntegerRange Int32Range = FIntegerRange::Of<int32>();
constexpr FIntegerRange UInt8Range = FIntegerRange::Of<uint8>();
constexpr FIntegerRange UInt64Range = FIntegerRange::Of<uint64>();

// The rows sit on both sides of each limit and include values that would wrap to something
// plausible: 4294967296 cut to 32 bits is 0, as is 256 cut to a byte. Spaces around a number are
// accepted. UInt64Max expects int64(-1) because the result travels in an int64, and
// 18446744073709551615 has the same 64 bits as -1. Values too large for any 64-bit integer must
// still be reported as out of range, not as malformed text.
INSTANTIATE_TEST_SUITE_P(
    NumericText, ParseInteger,
    ::testing::Values(
        FIntegerCase{"Int32Max", TEXT("2147483647"), Int32Range, true, 2147483647, nullptr},
        FIntegerCase{"Int32Min", TEXT(" -2147483648 "), Int32Range, true, -2147483648LL, nullptr},
        FIntegerCase{"PlusSign", TEXT("+7"), Int32Range, true, 7, nullptr},
        FIntegerCase{"OneAboveInt32", TEXT("2147483648"), Int32Range, false, 0,
                     TEXT("\"2147483648\" is out of range (-2147483648 to 2147483647)")},
        FIntegerCase{"OneBelowInt32", TEXT("-2147483649"), Int32Range, false, 0, TEXT("out of range")},
        FIntegerCase{"TwoToThe32", TEXT("4294967296"), Int32Range, false, 0, TEXT("out of range")},
        FIntegerCase{"BeyondUInt64", TEXT("99999999999999999999"), UInt64Range, false, 0, TEXT("out of range")},
        FIntegerCase{"BelowInt64", TEXT("-99999999999999999999"), Int32Range, false, 0, TEXT("out of range")},
        FIntegerCase{"UInt64Max", TEXT("18446744073709551615"), UInt64Range, true, int64(-1), nullptr},
        FIntegerCase{"ByteAbove", TEXT("256"), UInt8Range, false, 0, TEXT("(0 to 255)")},
        FIntegerCase{"NegativeByte", TEXT("-1"), UInt8Range, false, 0, TEXT("out of range")},
        FIntegerCase{"Hexadecimal", TEXT("0x10"), Int32Range, false, 0, TEXT("\"0x10\" is not a whole number")},
        FIntegerCase{"Fraction", TEXT("1.5"), Int32Range, false, 0, TEXT("not a whole number")},
        FIntegerCase{"TrailingText", TEXT("12abc"), Int32Range, false, 0, TEXT("not a whole number")},
        FIntegerCase{"Empty", TEXT(""), Int32Range, false, 0, TEXT("not a whole number")},
        FIntegerCase{"SignAlone", TEXT("-"), Int32Range, false, 0, TEXT("not a whole number")}),
    [](const ::testing::TestParamInfo<FIntegerCase>& Info) { return std::string(Info.param.Name); });

struct FFloatCase
{
    const char* Name;
    const TCHAR* Text;
    bool bParses;
    double Expected;
};

std::ostream& operator<<(std::ostream& Stream, const FFloatCase& Case)
{
    return Stream << Case.Name;
}

class ParseFloat : public ::testing::TestWithParam<FFloatCase>
{
};

TEST_P(ParseFloat, TakesOnlyFiniteValuesWithinTheLimit)
{
    const FFloatCase& Case = GetParam();
    // The limit is passed as a double, so a value can be finite as a double and still be refused
    // for not fitting a float.
    const double FloatLimit = double(std::numeric_limits<float>::max());
    // No row expects 0.5, so finding it afterwards means that the refused text did not touch the
    // output.
    double Value = 0.5;
    FString Error;
    EXPECT_EQ(NumericText::ParseFloat(Case.Text, FloatLimit, Value, Error), Case.bParses) << *Error;
    EXPECT_DOUBLE_EQ(Value, Case.bParses ? Case.Expected : 0.5);
    // Works both ways: a refusal must give a message and a success must leave the string empty.
    EXPECT_EQ(Error.IsEmpty(), Case.bParses) << "every refusal says why";
}

// BeyondFloat is the row that tests the limit itself: 1e39 fits a double but exceeds the largest
// float, about 3.4e38. A trailing f is accepted, while infinity, NaN and blank text are refused.
INSTANTIATE_TEST_SUITE_P(
    NumericText, ParseFloat,
    ::testing::Values(FFloatCase{"Plain", TEXT("0.25"), true, 0.25}, FFloatCase{"FloatSuffix", TEXT("1.5f"), true, 1.5},
                      FFloatCase{"Exponent", TEXT("-2e3"), true, -2000.0},
                      FFloatCase{"BeyondFloat", TEXT("1e39"), false, 0}, FFloatCase{"Infinity", TEXT("inf"), false, 0},
                      FFloatCase{"NotANumber", TEXT("nan"), false, 0}, FFloatCase{"Words", TEXT("fast"), false, 0},
                      FFloatCase{"Empty", TEXT(" "), false, 0}),
    [](const ::testing::TestParamInfo<FFloatCase>& Info) { return std::string(Info.param.Name); });
} // namespace
