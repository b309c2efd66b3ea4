/*
 * Runs a mark-and-sweep collection over the objects in FUObjectArray. Marking starts from rooted
 * objects, class default objects and whatever registered FGCObject holders report, then follows
 * outers, reference properties and per-class callbacks through a worklist until nothing new turns
 * up. Objects left unmarked are destroyed in stages and then freed. References to objects already
 * flagged as garbage are set to null on the way, except where that would alter a container's hash.
 */
#include "UObject/GarbageCollection.h"

#include "UObject/Class.h"
#include "UObjectArray.h"

void FreeObjectMemory(UObject* Object);

FGCObject::FGCObject()
{
    FUObjectArray::Get().GCObjects.Add(this);
}

// A copy is a holder at its own address and must register itself. Without this constructor the
// implicit copy would leave the new holder off the list, and the objects it refers to could be
// collected under it.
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
    // The pointer comes by reference so that clearing it changes the holder's own variable. A
    // garbage object is not marked through this path, so the reference does not keep it alive.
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
        // The reachable bits still hold the previous run's result. Without this reset, Mark would
        // take those objects for visited and never queue them.
        for (int32 Index = 0; Index < Array.Num(); ++Index)
        {
            if (UObject* Object = Array.GetObject(Index))
            {
                Object->bReachable = false;
            }
        }
        for (int32 Index = 0; Index < Array.Num(); ++Index)
        {
            UObject* Object = Array.GetObject(Index);
            // Roots are marked without an IsGarbage test, so a rooted object survives even after
            // MarkAsGarbage.
            if (Object && (Object->IsRooted() || Object->HasAnyFlags(RF_ClassDefaultObject)))
            {
                Mark(Object);
            }
        }
        // Walks a copy because AddReferencedObjects may construct another FGCObject, which would
        // resize GCObjects during the loop.
        for (FGCObject* Holder : TArray<FGCObject*>(Array.GCObjects))
        {
            Holder->AddReferencedObjects(*this);
        }
        // An explicit stack replaces recursion between objects, so a long chain of references
        // cannot exhaust the call stack.
        while (Pending.Num() > 0)
        {
            Traverse(Pending.Pop());
        }

        TArray<UObject*> Unreachable;
        for (int32 Index = 0; Index < Array.Num(); ++Index)
        {
            UObject* Object = Array.GetObject(Index);
            if (Object && !Object->bReachable)
            {
                Unreachable.Add(Object);
            }
        }
        // Each stage finishes for the whole list before the next begins. Unreachable objects may
        // point at one another, so no memory is released until every FinishDestroy has returned.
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
    void Mark(UObject* Object)
    {
        // The bit is set as the object is queued, so each object is traversed once and reference
        // cycles come to an end.
        if (!Object->bReachable)
        {
            Object->bReachable = true;
            Pending.Add(Object);
        }
    }

    void Traverse(UObject* Object)
    {
        // An object keeps its outer alive, but nothing here keeps an inner object alive for its
        // outer's sake; that needs a reference of its own.
        if (UObject* Outer = Object->GetOuter())
        {
            Mark(Outer);
        }
        UClass* Class = Object->GetClass();
        AddPropertyReferences(Class, Object);
        if (Class->ClassAddReferencedObjects)
        {
            Class->ClassAddReferencedObjects(Object, *this);
        }
    }

    /** bMayClear: false inside set elements and map keys, whose hashes must not change. */
    void VisitValue(const FProperty& Property, void* Value, bool bMayClear)
    {
        const FPropertyValueOps& Ops = Property.GetOps();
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
        case EPropertyKind::Set:
        {
            // Once false, the permission stays false for everything nested below: an array inside
            // a map key may not have its elements cleared.
            const bool bElementsMayClear = bMayClear && Property.GetKind() == EPropertyKind::Array;
            for (int32 Index = 0; Index < Ops.Num(Value); ++Index)
            {
                VisitValue(*Property.GetInner(), Ops.ElementAt(Value, Index), bElementsMayClear);
            }
            break;
        }
        case EPropertyKind::Map:
            for (int32 Index = 0; Index < Ops.Num(Value); ++Index)
            {
                // Key and value are tested separately, since a map may hold references on one side
                // only. With name keys and object values, only the values are visited.
                if (Property.GetInner()->ContainsObjectReference())
                {
                    VisitValue(*Property.GetInner(), Ops.ElementAt(Value, Index), false);
                }
                if (Property.GetValueProperty()->ContainsObjectReference())
                {
                    VisitValue(*Property.GetValueProperty(), Ops.MapValueAt(Value, Index), bMayClear);
                }
            }
            break;
        default:
            break;
        }
    }

    TArray<UObject*> Pending;
};

int32 CollectGarbage()
{
    FGarbageCollector Collector;
    return Collector.Collect();
}
