/*
 * Implements the common base of all objects: identity, naming, lifetime flags and the outer chain.
 * Construction enters each object into the global object array and its name index, and destruction
 * takes it out again, so both have to follow each rename or change of garbage state. Path names,
 * IsIn, GetOutermost and GetWorld work by walking the outers. The root and garbage flags set here
 * steer the garbage collector, which also calls ConditionalBeginDestroy.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/PrimaryAssetId.h"
#include "UObjectArray.h"

UObject::UObject()
{
    FObjectConstruction::Apply(*this);
    FUObjectArray::Get().Allocate(this);
    FUObjectArray::Get().AddName(this);
}

UObject::~UObject()
{
    FUObjectArray::Get().RemoveName(this);
    FUObjectArray::Get().Free(this);
}

UPackage* UObject::GetPackage() const
{
    UObject* Top = GetOutermost();
    return Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Top) : nullptr;
}

UObject* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->OuterPrivate)
    {
        Top = Top->OuterPrivate;
    }
    return const_cast<UObject*>(Top);
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
    if (this == StopOuter)
    {
        return FString();
    }
    if (!OuterPrivate || OuterPrivate == StopOuter)
    {
        return GetName();
    }
    // The colon appears once, between an asset and its direct subobject: package P, asset A,
    // subobject S and its child T give "P.A:S.T".
    const bool bSubObjectOfAsset = !OuterPrivate->IsA(UPackage::StaticClass()) && OuterPrivate->OuterPrivate &&
                                   OuterPrivate->OuterPrivate->IsA(UPackage::StaticClass());
    return OuterPrivate->GetPathName(StopOuter) + (bSubObjectOfAsset ? TEXT(":") : TEXT(".")) + GetName();
}

FString UObject::GetFullName() const
{
    return (ClassPrivate ? ClassPrivate->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return SomeBase && ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

// The search starts at the outer, so an object is not inside itself.
bool UObject::IsIn(const UObject* SomeOuter) const
{
    for (const UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
    {
        if (Outer == SomeOuter)
        {
            return true;
        }
    }
    return false;
}

// Frees nothing; the slot's usable state must change together with the flag.
void UObject::MarkAsGarbage()
{
    bGarbage = true;
    FUObjectArray::Get().SetUsable(InternalIndex, false);
}

void UObject::ClearGarbage()
{
    bGarbage = false;
    FUObjectArray::Get().SetUsable(InternalIndex, true);
}

void UObject::AddToRoot()
{
    bRooted = true;
}

void UObject::RemoveFromRoot()
{
    bRooted = false;
}

// A null NewName or NewOuter keeps the current one. If the target name is taken by another object,
// an explicit name fails before anything has changed, while a mere move to another outer picks a
// fresh unique name.
bool UObject::Rename(const TCHAR* NewName, UObject* NewOuter)
{
    UObject* const OldOuter = OuterPrivate;
    const FName OldName = NamePrivate;
    UObject* const TargetOuter = NewOuter ? NewOuter : OuterPrivate;
    FName TargetName = NewName ? FName(NewName) : NamePrivate;
    FUObjectArray& Array = FUObjectArray::Get();
    UObject* Existing = Array.FindByName(TargetOuter, TargetName);
    if (Existing && Existing != this)
    {
        if (NewName)
        {
            return false;
        }
        TargetName = MakeUniqueObjectName(TargetOuter, ClassPrivate);
    }
    // The index goes by outer and name, so the entry must be removed while both are still the old
    // ones and added once both are new.
    Array.RemoveName(this);
    OuterPrivate = TargetOuter;
    NamePrivate = TargetName;
    Array.AddName(this);
    PostRename(OldOuter, OldName);
    return true;
}

bool UObject::ConditionalBeginDestroy()
{
    if (HasAnyFlags(RF_BeginDestroyed))
    {
        return false;
    }
    // Set before BeginDestroy, so a nested call returns false instead of destroying twice.
    SetFlags(RF_BeginDestroyed);
    BeginDestroy();
    MarkAsGarbage();
    return true;
}

void UObject::BeginDestroy()
{
}

UWorld* UObject::GetWorld() const
{
    return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

FPrimaryAssetId UObject::GetPrimaryAssetId() const
{
    return FPrimaryAssetId();
}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&)
{
}

UObject* UObject::CreateDefaultSubobjectImpl(UClass* Class, FName SubobjectName)
{
    // Subobjects of a transient owner become transient as well.
    return NewObject<UObject>(this, Class, SubobjectName, RF_DefaultSubObject | (GetFlags() & RF_Transient));
}

namespace
{
bool IsNeverAlive(const FDelegateBinding&)
{
    return false;
}
} // namespace

FDelegateUserObject GetDelegateUserObject(const UObject* Object)
{
    FDelegateUserObject Result;
    Result.Address = Object;
    // A null object, or one without a slot, gets a check that always answers "not alive".
    if (!Object || Object->GetUniqueID() == INDEX_NONE)
    {
        Result.IsAlive = &IsNeverAlive;
        return Result;
    }
    Result.Index = Object->GetUniqueID();
    // Slots are reused, so the index alone could match a later object; the serial number tells the
    // occupants apart.
    Result.SerialNumber = FUObjectArray::Get().GetSlot(Result.Index).SerialNumber;
    return Result;
}
