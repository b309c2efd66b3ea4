/*
 * Resolves path names to classes and objects, returning null both when nothing is found and when
 * the result does not derive from BaseClass; a null BaseClass accepts whatever is found. Paths
 * come in by reference, and the class lookup completes a short one in place for the caller.
 */
#include "UObject/ConstructorHelpers.h"

DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

namespace ConstructorHelpersInternal
{
UClass* FindOrLoadClass(FString& InOutPathName, UClass* BaseClass)
{
    // A Blueprint asset path names its generated class: "/Game/X/BP_Y" is "/Game/X/BP_Y.BP_Y_C".
    if (!InOutPathName.Contains(TEXT(".")))
    {
        const int32 LastSlash = InOutPathName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
        if (LastSlash != INDEX_NONE)
        {
            InOutPathName += TEXT(".") + InOutPathName.RightChop(LastSlash + 1) + TEXT("_C");
        }
    }
    UClass* Class = FindClassByPath(InOutPathName);
    return Class && (!BaseClass || Class->IsChildOf(BaseClass)) ? Class : nullptr;
}

UObject* FindOrLoadObject(FString& InOutPathName, UClass* BaseClass)
{
    UObject* Object = StaticLoadObject(BaseClass, nullptr, *InOutPathName);
    return Object && (!BaseClass || Object->IsA(BaseClass)) ? Object : nullptr;
}

void FailedToFind(const TCHAR* ObjectToFind)
{
    UE_LOG(LogUObjectGlobals, Error, TEXT("CDO Constructor: Failed to find %s"), ObjectToFind);
}

void StripObjectClass(FString& PathName)
{
    const int32 Quote = PathName.Find(TEXT("'"), ESearchCase::CaseSensitive);
    if (Quote != INDEX_NONE && PathName.EndsWith(TEXT("'")))
    {
        // "Class'/Game/A.B'" has 16 characters with the first quote at 5, so Mid(6, 9) leaves
        // "/Game/A.B"; a path without quotes stays unchanged.
        PathName = PathName.Mid(Quote + 1, PathName.Len() - Quote - 2);
    }
}
} // namespace ConstructorHelpersInternal
