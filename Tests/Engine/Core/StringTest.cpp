/*
 * Fixes the behaviour of the string class and of the conversions around it: UTF-8 to UTF-16, the C
 * runtime wrappers and the Lex functions. Strings hold UTF-8 bytes, and lengths and offsets count
 * those bytes. Operators and searches ignore case by default, while Equals and Compare respect it.
 * For that reason exact text is checked through ToStdString or Equals, and a check written with ==
 * on two strings does not prove the casing.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(FString, EqualityOperatorsIgnoreCaseButEqualsDefaultsToCaseSensitive)
{
    const FString Fish = TEXT("Salmon");
    EXPECT_TRUE(Fish == TEXT("SALMON"));
    EXPECT_TRUE(Fish == FString(TEXT("salmon")));
    EXPECT_FALSE(Fish != TEXT("salMON"));
    EXPECT_FALSE(Fish.Equals(TEXT("salmon")));
    EXPECT_TRUE(Fish.Equals(TEXT("salmon"), ESearchCase::IgnoreCase));
    EXPECT_TRUE(Fish.Equals(TEXT("Salmon")));
    EXPECT_FALSE(Fish == TEXT("Salmo"));
    // Must agree with ==: strings that differ only in case are equal keys, so they have to hash
    // alike.
    EXPECT_EQ(GetTypeHash(Fish), GetTypeHash(FString(TEXT("sAlMoN"))));
}

TEST(FString, LessThanIgnoresCaseCompareDoesNot)
{
    // In byte order "C" (0x43) would come before "a" (0x61). Ending up last shows that the sort
    // ignores case.
    TArray<FString> Names = {TEXT("b"), TEXT("C"), TEXT("a")};
    Names.Sort();
    EXPECT_TRUE(Names[0].Equals(TEXT("a")));
    EXPECT_TRUE(Names[2].Equals(TEXT("C")));
    // Case-sensitive comparison goes by byte value, where 'B' (0x42) is below 'a' (0x61). Ignoring
    // case reverses the result.
    EXPECT_LT(FString(TEXT("B")).Compare(TEXT("a")), 0);
    EXPECT_GT(FString(TEXT("B")).Compare(TEXT("a"), ESearchCase::IgnoreCase), 0);
}

TEST(FString, PrintfFollowsPrintfFormats)
{
    const FString Name = TEXT("Cod");
    EXPECT_EQ(FString::Printf(TEXT("%d %s"), 3, *Name), TEXT("3 Cod"));
    // The width of 5 includes the dot, so 3.1 is padded to "003.1". The minus sign pads "ab" on
    // the right to four characters.
    EXPECT_EQ(FString::Printf(TEXT("%05.1f|%-4s|%x"), 3.14159, TEXT("ab"), 255), TEXT("003.1|ab  |ff"));
    EXPECT_TRUE(FString::Printf(TEXT("%s"), TEXT("")).IsEmpty());
    // Longer than any fixed buffer.
    const FString Long = FString::ChrN(5000, 'x');
    EXPECT_EQ(FString::Printf(TEXT("<%s>"), *Long).Len(), 5002);
}

TEST(FString, SanitizeFloatKeepsOneFractionalDigitAndCutsTrailingZeros)
{
    struct FCase
    {
        double Value;
        int32 MinDigits;
        const TCHAR* Expected;
    };
    // The value is written with six fractional digits, then trailing zeros are cut until MinDigits
    // remain. So 2.25 stays "2.25", 1.5 with a minimum of 3 becomes "1.500", and 1/3 stops at
    // "0.333333". Negative zero prints without its sign.
    const FCase Cases[] = {
        {1.0, 1, TEXT("1.0")},     {0.5, 1, TEXT("0.5")},
        {2.25, 1, TEXT("2.25")},   {-0.0, 1, TEXT("0.0")},
        {100.0, 1, TEXT("100.0")}, {-3.75, 1, TEXT("-3.75")},
        {0.1, 1, TEXT("0.1")},     {1.0, 0, TEXT("1")},
        {1.5, 3, TEXT("1.500")},   {1.0 / 3.0, 1, TEXT("0.333333")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FString::SanitizeFloat(Case.Value, Case.MinDigits).ToStdString(), Case.Expected) << Case.Value;
    }
}

TEST(FString, SearchesIgnoreCaseByDefault)
{
    const FString Text = TEXT("Big Fish, small fish");
    EXPECT_TRUE(Text.Contains(TEXT("FISH")));
    EXPECT_FALSE(Text.Contains(TEXT("FISH"), ESearchCase::CaseSensitive));
    // The two matches start at 4 ("Fish") and 16 ("fish"), and the offsets below rely on that.
    EXPECT_EQ(Text.Find(TEXT("fish")), 4);
    EXPECT_EQ(Text.Find(TEXT("fish"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 16);
    EXPECT_EQ(Text.Find(TEXT("fish"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 5), 16);
    // Searching backwards from 15 skips the match that starts at 16 and finds the one at 4.
    EXPECT_EQ(Text.Find(TEXT("fish"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 15), 4);
    EXPECT_EQ(Text.Find(TEXT("shark")), INDEX_NONE);
    EXPECT_TRUE(Text.StartsWith(TEXT("big")));
    EXPECT_FALSE(Text.StartsWith(TEXT("big"), ESearchCase::CaseSensitive));
    EXPECT_TRUE(Text.EndsWith(TEXT("FISH")));
    // An empty prefix counts as no match, unlike std::string's starts_with.
    EXPECT_FALSE(Text.StartsWith(TEXT("")));
}

TEST(FString, PiecesClampTheirCounts)
{
    const FString Text = TEXT("abcdef");
    struct FCase
    {
        FString Piece;
        const TCHAR* Expected;
    };
    // Counts that are too large or negative are clamped instead of failing. Mid(-2, 4) covers
    // positions -2 to 1, and only 0 and 1 exist, so it gives "ab" and not "abcd".
    const FCase Cases[] = {
        {Text.Left(2), TEXT("ab")},    {Text.Left(10), TEXT("abcdef")},   {Text.Left(-1), TEXT("")},
        {Text.Right(2), TEXT("ef")},   {Text.Right(10), TEXT("abcdef")},  {Text.LeftChop(2), TEXT("abcd")},
        {Text.LeftChop(10), TEXT("")}, {Text.RightChop(2), TEXT("cdef")}, {Text.RightChop(10), TEXT("")},
        {Text.Mid(2), TEXT("cdef")},   {Text.Mid(2, 2), TEXT("cd")},      {Text.Mid(4, 10), TEXT("ef")},
        {Text.Mid(-2, 4), TEXT("ab")}, {Text.Mid(10, 2), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Case.Piece.ToStdString(), Case.Expected);
    }
}

TEST(FString, SplitAtTheFirstOrLastDelimiter)
{
    const FString Path = TEXT("Data.Fish.Cod");
    FString Left, Right;
    ASSERT_TRUE(Path.Split(TEXT("."), &Left, &Right));
    EXPECT_EQ(Left, TEXT("Data"));
    EXPECT_EQ(Right, TEXT("Fish.Cod"));
    ASSERT_TRUE(Path.Split(TEXT("."), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
    EXPECT_EQ(Left, TEXT("Data.Fish"));
    EXPECT_EQ(Right, TEXT("Cod"));
    // The marker text shows that a failed split leaves its output as it was.
    Left = TEXT("unchanged");
    EXPECT_FALSE(Path.Split(TEXT("/"), &Left, nullptr));
    EXPECT_EQ(Left, TEXT("unchanged"));
    // An output may be the string itself.
    FString Self = TEXT("a=b");
    // Self is both source and output, so both pieces must be taken before Self is overwritten, or
    // "b" would be lost.
    ASSERT_TRUE(Self.Split(TEXT("="), &Self, &Right));
    EXPECT_EQ(Self, TEXT("a"));
    EXPECT_EQ(Right, TEXT("b"));
}

TEST(FString, ParseIntoArrayCullsEmptyPiecesUnlessAsked)
{
    const FString Text = TEXT(",a,,b,");
    // The stale entry shows that parsing empties the array first instead of appending to it.
    TArray<FString> Pieces = {TEXT("stale")};
    EXPECT_EQ(Text.ParseIntoArray(Pieces, TEXT(",")), 2);
    EXPECT_EQ(Pieces, (TArray<FString>{TEXT("a"), TEXT("b")}));
    // Four commas separate five pieces, and with culling off the empty ones at the start, middle
    // and end are kept.
    EXPECT_EQ(Text.ParseIntoArray(Pieces, TEXT(","), false), 5);
    EXPECT_EQ(Pieces, (TArray<FString>{TEXT(""), TEXT("a"), TEXT(""), TEXT("b"), TEXT("")}));
    EXPECT_EQ(FString(TEXT("a::b")).ParseIntoArray(Pieces, TEXT("::")), 2);
    EXPECT_EQ(FString().ParseIntoArray(Pieces, TEXT(",")), 0);
    // Runs of spaces, tabs and newlines separate the words, and the outer blanks add no pieces.
    EXPECT_EQ(FString(TEXT(" one\ttwo\n three ")).ParseIntoArrayWS(Pieces), 3);
    EXPECT_EQ(Pieces[2], TEXT("three"));
    EXPECT_EQ(FString(TEXT("l1\r\nl2\nl3")).ParseIntoArrayLines(Pieces), 3);
}

TEST(FString, ReplaceIgnoresCaseByDefaultAndCountsReplacements)
{
    FString Text = TEXT("Cod cod COD");
    EXPECT_EQ(Text.Replace(TEXT("cod"), TEXT("eel")), TEXT("eel eel eel"));
    EXPECT_EQ(Text.Replace(TEXT("cod"), TEXT("eel"), ESearchCase::CaseSensitive).ToStdString(), "Cod eel COD");
    // The Replace calls above returned new strings, so Text still has its original three words.
    // Inserted text is not searched again, or "oo" would keep growing. The capital O also matches
    // and becomes lower-case "oo", hence "CooD".
    EXPECT_EQ(Text.ReplaceInline(TEXT("o"), TEXT("oo")), 3);
    EXPECT_EQ(Text.ToStdString(), "Cood cood CooD");
    // An empty search text matches nothing, so the call returns 0 instead of looping.
    EXPECT_EQ(Text.ReplaceInline(TEXT(""), TEXT("x")), 0);
}

TEST(FString, TrimAndCase)
{
    EXPECT_EQ(FString(TEXT(" \t x y \n")).TrimStartAndEnd().ToStdString(), "x y");
    EXPECT_EQ(FString(TEXT("  x ")).TrimStart().ToStdString(), "x ");
    EXPECT_EQ(FString(TEXT("  x ")).TrimEnd().ToStdString(), "  x");
    EXPECT_EQ(FString(TEXT("MiXeD 1")).ToUpper().ToStdString(), "MIXED 1");
    EXPECT_EQ(FString(TEXT("MiXeD 1")).ToLower().ToStdString(), "mixed 1");
}

TEST(FString, IsNumericAcceptsASignDigitsAndOneDot)
{
    struct FCase
    {
        const TCHAR* Text;
        bool bNumeric;
    };
    // A sign is accepted only in front and a dot only once. Exponents, blanks and the empty string
    // are rejected, so this is stricter than what Atoi or Atof will read.
    const FCase Cases[] = {{TEXT("12"), true},   {TEXT("-1.5"), true},   {TEXT("+3"), true},   {TEXT(".5"), true},
                           {TEXT(""), false},    {TEXT("1.2.3"), false}, {TEXT("1e5"), false}, {TEXT(" 1"), false},
                           {TEXT("abc"), false}, {TEXT("1-"), false}};
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << Case.Text;
    }
}

TEST(FString, JoinAndBuilding)
{
    const TArray<FString> Parts = {TEXT("a"), TEXT("b"), TEXT("c")};
    EXPECT_EQ(FString::Join(Parts, TEXT(", ")).ToStdString(), "a, b, c");
    EXPECT_TRUE(FString::Join(TArray<FString>(), TEXT(",")).IsEmpty());
    FString Text = FString::FromInt(-12);
    Text += TEXT("/");
    Text += 'x';
    Text.AppendChar('!');
    EXPECT_EQ(Text.ToStdString(), "-12/x!");
    // The operator leaves exactly one slash at the join, whether both sides bring one or, as on
    // the next line, neither does.
    EXPECT_EQ((FString(TEXT("Saved/")) / TEXT("/Slot.sav")).ToStdString(), "Saved/Slot.sav");
    EXPECT_EQ((FString(TEXT("Saved")) / TEXT("Slot.sav")).ToStdString(), "Saved/Slot.sav");
}

TEST(FString, PureAnsiMeansEveryByteBelow0x80)
{
    EXPECT_TRUE(FString(TEXT("plain text 123")).IsPureAnsi());
    // The bytes C3 A9 encode one accented letter and both lie above 0x7F.
    EXPECT_FALSE(FString(TEXT("caf\xC3\xA9")).IsPureAnsi());
    EXPECT_TRUE(FString().IsPureAnsi());
}

TEST(StringConv, Utf16RoundTripIncludingSurrogatePairs)
{
    // "鱼" (U+9C7C) and a character outside the basic plane (U+1F41F).
    const FString Text = TEXT("a\xE9\xB1\xBC\xF0\x9F\x90\x9F");
    const std::u16string Utf16 = UE::String::Utf8ToUtf16(Text);
    // U+1F41F does not fit in one unit. Subtracting 0x10000 leaves 0xF41F; its upper ten bits,
    // 0x3D, give 0xD83D and its lower ten, 0x1F, give 0xDC1F. With 'a' and U+9C7C that makes four
    // units.
    EXPECT_EQ(Utf16, (std::u16string{u'a', char16_t(0x9C7C), char16_t(0xD83D), char16_t(0xDC1F)}));
    EXPECT_TRUE(UE::String::Utf16ToUtf8(Utf16).Equals(Text));
    EXPECT_EQ(FTCHARToUTF16(Text).Length(), 4);
}

TEST(StringConv, InvalidSequencesBecomeQuestionMarks)
{
    // A stray continuation byte, a truncated sequence, an overlong encoding of '/', and a lone surrogate.
    EXPECT_EQ(UE::String::Utf8ToUtf16(FString(TEXT("a\x80z"))), u"a?z");
    // E9 announces three bytes but only two are there, and each of them becomes its own question
    // mark.
    EXPECT_EQ(UE::String::Utf8ToUtf16(FString(TEXT("a\xE9\xB1"))), u"a??");
    EXPECT_EQ(UE::String::Utf8ToUtf16(FString(TEXT("\xC0\xAF"))), u"??");
    // 0xD800 needs a low surrogate after it. The 'x' is not swallowed as its partner but converted
    // normally.
    EXPECT_EQ(UE::String::Utf16ToUtf8(std::u16string{char16_t(0xD800), u'x'}).ToStdString(), "?x");
}

TEST(FCString, ConversionsBehaveLikeTheCRuntime)
{
    EXPECT_EQ(FCString::Atoi(TEXT("  42abc")), 42);
    EXPECT_EQ(FCString::Atoi(TEXT("abc")), 0);
    // A value too large for 32 bits stops at the maximum instead of wrapping round.
    EXPECT_EQ(FCString::Atoi(TEXT("99999999999")), MAX_int32);
    EXPECT_FLOAT_EQ(FCString::Atof(TEXT("2.5x")), 2.5f);
    EXPECT_EQ(FCString::Strlen(TEXT("abc")), 3);
    EXPECT_EQ(FCString::Stricmp(TEXT("ABC"), TEXT("abc")), 0);
    EXPECT_LT(FCString::Stricmp(TEXT("abc"), TEXT("ABD")), 0);
    EXPECT_NE(FCString::Strcmp(TEXT("ABC"), TEXT("abc")), 0);
    EXPECT_TRUE(FCString::ToBool(TEXT("yes")));
    // Numbers count as true when they are not zero, so "2" is accepted as well as words such as
    // "yes".
    EXPECT_TRUE(FCString::ToBool(TEXT("2")));
    EXPECT_FALSE(FCString::ToBool(TEXT("Off")));
}

TEST(LexConversions, ToStringFromStringAndStrictParsing)
{
    EXPECT_EQ(LexToString(true).ToStdString(), "true");
    EXPECT_EQ(LexToString(int32(-7)).ToStdString(), "-7");
    EXPECT_EQ(LexToString(uint8(200)).ToStdString(), "200");
    // Plain conversion of a float keeps six fractional digits; the sanitised form cuts the
    // trailing zeros.
    EXPECT_EQ(LexToString(0.5f).ToStdString(), "0.500000");
    EXPECT_EQ(LexToSanitizedString(0.5f).ToStdString(), "0.5");
    int32 Int = 0;
    LexFromString(Int, TEXT("12"));
    EXPECT_EQ(Int, 12);
    bool bFlag = false;
    LexFromString(bFlag, TEXT("True"));
    EXPECT_TRUE(bFlag);
    float Float = 0.f;
    LexFromString(Float, TEXT("1.25"));
    EXPECT_FLOAT_EQ(Float, 1.25f);

    // Strict parsing tolerates blanks around the number but nothing else after it.
    EXPECT_TRUE(LexTryParseString(Int, TEXT(" 34 ")));
    EXPECT_EQ(Int, 34);
    EXPECT_FALSE(LexTryParseString(Int, TEXT("34x")));
    EXPECT_FALSE(LexTryParseString(Int, TEXT("99999999999")));
    // Neither the trailing 'x' nor the overflow above changed Int, so a caller keeps its old value
    // when parsing fails.
    EXPECT_EQ(Int, 34);
    uint8 Byte = 0;
    // One more than a uint8 can hold, so it is refused rather than wrapped to 0.
    EXPECT_FALSE(LexTryParseString(Byte, TEXT("256")));
    EXPECT_TRUE(LexTryParseString(Float, TEXT("-2.5")));
    EXPECT_FLOAT_EQ(Float, -2.5f);
    EXPECT_FALSE(LexTryParseString(bFlag, TEXT("maybe")));
}
