// Creating, finding, loading, duplicating and collecting objects.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
class UWorld;

struct FStaticConstructObjectParameters
{
    UClass* Class = nullptr;
    UObject* Outer = nullptr;
    FName Name;
    EObjectFlags SetFlags = RF_NoFlags;
    /** Reflected property values are copied from it after construction (DuplicateObject). */
    const UObject* Template = nullptr;
};

COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

/** The outer of objects made without one. */
COREUOBJECT_API UPackage* GetTransientPackage();

/** "<ClassName>_<N>", free in Outer. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

template <typename T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags,
             UObject* Template = nullptr)
{
    if (!Class)
    {
        Class = T::StaticClass();
    }
    checkf(Class->IsChildOf(T::StaticClass()), TEXT("NewObject: %s is not a %s"), *Class->GetName(),
           *T::StaticClass()->GetName());
    FStaticConstructObjectParameters Params;
    Params.Class = const_cast<UClass*>(Class);
    Params.Outer = Outer;
    Params.Name = Name;
    Params.SetFlags = Flags;
    Params.Template = Template;
    return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <typename T>
T* NewObject(UObject* Outer)
{
    return NewObject<T>(Outer, T::StaticClass());
}

/** In the transient package. An overload rather than a default argument: UPackage is incomplete here, and only a
 *  call that depends on T may convert it to UObject* once it is complete. */
template <typename T>
T* NewObject()
{
    return NewObject<T>(GetTransientPackage());
}

template <typename T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
    return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

/** The object named Name directly inside Outer (Outer null: a top-level object such as a package), or by
 *  full path when Outer is null and Name holds one ("/Game/A/B.B"). */
COREUOBJECT_API UObject* StaticFindObject(const UClass* Class, UObject* Outer, const TCHAR* Name);
COREUOBJECT_API UObject* StaticFindObjectByPath(const FString& Path);

template <typename T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
    UObject* Found = StaticFindObject(T::StaticClass(), Outer, Name);
    return Found && Found->IsA(T::StaticClass()) ? static_cast<T*>(Found) : nullptr;
}

/** Loads the asset at a path ("/Game/Data/Shapes/Hull3.Hull3", or the package name alone); the same path gives
 *  the same object. Null, with an error line naming the file, when it cannot be loaded. */
COREUOBJECT_API UObject* StaticLoadObject(const UClass* Class, UObject* Outer, const TCHAR* Name);

template <typename T>
T* LoadObject(UObject* Outer, const TCHAR* Name)
{
    UObject* Loaded = StaticLoadObject(T::StaticClass(), Outer, Name);
    return Loaded && Loaded->IsA(T::StaticClass()) ? static_cast<T*>(Loaded) : nullptr;
}

/** The class registered at a path ("/Script/Tidewake.ShapeAsset", "/Game/UI/W_Menu.W_Menu_C"); null, with an
 *  error line, when none is or it is not a BaseClass. */
COREUOBJECT_API UClass* StaticLoadClass(const UClass* BaseClass, UObject* Outer, const TCHAR* Name);

template <typename T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name)
{
    return StaticLoadClass(T::StaticClass(), Outer, Name);
}

/** Where assets come from: set by the content loader. Returns the loaded object or null. */
using FAssetLoadFunction = UObject* (*)(const FString& ObjectPath);
COREUOBJECT_API void SetAssetLoadFunction(FAssetLoadFunction Function);

/** A copy of every reflected property of Source, in a new object of the same class; then PostDuplicate. */
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* Source, UObject* Outer, FName Name = NAME_None);

template <typename T>
T* DuplicateObject(const T* Source, UObject* Outer, FName Name = NAME_None)
{
    return Source ? static_cast<T*>(StaticDuplicateObject(Source, Outer, Name)) : nullptr;
}
template <typename T>
T* DuplicateObject(const TObjectPtr<T>& Source, UObject* Outer, FName Name = NAME_None)
{
    return DuplicateObject(Source.Get(), Outer, Name);
}

/** Copies every reflected property value of one object or structure instance to another of the same type. */
COREUOBJECT_API void CopyPropertyValues(const UStruct* Type, void* Dest, const void* Src);

/** Calls Visit for every live object, optionally only those of a class and its subclasses. */
COREUOBJECT_API void ForEachObjectOfClass(const UClass* Class, const TFunction<void(UObject*)>& Visit,
                                          bool bIncludeDerived = true);
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& OutObjects, bool bIncludeNested = true);
COREUOBJECT_API int32 GetNumLiveObjects();

/** Hooks run while objects are made, e.g. to register a component with the actor that constructs it. */
struct COREUOBJECT_API FCoreUObjectDelegates
{
    /** Raised after every object's construction, before PostInitProperties. */
    static TArray<TFunction<void(UObject*)>>& OnObjectConstructed();

    /** Raised once a loaded level has begun play; defined and broadcast by the Engine module. */
    DECLARE_MULTICAST_DELEGATE_OneParam(FPostLoadMapDelegate, UWorld*);
    static FPostLoadMapDelegate PostLoadMapWithWorld;
};
