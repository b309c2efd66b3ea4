/*
 * Defines a 128-bit identifier as a plain value with its text forms, ordering and hash, so it can
 * be printed, sorted and used as a key. Equality, ordering and hashing all read the same four
 * parts, which keeps them consistent with each other.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum class EGuidFormats
{
    /** 32 uppercase hex digits: 00000000000000000000000000000000. */
    Digits,
    DigitsLower,
    /** 00000000-0000-0000-0000-000000000000. */
    DigitsWithHyphens,
    DigitsWithHyphensLower,
    /** {00000000-0000-0000-0000-000000000000}. */
    DigitsWithHyphensInBraces,
    /** (00000000-0000-0000-0000-000000000000). */
    DigitsWithHyphensInParentheses,
};

/** A 128-bit identifier in four 32-bit parts; all zero is the invalid GUID. */
struct FGuid
{
    uint32 A = 0;
    uint32 B = 0;
    uint32 C = 0;
    uint32 D = 0;

    constexpr FGuid() = default;
    constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

    /** Random, from a generator of its own: it never calls rand(). */
    CORE_API static FGuid NewGuid();

    /* ORing the parts gives zero only when all four are zero, so one non-zero part is enough to be
       valid. */
    constexpr bool IsValid() const { return (A | B | C | D) != 0; }
    constexpr void Invalidate() { A = B = C = D = 0; }

    CORE_API FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;
    /** Accepts the Digits, DigitsWithHyphens, braced and parenthesised forms, in either case. */
    CORE_API static bool Parse(const FString& GuidString, FGuid& OutGuid);
    CORE_API static bool ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid);

    /* Indices 0, 1 and 2 select A, B and C; every other index reaches D, so callers keep to 0 to
       3. */
    constexpr uint32& operator[](int32 Index) { return Index == 0 ? A : (Index == 1 ? B : (Index == 2 ? C : D)); }
    constexpr uint32 operator[](int32 Index) const { return Index == 0 ? A : (Index == 1 ? B : (Index == 2 ? C : D)); }
    friend constexpr bool operator==(const FGuid& X, const FGuid& Y)
    {
        return X.A == Y.A && X.B == Y.B && X.C == Y.C && X.D == Y.D;
    }
    /* Lexicographic from A to D: the first differing part decides, so {1, 9, 0, 0} sorts before
       {2, 0, 0, 0}. */
    friend constexpr bool operator<(const FGuid& X, const FGuid& Y)
    {
        if (X.A != Y.A)
        {
            return X.A < Y.A;
        }
        if (X.B != Y.B)
        {
            return X.B < Y.B;
        }
        if (X.C != Y.C)
        {
            return X.C < Y.C;
        }
        return X.D < Y.D;
    }
    friend uint32 GetTypeHash(const FGuid& Guid)
    {
        return HashCombine(HashCombine(Guid.A, Guid.B), HashCombine(Guid.C, Guid.D));
    }
};

/* Uses the default Digits form, which Parse accepts, so LexFromString can read the text back. */
inline FString LexToString(const FGuid& Value)
{
    return Value.ToString();
}
inline void LexFromString(FGuid& OutValue, const TCHAR* Buffer)
{
    FGuid::Parse(FString(Buffer), OutValue);
}
