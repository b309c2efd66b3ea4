/*
 * Creates, looks up and tears down the subsystems that belong to one outer object. Initialize
 * finds every class derived from BaseType and makes at most one instance of each, keyed by class
 * in SubsystemMap. A subsystem may pull in another from its own Initialize through
 * InitializeDependency, which shares the same creation path, so the order of the class list does
 * not matter. Deinitialize empties the map and clears Outer, after which the collection can be
 * initialized again.
 */
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/GarbageCollection.h"

// The collection creates each subsystem with its own Outer as the object's outer; the cast gives
// null if that is some other type.
UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
    return Cast<UGameInstance>(GetOuter());
}

ULocalPlayer* ULocalPlayerSubsystem::GetLocalPlayer() const
{
    return Cast<ULocalPlayer>(GetOuter());
}

// Returns the instance whether it already existed or is made now. The result can still be null,
// for an abstract class or one that declines creation, so callers must check it.
USubsystem* FSubsystemCollectionBase::InitializeDependency(TSubclassOf<USubsystem> SubsystemClass)
{
    UClass* Class = SubsystemClass.Get();
    // The checks stop at the first failure, so the class is not dereferenced when it is null.
    if (!ensureMsgf(Class, TEXT("Attempting to add an invalid subsystem as a dependency")) ||
        !ensureMsgf(bPopulating,
                    TEXT("InitializeDependency() should only be called from a subsystem's Initialize()")) ||
        !ensureMsgf(Class->IsChildOf(BaseType), TEXT("Subsystem class %s must derive from %s"), *Class->GetName(),
                    *BaseType->GetName()))
    {
        return nullptr;
    }
    return AddAndInitializeSubsystem(Class);
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
    // Already initialized; Outer stays set until Deinitialize.
    if (Outer)
    {
        return;
    }
    Outer = NewOuter;
    bPopulating = true;
    TArray<UClass*> SubsystemClasses;
    GetDerivedClasses(BaseType, SubsystemClasses, true);
    for (UClass* SubsystemClass : SubsystemClasses)
    {
        AddAndInitializeSubsystem(SubsystemClass);
    }
    bPopulating = false;
}

USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
    // Normal when a dependency was created earlier than its turn in Initialize's loop; this is
    // what prevents a second instance.
    if (const TObjectPtr<USubsystem>* Existing = SubsystemMap.Find(SubsystemClass))
    {
        return *Existing;
    }
    if (!SubsystemClass || SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
    {
        return nullptr;
    }
    // The class default object is asked, so a subsystem can decline before any instance exists.
    const USubsystem* Defaults = static_cast<const USubsystem*>(SubsystemClass->GetDefaultObject());
    if (!Defaults || !Defaults->ShouldCreateSubsystem(Outer))
    {
        return nullptr;
    }
    USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
    if (!Subsystem)
    {
        return nullptr;
    }
    // Recorded before Initialize, so a subsystem that depends back on this one finds it.
    SubsystemMap.Add(SubsystemClass, Subsystem);
    Subsystem->InternalOwningSubsystem = this;
    Subsystem->Initialize(*this);
    return Subsystem;
}

// The map is emptied only after the loop, so a subsystem can still look up the others while
// shutting down, though some may already have been deinitialized.
void FSubsystemCollectionBase::Deinitialize()
{
    for (auto& Pair : SubsystemMap)
    {
        if (USubsystem* Subsystem = Pair.Value)
        {
            Subsystem->Deinitialize();
            Subsystem->InternalOwningSubsystem = nullptr;
        }
    }
    SubsystemMap.Empty();
    Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
    if (!SubsystemClass)
    {
        return nullptr;
    }
    // An exact match wins. Otherwise the first entry derived from the class is returned, and with
    // several candidates the map's order decides.
    if (const TObjectPtr<USubsystem>* Exact = SubsystemMap.Find(SubsystemClass))
    {
        return *Exact;
    }
    for (const auto& Pair : SubsystemMap)
    {
        if (Pair.Key->IsChildOf(SubsystemClass))
        {
            return Pair.Value;
        }
    }
    return nullptr;
}

TArray<USubsystem*> FSubsystemCollectionBase::GetSubsystemArrayInternal(UClass* SubsystemClass) const
{
    TArray<USubsystem*> Result;
    for (const auto& Pair : SubsystemMap)
    {
        if (SubsystemClass && Pair.Key->IsChildOf(SubsystemClass))
        {
            Result.Add(Pair.Value);
        }
    }
    return Result;
}

// Reports the map's instances to the garbage collector, which could otherwise destroy them while
// the map still points at them.
void FSubsystemCollectionBase::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (auto& Pair : SubsystemMap)
    {
        Collector.AddReferencedObject(Pair.Value);
    }
}
