// FName: an index into a global table of names plus a number. Equality ignores letter case, and a name prints with
// the casing registered first. A name made from text keeps the whole text (no number suffix is split off); a name
// made from a base name and a number prints as "Base_N", so generated names share one table entry.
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

/** The number stored in an FName is one more than the number printed; 0 means no number. */
#define NAME_NO_NUMBER_INTERNAL 0
/** Room for the text of any name, terminator included. */
#define NAME_SIZE 1024
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x)-1)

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
    /** Base's entry with an internal number (NAME_EXTERNAL_TO_INTERNAL of the printed one). */
    constexpr FName(FName Base, int32 InNumber) : Index(Base.Index), Number(InNumber) {}

    CORE_API FString ToString() const;
    CORE_API void ToString(FString& Out) const;
    CORE_API void AppendString(FString& Out) const;
    /** Writes the text with its terminator into Out, cut to fit; returns its length without the terminator. */
    CORE_API uint32 ToString(TCHAR* Out, uint32 OutSize) const;
    FString GetPlainNameString() const { return ToString(); }

    constexpr bool IsNone() const { return Index == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
    /** Every FName made here refers to a table entry. */
    constexpr bool IsValid() const { return Index >= 0; }
    constexpr int32 GetComparisonIndex() const { return Index; }
    constexpr int32 GetDisplayIndex() const { return Index; }
    constexpr int32 GetNumber() const { return Number; }
    void SetNumber(int32 InNumber) { Number = InNumber; }

    CORE_API bool IsEqual(const FName& Other, ENameCase::Type CompareMethod = ENameCase::IgnoreCase) const;
    /** Negative, zero or positive by the texts, ignoring case. */
    CORE_API int32 Compare(const FName& Other) const;
    bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
    /** By table index: fast and stable within one run, but not alphabetical. */
    constexpr bool FastLess(const FName& Other) const
    {
        return Index != Other.Index ? Index < Other.Index : Number < Other.Number;
    }

    friend constexpr bool operator==(const FName& A, const FName& B)
    {
        return A.Index == B.Index && A.Number == B.Number;
    }
    friend CORE_API bool operator==(const FName& A, const TCHAR* B);
    friend bool operator<(const FName& A, const FName& B) { return A.LexicalLess(B); }
    friend uint32 GetTypeHash(const FName& Name) { return uint32(Name.Index) + uint32(Name.Number) * 0x9E3779B9u; }

    /** Number of names in the table, None included. */
    CORE_API static int32 GetNameTableSize();

private:
    int32 Index = 0;
    int32 Number = NAME_NO_NUMBER_INTERNAL;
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
