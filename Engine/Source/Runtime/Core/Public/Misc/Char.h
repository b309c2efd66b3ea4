// Character classification; ASCII rules, since TCHAR is one UTF-8 byte here.
#pragma once

#include "CoreTypes.h"

// Bytes of multi-byte UTF-8 sequences lie outside every range tested here, so they belong to no
// class and the case conversions return them unchanged.
struct FChar
{
    static constexpr bool IsUpper(TCHAR Char) { return Char >= 'A' && Char <= 'Z'; }
    static constexpr bool IsLower(TCHAR Char) { return Char >= 'a' && Char <= 'z'; }
    static constexpr bool IsAlpha(TCHAR Char) { return IsUpper(Char) || IsLower(Char); }
    static constexpr bool IsDigit(TCHAR Char) { return Char >= '0' && Char <= '9'; }
    static constexpr bool IsAlnum(TCHAR Char) { return IsAlpha(Char) || IsDigit(Char); }
    static constexpr bool IsHexDigit(TCHAR Char)
    {
        return IsDigit(Char) || (Char >= 'a' && Char <= 'f') || (Char >= 'A' && Char <= 'F');
    }
    static constexpr bool IsWhitespace(TCHAR Char)
    {
        return Char == ' ' || Char == '\t' || Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
    }
    static constexpr bool IsLinebreak(TCHAR Char)
    {
        return Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
    }
    static constexpr bool IsPunct(TCHAR Char)
    {
        // The four ranges are the printable ASCII gaps around digits and letters. Underscore falls
        // in the third and counts as punctuation; space does not.
        return (Char >= '!' && Char <= '/') || (Char >= ':' && Char <= '@') || (Char >= '[' && Char <= '`') ||
               (Char >= '{' && Char <= '~');
    }
    static constexpr TCHAR ToUpper(TCHAR Char) { return IsLower(Char) ? TCHAR(Char - 'a' + 'A') : Char; }
    static constexpr TCHAR ToLower(TCHAR Char) { return IsUpper(Char) ? TCHAR(Char - 'A' + 'a') : Char; }
    // Char must be a decimal digit, as nothing is checked: '7' gives 55 - 48 = 7, but 'a' gives
    // 49. Test with IsDigit first.
    static constexpr int32 ConvertCharDigitToInt(TCHAR Char) { return int32(Char - '0'); }
};
