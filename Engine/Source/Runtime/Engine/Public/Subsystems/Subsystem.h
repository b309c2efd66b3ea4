// The base of subsystems: objects the engine makes for each instance of their owner type and starts with it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystem.generated.h"

class FSubsystemCollectionBase;

UCLASS(Abstract)
class ENGINE_API USubsystem : public UObject
{
    GENERATED_BODY()

public:
    /** Asked on the class default object; returning false leaves this owner without the subsystem. */
    virtual bool ShouldCreateSubsystem(UObject* Outer) const { return true; }
    /** Runs after the subsystem is recorded in its collection, so a dependency cycle finds it half-made. */
    virtual void Initialize(FSubsystemCollectionBase& Collection) {}
    virtual void Deinitialize() {}

private:
    friend class FSubsystemCollectionBase;
    FSubsystemCollectionBase* InternalOwningSubsystem = nullptr;
};
