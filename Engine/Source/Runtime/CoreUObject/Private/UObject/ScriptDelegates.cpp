/*
 * Reduces the function text given to a delegate macro to its bare name: "&AActor::OnHit" becomes
 * "OnHit".
 */
#include "UObject/ScriptDelegates.h"

namespace UE::Delegates
{
FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
{
    const FString Text(InMacroFunctionName);
    const int32 Scope = Text.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    FString Trimmed = Scope == INDEX_NONE ? Text : Text.RightChop(Scope + 2);
    // Text without a scope, such as "&OnHit", still has its ampersand here.
    Trimmed.ReplaceInline(TEXT("&"), TEXT(""));
    return FName(*Trimmed.TrimStartAndEnd());
}
} // namespace UE::Delegates
