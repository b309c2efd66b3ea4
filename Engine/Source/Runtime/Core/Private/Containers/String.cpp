/*
 * Implements the C string helpers, the string class that keeps its text in one std::string, and
 * the strict text-to-value parsers. Lengths and positions count bytes, and case is folded one
 * character at a time. Find, the prefix and suffix tests and ReplaceInline share MatchesAt, which
 * leaves bounds to its callers, while the whitespace and line splitters share one scanner. Methods
 * that take a piece by count clamp it to the text instead of failing. The strict parsers write
 * their output only on success.
 */
#include "Containers/UnrealString.h"

#include "Misc/NumericText.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
{
    return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
}

// Does no bounds check: the caller makes sure that Position + SubLen does not pass the end of
// Text. An empty Sub matches anywhere.
bool MatchesAt(const std::string& Text, size_t Position, const TCHAR* Sub, size_t SubLen, ESearchCase::Type SearchCase)
{
    for (size_t Index = 0; Index < SubLen; ++Index)
    {
        if (!CharsEqual(Text[Position + Index], Sub[Index], SearchCase))
        {
            return false;
        }
    }
    return true;
}

} // namespace

// --- FCString ------------------------------------------------------------------------------------------------------

int32 FCString::Strlen(const TCHAR* String)
{
    // Null counts as an empty string here. Strcmp, Strstr and the other thin wrappers below hand
    // their pointers straight to the C library, which needs them non-null.
    return String ? int32(std::strlen(String)) : 0;
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
    return std::strcmp(A, B);
}

int32 FCString::Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
    return std::strncmp(A, B, Count);
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
    // The largest possible count leaves the terminator as the only thing that ends the comparison.
    return Strnicmp(A, B, std::numeric_limits<SIZE_T>::max());
}

// Returns the difference of the first unequal pair after folding: "abc" against "ABD" gives 'c' -
// 'd', which is -1. The bytes are compared as unsigned, so those from 0x80 up sort after ASCII. A
// Count of 0 makes any two strings equal.
int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
    for (SIZE_T Index = 0; Index < Count; ++Index)
    {
        const uint8 CharA = uint8(FChar::ToLower(A[Index]));
        const uint8 CharB = uint8(FChar::ToLower(B[Index]));
        // When one string is shorter, its terminator differs from the other's character and ends
        // the loop; when both end together, the test for 0 does. Neither string is read past its
        // end.
        if (CharA != CharB || CharA == 0)
        {
            return int32(CharA) - int32(CharB);
        }
    }
    return 0;
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
    return std::strstr(String, Find);
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
    const SIZE_T FindLen = std::strlen(Find);
    for (const TCHAR* Start = String; *Start; ++Start)
    {
        if (Strnicmp(Start, Find, FindLen) == 0)
        {
            return Start;
        }
    }
    // An empty Find already matches at the first character of a non-empty String. The loop does
    // not run for an empty String, so that case is settled here.
    return FindLen == 0 ? String : nullptr;
}

const TCHAR* FCString::Strchr(const TCHAR* String, TCHAR Char)
{
    return std::strchr(String, Char);
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR Char)
{
    return std::strrchr(String, Char);
}

// MaxLen is the size of the whole buffer, terminator included: copying "hello" with MaxLen 4
// leaves "hel". Dest is terminated whenever MaxLen is not 0; with 0 it is not touched.
TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, SIZE_T MaxLen)
{
    if (MaxLen == 0)
    {
        return Dest;
    }
    std::strncpy(Dest, Src, MaxLen - 1);
    Dest[MaxLen - 1] = 0;
    return Dest;
}

int32 FCString::Atoi(const TCHAR* String)
{
    // atoi itself is undefined on overflow; clamp to the int32 range instead.
    const long long Value = std::strtoll(String, nullptr, 10);
    // strtoll stops at its own limits when the digits run past them, so even a very long number
    // ends up clamped here. "3000000000" gives 2147483647.
    if (Value > MAX_int32)
    {
        return MAX_int32;
    }
    if (Value < MIN_int32)
    {
        return MIN_int32;
    }
    return int32(Value);
}

int64 FCString::Atoi64(const TCHAR* String)
{
    return int64(std::strtoll(String, nullptr, 10));
}

float FCString::Atof(const TCHAR* String)
{
    return float(std::strtod(String, nullptr));
}

double FCString::Atod(const TCHAR* String)
{
    return std::strtod(String, nullptr);
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
    return int32(std::strtol(Start, End, Base));
}

int64 FCString::Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base)
{
    return int64(std::strtoll(Start, End, Base));
}

uint64 FCString::Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base)
{
    return uint64(std::strtoull(Start, End, Base));
}

// The six words are matched without regard to case, and anything else is read as a number: "2" is
// true, while "maybe" is false because Atoi finds no digits and gives 0.
bool FCString::ToBool(const TCHAR* String)
{
    if (Stricmp(String, "True") == 0 || Stricmp(String, "Yes") == 0 || Stricmp(String, "On") == 0)
    {
        return true;
    }
    if (Stricmp(String, "False") == 0 || Stricmp(String, "No") == 0 || Stricmp(String, "Off") == 0)
    {
        return false;
    }
    return Atoi(String) != 0;
}

// Accepts one leading sign, digits and at most one dot. Exponents, spaces and digit separators are
// refused, so "1e5" is not numeric here.
bool FCString::IsNumeric(const TCHAR* String)
{
    if (*String == '-' || *String == '+')
    {
        ++String;
    }
    bool bHasDot = false;
    for (; *String; ++String)
    {
        if (*String == '.')
        {
            if (bHasDot)
            {
                return false;
            }
            bHasDot = true;
        }
        else if (!FChar::IsDigit(*String))
        {
            return false;
        }
    }
    return true;
}

// --- FString -------------------------------------------------------------------------------------------------------

bool FString::IsPureAnsi() const
{
    for (const TCHAR Char : Data)
    {
        // TCHAR may be a signed type, in which bytes from 0x80 up are negative; the cast makes the
        // comparison work on their unsigned value.
        if (uint8(Char) >= 0x80)
        {
            return false;
        }
    }
    return true;
}

FString FString::Printf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Result = PrintfV(Format, Args);
    va_end(Args);
    return Result;
}

FString& FString::Appendf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    // The text is fully formatted before it is appended, so an argument may point into this very
    // string.
    Append(PrintfV(Format, Args));
    va_end(Args);
    return *this;
}

FString FString::FromInt(int32 Number)
{
    return FString(std::to_string(Number));
}

// Prints six decimals, cuts the trailing zeros, then pads back up to the minimum. With a minimum
// of 1, 1.5 goes from "1.500000" to "1.5" and 2.0 goes through "2." to "2.0"; with a minimum of 0,
// 2.0 becomes "2".
FString FString::SanitizeFloat(double InFloat, int32 InMinFractionalDigits)
{
    if (InFloat == 0.0)
    {
        InFloat = 0.0; // no "-0.0"
    }
    FString Text = Printf(TEXT("%f"), InFloat);
    if (!Text.IsNumeric())
    {
        return Text; // nan, inf
    }
    const int32 Dot = int32(Text.Data.find('.'));
    if (Dot == INDEX_NONE)
    {
        return Text;
    }
    int32 End = Text.Len();
    // The scan stops just behind the dot, so zeros of the whole part survive: for "100.000000" Dot
    // is 3, End stops at 4 and no fractional digits are left.
    while (End > Dot + 1 && Text.Data[size_t(End - 1)] == '0')
    {
        --End;
    }
    int32 FractionalDigits = End - Dot - 1;
    Text.Data.resize(size_t(End));
    if (FractionalDigits == 0 && InMinFractionalDigits <= 0)
    {
        // The text ends with the bare dot at this point, and that is what is removed.
        Text.Data.pop_back();
        return Text;
    }
    for (; FractionalDigits < InMinFractionalDigits; ++FractionalDigits)
    {
        Text.Data += '0';
    }
    return Text;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
    // Folding works character by character and keeps the length, so texts of different size cannot
    // be equal in either mode.
    if (Data.size() != Other.Data.size())
    {
        return false;
    }
    return SearchCase == ESearchCase::CaseSensitive ? Data == Other.Data
                                                    : FCString::Stricmp(Data.c_str(), Other.Data.c_str()) == 0;
}

// Only the sign of the result has a meaning; the size of the number differs between the two modes.
int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
    return SearchCase == ESearchCase::CaseSensitive ? Data.compare(Other.Data)
                                                    : FCString::Stricmp(Data.c_str(), Other.Data.c_str());
}

// This is FNV-1a over the lower-cased characters. Strings that differ only in case share a hash,
// as a container whose key comparison ignores case needs; one that respects case just sees a few
// more collisions.
uint32 GetTypeHash(const FString& String)
{
    uint32 Hash = 2166136261u;
    for (const TCHAR Char : String.ToStdString())
    {
        Hash ^= uint8(FChar::ToLower(Char));
        Hash *= 16777619u;
    }
    return Hash;
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
                    int32 StartPosition) const
{
    if (!SubStr)
    {
        return INDEX_NONE;
    }
    const size_t SubLen = std::strlen(SubStr);
    const int32 TextLen = Len();
    if (SearchDir == ESearchDir::FromStart)
    {
        const int32 First = StartPosition == INDEX_NONE ? 0 : std::max(StartPosition, 0);
        // The loop bound keeps MatchesAt inside the text and skips the search when SubStr is
        // longer than what is left. In "abcabc", searching for "bc" from 2 gives 4.
        for (int32 Position = First; Position + int32(SubLen) <= TextLen; ++Position)
        {
            if (MatchesAt(Data, size_t(Position), SubStr, SubLen, SearchCase))
            {
                return Position;
            }
        }
        return INDEX_NONE;
    }
    // From the end: the match has to end at or before StartPosition.
    const int32 Limit = (StartPosition == INDEX_NONE || StartPosition > TextLen) ? TextLen : StartPosition;
    // The first candidate is the last place where the match still ends by Limit. For "bc" in
    // "abcabc" with StartPosition 5 that is 3, and the search walks down to 1. A SubStr longer
    // than Limit starts below 0 and finds nothing.
    for (int32 Position = Limit - int32(SubLen); Position >= 0; --Position)
    {
        if (MatchesAt(Data, size_t(Position), SubStr, SubLen, SearchCase))
        {
            return Position;
        }
    }
    return INDEX_NONE;
}

// A null or empty prefix gives false, whereas Find accepts an empty text as a match. The length
// test also keeps MatchesAt in bounds.
bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
    const size_t PrefixLen = Prefix ? std::strlen(Prefix) : 0;
    if (PrefixLen == 0 || PrefixLen > Data.size())
    {
        return false;
    }
    return MatchesAt(Data, 0, Prefix, PrefixLen, SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
    const size_t SuffixLen = Suffix ? std::strlen(Suffix) : 0;
    // This has to come before the subtraction below, which is unsigned and would wrap around for a
    // suffix longer than the text.
    if (SuffixLen == 0 || SuffixLen > Data.size())
    {
        return false;
    }
    return MatchesAt(Data, Data.size() - SuffixLen, Suffix, SuffixLen, SearchCase);
}

namespace
{
// Matches the whole text by recursion: '?' takes one character and '*' any run, the empty one
// included. For "abbc" and "a*c", the star is tried against "bbc", "bc" and "c", and the last one
// matches.
bool WildcardMatch(const TCHAR* Text, const TCHAR* Pattern, ESearchCase::Type SearchCase)
{
    if (*Pattern == 0)
    {
        return *Text == 0;
    }
    if (*Pattern == '*')
    {
        for (const TCHAR* Rest = Text;; ++Rest)
        {
            if (WildcardMatch(Rest, Pattern + 1, SearchCase))
            {
                return true;
            }
            // The end is tested after the attempt, so a star can also stand for nothing at the end
            // of the text: "abc*" matches "abc".
            if (*Rest == 0)
            {
                return false;
            }
        }
    }
    // The pattern still wants a character but the text has ended; without this test '?' would
    // match the terminator and step past it.
    if (*Text == 0)
    {
        return false;
    }
    if (*Pattern == '?' || CharsEqual(*Text, *Pattern, SearchCase))
    {
        return WildcardMatch(Text + 1, Pattern + 1, SearchCase);
    }
    return false;
}
} // namespace

bool FString::MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase) const
{
    return WildcardMatch(**this, *Wildcard, SearchCase);
}

// Left and Right keep Count characters, while LeftChop and RightChop drop them from the end and
// the start. On "Hello" a Count of 2 gives "He", "lo", "Hel" and "llo" in that order. Counts below
// 0 act as 0, and counts beyond the length as the length.
FString FString::Left(int32 Count) const
{
    return FString(Data.substr(0, size_t(std::clamp(Count, 0, Len()))));
}

FString FString::LeftChop(int32 Count) const
{
    return FString(Data.substr(0, size_t(std::clamp(Len() - Count, 0, Len()))));
}

FString FString::Right(int32 Count) const
{
    const int32 Keep = std::clamp(Count, 0, Len());
    return FString(Data.substr(size_t(Len() - Keep)));
}

FString FString::RightChop(int32 Count) const
{
    const int32 Skip = std::clamp(Count, 0, Len());
    return FString(Data.substr(size_t(Skip)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
    // The engine clamps both ends, so a negative start shortens the piece instead of failing.
    int64 End = int64(Start) + int64(Count);
    // The end was summed in 64 bits because Start plus a very large Count would overflow int32.
    // Mid(-2, 5) on "abcdef" has its end at 3 and its start raised to 0, which gives "abc".
    // Clamping the end to at least First turns a negative Count into an empty piece.
    const int64 First = std::clamp<int64>(Start, 0, Len());
    End = std::clamp<int64>(End, First, Len());
    return FString(Data.substr(size_t(First), size_t(End - First)));
}

// Cuts at one match and drops the separator: "a.b.c" at "." gives "a" and "b.c" from the start,
// "a.b" and "c" from the end. Either output may be null, and both stay as they were when false is
// returned.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase,
                    ESearchDir::Type SearchDir) const
{
    if (InS.IsEmpty())
    {
        return false;
    }
    const int32 Position = Find(InS, SearchCase, SearchDir);
    if (Position == INDEX_NONE)
    {
        return false;
    }
    // Copies first: an output may be this very string.
    FString LeftPart = Left(Position);
    FString RightPart = Mid(Position + InS.Len());
    if (LeftS)
    {
        *LeftS = MoveTemp(LeftPart);
    }
    if (RightS)
    {
        *RightS = MoveTemp(RightPart);
    }
    return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
    OutArray.Reset();
    const size_t DelimiterLen = Delimiter ? std::strlen(Delimiter) : 0;
    if (DelimiterLen == 0)
    {
        // Without a delimiter the whole string is the single piece, and an empty one is kept only
        // when empty pieces are wanted.
        if (!IsEmpty() || !bCullEmpty)
        {
            OutArray.Add(*this);
        }
        return OutArray.Num();
    }
    size_t Start = 0;
    while (true)
    {
        const size_t At = Data.find(Delimiter, Start);
        const size_t End = At == std::string::npos ? Data.size() : At;
        // Neighbouring delimiters leave End equal to Start: "a,,b" gives three pieces with the
        // empty one kept and two when culling.
        if (!bCullEmpty || End > Start)
        {
            OutArray.Add(FString(Data.substr(Start, End - Start)));
        }
        if (At == std::string::npos)
        {
            break;
        }
        // After a trailing delimiter Start equals the size, and the next pass yields one last
        // empty piece, so "a," splits into "a" and "" unless empty pieces are culled.
        Start = At + DelimiterLen;
    }
    return OutArray.Num();
}

namespace
{
// Splits in one pass at whichever delimiter matches first in list order. A longer delimiter must
// therefore stand before a shorter one that begins it.
int32 ParseIntoArrayAnyOf(const std::string& Data, TArray<FString>& OutArray, const TArray<FString>& Delimiters,
                          bool bCullEmpty)
{
    OutArray.Reset();
    size_t Start = 0;
    size_t Position = 0;
    while (Position <= Data.size())
    {
        int32 MatchLen = 0;
        if (Position < Data.size())
        {
            for (const FString& Delimiter : Delimiters)
            {
                if (!Delimiter.IsEmpty() && Data.compare(Position, size_t(Delimiter.Len()), *Delimiter) == 0)
                {
                    MatchLen = Delimiter.Len();
                    break;
                }
            }
        }
        // The end of the text is handled like a delimiter, so the last piece goes through the same
        // culling test as the others.
        if (MatchLen > 0 || Position == Data.size())
        {
            if (!bCullEmpty || Position > Start)
            {
                OutArray.Add(FString(Data.substr(Start, Position - Start)));
            }
            if (Position == Data.size())
            {
                break;
            }
            Position += size_t(MatchLen);
            Start = Position;
        }
        else
        {
            ++Position;
        }
    }
    return OutArray.Num();
}
} // namespace

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter, bool bCullEmpty) const
{
    TArray<FString> Delimiters = {TEXT(" "), TEXT("\t"), TEXT("\r"), TEXT("\n")};
    if (ExtraDelimiter && *ExtraDelimiter)
    {
        // The extra delimiter is matched as one whole string, not as a set of single characters.
        Delimiters.Add(ExtraDelimiter);
    }
    return ParseIntoArrayAnyOf(Data, OutArray, Delimiters, bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
    // "\r\n" stands before "\r"; otherwise "a\r\nb" would be cut twice and show an empty line
    // between the two.
    const TArray<FString> Delimiters = {TEXT("\r\n"), TEXT("\n"), TEXT("\r")};
    return ParseIntoArrayAnyOf(Data, OutArray, Delimiters, bCullEmpty);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
    FString Result = *this;
    Result.ReplaceInline(From, To, SearchCase);
    return Result;
}

// Returns the number of replacements. The scan goes on behind each match and never looks at
// inserted text: in "aaa", replacing "aa" with "b" gives "ba" and a count of 1. A null To deletes
// the matches, and an empty From changes nothing.
int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
    const size_t FromLen = From ? std::strlen(From) : 0;
    if (FromLen == 0 || Data.empty())
    {
        return 0;
    }
    const std::string Replacement = To ? To : "";
    std::string Result;
    Result.reserve(Data.size());
    int32 Count = 0;
    size_t Position = 0;
    while (Position < Data.size())
    {
        if (Position + FromLen <= Data.size() && MatchesAt(Data, Position, From, FromLen, SearchCase))
        {
            Result += Replacement;
            Position += FromLen;
            ++Count;
        }
        else
        {
            Result += Data[Position++];
        }
    }
    // The text is replaced only after the scan, so From may point into this very string.
    Data = std::move(Result);
    return Count;
}

FString FString::ToUpper() const
{
    std::string Result = Data;
    for (TCHAR& Char : Result)
    {
        Char = FChar::ToUpper(Char);
    }
    return FString(std::move(Result));
}

FString FString::ToLower() const
{
    std::string Result = Data;
    for (TCHAR& Char : Result)
    {
        Char = FChar::ToLower(Char);
    }
    return FString(std::move(Result));
}

FString FString::TrimStart() const
{
    size_t First = 0;
    while (First < Data.size() && FChar::IsWhitespace(Data[First]))
    {
        ++First;
    }
    // For a text of only white space First equals the size, which substr accepts and answers with
    // an empty string.
    return FString(Data.substr(First));
}

FString FString::TrimEnd() const
{
    size_t End = Data.size();
    while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
    {
        --End;
    }
    return FString(Data.substr(0, End));
}

FString FString::TrimStartAndEnd() const
{
    return TrimStart().TrimEnd();
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
    // The minimum of two characters keeps a lone quote from counting as both the opening and the
    // closing one. Only one pair is taken off.
    const bool bQuoted = Data.size() >= 2 && Data.front() == '"' && Data.back() == '"';
    if (bQuotesRemoved)
    {
        *bQuotesRemoved = bQuoted;
    }
    return bQuoted ? FString(Data.substr(1, Data.size() - 2)) : *this;
}

FString FString::Reverse() const
{
    return FString(std::string(Data.rbegin(), Data.rend()));
}

bool FString::IsNumeric() const
{
    // The pointer version accepts an empty string because its loop finds nothing to refuse, so
    // emptiness is tested here.
    return !IsEmpty() && FCString::IsNumeric(Data.c_str());
}

// --- Strict parsing ------------------------------------------------------------------------------------------------

namespace
{
FString Trimmed(const TCHAR* Buffer)
{
    return FString(Buffer).TrimStartAndEnd();
}

// Parses through int64 with the limits of IntType as the range to accept, so the type must have a
// range that fits in int64. OutValue is written only on success, so a caller can preset a default.
template <typename IntType> bool TryParseInteger(IntType& OutValue, const TCHAR* Buffer)
{
    int64 Value = 0;
    FString Unused;
    if (!NumericText::ParseInteger(FString(Buffer), FIntegerRange::Of<IntType>(), Value, Unused))
    {
        return false;
    }
    OutValue = IntType(Value);
    return true;
}

template <typename FloatType> bool TryParseFloat(FloatType& OutValue, const TCHAR* Buffer)
{
    double Value = 0.0;
    FString Unused;
    // The largest finite value of the target type is passed as the limit, because converting a
    // double beyond the range of float is undefined.
    if (!NumericText::ParseFloat(FString(Buffer), double(std::numeric_limits<FloatType>::max()), Value, Unused))
    {
        return false;
    }
    OutValue = FloatType(Value);
    return true;
}
} // namespace

bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
    return TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
    return TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer)
{
    return TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
    return TryParseFloat(OutValue, Buffer);
}

bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
    return TryParseFloat(OutValue, Buffer);
}

// Stricter than ToBool: after trimming, only the listed words, 1 and 0 are accepted. "2" is true
// for ToBool but fails here and leaves OutValue unchanged.
bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
    const FString Text = Trimmed(Buffer);
    if (Text == TEXT("true") || Text == TEXT("yes") || Text == TEXT("on") || Text == TEXT("1"))
    {
        OutValue = true;
        return true;
    }
    if (Text == TEXT("false") || Text == TEXT("no") || Text == TEXT("off") || Text == TEXT("0"))
    {
        OutValue = false;
        return true;
    }
    return false;
}

FString FString::PrintfV(const TCHAR* Format, va_list Args)
{
    va_list Copy;
    va_copy(Copy, Args);
    // The first pass only measures. It runs on a copy because vsnprintf uses up its va_list, and
    // Args is still needed for the second pass.
    const int Needed = std::vsnprintf(nullptr, 0, Format, Copy);
    va_end(Copy);
    // A negative length reports a formatting error and 0 is empty output; both give an empty
    // string.
    if (Needed <= 0)
    {
        return FString();
    }
    // vsnprintf also writes a terminator, so five characters of output need a buffer of six; the
    // resize below drops the extra one again.
    std::string Buffer(size_t(Needed) + 1, '\0');
    std::vsnprintf(Buffer.data(), Buffer.size(), Format, Args);
    Buffer.resize(size_t(Needed));
    return FString(std::move(Buffer));
}
