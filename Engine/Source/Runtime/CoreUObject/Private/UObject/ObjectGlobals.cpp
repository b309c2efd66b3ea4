/*
 * Creates, names, finds, loads and duplicates objects on top of the table in FUObjectArray.
 * Creation runs through StaticConstructObject_Internal, which settles outer and name, pushes that
 * identity on the FObjectConstruction stack for the base constructor, and then fills in property
 * values from config, a template or the class default object. Lookups by path walk from a package
 * down, one outer at a time. StaticLoadObject tries such a lookup first and turns to the loader
 * set with SetAssetLoadFunction only when nothing is found.
 */
#include "UObject/UObjectGlobals.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObjectArray.h"

#include <cstring>
#include <new>

namespace
{
FAssetLoadFunction& AssetLoader()
{
    static FAssetLoadFunction Loader = nullptr;
    return Loader;
}

void* AllocateZeroed(const UClass* Class)
{
    // FreeObjectMemory computes the same alignment from the same class. The two must stay in step,
    // since aligned new and delete have to agree.
    const auto Alignment = static_cast<std::align_val_t>(FMath::Max(Class->GetMinAlignment(), int32(alignof(UObject))));
    void* Memory = ::operator new(size_t(Class->GetPropertiesSize()), Alignment);
    // The engine zero-fills objects before constructing them; members without an initialiser read 0.
    std::memset(Memory, 0, size_t(Class->GetPropertiesSize()));
    return Memory;
}
} // namespace

void FreeObjectMemory(UObject* Object)
{
    // Class and alignment are read before the destructor runs, because afterwards the object can
    // no longer be asked for its class.
    const UClass* Class = Object->GetClass();
    const auto Alignment = static_cast<std::align_val_t>(FMath::Max(Class->GetMinAlignment(), int32(alignof(UObject))));
    Object->~UObject();
    ::operator delete(static_cast<void*>(Object), Alignment);
}

TArray<TFunction<void(UObject*)>>& FCoreUObjectDelegates::OnObjectConstructed()
{
    static TArray<TFunction<void(UObject*)>> Hooks;
    return Hooks;
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
    UClass* Class = Params.Class;
    // Abstract classes have default objects, as in the engine, but no instances.
    if (!Class || !Class->ClassConstructor ||
        (Class->HasAnyClassFlags(CLASS_Abstract) && !(Params.SetFlags & RF_ClassDefaultObject)))
    {
        UE_LOG(LogTemp, Error, TEXT("NewObject: class %s is abstract or has no constructor"),
               Class ? *Class->GetName() : TEXT("None"));
        return nullptr;
    }
    UObject* Outer = Params.Outer;
    // Only a package may stand without an outer; other objects land in the transient package. The
    // package test also lets GetTransientPackage create its own object here without calling
    // itself.
    if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
    {
        Outer = GetTransientPackage();
    }
    FName Name = Params.Name;
    if (Name.IsNone())
    {
        Name = MakeUniqueObjectName(Outer, Class);
    }
    else if (FUObjectArray::Get().FindByName(Outer, Name))
    {
        UE_LOG(LogTemp, Error, TEXT("NewObject: %s already exists in %s; the new %s gets a unique name"),
               *Name.ToString(), Outer ? *Outer->GetPathName() : TEXT("None"), *Class->GetName());
        // A taken name does not stop the construction, so a caller must read the final name from
        // the object rather than assume the one it passed.
        Name = MakeUniqueObjectName(Outer, Class, Name);
    }

    // ClassConstructor receives nothing but memory, so the identity waits here for
    // FObjectConstruction::Apply. It is a stack because a constructor may create further objects:
    // each nested call pushes above this entry and pops before control returns here.
    FObjectConstruction::Stack().Add(FObjectConstruction{Class, Outer, Name, Params.SetFlags});
    void* Memory = AllocateZeroed(Class);
    UObject* Object = Class->ClassConstructor(Memory);
    FObjectConstruction::Stack().Pop();

    if (Params.SetFlags & RF_ClassDefaultObject)
    {
        // A subclass's defaults start from its parent's content-set defaults.
        if (const UClass* Super = Class->GetSuperClass(); Super && Super->GetArchetypeProperties().Num() > 0)
        {
            const UObject* SuperDefaults = Super->GetDefaultObject();
            for (const FProperty* Property : Super->GetArchetypeProperties())
            {
                Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Object),
                                            Property->ContainerPtrToValuePtr<void>(SuperDefaults));
                // Recording the property on this class passes it on: instances copy it from this
                // default object, and further subclasses inherit it in turn. Config is loaded
                // afterwards, so an ini value wins over the inherited one.
                Class->AddArchetypeProperty(Property);
            }
        }
        if (Class->HasAnyClassFlags(CLASS_Config))
        {
            Object->LoadConfig();
        }
    }
    else if (Params.Template)
    {
        // The template is read with this class's property offsets, so it must be of this class or
        // one derived from it.
        CopyPropertyValues(Class, Object, Params.Template);
    }
    else if (const UObject* Defaults = Class->GetDefaultObject();
             Defaults && (Class->GetArchetypeProperties().Num() > 0 || Class->HasAnyClassFlags(CLASS_Config)))
    {
        // The default object is made first, so content-set defaults exist before the first instance copies them.
        for (const FProperty* Property : Class->GetProperties())
        {
            // The other properties keep what the constructor gave this instance.
            if (Property->HasAnyPropertyFlags(CPF_Config) || Class->GetArchetypeProperties().Contains(Property))
            {
                Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Object),
                                            Property->ContainerPtrToValuePtr<void>(Defaults));
            }
        }
    }
    for (const TFunction<void(UObject*)>& Hook : FCoreUObjectDelegates::OnObjectConstructed())
    {
        Hook(Object);
    }
    // Comes after the property copies and the hooks, so an override sees the values they left.
    Object->PostInitProperties();
    return Object;
}

UPackage* GetTransientPackage()
{
    static UPackage* Transient = []
    {
        UPackage* Package =
            NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(TEXT("/Engine/Transient")), RF_Transient);
        Package->AddToRoot();
        return Package;
    }();
    return Transient;
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
    // The base's own entry with a number: the name table does not grow per object.
    FName Base = BaseName.IsNone() ? Class->GetFName() : BaseName;
    // The candidate below replaces any number its base carries, so a numbered base is first folded
    // into plain text to keep that number in the new name.
    if (Base.GetNumber() != NAME_NO_NUMBER_INTERNAL)
    {
        Base = FName(*Base.ToString());
    }
    for (;;)
    {
        // The counter belongs to the class and moves on with each try, so repeated calls do not
        // start over. The lookup is still needed, because a name may have been given explicitly.
        const FName Candidate(Base, NAME_EXTERNAL_TO_INTERNAL(Class->ClassUnique++));
        if (!FUObjectArray::Get().FindByName(Outer, Candidate))
        {
            return Candidate;
        }
    }
}

UObject* StaticFindObject(const UClass* Class, UObject* Outer, const TCHAR* Name)
{
    UObject* Found = nullptr;
    // A separator marks a path only when no outer is given; otherwise Name is looked up as a
    // single name directly inside Outer.
    if (!Outer && (FString(Name).Contains(TEXT(".")) || FString(Name).Contains(TEXT(":"))))
    {
        Found = StaticFindObjectByPath(FString(Name));
    }
    else
    {
        Found = FUObjectArray::Get().FindByName(Outer, FName(Name));
    }
    return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
}

UObject* StaticFindObjectByPath(const FString& Path)
{
    FString PackageName = Path;
    FString Rest;
    const int32 Dot = Path.Find(TEXT("."));
    if (Dot != INDEX_NONE)
    {
        // "/Game/UI/W_Menu.W_Menu_C:Title" gives the package "/Game/UI/W_Menu" and the rest
        // "W_Menu_C:Title"; the loop then finds W_Menu_C in the package and Title in W_Menu_C.
        // Without a dot the package itself is the result.
        PackageName = Path.Left(Dot);
        Rest = Path.RightChop(Dot + 1);
    }
    UObject* Current = FUObjectArray::Get().FindByName(nullptr, FName(*PackageName));
    while (Current && !Rest.IsEmpty())
    {
        int32 Split = INDEX_NONE;
        const TCHAR* Chars = *Rest;
        for (int32 Index = 0; Index < Rest.Len(); ++Index)
        {
            if (Chars[Index] == '.' || Chars[Index] == ':')
            {
                Split = Index;
                break;
            }
        }
        const FString Segment = Split == INDEX_NONE ? Rest : Rest.Left(Split);
        Rest = Split == INDEX_NONE ? FString() : Rest.RightChop(Split + 1);
        Current = FUObjectArray::Get().FindByName(Current, FName(*Segment));
    }
    return Current;
}

void SetAssetLoadFunction(FAssetLoadFunction Function)
{
    AssetLoader() = Function;
}

namespace
{
/** "/Game/UI/W_Menu.W_Menu_C" names its object whatever outer a caller passes; the outer only qualifies a
 *  relative name. */
bool IsFullObjectPath(const FString& Name)
{
    return Name.StartsWith(TEXT("/"), ESearchCase::CaseSensitive);
}
} // namespace

UObject* StaticLoadObject(const UClass* Class, UObject* Outer, const TCHAR* Name)
{
    FString Path(Name);
    if (Outer && !IsFullObjectPath(Path))
    {
        Path = Outer->GetPathName() + TEXT(".") + Path;
    }
    if (!Path.Contains(TEXT(".")))
    {
        // A package name alone names the asset of the same name inside it.
        const int32 Slash = Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
        // "/Game/UI/W_Menu" has its last slash at index 8 and becomes "/Game/UI/W_Menu.W_Menu".
        // Without a slash the index is -1, and RightChop(0) takes the whole text.
        Path += TEXT(".") + Path.RightChop(Slash + 1);
    }
    UObject* Object = StaticFindObjectByPath(Path);
    if (!Object && AssetLoader())
    {
        Object = AssetLoader()(Path);
    }
    if (Object && Class && !Object->IsA(Class))
    {
        UE_LOG(LogTemp, Error, TEXT("LoadObject: %s is a %s, not a %s"), *Path, *Object->GetClass()->GetName(),
               *Class->GetName());
        return nullptr;
    }
    return Object;
}

UClass* StaticLoadClass(const UClass* BaseClass, UObject* Outer, const TCHAR* Name)
{
    const FString Path = Outer && !IsFullObjectPath(Name) ? Outer->GetPathName() + TEXT(".") + Name : FString(Name);
    // Only looks the class up; the asset loader is not asked, so the class must be registered
    // beforehand.
    UClass* Class = FindClassByPath(Path);
    if (!Class)
    {
        UE_LOG(LogTemp, Error, TEXT("LoadClass: no class is registered at %s"), *Path);
        return nullptr;
    }
    if (BaseClass && !Class->IsChildOf(BaseClass))
    {
        UE_LOG(LogTemp, Error, TEXT("LoadClass: %s is not a %s"), *Path, *BaseClass->GetName());
        return nullptr;
    }
    return Class;
}

void CopyPropertyValues(const UStruct* Type, void* Dest, const void* Src)
{
    for (const FProperty* Property : Type->GetProperties())
    {
        Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Dest),
                                    Property->ContainerPtrToValuePtr<void>(Src));
    }
}

UObject* StaticDuplicateObject(const UObject* Source, UObject* Outer, FName Name)
{
    if (!Source)
    {
        return nullptr;
    }
    FStaticConstructObjectParameters Params;
    Params.Class = Source->GetClass();
    Params.Outer = Outer;
    Params.Name = Name;
    Params.Template = Source;
    UObject* Copy = StaticConstructObject_Internal(Params);
    if (Copy)
    {
        Copy->PostDuplicate(false);
    }
    return Copy;
}

void ForEachObjectOfClass(const UClass* Class, const TFunction<void(UObject*)>& Visit, bool bIncludeDerived)
{
    const FUObjectArray& Array = FUObjectArray::Get();
    // Walks the slots rather than the dense live list, because Visit may create or free objects
    // and freeing moves that list's last entry. Num is read again at each step, so an object
    // created in a later slot is still visited; one put in an earlier free slot is not.
    for (int32 Index = 0; Index < Array.Num(); ++Index)
    {
        UObject* Object = Array.GetObject(Index);
        if (!Object || Object->IsGarbage())
        {
            continue;
        }
        if (!Class || (bIncludeDerived ? Object->IsA(Class) : Object->GetClass() == Class))
        {
            Visit(Object);
        }
    }
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& OutObjects, bool bIncludeNested)
{
    const FUObjectArray& Array = FUObjectArray::Get();
    for (int32 Index = 0; Index < Array.Num(); ++Index)
    {
        UObject* Object = Array.GetObject(Index);
        // Unlike ForEachObjectOfClass, this includes objects marked as garbage.
        if (Object && (Object->GetOuter() == Outer || (bIncludeNested && Object->IsIn(Outer))))
        {
            OutObjects.Add(Object);
        }
    }
}

int32 GetNumLiveObjects()
{
    return FUObjectArray::Get().NumLive();
}
