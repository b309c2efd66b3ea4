/*
 * Refers to an object by slot index plus the serial number read at assignment, so once a slot's
 * number changes, old pointers resolve to null instead of reaching its new occupant.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    // An object without an index has no slot to read, so it counts as null.
    if (!Object || Object->GetUniqueID() == INDEX_NONE)
    {
        Reset();
        return *this;
    }
    ObjectIndex = Object->GetUniqueID();
    ObjectSerialNumber = FUObjectArray::Get().GetSlot(ObjectIndex).SerialNumber;
    return *this;
}

UObject* FWeakObjectPtr::Get() const
{
    const FUObjectArray& Array = FUObjectArray::Get();
    if (ObjectIndex < 0 || ObjectIndex >= Array.Num())
    {
        return nullptr;
    }
    const FUObjectArray::FSlot& Slot = Array.GetSlot(ObjectIndex);
    if (Slot.SerialNumber != ObjectSerialNumber || !Slot.Object || Slot.Object->IsGarbage())
    {
        return nullptr;
    }
    return Slot.Object;
}

bool FWeakObjectPtr::IsStale() const
{
    // The index test keeps an unset pointer from counting as stale.
    return ObjectIndex != INDEX_NONE && Get() == nullptr;
}
