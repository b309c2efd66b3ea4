/*
 * Pins down how a four-part identifier is written, parsed, generated and ordered. Writing and
 * parsing are checked against each other in each listed format, and fixed strings anchor four of
 * the formats, so a mistake shared by both directions would still show in those. A failed parse
 * must leave the caller's value as it was. Generation is checked against the shared random seam,
 * which must not see a single draw.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(FGuid, DefaultIsZeroAndInvalid)
{
    FGuid Guid;
    EXPECT_FALSE(Guid.IsValid());
    EXPECT_EQ(Guid.ToString().ToStdString(), "00000000000000000000000000000000");
    // One non-zero part is enough to be valid, even the last.
    EXPECT_TRUE(FGuid(0, 0, 0, 1).IsValid());
    Guid = FGuid(1, 2, 3, 4);
    Guid.Invalidate();
    EXPECT_FALSE(Guid.IsValid());
}

TEST(FGuid, ToStringIs32UppercaseDigitsPartsInOrder)
{
    const FGuid Guid(0x0123ABCD, 0xDEADBEEF, 0x00000001, 0xFEDCBA98);
    EXPECT_EQ(Guid.ToString().ToStdString(), "0123ABCDDEADBEEF00000001FEDCBA98");
    // The hyphens do not follow the four parts. The second part splits into DEAD and BEEF, the
    // third into 0000 and 0001, and that 0001 runs on into the fourth part to make the last group
    // of twelve digits.
    EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsWithHyphens).ToStdString(), "0123ABCD-DEAD-BEEF-0000-0001FEDCBA98");
    EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsWithHyphensInBraces).ToStdString(),
              "{0123ABCD-DEAD-BEEF-0000-0001FEDCBA98}");
    EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsLower).ToStdString(), "0123abcddeadbeef00000001fedcba98");
}

TEST(FGuid, ParseAcceptsEveryWrittenForm)
{
    const FGuid Guid(0x0123ABCD, 0xDEADBEEF, 0x00000001, 0xFEDCBA98);
    const EGuidFormats Formats[] = {EGuidFormats::Digits,
                                    EGuidFormats::DigitsLower,
                                    EGuidFormats::DigitsWithHyphens,
                                    EGuidFormats::DigitsWithHyphensLower,
                                    EGuidFormats::DigitsWithHyphensInBraces,
                                    EGuidFormats::DigitsWithHyphensInParentheses};
    for (const EGuidFormats Format : Formats)
    {
        FGuid Parsed;
        const FString Text = Guid.ToString(Format);
        EXPECT_TRUE(FGuid::Parse(Text, Parsed)) << *Text;
        EXPECT_EQ(Parsed, Guid) << *Text;
    }
}

TEST(FGuid, ParseRejectsMalformedTextAndLeavesTheOutputAlone)
{
    // In order: nothing at all, 31 digits, 33 digits, a letter beyond F, a plus in place of a
    // hyphen, brackets that do not match, and a leading space.
    const TCHAR* const Bad[] = {
        TEXT(""),
        TEXT("0123ABCDDEADBEEF00000001FEDCBA9"),
        TEXT("0123ABCDDEADBEEF00000001FEDCBA988"),
        TEXT("0123ABCDDEADBEEF00000001FEDCBA9G"),
        TEXT("0123ABCD-DEAD-BEEF-0000+0001FEDCBA98"),
        TEXT("{0123ABCD-DEAD-BEEF-0000-0001FEDCBA98)"),
        TEXT(" 0123ABCDDEADBEEF00000001FEDCBA98"),
    };
    for (const TCHAR* Text : Bad)
    {
        // A non-zero start value shows whether parsing wrote any part before it gave up.
        FGuid Output(1, 2, 3, 4);
        EXPECT_FALSE(FGuid::Parse(Text, Output)) << Text;
        EXPECT_EQ(Output, FGuid(1, 2, 3, 4)) << Text;
    }
    FGuid Output;
    // The text is well formed in another format, so ParseExact refuses it where Parse would accept
    // it.
    EXPECT_FALSE(FGuid::ParseExact(TEXT("0123ABCDDEADBEEF00000001FEDCBA98"), EGuidFormats::DigitsWithHyphens, Output));
}

TEST(FGuid, NewGuidIsValidUniqueAndNeverDrawsFromRand)
{
    // The seam is static state shared with other tests, so it is reset before and after use.
    FRandomSeam::Reset();
    FRandomSeam::SetStrict(true);
    TSet<FGuid> Seen;
    for (int32 Index = 0; Index < 100; ++Index)
    {
        const FGuid Guid = FGuid::NewGuid();
        EXPECT_TRUE(Guid.IsValid());
        Seen.Add(Guid);
    }
    // The set drops duplicates, so 100 elements mean 100 different values.
    EXPECT_EQ(Seen.Num(), 100);
    EXPECT_EQ(FRandomSeam::NumDrawn(), 0);
    FRandomSeam::Reset();
}

TEST(FGuid, OrderComparesPartsInOrder)
{
    // The first part decides, although the other three are larger on the left.
    EXPECT_LT(FGuid(1, 9, 9, 9), FGuid(2, 0, 0, 0));
    EXPECT_LT(FGuid(1, 2, 3, 4), FGuid(1, 2, 3, 5));
    EXPECT_FALSE(FGuid(1, 2, 3, 4) < FGuid(1, 2, 3, 4));
    EXPECT_NE(FGuid(1, 2, 3, 4), FGuid(1, 2, 4, 3));
}
