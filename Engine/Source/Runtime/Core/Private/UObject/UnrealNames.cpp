#include "UObject/NameTypes.h"

#include "Math/UnrealMathUtility.h"

#include <charconv>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace
{
/** Hashes and compares texts ignoring ASCII case, so a lookup needs no lowered copy of its text. */
struct FIgnoreCaseHash
{
    size_t operator()(std::string_view Text) const
    {
        uint64 Hash = 14695981039346656037ull;
        for (const TCHAR Char : Text)
        {
            Hash = (Hash ^ uint8(FChar::ToLower(Char))) * 1099511628211ull;
        }
        return size_t(Hash);
    }
};
struct FIgnoreCaseEqual
{
    bool operator()(std::string_view A, std::string_view B) const
    {
        if (A.size() != B.size())
        {
            return false;
        }
        for (size_t Position = 0; Position < A.size(); ++Position)
        {
            if (FChar::ToLower(A[Position]) != FChar::ToLower(B[Position]))
            {
                return false;
            }
        }
        return true;
    }
};

struct FNameTable
{
    // A deque keeps entries in place as the table grows, so the index may view their texts.
    std::deque<FString> Entries;
    std::unordered_map<std::string_view, int32, FIgnoreCaseHash, FIgnoreCaseEqual> IndexByText;

    FNameTable()
    {
        IndexByText.reserve(4096);
        Add(std::string_view("None"));
    }

    int32 Add(std::string_view Text)
    {
        const int32 NewIndex = int32(Entries.size());
        const FString& Entry = Entries.emplace_back(Text);
        IndexByText.emplace(Entry.ToStringView(), NewIndex);
        return NewIndex;
    }

    int32 FindOrAdd(const TCHAR* Text, size_t Length, EFindName FindType)
    {
        if (Length == 0)
        {
            return 0;
        }
        const std::string_view Key(Text, Length);
        const auto Found = IndexByText.find(Key);
        if (Found != IndexByText.end())
        {
            return Found->second;
        }
        return FindType == FNAME_Find ? 0 : Add(Key);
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
    const FString& Base = GetNameTable()[A.Index];
    const size_t BaseLength = size_t(Base.Len());
    if (FCString::Strnicmp(*Base, B, BaseLength) != 0)
    {
        return false;
    }
    const TCHAR* Rest = B + BaseLength;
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
