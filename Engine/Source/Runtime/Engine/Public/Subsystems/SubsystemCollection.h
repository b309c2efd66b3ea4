// The set of subsystems of one owner: creation in a fixed order, dependencies first, lookup by class.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "Templates/SubclassOf.h"

class FReferenceCollector;

class ENGINE_API FSubsystemCollectionBase
{
public:
    /** Creates and initialises SubsystemClass now (or returns it when it exists); only from Initialize. */
    USubsystem* InitializeDependency(TSubclassOf<USubsystem> SubsystemClass);
    template <typename TSubsystemClass> TSubsystemClass* InitializeDependency()
    {
        return Cast<TSubsystemClass>(InitializeDependency(TSubsystemClass::StaticClass()));
    }

    /** Creates every non-abstract subclass of the base type whose default object agrees, in registration order. */
    void Initialize(UObject* NewOuter);
    /** Deinitialize in creation order, then forgets every subsystem. */
    void Deinitialize();
    bool IsInitialized() const { return Outer != nullptr; }
    UObject* GetOuter() const { return Outer; }

    /** The subsystem of exactly this class, else the first one derived from it. */
    USubsystem* GetSubsystemInternal(UClass* SubsystemClass) const;
    TArray<USubsystem*> GetSubsystemArrayInternal(UClass* SubsystemClass) const;

    /** The owner reports its subsystems through this, so they live exactly as long as it. */
    void AddReferencedObjects(FReferenceCollector& Collector);

protected:
    explicit FSubsystemCollectionBase(UClass* InBaseType) : BaseType(InBaseType) {}
    FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
    FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;
    ~FSubsystemCollectionBase() = default;

private:
    USubsystem* AddAndInitializeSubsystem(UClass* SubsystemClass);

    /** In creation order: a subsystem is recorded before its Initialize runs. */
    TMap<UClass*, TObjectPtr<USubsystem>> SubsystemMap;
    UClass* BaseType = nullptr;
    UObject* Outer = nullptr;
    bool bPopulating = false;
};

template <typename TBaseType> class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
    FSubsystemCollection() : FSubsystemCollectionBase(TBaseType::StaticClass()) {}

    template <typename TSubsystemClass>
    TSubsystemClass* GetSubsystem(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
    {
        return static_cast<TSubsystemClass*>(GetSubsystemInternal(SubsystemClass.Get()));
    }
    template <typename TSubsystemClass>
    TArray<TSubsystemClass*> GetSubsystemArray(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
    {
        TArray<TSubsystemClass*> Result;
        for (USubsystem* Subsystem : GetSubsystemArrayInternal(SubsystemClass.Get()))
        {
            Result.Add(static_cast<TSubsystemClass*>(Subsystem));
        }
        return Result;
    }
};
