/*
 * Frees objects that nothing needs any more, by marking and sweeping. Marking starts from rooted
 * objects, class default objects and whatever registered FGCObject holders report, then follows
 * outers, reflected properties and class callbacks until no marked object is left to visit. On the
 * way, references to destroyed objects are cleared or their container entries removed. Objects
 * left unmarked are then destroyed in three separate passes. CollectGarbage runs one such cycle
 * and returns the number of objects freed.
 */
#include "UObject/GarbageCollection.h"

#include "UObject/Class.h"
#include "UObjectArray.h"

void FreeObjectMemory(UObject* Object);

FGCObject::FGCObject()
{
    FUObjectArray::Get().GCObjects.Add(this);
}

// A copy is a holder of its own and has to be registered too; an implicit copy constructor would
// not do that, and what the copy refers to could be freed.
FGCObject::FGCObject(const FGCObject&)
{
    FUObjectArray::Get().GCObjects.Add(this);
}

FGCObject::~FGCObject()
{
    FUObjectArray::Get().GCObjects.RemoveSingle(this);
}

class FGarbageCollector final : public FReferenceCollector
{
public:
    void AddReferencedObject(UObject*& Object) override
    {
        if (!Object)
        {
            return;
        }
        if (Object->IsGarbage())
        {
            Object = nullptr; // references to destroyed objects are cleared, as the engine does
            return;
        }
        Mark(Object);
    }

    // Walks only the properties that can hold references. Container must be an instance of Type,
    // since the offsets are applied to it directly.
    void AddPropertyReferences(const UStruct* Type, void* Container) override
    {
        for (const FProperty* Property : Type->GetReferenceProperties())
        {
            VisitValue(*Property, Property->ContainerPtrToValuePtr<void>(Container), true);
        }
    }

    int32 Collect()
    {
        FUObjectArray& Array = FUObjectArray::Get();
        // Only occupied slots are walked: the cost follows what is alive, not how many objects were ever made.
        const TArray<UObject*>& Live = Array.GetLiveObjects();
        // All marks must be reset before the first Mark call, because Mark ignores an object that
        // already has its mark.
        for (UObject* Object : Live)
        {
            Object->bReachable = false;
        }
        for (UObject* Object : Live)
        {
            if (Object->IsRooted() || Object->HasAnyFlags(RF_ClassDefaultObject))
            {
                Mark(Object);
            }
        }
        // Iterates over a copy, so a callback that creates or destroys a holder does not disturb
        // the loop.
        for (FGCObject* Holder : TArray<FGCObject*>(Array.GCObjects))
        {
            Holder->AddReferencedObjects(*this);
        }
        // An explicit stack replaces recursion from object to object, so a long chain of
        // references cannot exhaust the call stack.
        while (Pending.Num() > 0)
        {
            Traverse(Pending.Pop());
        }

        // Collected into a list first, since freeing an object takes it out of the live array and
        // would upset a loop over it.
        TArray<UObject*> Unreachable;
        for (UObject* Object : Live)
        {
            if (!Object->bReachable)
            {
                Unreachable.Add(Object);
            }
        }
        // Each stage finishes for all objects before the next one starts, so objects that refer to
        // each other can still be reached in memory while BeginDestroy and FinishDestroy run.
        for (UObject* Object : Unreachable)
        {
            Object->ConditionalBeginDestroy();
        }
        for (UObject* Object : Unreachable)
        {
            Object->SetFlags(RF_FinishDestroyed);
            Object->FinishDestroy();
        }
        for (UObject* Object : Unreachable)
        {
            FreeObjectMemory(Object);
        }
        return Unreachable.Num();
    }

private:
    // The flag doubles as a visited mark: each object enters Pending once, so cycles of references
    // come to an end.
    void Mark(UObject* Object)
    {
        if (!Object->bReachable)
        {
            Object->bReachable = true;
            Pending.Add(Object);
        }
    }

    void Traverse(UObject* Object)
    {
        // An object keeps its outer alive, but an outer does not keep its inner objects; those
        // need a reference of their own.
        if (UObject* Outer = Object->GetOuter())
        {
            Mark(Outer);
        }
        UClass* Class = Object->GetClass();
        AddPropertyReferences(Class, Object);
        // Lets a class report references that its reflected properties do not show.
        if (Class->ClassAddReferencedObjects)
        {
            Class->ClassAddReferencedObjects(Object, *this);
        }
    }

    /** bMayClear: false inside set elements and map keys, whose hashes must not change. */
    void VisitValue(const FProperty& Property, void* Value, bool bMayClear)
    {
        const FPropertyValueOps& Ops = Property.GetOps();
        // Only kinds handled here keep objects alive; a weak reference falls to the default case
        // and is neither followed nor cleared.
        switch (Property.GetKind())
        {
        case EPropertyKind::Object:
            if (UObject* Referenced = Ops.GetObject(Value))
            {
                if (Referenced->IsGarbage())
                {
                    if (bMayClear)
                    {
                        Ops.SetObject(Value, nullptr);
                    }
                }
                else
                {
                    Mark(Referenced);
                }
            }
            break;
        case EPropertyKind::Struct:
            for (const FProperty* Member : Property.GetStruct()->GetReferenceProperties())
            {
                VisitValue(*Member, Member->ContainerPtrToValuePtr<void>(Value), bMayClear);
            }
            break;
        case EPropertyKind::Array:
            for (int32 Index = 0; Index < Ops.Num(Value); ++Index)
            {
                VisitValue(*Property.GetInner(), Ops.ElementAt(Value, Index), bMayClear);
            }
            break;
        case EPropertyKind::Set:
        case EPropertyKind::Map:
        {
            FElementVisit Visit{this, &Property, bMayClear};
            Ops.ForEachElement(Value, &Visit, &FGarbageCollector::VisitElement);
            break;
        }
        default:
            break;
        }
    }

    // Carries the arguments of VisitValue through the untyped context pointer of ForEachElement.
    struct FElementVisit
    {
        FGarbageCollector* Collector;
        const FProperty* Container;
        bool bMayClear;
    };

    static bool IsGarbageReference(const FProperty& Property, const void* Value)
    {
        if (Property.GetKind() != EPropertyKind::Object)
        {
            return false;
        }
        const UObject* Referenced = Property.GetOps().GetObject(Value);
        return Referenced && Referenced->IsGarbage();
    }

    /** Set elements and map keys that are destroyed objects go with their entry, as the engine does; keys are
     *  never changed in place, since their hash would no longer match. Map values are cleared like members. */
    static bool VisitElement(void* Context, void* Element, void* MapValue)
    {
        // Returning true asks for the entry to be removed. With X destroyed, the map {X: Y, Z: X}
        // becomes {Z: null}: the first entry goes with its key, the second only loses its value.
        const FElementVisit& Visit = *static_cast<const FElementVisit*>(Context);
        const FProperty& Key = *Visit.Container->GetInner();
        if (Visit.bMayClear && IsGarbageReference(Key, Element))
        {
            return true;
        }
        if (Key.ContainsObjectReference())
        {
            Visit.Collector->VisitValue(Key, Element, false);
        }
        if (MapValue && Visit.Container->GetValueProperty()->ContainsObjectReference())
        {
            Visit.Collector->VisitValue(*Visit.Container->GetValueProperty(), MapValue, Visit.bMayClear);
        }
        return false;
    }

    // Objects marked but not yet traversed; the marking phase is over when this is empty.
    TArray<UObject*> Pending;
};

int32 CollectGarbage()
{
    FGarbageCollector Collector;
    return Collector.Collect();
}
