// FName: an index into a global table of names. Equality ignores letter case, and a name prints with the casing
// registered first. The whole text is the name (no number suffix is split off).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum EFindName
{
    /** Only finds an existing name; an unknown one gives NAME_None. */
    FNAME_Find,
    /** Registers the name when it is new. */
    FNAME_Add,
};

namespace ENameCase
{
enum Type
{
    CaseSensitive,
    IgnoreCase,
};
}

class FName
{
public:
    constexpr FName() = default;
    /** "" and "None" in any case give NAME_None. */
    CORE_API FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
    explicit FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(*Name, FindType) {}
    CORE_API FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);

    CORE_API FString ToString() const;
    CORE_API void ToString(FString& Out) const;
    CORE_API void AppendString(FString& Out) const;
    FString GetPlainNameString() const { return ToString(); }

    constexpr bool IsNone() const { return Index == 0; }
    /** Every FName made here refers to a table entry. */
    constexpr bool IsValid() const { return Index >= 0; }
    constexpr int32 GetComparisonIndex() const { return Index; }
    constexpr int32 GetDisplayIndex() const { return Index; }
    constexpr int32 GetNumber() const { return 0; }

    CORE_API bool IsEqual(const FName& Other, ENameCase::Type CompareMethod = ENameCase::IgnoreCase) const;
    /** Negative, zero or positive by the texts, ignoring case. */
    CORE_API int32 Compare(const FName& Other) const;
    bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
    /** By table index: fast and stable within one run, but not alphabetical. */
    constexpr bool FastLess(const FName& Other) const { return Index < Other.Index; }

    friend constexpr bool operator==(const FName& A, const FName& B) { return A.Index == B.Index; }
    friend CORE_API bool operator==(const FName& A, const TCHAR* B);
    friend bool operator<(const FName& A, const FName& B) { return A.LexicalLess(B); }
    friend uint32 GetTypeHash(const FName& Name) { return GetTypeHash(Name.Index); }

    /** Number of names in the table, None included. */
    CORE_API static int32 GetNameTableSize();

private:
    int32 Index = 0;
};

inline constexpr FName NAME_None;

struct FNameLexicalLess
{
    bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};

struct FNameFastLess
{
    bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

inline FString LexToString(const FName& Name)
{
    return Name.ToString();
}
inline void LexFromString(FName& OutValue, const TCHAR* Buffer)
{
    OutValue = FName(Buffer);
}
