// Finding classes and objects by path from a constructor, as default pawn and controller classes are found.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace ConstructorHelpersInternal
{
/** "/Game/X/BP_Y" → "/Game/X/BP_Y.BP_Y_C"; the class when it is BaseClass or derives from it, else null. */
ENGINE_API UClass* FindOrLoadClass(FString& InOutPathName, UClass* BaseClass);
ENGINE_API UObject* FindOrLoadObject(FString& InOutPathName, UClass* BaseClass);
/** An Error naming the path, as the engine's constructors report a missing asset. */
ENGINE_API void FailedToFind(const TCHAR* ObjectToFind);
/** "Class'/Game/X.Y'" → "/Game/X.Y". */
ENGINE_API void StripObjectClass(FString& PathName);
} // namespace ConstructorHelpersInternal

namespace ConstructorHelpers
{
template <class T> struct FClassFinder
{
    TSubclassOf<T> Class;

    explicit FClassFinder(const TCHAR* ClassToFind)
    {
        FString PathName(ClassToFind);
        ConstructorHelpersInternal::StripObjectClass(PathName);
        Class = ConstructorHelpersInternal::FindOrLoadClass(PathName, T::StaticClass());
        if (!Class.Get())
        {
            ConstructorHelpersInternal::FailedToFind(*PathName);
        }
    }
    bool Succeeded() const { return Class.Get() != nullptr; }
};

template <class T> struct FObjectFinder
{
    T* Object = nullptr;

    explicit FObjectFinder(const TCHAR* ObjectToFind)
    {
        FString PathName(ObjectToFind);
        ConstructorHelpersInternal::StripObjectClass(PathName);
        Object = static_cast<T*>(ConstructorHelpersInternal::FindOrLoadObject(PathName, T::StaticClass()));
        if (!Object)
        {
            ConstructorHelpersInternal::FailedToFind(*PathName);
        }
    }
    bool Succeeded() const { return Object != nullptr; }
};
} // namespace ConstructorHelpers
