#include "MathInternal.h"

#include "Misc/Char.h"
#include "Misc/CString.h"
#include "Math/UnrealMathUtility.h"

namespace UE::Math::Private
{
/** Reads "Key=Number" out of text such as "X=1 Y=2 Z=3"; the key is matched ignoring case. */
bool ParseComponent(const FString& Text, const TCHAR* Key, double& OutValue)
{
    const FString Pattern = FString(Key) + TEXT("=");
    int32 Position = 0;
    while ((Position = Text.Find(Pattern, ESearchCase::IgnoreCase, ESearchDir::FromStart, Position)) != INDEX_NONE)
    {
        // A key must start a word: "Y=" is not found inside "XY=".
        if (Position == 0 || !FChar::IsAlpha(Text[Position - 1]))
        {
            OutValue = FCString::Atod(*Text + Position + Pattern.Len());
            return true;
        }
        Position += Pattern.Len();
    }
    return false;
}

FString CompactComponents(const TCHAR* Prefix, const TCHAR* const Names[3], const double Values[3])
{
    FString Result = Prefix;
    bool bFirst = true;
    for (int32 Index = 0; Index < 3; ++Index)
    {
        if (!FMath::IsNearlyZero(Values[Index], 1e-4))
        {
            Result.Appendf(TEXT("%s%s=%.2f"), bFirst ? TEXT("") : TEXT(", "), Names[Index], Values[Index]);
            bFirst = false;
        }
    }
    if (bFirst)
    {
        Result += TEXT("0");
    }
    return Result + TEXT(")");
}
} // namespace UE::Math::Private
