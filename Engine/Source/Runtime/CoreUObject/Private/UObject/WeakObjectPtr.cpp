/*
 * Records an object as its array slot index plus that slot's serial number.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    if (!Object || Object->GetUniqueID() == INDEX_NONE)
    {
        Reset();
        return *this;
    }
    ObjectIndex = Object->GetUniqueID();
    ObjectSerialNumber = FUObjectArray::Get().GetSlot(ObjectIndex).SerialNumber;
    return *this;
}

bool FWeakObjectPtr::IsStale() const
{
    // An index of INDEX_NONE refers to nothing, which does not count as stale.
    return ObjectIndex != INDEX_NONE && Get() == nullptr;
}
