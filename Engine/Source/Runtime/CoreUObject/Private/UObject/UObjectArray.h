// The table of live objects: a slot per object with a serial number for weak references and bindings, a dense
// list of the occupied slots (so walks cost what is alive, not what was ever made), and the (outer, name) index
// that keeps names unique within an outer.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <unordered_map>

class FGCObject;

class FUObjectArray
{
public:
    static FUObjectArray& Get();

    struct FSlot
    {
        UObject* Object = nullptr;
        int32 SerialNumber = 1;
        /** Where this slot stands in the dense list of occupied slots. */
        int32 LivePosition = INDEX_NONE;
    };

    void Allocate(UObject* Object);
    void Free(UObject* Object);
    /** Slots ever used (occupied or free). */
    int32 Num() const { return Slots.Num(); }
    const FSlot& GetSlot(int32 Index) const { return Slots[Index]; }
    UObject* GetObject(int32 Index) const { return Slots.IsValidIndex(Index) ? Slots[Index].Object : nullptr; }

    /** The occupied slots, in no particular order. */
    const TArray<int32>& GetLiveIndices() const { return LiveIndices; }
    int32 NumLive() const { return LiveIndices.Num(); }

    /** The object of a slot while it still holds the occupant with that serial; never touches freed memory. */
    UObject* GetLiveObject(int32 Index, int32 SerialNumber) const
    {
        if (uint32(Index) >= uint32(Slots.Num()))
        {
            return nullptr;
        }
        const FSlot& Slot = Slots.GetData()[Index];
        return Slot.SerialNumber == SerialNumber ? Slot.Object : nullptr;
    }

    /** Also finds a numbered name by its text ("Thing_3") and a text name by its number, as they print alike. */
    UObject* FindByName(const UObject* Outer, FName Name) const;
    void AddName(UObject* Object);
    void RemoveName(UObject* Object);

    TArray<FGCObject*> GCObjects;

private:
    struct FNameKey
    {
        const UObject* Outer;
        FName Name;
        bool operator==(const FNameKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
    };
    struct FNameKeyHash
    {
        size_t operator()(const FNameKey& Key) const
        {
            return HashCombine(GetTypeHash(static_cast<const void*>(Key.Outer)), GetTypeHash(Key.Name));
        }
    };

    UObject* FindExact(const UObject* Outer, FName Name) const;

    TArray<FSlot> Slots;
    TArray<int32> FreeSlots;
    TArray<int32> LiveIndices;
    std::unordered_multimap<FNameKey, UObject*, FNameKeyHash> Names;
};

/** The identity an object receives in its base constructor, set by StaticConstructObject_Internal. */
struct FObjectConstruction
{
    UClass* Class = nullptr;
    UObject* Outer = nullptr;
    FName Name;
    EObjectFlags Flags = RF_NoFlags;

    static TArray<FObjectConstruction>& Stack();
    static void Apply(UObject& Object);
};
