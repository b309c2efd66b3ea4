/*
 * Hands out slots to objects and keeps the slots, the parallel states published through
 * GObjectSlotTable and the dense live list in step. Names are entered and removed separately,
 * through AddName and RemoveName. FObjectConstruction carries class, outer, name and flags to the
 * base constructor on a stack whose top is the object now being built.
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
        SlotStates.AddDefaulted();
        // Growing SlotStates may move its storage, so the published pointer and count are
        // refreshed at once. Reusing a free slot leaves them valid.
        GObjectSlotTable.Slots = SlotStates.GetData();
        GObjectSlotTable.Num = SlotStates.Num();
    }
    FSlot& Slot = Slots[Index];
    Slot.Object = Object;
    Slot.LivePosition = LiveObjects.Add(Object);
    SlotStates[Index] = FObjectSlotState{Object, Slot.SerialNumber, !Object->IsGarbage()};
    Object->InternalIndex = Index;
}

void FUObjectArray::Free(UObject* Object)
{
    const int32 Index = Object->InternalIndex;
    // A second Free of the same object finds INDEX_NONE in InternalIndex and returns here.
    if (!Slots.IsValidIndex(Index) || Slots[Index].Object != Object)
    {
        return;
    }
    FSlot& Slot = Slots[Index];
    const int32 Position = Slot.LivePosition;
    // The last live object fills the gap, so removal costs the same however long the list is. If
    // the freed object is itself the last, these lines write its own position back, which is why
    // LivePosition is cleared only afterwards.
    UObject* const Moved = LiveObjects.Last();
    LiveObjects[Position] = Moved;
    Slots[Moved->InternalIndex].LivePosition = Position;
    LiveObjects.Pop();
    Slot.Object = nullptr;
    Slot.LivePosition = INDEX_NONE;
    ++Slot.SerialNumber; // every weak reference and binding to the old occupant goes stale
    SlotStates[Index] = FObjectSlotState{nullptr, Slot.SerialNumber, false};
    FreeSlots.Add(Index);
    Object->InternalIndex = INDEX_NONE;
}

void FUObjectArray::SetUsable(int32 Index, bool bUsable)
{
    if (Slots.IsValidIndex(Index) && Slots[Index].Object)
    {
        SlotStates[Index].bUsable = bUsable;
    }
}

UObject* FUObjectArray::FindExact(const UObject* Outer, FName Name) const
{
    return Names.Find(Outer, Name);
}

UObject* FUObjectArray::FindByName(const UObject* Outer, FName Name) const
{
    if (UObject* Found = FindExact(Outer, Name))
    {
        return Found;
    }
    if (Name.GetNumber() != NAME_NO_NUMBER_INTERNAL)
    {
        TCHAR Buffer[NAME_SIZE];
        const uint32 Length = Name.ToString(Buffer, NAME_SIZE);
        // FNAME_Find adds nothing to the name table: text that was never registered cannot be the
        // name of an object.
        const FName Text(int32(Length), Buffer, FNAME_Find);
        return Text.IsNone() ? nullptr : FindExact(Outer, Text);
    }
    // "Base_N" without leading zeros is how the numbered name (Base, N + 1) prints.
    const FString Text = Name.ToString();
    const int32 Underscore = Text.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    const int32 DigitCount = Text.Len() - Underscore - 1;
    // "Thing_3" splits into Thing and 3 and is looked up as (Thing, 4). "Thing_03" is refused
    // because no number prints that way, while "Thing_0" passes. The limit of nine digits keeps
    // Number within int32.
    if (Underscore <= 0 || DigitCount <= 0 || DigitCount > 9 || (DigitCount > 1 && Text[Underscore + 1] == '0'))
    {
        return nullptr;
    }
    int32 Number = 0;
    for (int32 Position = Underscore + 1; Position < Text.Len(); ++Position)
    {
        if (!FChar::IsDigit(Text[Position]))
        {
            return nullptr;
        }
        Number = Number * 10 + (Text[Position] - '0');
    }
    const FName Base(Underscore, *Text, FNAME_Find);
    return Base.IsNone() ? nullptr : FindExact(Outer, FName(Base, NAME_EXTERNAL_TO_INTERNAL(Number)));
}

void FUObjectArray::AddName(UObject* Object)
{
    Names.Add(Object->GetOuter(), Object->GetFName(), Object);
}

// Searches by the object's present outer and name, so it has to run before either changes.
void FUObjectArray::RemoveName(UObject* Object)
{
    Names.Remove(Object->GetOuter(), Object->GetFName(), Object);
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
    const FObjectConstruction& Construction = Constructions.Last();
    Object.ClassPrivate = Construction.Class;
    Object.OuterPrivate = Construction.Outer;
    Object.NamePrivate = Construction.Name;
    Object.ObjectFlags = Construction.Flags;
}
