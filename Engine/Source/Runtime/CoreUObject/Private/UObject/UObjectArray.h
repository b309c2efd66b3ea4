// The table of live objects: a slot per object with a serial number for weak references and bindings, a dense
// list of the occupied slots (so walks cost what is alive, not what was ever made), and the (outer, name) index
// that keeps names unique within an outer.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectSlotTable.h"
#include "ObjectNameIndex.h"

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

    /** Whether the slot's occupant may be used, as the slot table that bindings read says; follows the garbage
     *  mark. */
    void SetUsable(int32 Index, bool bUsable);

    /** The live objects, in no particular order: dense, so a walk over them reads no free slot. */
    const TArray<UObject*>& GetLiveObjects() const { return LiveObjects; }
    int32 NumLive() const { return LiveObjects.Num(); }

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
    UObject* FindExact(const UObject* Outer, FName Name) const;

    TArray<FSlot> Slots;
    /** Parallel to Slots: what Core's slot table shows of them. */
    TArray<FObjectSlotState> SlotStates;
    TArray<int32> FreeSlots;
    TArray<UObject*> LiveObjects;
    FObjectNameIndex Names;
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
