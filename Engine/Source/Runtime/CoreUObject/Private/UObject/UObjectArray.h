// The table of live objects: a slot per object with a serial number for weak references, and the
// (outer, name) index that keeps names unique within an outer.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <unordered_map>
#include <unordered_set>

class FGCObject;

class FUObjectArray
{
public:
    static FUObjectArray& Get();

    struct FSlot
    {
        UObject* Object = nullptr;
        int32 SerialNumber = 1;
    };

    void Allocate(UObject* Object);
    void Free(UObject* Object);
    int32 Num() const { return Slots.Num(); }
    const FSlot& GetSlot(int32 Index) const { return Slots[Index]; }
    UObject* GetObject(int32 Index) const { return Slots.IsValidIndex(Index) ? Slots[Index].Object : nullptr; }

    /** Whether an address is a live object, without touching it (it may have been freed). */
    bool IsLive(const UObject* Object) const { return LiveObjects.contains(Object); }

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

    TArray<FSlot> Slots;
    TArray<int32> FreeSlots;
    std::unordered_set<const UObject*> LiveObjects;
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
