/*
 * Creates random GUIDs and converts them to and from several text layouts. A GUID is four 32-bit
 * words, A to D, and the hyphenated layouts split B and C into 16-bit halves. Parsing picks a
 * layout from the text length, checks its punctuation, then reads the hex groups; output is only
 * assigned after the whole text is accepted.
 */
#include "Misc/Guid.h"

#include <random>

namespace
{
std::mt19937_64& GetGuidGenerator()
{
    // Seeded once, on the first call, from eight draws of the random device. Later calls share the
    // same generator and continue its sequence.
    static std::mt19937_64 Generator = []
    {
        std::random_device Device;
        std::seed_seq Seed{Device(), Device(), Device(), Device(), Device(), Device(), Device(), Device()};
        return std::mt19937_64(Seed);
    }();
    return Generator;
}

// The caller must make sure that Start + Count lies within Text, and Count may be at most 8 for
// the value to fit 32 bits. OutValue is only written when every character is a hex digit, in
// either case.
bool ParseHex(const FString& Text, int32 Start, int32 Count, uint32& OutValue)
{
    uint32 Value = 0;
    for (int32 Index = Start; Index < Start + Count; ++Index)
    {
        const TCHAR Char = Text[Index];
        uint32 Digit;
        if (Char >= '0' && Char <= '9')
        {
            Digit = uint32(Char - '0');
        }
        else if (Char >= 'a' && Char <= 'f')
        {
            Digit = uint32(Char - 'a' + 10);
        }
        else if (Char >= 'A' && Char <= 'F')
        {
            Digit = uint32(Char - 'A' + 10);
        }
        else
        {
            return false;
        }
        // Each digit shifts the earlier ones up by four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
        Value = (Value << 4) | Digit;
    }
    OutValue = Value;
    return true;
}

/** The hyphenated form without any enclosing characters: 8-4-4-4-12 starting at Offset. */
bool ParseHyphenated(const FString& Text, int32 Offset, FGuid& OutGuid)
{
    // Needs 36 characters from Offset on, which ParseExact checks by length first. The groups
    // begin at 0, 9, 14, 19 and 24, with hyphens at 8, 13, 18 and 23.
    if (Text[Offset + 8] != '-' || Text[Offset + 13] != '-' || Text[Offset + 18] != '-' || Text[Offset + 23] != '-')
    {
        return false;
    }
    uint32 A, BHigh, BLow, CHigh, CLow, D;
    // The last group of twelve digits spans two words: its first four digits are the low half of C
    // and the other eight are D, hence the read at 28 with no hyphen before it.
    if (!ParseHex(Text, Offset, 8, A) || !ParseHex(Text, Offset + 9, 4, BHigh) ||
        !ParseHex(Text, Offset + 14, 4, BLow) || !ParseHex(Text, Offset + 19, 4, CHigh) ||
        !ParseHex(Text, Offset + 24, 4, CLow) || !ParseHex(Text, Offset + 28, 8, D))
    {
        return false;
    }
    OutGuid = FGuid(A, (BHigh << 16) | BLow, (CHigh << 16) | CLow, D);
    return true;
}
} // namespace

FGuid FGuid::NewGuid()
{
    std::mt19937_64& Generator = GetGuidGenerator();
    FGuid Result;
    // Two 64-bit draws fill the four words. The loop repeats until IsValid accepts the result, so
    // a caller never receives a GUID that counts as invalid.
    do
    {
        const uint64 High = Generator();
        const uint64 Low = Generator();
        Result = FGuid(uint32(High >> 32), uint32(High), uint32(Low >> 32), uint32(Low));
    } while (!Result.IsValid());
    return Result;
}

FString FGuid::ToString(EGuidFormats Format) const
{
    switch (Format)
    {
    case EGuidFormats::DigitsLower:
        return FString::Printf(TEXT("%08x%08x%08x%08x"), A, B, C, D);
    case EGuidFormats::DigitsWithHyphens:
        // With B = 0x12345678 the second and third groups are 1234 and 5678. The zero-padded
        // widths keep the text length fixed, which the parser depends on.
        return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::DigitsWithHyphensLower:
        return FString::Printf(TEXT("%08x-%04x-%04x-%04x-%04x%08x"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::DigitsWithHyphensInBraces:
        return FString::Printf(TEXT("{%08X-%04X-%04X-%04X-%04X%08X}"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::DigitsWithHyphensInParentheses:
        return FString::Printf(TEXT("(%08X-%04X-%04X-%04X-%04X%08X)"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::Digits:
    default:
        return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
    }
}

bool FGuid::ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid)
{
    // Groups are read into a local, so text that fails halfway leaves OutGuid unchanged.
    FGuid Parsed;
    switch (Format)
    {
    // Upper and lower case formats share a branch because ParseHex accepts both, so the lower case
    // format does not reject upper case digits.
    case EGuidFormats::Digits:
    case EGuidFormats::DigitsLower:
        if (GuidString.Len() != 32 || !ParseHex(GuidString, 0, 8, Parsed.A) || !ParseHex(GuidString, 8, 8, Parsed.B) ||
            !ParseHex(GuidString, 16, 8, Parsed.C) || !ParseHex(GuidString, 24, 8, Parsed.D))
        {
            return false;
        }
        break;
    case EGuidFormats::DigitsWithHyphens:
    case EGuidFormats::DigitsWithHyphensLower:
        if (GuidString.Len() != 36 || !ParseHyphenated(GuidString, 0, Parsed))
        {
            return false;
        }
        break;
    case EGuidFormats::DigitsWithHyphensInBraces:
        // 38 is the 36-character hyphenated form plus the two enclosing characters. The length
        // test comes first so that the indexing after it stays in range.
        if (GuidString.Len() != 38 || GuidString[0] != '{' || GuidString[37] != '}' ||
            !ParseHyphenated(GuidString, 1, Parsed))
        {
            return false;
        }
        break;
    case EGuidFormats::DigitsWithHyphensInParentheses:
        if (GuidString.Len() != 38 || GuidString[0] != '(' || GuidString[37] != ')' ||
            !ParseHyphenated(GuidString, 1, Parsed))
        {
            return false;
        }
        break;
    default:
        return false;
    }
    OutGuid = Parsed;
    return true;
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
    // The lengths 32, 36 and 38 tell the layouts apart; nothing is trimmed, so surrounding spaces
    // make the text fail.
    switch (GuidString.Len())
    {
    case 32:
        return ParseExact(GuidString, EGuidFormats::Digits, OutGuid);
    case 36:
        return ParseExact(GuidString, EGuidFormats::DigitsWithHyphens, OutGuid);
    case 38:
        // Text that does not start with a brace is tried as the parenthesised form, where
        // ParseExact rejects any other first character.
        return GuidString[0] == '{' ? ParseExact(GuidString, EGuidFormats::DigitsWithHyphensInBraces, OutGuid)
                                    : ParseExact(GuidString, EGuidFormats::DigitsWithHyphensInParentheses, OutGuid);
    default:
        return false;
    }
}
