#include "UObject/NameTypes.h"

#include "Math/UnrealMathUtility.h"

#include <charconv>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

namespace
{
/** Eight text bytes with ASCII capitals made small, all at once. */
uint64 LowerWord(uint64 Word)
{
    constexpr uint64 High = 0x8080808080808080ull;
    const uint64 Low7 = Word & ~High;
    const uint64 AboveZ = Low7 + 0x2525252525252525ull;     // high bit set where the byte is above 'Z'
    const uint64 FromA = Low7 + 0x3f3f3f3f3f3f3f3full;      // high bit set where the byte is 'A' or above
    const uint64 Capitals = FromA & ~AboveZ & ~Word & High; // and the byte is ASCII
    return Word | (Capitals >> 2);
}

/** The eight bytes at Text, or the Remaining (1 to 7) last ones of a text of Length bytes, zero-extended. Whole
 *  loads only: a byte-wise copy to memory read back as a word would stall on store forwarding. */
inline __attribute__((always_inline)) uint64 LoadWord(const TCHAR* Text, size_t Remaining, size_t Length)
{
    uint64 Word;
    if (Remaining >= 8)
    {
        std::memcpy(&Word, Text, 8);
        return Word;
    }
    if (Length >= 8)
    {
        // The word that ends with the text, shifted so only the remaining bytes are left.
        std::memcpy(&Word, Text + Remaining - 8, 8);
        return Word >> (8 * (8 - Remaining));
    }
    Word = 0;
    for (size_t Position = 0; Position < Remaining; ++Position)
    {
        Word |= uint64(uint8(Text[Position])) << (8 * Position);
    }
    return Word;
}

/** Ignores ASCII case, eight bytes a step, so a lookup needs no lowered copy of its text. */
uint32 HashIgnoreCase(const TCHAR* Text, size_t Length)
{
    uint64 Hash = 0x9E3779B97F4A7C15ull ^ Length;
    for (size_t Offset = 0; Offset < Length; Offset += 8)
    {
        Hash = (Hash ^ LowerWord(LoadWord(Text + Offset, Length - Offset, Length))) * 0xFF51AFD7ED558CCDull;
    }
    Hash ^= Hash >> 29;
    return uint32(Hash ^ (Hash >> 32)) | 1u; // never 0: 0 marks an empty bucket
}

inline __attribute__((always_inline)) bool EqualIgnoreCase(const TCHAR* A, const TCHAR* B, size_t Length)
{
    for (size_t Offset = 0; Offset < Length; Offset += 8)
    {
        const size_t Remaining = Length - Offset;
        if (LowerWord(LoadWord(A + Offset, Remaining, Length)) != LowerWord(LoadWord(B + Offset, Remaining, Length)))
        {
            return false;
        }
    }
    return true;
}

/** Entries in a deque (they stay in place as the table grows) and an open-addressed index of them by text. */
struct FNameTable
{
    struct FBucket
    {
        uint32 Hash = 0;
        int32 Index = 0;
    };

    std::deque<FString> Entries;
    std::vector<std::string_view> Texts;
    std::vector<FBucket> Buckets;

    FNameTable()
    {
        Buckets.resize(4096);
        const uint32 NoneHash = HashIgnoreCase(TEXT("None"), 4);
        Add(TEXT("None"), 4, NoneHash, NoneHash & (Buckets.size() - 1));
    }

    int32 Add(const TCHAR* Text, size_t Length, uint32 Hash, size_t Bucket)
    {
        const int32 NewIndex = int32(Entries.size());
        const FString& Entry = Entries.emplace_back(std::string_view(Text, Length));
        Texts.push_back(Entry.ToStringView());
        Buckets[Bucket] = FBucket{Hash, NewIndex};
        if (Texts.size() * 2 > Buckets.size())
        {
            Grow();
        }
        return NewIndex;
    }

    void Grow()
    {
        std::vector<FBucket> Old(Buckets.size() * 2);
        Old.swap(Buckets);
        const size_t Mask = Buckets.size() - 1;
        for (const FBucket& Entry : Old)
        {
            if (Entry.Hash == 0)
            {
                continue;
            }
            size_t Bucket = Entry.Hash & Mask;
            while (Buckets[Bucket].Hash != 0)
            {
                Bucket = (Bucket + 1) & Mask;
            }
            Buckets[Bucket] = Entry;
        }
    }

    int32 FindOrAdd(const TCHAR* Text, size_t Length, EFindName FindType)
    {
        if (Length == 0)
        {
            return 0;
        }
        const uint32 Hash = HashIgnoreCase(Text, Length);
        const size_t Mask = Buckets.size() - 1;
        for (size_t Bucket = Hash & Mask;; Bucket = (Bucket + 1) & Mask)
        {
            const FBucket& Candidate = Buckets[Bucket];
            if (Candidate.Hash == 0)
            {
                return FindType == FNAME_Find ? 0 : Add(Text, Length, Hash, Bucket);
            }
            const std::string_view Existing = Texts[size_t(Candidate.Index)];
            if (Candidate.Hash == Hash && Existing.size() == Length && EqualIgnoreCase(Existing.data(), Text, Length))
            {
                return Candidate.Index;
            }
        }
    }

    const FString& operator[](int32 Index) const { return Entries[size_t(Index)]; }
};

// Names are made during static initialisation (log categories, module registration) and read during static
// destruction (a last log line), so the table is created on first use and never destroyed.
FNameTable& GetNameTable()
{
    static FNameTable* Table = new FNameTable();
    return *Table;
}

void AppendNumber(FString& Out, int32 Number)
{
    if (Number == NAME_NO_NUMBER_INTERNAL)
    {
        return;
    }
    TCHAR Digits[16];
    const auto Result = std::to_chars(Digits, Digits + sizeof(Digits), NAME_INTERNAL_TO_EXTERNAL(Number));
    Out += TEXT("_");
    Out += FString(int32(Result.ptr - Digits), Digits);
}
} // namespace

FName::FName(const TCHAR* Name, EFindName FindType)
    : Index(Name ? GetNameTable().FindOrAdd(Name, std::char_traits<TCHAR>::length(Name), FindType) : 0)
{
}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
    : Index(Name && Len > 0 ? GetNameTable().FindOrAdd(Name, size_t(Len), FindType) : 0)
{
}

FString FName::ToString() const
{
    FString Result = GetNameTable()[Index];
    AppendNumber(Result, Number);
    return Result;
}

void FName::ToString(FString& Out) const
{
    Out = ToString();
}

void FName::AppendString(FString& Out) const
{
    Out += GetNameTable()[Index];
    AppendNumber(Out, Number);
}

uint32 FName::ToString(TCHAR* Out, uint32 OutSize) const
{
    if (OutSize == 0)
    {
        return 0;
    }
    const FString& Base = GetNameTable()[Index];
    uint32 Length = FMath::Min(uint32(Base.Len()), OutSize - 1);
    std::char_traits<TCHAR>::copy(Out, *Base, Length);
    if (Number != NAME_NO_NUMBER_INTERNAL && Length + 1 < OutSize)
    {
        Out[Length++] = '_';
        const auto Printed = std::to_chars(Out + Length, Out + OutSize - 1, NAME_INTERNAL_TO_EXTERNAL(Number));
        Length = Printed.ec == std::errc() ? uint32(Printed.ptr - Out) : Length - 1;
    }
    Out[Length] = 0;
    return Length;
}

bool FName::IsEqual(const FName& Other, ENameCase::Type CompareMethod) const
{
    // Names equal ignoring case share one entry and so one casing, as in a game build: both methods agree.
    (void)CompareMethod;
    return *this == Other;
}

int32 FName::Compare(const FName& Other) const
{
    if (*this == Other)
    {
        return 0;
    }
    const FNameTable& Table = GetNameTable();
    if (Index == Other.Index)
    {
        return Number < Other.Number ? -1 : 1;
    }
    if (Number == NAME_NO_NUMBER_INTERNAL && Other.Number == NAME_NO_NUMBER_INTERNAL)
    {
        return FCString::Stricmp(*Table[Index], *Table[Other.Index]);
    }
    return FCString::Stricmp(*ToString(), *Other.ToString());
}

bool operator==(const FName& A, const TCHAR* B)
{
    if (!B || !*B)
    {
        return A.IsNone();
    }
    const std::string_view Base = GetNameTable().Texts[size_t(A.Index)];
    const size_t Length = std::char_traits<TCHAR>::length(B);
    if (Length < Base.size() || !EqualIgnoreCase(Base.data(), B, Base.size()))
    {
        return false;
    }
    const TCHAR* Rest = B + Base.size();
    if (A.Number == NAME_NO_NUMBER_INTERNAL)
    {
        return *Rest == 0;
    }
    // "_N" with N printed as ToString would print it.
    if (*Rest != '_')
    {
        return false;
    }
    TCHAR Digits[16];
    const auto Printed = std::to_chars(Digits, Digits + sizeof(Digits), NAME_INTERNAL_TO_EXTERNAL(A.Number));
    const std::string_view Expected(Digits, size_t(Printed.ptr - Digits));
    return std::string_view(Rest + 1) == Expected;
}

int32 FName::GetNameTableSize()
{
    return int32(GetNameTable().Entries.size());
}
