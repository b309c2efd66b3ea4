/*
 * Converts text between UTF-8 and UTF-16, replacing input that cannot be decoded with '?' and
 * carrying on rather than failing. The UTF-8 reader checks a whole sequence before it emits
 * anything, while the UTF-16 reader joins surrogate pairs and passes code points to a shared
 * encoder. No state is kept between calls.
 */
#include "Containers/StringConv.h"

namespace
{
constexpr char16_t BogusChar = u'?';

// Does no checking of its own, so callers must filter out surrogates and values above 0x10FFFF.
// For example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& Out, char32_t CodePoint)
{
    if (CodePoint < 0x80)
    {
        Out += char(CodePoint);
    }
    else if (CodePoint < 0x800)
    {
        Out += char(0xC0 | (CodePoint >> 6));
        Out += char(0x80 | (CodePoint & 0x3F));
    }
    else if (CodePoint < 0x10000)
    {
        Out += char(0xE0 | (CodePoint >> 12));
        Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += char(0x80 | (CodePoint & 0x3F));
    }
    else
    {
        Out += char(0xF0 | (CodePoint >> 18));
        Out += char(0x80 | ((CodePoint >> 12) & 0x3F));
        Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += char(0x80 | (CodePoint & 0x3F));
    }
}
} // namespace

std::u16string UE::String::Utf8ToUtf16(const FString& Text)
{
    const std::string& Bytes = Text.ToStdString();
    std::u16string Result;
    // Enough for any input, since no byte yields more than one UTF-16 unit; four bytes give two.
    Result.reserve(Bytes.size());
    size_t Index = 0;
    while (Index < Bytes.size())
    {
        const uint8 Lead = uint8(Bytes[Index]);
        int32 Extra = 0;
        char32_t CodePoint = 0;
        if (Lead < 0x80)
        {
            CodePoint = Lead;
        }
        else if ((Lead & 0xE0) == 0xC0)
        {
            Extra = 1;
            CodePoint = Lead & 0x1F;
        }
        else if ((Lead & 0xF0) == 0xE0)
        {
            Extra = 2;
            CodePoint = Lead & 0x0F;
        }
        else if ((Lead & 0xF8) == 0xF0)
        {
            Extra = 3;
            CodePoint = Lead & 0x07;
        }
        else
        {
            Result += BogusChar;
            ++Index;
            continue;
        }
        // The last continuation byte must lie inside the string, so a sequence cut off at the end
        // is rejected before it is read.
        bool bValid = Index + size_t(Extra) < Bytes.size();
        for (int32 Continuation = 1; bValid && Continuation <= Extra; ++Continuation)
        {
            const uint8 Byte = uint8(Bytes[Index + size_t(Continuation)]);
            if ((Byte & 0xC0) != 0x80)
            {
                bValid = false;
                break;
            }
            CodePoint = (CodePoint << 6) | (Byte & 0x3F);
        }
        // Smallest code point allowed for each count of extra bytes. It rejects overlong forms: C0
        // 80 decodes to 0, which is below 0x80.
        static constexpr char32_t MinForLength[] = {0, 0x80, 0x800, 0x10000};
        if (!bValid || CodePoint < MinForLength[Extra] || CodePoint > 0x10FFFF ||
            (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
        {
            Result += BogusChar;
            ++Index;
            continue;
        }
        if (CodePoint >= 0x10000)
        {
            // 0x1F600 leaves offset 0xF600, which splits into D83D and DE00.
            const char32_t Offset = CodePoint - 0x10000;
            Result += char16_t(0xD800 + (Offset >> 10));
            Result += char16_t(0xDC00 + (Offset & 0x3FF));
        }
        else
        {
            Result += char16_t(CodePoint);
        }
        Index += size_t(Extra) + 1;
    }
    return Result;
}

FString UE::String::Utf16ToUtf8(const UTF16CHAR* Text, int32 Length)
{
    std::string Result;
    // Length must not be negative, as the cast would ask for a huge reservation.
    Result.reserve(size_t(Length));
    for (int32 Index = 0; Index < Length; ++Index)
    {
        const char16_t Unit = Text[Index];
        if (Unit >= 0xD800 && Unit <= 0xDBFF && Index + 1 < Length && Text[Index + 1] >= 0xDC00 &&
            Text[Index + 1] <= 0xDFFF)
        {
            const char32_t CodePoint =
                0x10000 + ((char32_t(Unit) - 0xD800) << 10) + (char32_t(Text[Index + 1]) - 0xDC00);
            AppendUtf8(Result, CodePoint);
            // Steps over the low surrogate, which the pair has already used.
            ++Index;
        }
        else if (Unit >= 0xD800 && Unit <= 0xDFFF)
        {
            Result += char(BogusChar);
        }
        else
        {
            AppendUtf8(Result, Unit);
        }
    }
    return FString(std::move(Result));
}

FString UE::String::Utf16ToUtf8(const std::u16string& Text)
{
    return Utf16ToUtf8(Text.data(), int32(Text.size()));
}
