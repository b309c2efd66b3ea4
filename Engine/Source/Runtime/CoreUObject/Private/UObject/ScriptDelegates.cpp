/*
 * Supports binding dynamic delegates by function name. One helper cuts a macro's function text
 * down to the bare name; the other refuses a binding, with a logged error, when the object is null
 * or its class has no function of that name.
 */
#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"

namespace UE::Delegates
{
FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
{
    const FString Text(InMacroFunctionName);
    // The last scope counts, so "&AMyActor::OnHit" becomes "OnHit"; text without a scope just
    // loses its ampersand.
    const int32 Scope = Text.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    FString Trimmed = Scope == INDEX_NONE ? Text : Text.RightChop(Scope + 2);
    Trimmed.ReplaceInline(TEXT("&"), TEXT(""));
    return FName(*Trimmed.TrimStartAndEnd());
}
} // namespace UE::Delegates

namespace UE::Delegates::Private
{
bool CheckDynamicBinding(const UObject* Object, FName FunctionName)
{
    if (!Object)
    {
        UE_LOG(LogTemp, Error, TEXT("Binding %s to a null object; nothing is bound"), *FunctionName.ToString());
        return false;
    }
    if (!Object->GetClass()->FindFunctionByName(FunctionName))
    {
        UE_LOG(LogTemp, Error, TEXT("%s is not a UFUNCTION of %s; a dynamic delegate cannot bind it"),
               *FunctionName.ToString(), *Object->GetClass()->GetName());
        return false;
    }
    return true;
}
} // namespace UE::Delegates::Private
