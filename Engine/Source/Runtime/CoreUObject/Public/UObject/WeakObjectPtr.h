// Weak references as a slot in the object array and its serial number: a destroyed or garbage-marked object
// reads as null in constant time.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ObjectSlotTable.h"

class UObject;

struct COREUOBJECT_API FWeakObjectPtr
{
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { *this = Object; }
    FWeakObjectPtr& operator=(const UObject* Object);

    /** Null once the object is destroyed or marked as garbage, whatever object took its slot since. */
    UObject* Get() const { return static_cast<UObject*>(GObjectSlotTable.GetUsable(ObjectIndex, ObjectSerialNumber)); }
    bool IsValid() const { return Get() != nullptr; }
    /** Whether this ever pointed at an object that has since gone. */
    bool IsStale() const;
    void Reset()
    {
        ObjectIndex = INDEX_NONE;
        ObjectSerialNumber = 0;
    }
    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }
    friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
    {
        return HashCombine(uint32(Ptr.ObjectIndex), uint32(Ptr.ObjectSerialNumber));
    }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 ObjectSerialNumber = 0;
};

template <typename T> class TWeakObjectPtr
{
public:
    using ElementType = T;

    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}
    TWeakObjectPtr(const T* Object) : Weak(static_cast<const UObject*>(Object)) {}
    TWeakObjectPtr(const TObjectPtr<T>& Object) : Weak(static_cast<const UObject*>(Object.Get())) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : Weak(Other.GetWeak())
    {
    }

    TWeakObjectPtr& operator=(const T* Object)
    {
        Weak = static_cast<const UObject*>(Object);
        return *this;
    }

    T* Get() const { return static_cast<T*>(Weak.Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool IsValid() const { return Weak.IsValid(); }
    bool IsStale() const { return Weak.IsStale(); }
    explicit operator bool() const { return IsValid(); }
    void Reset() { Weak.Reset(); }
    bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }
    bool operator==(const T* Other) const { return Get() == Other; }
    const FWeakObjectPtr& GetWeak() const { return Weak; }
    /** Untyped access for reflection, which may have seen T only declared. */
    FWeakObjectPtr& GetWeak() { return Weak; }
    friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.Weak); }

private:
    FWeakObjectPtr Weak;
};
