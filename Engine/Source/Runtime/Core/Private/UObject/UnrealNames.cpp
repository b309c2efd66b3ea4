#include "UObject/NameTypes.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace
{
struct FNameTable
{
    // A deque keeps entries in place as the table grows.
    std::deque<FString> Entries;
    std::unordered_map<std::string, int32> IndexByLowerText;

    FNameTable()
    {
        Entries.emplace_back(TEXT("None"));
        IndexByLowerText.emplace("none", 0);
    }

    static std::string Lower(const TCHAR* Text, size_t Length)
    {
        std::string Result(Text, Length);
        for (TCHAR& Char : Result)
        {
            Char = FChar::ToLower(Char);
        }
        return Result;
    }

    int32 FindOrAdd(const TCHAR* Text, size_t Length, EFindName FindType)
    {
        if (Length == 0)
        {
            return 0;
        }
        std::string Key = Lower(Text, Length);
        const auto Found = IndexByLowerText.find(Key);
        if (Found != IndexByLowerText.end())
        {
            return Found->second;
        }
        if (FindType == FNAME_Find)
        {
            return 0;
        }
        const int32 NewIndex = int32(Entries.size());
        Entries.emplace_back(FString(std::string(Text, Length)));
        IndexByLowerText.emplace(std::move(Key), NewIndex);
        return NewIndex;
    }
};

// Names are made during static initialisation (log categories, module registration) and read during static
// destruction (a last log line), so the table is created on first use and never destroyed.
FNameTable& GetNameTable()
{
    static FNameTable* Table = new FNameTable();
    return *Table;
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
    return GetNameTable().Entries[size_t(Index)];
}

void FName::ToString(FString& Out) const
{
    Out = GetNameTable().Entries[size_t(Index)];
}

void FName::AppendString(FString& Out) const
{
    Out += GetNameTable().Entries[size_t(Index)];
}

bool FName::IsEqual(const FName& Other, ENameCase::Type CompareMethod) const
{
    // Names equal ignoring case share one entry and so one casing, as in a game build: both methods agree.
    (void)CompareMethod;
    return Index == Other.Index;
}

int32 FName::Compare(const FName& Other) const
{
    if (Index == Other.Index)
    {
        return 0;
    }
    const FNameTable& Table = GetNameTable();
    return FCString::Stricmp(*Table.Entries[size_t(Index)], *Table.Entries[size_t(Other.Index)]);
}

bool operator==(const FName& A, const TCHAR* B)
{
    if (!B || !*B)
    {
        return A.IsNone();
    }
    return FCString::Stricmp(*GetNameTable().Entries[size_t(A.Index)], B) == 0;
}

int32 FName::GetNameTableSize()
{
    return int32(GetNameTable().Entries.size());
}
