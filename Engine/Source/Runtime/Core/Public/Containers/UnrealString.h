// FString: UTF-8 text in a std::string member. Len() counts bytes; comparisons that ignore case follow ASCII
// rules. operator== and operator< ignore case as in the engine; Equals and Compare are case-sensitive by default.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Templates/TypeHash.h"

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

namespace ESearchCase
{
enum Type
{
    CaseSensitive,
    IgnoreCase,
};
}

namespace ESearchDir
{
enum Type
{
    FromStart,
    FromEnd,
};
}

// Positions, lengths and counts are in bytes throughout. An "é" encoded in UTF-8 has Len() 2, and
// operator[] returns one of its two bytes, so cutting or inserting at an arbitrary index can split
// a character. Null C strings are treated as empty by the inline members that take one for their
// text, which spares callers a check.
class FString
{
public:
    using ElementType = TCHAR;

    FString() = default;
    FString(const FString&) = default;
    FString(FString&&) noexcept = default;
    FString& operator=(const FString&) = default;
    FString& operator=(FString&&) noexcept = default;

    // The null test is required because std::string must not be constructed from a null pointer.
    // The constructor is implicit, so literals can be passed where an FString is expected.
    FString(const TCHAR* String) : Data(String ? String : "") {}
    FString(std::string String) : Data(std::move(String)) {}
    // Copies the viewed bytes, so the view need not outlive the call.
    explicit FString(std::string_view String) : Data(String) {}
    // Copies exactly Count bytes without looking for a terminator, so String must have that many
    // readable: 3 and "hello" give "hel". A null pointer or a count of zero or less gives an empty
    // string.
    FString(int32 Count, const TCHAR* String) : Data(String ? std::string(String, size_t(Count > 0 ? Count : 0)) : "")
    {
    }
    FString& operator=(const TCHAR* String)
    {
        Data = String ? String : "";
        return *this;
    }

    // Takes the pointer first, the reverse of the constructor it calls.
    static FString ConstructFromPtrSize(const TCHAR* Ptr, int32 Size) { return FString(Size, Ptr); }

    // --- Access ----------------------------------------------------------------------------------------------------
    /** The text as a NUL-terminated C string, for %s and C interfaces. */
    const TCHAR* operator*() const { return Data.c_str(); }
    // Valid indices run from 0 to Len() - 1; the terminator is not reachable here. The returned
    // reference is lost once the string reallocates.
    TCHAR& operator[](int32 Index)
    {
        checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d into a string of length %d"), Index, Len());
        return Data[size_t(Index)];
    }
    const TCHAR& operator[](int32 Index) const
    {
        checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d into a string of length %d"), Index, Len());
        return Data[size_t(Index)];
    }
    int32 Len() const { return int32(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
    void Empty(int32 Slack = 0)
    {
        // Swapping with a temporary gives the old buffer away to be freed, which clear() alone
        // would not do. Reset is the variant for a string that will be refilled.
        std::string().swap(Data);
        Data.reserve(size_t(Slack));
    }
    void Reset(int32 NewReservedSize = 0)
    {
        Data.clear();
        Data.reserve(size_t(NewReservedSize));
    }
    void Reserve(int32 CharacterCount) { Data.reserve(size_t(CharacterCount)); }
    void Shrink() { Data.shrink_to_fit(); }
    /** True when every byte is below 0x80, so the text could be stored as single-byte characters. */
    CORE_API bool IsPureAnsi() const;

    const std::string& ToStdString() const { return Data; }
    // The view borrows this string's buffer, so it must not be used after the string is changed or
    // destroyed.
    std::string_view ToStringView() const { return Data; }

    // --- Building --------------------------------------------------------------------------------------------------
    FString& Append(const FString& Text)
    {
        Data += Text.Data;
        return *this;
    }
    FString& Append(const TCHAR* Text)
    {
        Data += Text ? Text : "";
        return *this;
    }
    // Takes Count bytes as they are, including embedded NULs, so Text must have that many
    // readable. A null Text or a count of zero or less appends nothing.
    FString& Append(const TCHAR* Text, int32 Count)
    {
        if (Text && Count > 0)
        {
            Data.append(Text, size_t(Count));
        }
        return *this;
    }
    // Adds a single byte. A character outside ASCII takes several, which have to be appended
    // together, for example as a string.
    FString& AppendChar(TCHAR Char)
    {
        Data += Char;
        return *this;
    }
    FString& AppendInt(int32 Number);
    FString& operator+=(const FString& Text) { return Append(Text); }
    FString& operator+=(const TCHAR* Text) { return Append(Text); }
    FString& operator+=(TCHAR Char) { return AppendChar(Char); }
    FString& operator/=(const FString& Path);

    friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
    // A temporary on the left gives up its buffer, so a chain such as A + B + C keeps extending
    // one string where the const overload would copy at each step.
    friend FString operator+(FString&& A, const FString& B)
    {
        A.Data += B.Data;
        return MoveTemp(A);
    }
    friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + (B ? B : "")); }
    friend FString operator+(FString&& A, const TCHAR* B)
    {
        A.Data += (B ? B : "");
        return MoveTemp(A);
    }
    friend FString operator+(const TCHAR* A, const FString& B) { return FString((A ? A : "") + B.Data); }
    /** Path concatenation with exactly one '/' between the parts. */
    friend FString operator/(const FString& A, const FString& B)
    {
        FString Result = A;
        Result /= B;
        return Result;
    }
    friend FString operator/(const FString& A, const TCHAR* B) { return A / FString(B); }

    void InsertAt(int32 Index, TCHAR Character);
    void InsertAt(int32 Index, const FString& Characters);
    void RemoveAt(int32 Index, int32 Count = 1);

    // The format attribute lets the compiler check the arguments against Format. An FString
    // argument for %s must be passed as *String, since the object itself cannot go through the
    // variadic list.
    CORE_API static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
    /** Printf over an argument list, for variadic wrappers such as the logger. */
    CORE_API static FString PrintfV(const TCHAR* Format, va_list Args) __attribute__((format(printf, 1, 0)));
    // The attribute positions are one higher than for the static Printf because the implicit this
    // pointer counts as the first argument.
    CORE_API FString& Appendf(const TCHAR* Format, ...) __attribute__((format(printf, 2, 3)));
    CORE_API static FString FromInt(int32 Number);
    /** The engine's float text: "%f" with trailing zeros cut, keeping at least InMinFractionalDigits ("1.0", "2.25").
     */
    CORE_API static FString SanitizeFloat(double InFloat, int32 InMinFractionalDigits = 1);
    static FString Chr(TCHAR Char) { return FString(std::string(1, Char)); }
    // A negative count is treated as zero. Without that, the conversion to size_t would turn it
    // into an enormous length.
    static FString ChrN(int32 NumCharacters, TCHAR Char)
    {
        return FString(std::string(size_t(NumCharacters > 0 ? NumCharacters : 0), Char));
    }

    // The separator goes before each element but the first, so there is none at the end, and an
    // empty range gives an empty string. Elements must be text that operator+= accepts; convert
    // numbers with JoinBy and LexToString, because an int would be taken by the TCHAR overload as
    // one character.
    template <typename RangeType> static FString Join(const RangeType& Range, const TCHAR* Separator)
    {
        FString Result;
        bool bFirst = true;
        for (const auto& Element : Range)
        {
            if (!bFirst)
            {
                Result += Separator;
            }
            Result += Element;
            bFirst = false;
        }
        return Result;
    }
    // Works as Join does, with Projection turning each element into the text to append, such as
    // the name of an object.
    template <typename RangeType, typename ProjectionType>
    static FString JoinBy(const RangeType& Range, const TCHAR* Separator, ProjectionType Projection)
    {
        FString Result;
        bool bFirst = true;
        for (const auto& Element : Range)
        {
            if (!bFirst)
            {
                Result += Separator;
            }
            Result += Projection(Element);
            bFirst = false;
        }
        return Result;
    }

    // --- Comparing -------------------------------------------------------------------------------------------------
    CORE_API bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
    /** Negative, zero or positive, as strcmp. */
    CORE_API int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

    friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
    // Compares with the C string directly, sparing the temporary FString that the other overload
    // would need. A null B equals an empty string.
    friend bool operator==(const FString& A, const TCHAR* B)
    {
        return FCString::Stricmp(A.Data.c_str(), B ? B : "") == 0;
    }
    // Ignores case as operator== does, so "abc" and "ABC" are neither less nor greater than each
    // other. The operators >, <= and >= below are derived from this one and stay consistent with
    // it.
    friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }
    friend bool operator<(const FString& A, const TCHAR* B) { return FCString::Stricmp(*A, B ? B : "") < 0; }
    friend bool operator<(const TCHAR* A, const FString& B) { return FCString::Stricmp(A ? A : "", *B) < 0; }
    friend bool operator>(const FString& A, const FString& B) { return B < A; }
    friend bool operator<=(const FString& A, const FString& B) { return !(B < A); }
    friend bool operator>=(const FString& A, const FString& B) { return !(A < B); }
    /** Consistent with operator==: case is ignored. */
    friend CORE_API uint32 GetTypeHash(const FString& String);

    // --- Searching -------------------------------------------------------------------------------------------------
    CORE_API int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
                        ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
    int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
               ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
    {
        return Find(*SubStr, SearchCase, SearchDir, StartPosition);
    }
    // Case is ignored unless CaseSensitive is passed, the opposite of the default in Equals.
    bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
                  ESearchDir::Type SearchDir = ESearchDir::FromStart) const
    {
        return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
    }
    bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
                  ESearchDir::Type SearchDir = ESearchDir::FromStart) const
    {
        return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
    }
    bool FindChar(TCHAR Char, int32& Index) const;
    bool FindLastChar(TCHAR Char, int32& Index) const;
    CORE_API bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
    {
        return StartsWith(*Prefix, SearchCase);
    }
    CORE_API bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
    {
        return EndsWith(*Suffix, SearchCase);
    }
    CORE_API bool MatchesWildcard(const FString& Wildcard,
                                  ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

    // --- Pieces (counts are clamped to the string) -----------------------------------------------------------------
    CORE_API FString Left(int32 Count) const;
    CORE_API FString LeftChop(int32 Count) const;
    CORE_API FString Right(int32 Count) const;
    CORE_API FString RightChop(int32 Count) const;
    CORE_API FString Mid(int32 Start, int32 Count = MAX_int32) const;
    // The Inline forms below build the result with their const counterpart and move it into this
    // string. Pointers obtained earlier from operator* must not be used afterwards.
    void LeftInline(int32 Count) { *this = Left(Count); }
    void LeftChopInline(int32 Count) { *this = LeftChop(Count); }
    void RightInline(int32 Count) { *this = Right(Count); }
    void RightChopInline(int32 Count) { *this = RightChop(Count); }
    void MidInline(int32 Start, int32 Count = MAX_int32) { *this = Mid(Start, Count); }

    /** Splits at the first (or last) InS; false, with the outputs untouched, when it does not occur. */
    CORE_API bool Split(const FString& InS, FString* LeftS, FString* RightS,
                        ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
                        ESearchDir::Type SearchDir = ESearchDir::FromStart) const;
    /** Resets OutArray and fills it with the pieces between (case-sensitive) delimiters; returns their number. */
    CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
    CORE_API int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter = nullptr,
                                    bool bCullEmpty = true) const;
    CORE_API int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

    // --- Transforming ----------------------------------------------------------------------------------------------
    CORE_API FString Replace(const TCHAR* From, const TCHAR* To,
                             ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    /** Returns the number of replacements. */
    CORE_API int32 ReplaceInline(const TCHAR* From, const TCHAR* To,
                                 ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
    void ReplaceCharInline(TCHAR From, TCHAR To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
    CORE_API FString ToUpper() const;
    CORE_API FString ToLower() const;
    void ToUpperInline() { *this = ToUpper(); }
    void ToLowerInline() { *this = ToLower(); }
    CORE_API FString TrimStartAndEnd() const;
    CORE_API FString TrimStart() const;
    CORE_API FString TrimEnd() const;
    void TrimStartAndEndInline() { *this = TrimStartAndEnd(); }
    void TrimStartInline() { *this = TrimStart(); }
    void TrimEndInline() { *this = TrimEnd(); }
    CORE_API FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
    CORE_API FString Reverse() const;
    void ReverseString() { *this = Reverse(); }
    FString LeftPad(int32 ChCount) const;
    FString RightPad(int32 ChCount) const;

    /** An optional sign, then digits with at most one '.'; false for the empty string. */
    CORE_API bool IsNumeric() const;

    // Iteration goes byte by byte, so a character outside ASCII shows up as several TCHARs.
    auto begin() { return Data.begin(); }
    auto end() { return Data.end(); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

private:
    std::string Data;
};

inline FString& FString::AppendInt(int32 Number)
{
    Data += std::to_string(Number);
    return *this;
}

// Joins so that "a" and "b", "a/" and "b", "a" and "/b", and "a/" and "/b" all give "a/b". An
// empty left side takes Path unchanged, so a leading '/' survives.
inline FString& FString::operator/=(const FString& Path)
{
    // An empty Path adds nothing, not even a slash. The early return also guards the front() calls
    // below, which require a non-empty string.
    if (Path.IsEmpty())
    {
        return *this;
    }
    if (!IsEmpty() && Data.back() != '/' && Path.Data.front() != '/')
    {
        Data += '/';
    }
    else if (!IsEmpty() && Data.back() == '/' && Path.Data.front() == '/')
    {
        // Both sides bring a slash, so the left one is dropped before appending.
        Data.pop_back();
    }
    Data += Path.Data;
    return *this;
}

inline void FString::InsertAt(int32 Index, TCHAR Character)
{
    // Index may equal Len(), which inserts at the end; inserting 'b' at 1 into "ac" gives "abc".
    checkf(Index >= 0 && Index <= Len(), TEXT("InsertAt index %d out of bounds"), Index);
    Data.insert(Data.begin() + Index, Character);
}

inline void FString::InsertAt(int32 Index, const FString& Characters)
{
    checkf(Index >= 0 && Index <= Len(), TEXT("InsertAt index %d out of bounds"), Index);
    Data.insert(size_t(Index), Characters.Data);
}

inline void FString::RemoveAt(int32 Index, int32 Count)
{
    // The whole range has to lie inside the string; unlike Left or Mid, nothing is clamped.
    // RemoveAt(1, 2) on "abcd" leaves "ad".
    checkf(Index >= 0 && Count >= 0 && Index + Count <= Len(), TEXT("RemoveAt(%d, %d) out of bounds"), Index, Count);
    Data.erase(size_t(Index), size_t(Count));
}

// Matches the exact byte, so case matters here, unlike in Find by default. Index is written in
// both outcomes and becomes INDEX_NONE when Char does not occur.
inline bool FString::FindChar(TCHAR Char, int32& Index) const
{
    const size_t Position = Data.find(Char);
    Index = Position == std::string::npos ? INDEX_NONE : int32(Position);
    return Index != INDEX_NONE;
}

// Searches from the end, but Index still counts from the start: the last '.' in "a.b.c" is at 3.
inline bool FString::FindLastChar(TCHAR Char, int32& Index) const
{
    const size_t Position = Data.rfind(Char);
    Index = Position == std::string::npos ? INDEX_NONE : int32(Position);
    return Index != INDEX_NONE;
}

// With the default IgnoreCase, replacing 'a' changes 'A' as well, and To is written exactly as
// given. One byte replaces one byte, so the length stays the same.
inline void FString::ReplaceCharInline(TCHAR From, TCHAR To, ESearchCase::Type SearchCase)
{
    for (TCHAR& Char : Data)
    {
        if (Char == From || (SearchCase == ESearchCase::IgnoreCase && FChar::ToLower(Char) == FChar::ToLower(From)))
        {
            Char = To;
        }
    }
}

// ChCount is the total width wanted, not the number of spaces to add: "42" padded to 5 gets 3
// spaces in front. A string that is already long enough is returned whole. Width is counted in
// bytes, so text with characters outside ASCII gets fewer spaces than its visible width suggests.
inline FString FString::LeftPad(int32 ChCount) const
{
    const int32 Pad = ChCount - Len();
    return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

// Same width rule as LeftPad, with the spaces placed after the text.
inline FString FString::RightPad(int32 ChCount) const
{
    const int32 Pad = ChCount - Len();
    return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

// --- Conversions to and from text ----------------------------------------------------------------------------------
inline FString LexToString(const FString& Value)
{
    return Value;
}
inline FString LexToString(const TCHAR* Value)
{
    return FString(Value);
}
// Gives a word where the integer template would have given "1" or "0", which is why that template
// excludes bool.
inline FString LexToString(bool Value)
{
    return FString(Value ? TEXT("true") : TEXT("false"));
}
// Covers the integer types in one place. TCHAR is excluded so that a character is not written as
// its numeric code, while uint8 is a different type and is written as a number: uint8(65) gives
// "65".
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, TCHAR>) FString LexToString(T Value)
{
    return FString(std::to_string(Value));
}
/** As the engine: "%f", so 0.5 gives "0.500000"; LexToSanitizedString gives the short form. */
inline FString LexToString(float Value)
{
    return FString::Printf(TEXT("%f"), double(Value));
}
inline FString LexToString(double Value)
{
    return FString::Printf(TEXT("%f"), Value);
}
// Gives "0.5" where LexToString gives "0.500000", and keeps one decimal for whole numbers, so 2
// becomes "2.0". The text comes from "%f", so digits beyond the sixth decimal are lost.
inline FString LexToSanitizedString(float Value)
{
    return FString::SanitizeFloat(Value);
}
inline FString LexToSanitizedString(double Value)
{
    return FString::SanitizeFloat(Value);
}

// The narrow integer overloads parse an int32 and then cast it, so a value outside the target
// range wraps without notice: "200" read as int8 becomes -56, and "300" read as uint8 becomes 44.
// LexTryParseString is the choice for input whose range matters.
inline void LexFromString(int8& OutValue, const TCHAR* Buffer)
{
    OutValue = int8(FCString::Atoi(Buffer));
}
inline void LexFromString(int16& OutValue, const TCHAR* Buffer)
{
    OutValue = int16(FCString::Atoi(Buffer));
}
inline void LexFromString(int32& OutValue, const TCHAR* Buffer)
{
    OutValue = FCString::Atoi(Buffer);
}
inline void LexFromString(int64& OutValue, const TCHAR* Buffer)
{
    OutValue = FCString::Atoi64(Buffer);
}
inline void LexFromString(uint8& OutValue, const TCHAR* Buffer)
{
    OutValue = uint8(FCString::Atoi(Buffer));
}
inline void LexFromString(uint16& OutValue, const TCHAR* Buffer)
{
    OutValue = uint16(FCString::Atoi(Buffer));
}
// Parses as 64-bit because the upper half of the uint32 range, such as 4000000000, does not fit
// the int32 that Atoi returns.
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer)
{
    OutValue = uint32(FCString::Atoi64(Buffer));
}
// Needs the unsigned parser, since a signed 64-bit result covers only half of this range. The null
// argument means that the place where parsing stopped is not reported.
inline void LexFromString(uint64& OutValue, const TCHAR* Buffer)
{
    OutValue = FCString::Strtoui64(Buffer, nullptr, 10);
}
inline void LexFromString(float& OutValue, const TCHAR* Buffer)
{
    OutValue = FCString::Atof(Buffer);
}
inline void LexFromString(double& OutValue, const TCHAR* Buffer)
{
    OutValue = FCString::Atod(Buffer);
}
inline void LexFromString(bool& OutValue, const TCHAR* Buffer)
{
    OutValue = FCString::ToBool(Buffer);
}
// Takes the whole text unchanged, including surrounding whitespace; a null Buffer gives an empty
// string.
inline void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
    OutValue = Buffer;
}

/** Strict parses: the whole text (surrounding whitespace aside) must be a number in range, or false is returned. */
CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
// Accepts 0 to 255, so "300" returns false here, while LexFromString would store 44.
CORE_API bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);

// Here every TCHAR string already is UTF-8.
#define TCHAR_TO_UTF8(Str) (Str)
// These macros yield their argument itself, with no converted copy. The resulting pointer
// therefore lives exactly as long as the string passed in.
#define UTF8_TO_TCHAR(Str) (Str)
// Bytes of 0x80 and above pass through unchanged as UTF-8, so a receiver that needs plain ASCII
// should test IsPureAnsi first.
#define TCHAR_TO_ANSI(Str) (Str)
#define ANSI_TO_TCHAR(Str) (Str)
