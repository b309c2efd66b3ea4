// Mark-and-sweep garbage collection: roots are rooted objects, class default objects and FGCObject holders;
// reachability follows reflected references, outers and AddReferencedObjects.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

class COREUOBJECT_API FReferenceCollector
{
public:
    virtual ~FReferenceCollector() = default;
    /** A reference to a garbage-marked object is cleared, as the engine does. */
    virtual void AddReferencedObject(UObject*& Object) = 0;

    template <typename T>
    void AddReferencedObject(T*& Object)
    {
        UObject* Base = Object;
        AddReferencedObject(Base);
        Object = static_cast<T*>(Base);
    }
    template <typename T>
    void AddReferencedObject(TObjectPtr<T>& Object)
    {
        AddReferencedObject(Object.GetRef());
    }
    template <typename T>
    void AddReferencedObjects(TArray<T>& Objects)
    {
        for (T& Object : Objects)
        {
            AddReferencedObject(Object);
        }
    }
    /** Follows the reflected references inside a structure instance. */
    virtual void AddPropertyReferences(const UStruct* Type, void* Container) = 0;
};

/** A native holder of references: everything it reports stays alive. */
class COREUOBJECT_API FGCObject
{
public:
    FGCObject();
    virtual ~FGCObject();
    FGCObject(const FGCObject&);
    FGCObject& operator=(const FGCObject&) = default;
    virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
    virtual FString GetReferencerName() const { return TEXT("FGCObject"); }
};

/** Frees every object that is not reachable; returns how many were freed. */
COREUOBJECT_API int32 CollectGarbage();
