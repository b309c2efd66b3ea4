// What Core knows of engine objects: for every object slot, its occupant, the occupant's serial number and whether
// it may still be used (not destroyed, not marked as garbage). CoreUObject keeps the table; native delegate bindings
// and weak pointers read it inline, so asking whether a bound object lives costs two loads and never touches the
// object's memory, which a new object may have taken.
#pragma once

#include "CoreTypes.h"

struct FObjectSlotState
{
    void* Object = nullptr;
    int32 SerialNumber = 0;
    /** Occupied by an object that is not garbage. */
    int32 bUsable = 0;
};

struct FObjectSlotTable
{
    const FObjectSlotState* Slots = nullptr;
    int32 Num = 0;

    /** The slot's object while it holds the occupant with that serial number and the occupant is usable. */
    void* GetUsable(int32 Index, int32 SerialNumber) const
    {
        if (uint32(Index) >= uint32(Num))
        {
            return nullptr;
        }
        const FObjectSlotState& Slot = Slots[Index];
        return Slot.SerialNumber == SerialNumber && Slot.bUsable ? Slot.Object : nullptr;
    }
};

CORE_API extern FObjectSlotTable GObjectSlotTable;
