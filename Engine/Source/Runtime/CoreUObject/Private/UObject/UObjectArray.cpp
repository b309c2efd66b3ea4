/*
 * Keeps the table of live objects, its name index, and the stack that hands a new object its
 * identity. Slots are reused, and a serial number raised on each release tells an old weak
 * reference from the new occupant. Allocate and Free maintain slots; AddName and RemoveName
 * maintain names separately.
 */
#include "UObjectArray.h"

FUObjectArray& FUObjectArray::Get()
{
    // Never destroyed: objects still alive at exit stay reachable, and nothing runs after the table is gone.
    static FUObjectArray* Array = new FUObjectArray();
    return *Array;
}

void FUObjectArray::Allocate(UObject* Object)
{
    int32 Index;
    if (FreeSlots.Num() > 0)
    {
        Index = FreeSlots.Pop();
    }
    else
    {
        Index = Slots.AddDefaulted();
    }
    Slots[Index].Object = Object;
    Object->InternalIndex = Index;
    LiveObjects.insert(Object);
}

void FUObjectArray::Free(UObject* Object)
{
    const int32 Index = Object->InternalIndex;
    // A second Free of the same object stops here, since the first one set its index to
    // INDEX_NONE.
    if (!Slots.IsValidIndex(Index) || Slots[Index].Object != Object)
    {
        return;
    }
    Slots[Index].Object = nullptr;
    LiveObjects.erase(Object);
    ++Slots[Index].SerialNumber; // every weak reference to the old occupant goes stale
    FreeSlots.Add(Index);
    Object->InternalIndex = INDEX_NONE;
}

UObject* FUObjectArray::FindByName(const UObject* Outer, FName Name) const
{
    auto Found = Names.find(FNameKey{Outer, Name});
    return Found != Names.end() ? Found->second : nullptr;
}

void FUObjectArray::AddName(UObject* Object)
{
    Names.emplace(FNameKey{Object->GetOuter(), Object->GetFName()}, Object);
}

void FUObjectArray::RemoveName(UObject* Object)
{
    // The object must still have the outer and name it was added with, so remove it before
    // changing either. The index can hold several objects under one key, hence the pointer
    // comparison.
    auto [First, Last] = Names.equal_range(FNameKey{Object->GetOuter(), Object->GetFName()});
    for (auto It = First; It != Last; ++It)
    {
        if (It->second == Object)
        {
            Names.erase(It);
            return;
        }
    }
}

TArray<FObjectConstruction>& FObjectConstruction::Stack()
{
    static TArray<FObjectConstruction> Constructions;
    return Constructions;
}

void FObjectConstruction::Apply(UObject& Object)
{
    TArray<FObjectConstruction>& Constructions = Stack();
    checkf(Constructions.Num() > 0, TEXT("Objects are made with NewObject, never constructed directly"));
    // The last entry belongs to the innermost construction. It stays on the stack until
    // StaticConstructObject_Internal pops it.
    const FObjectConstruction& Construction = Constructions.Last();
    Object.ClassPrivate = Construction.Class;
    Object.OuterPrivate = Construction.Outer;
    Object.NamePrivate = Construction.Name;
    Object.ObjectFlags = Construction.Flags;
}
