// The record a native binding keeps: what it calls (a callable boxed on the heap, so it stays in place while the
// binding list moves) and what it knows of its object. Trivially copyable, so a broadcast copies nothing that
// allocates; the owner of a record frees its box explicitly.
#pragma once

#include "CoreTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "UObject/ObjectSlotTable.h"

#include <type_traits>

struct FDelegateBinding;

/** What a binding knows of its object: the address, and for engine objects their slot and serial number. */
struct FDelegateUserObject
{
    const void* Address = nullptr;
    /** An engine object's slot (INDEX_NONE otherwise): its liveness is read inline from the slot table. */
    int32 Index = INDEX_NONE;
    int32 SerialNumber = 0;
    /** Asked when there is no slot; null: nothing to ask (raw, static and lambda bindings never lapse). */
    bool (*IsAlive)(const FDelegateBinding& Binding) = nullptr;
};

struct FDelegateBinding
{
    void* Callable = nullptr;
    void* Invoke = nullptr; // RetType (*)(void* Callable, ParamTypes...) of the delegate's signature
    void (*Destroy)(void* Callable) = nullptr;
    void* (*Clone)(const void* Callable) = nullptr;
    FDelegateUserObject Object;
    FDelegateHandle Handle;

    bool IsSet() const { return Callable != nullptr; }
    bool IsAlive() const
    {
        if (Object.Index != INDEX_NONE)
        {
            return Callable && GObjectSlotTable.GetUsable(Object.Index, Object.SerialNumber);
        }
        return Callable && (!Object.IsAlive || Object.IsAlive(*this));
    }
    void Free()
    {
        if (Callable)
        {
            Destroy(Callable);
        }
        *this = FDelegateBinding();
    }
    FDelegateBinding Duplicate() const
    {
        FDelegateBinding Copy = *this;
        Copy.Callable = Callable ? Clone(Callable) : nullptr;
        return Copy;
    }
};
static_assert(std::is_trivially_copyable_v<FDelegateBinding>);

/**
 * Whether the object a UObject-style binding (BindUObject, BindWeakLambda, AddUObject, AddWeakLambda) holds is
 * still alive, asked by address. Any object counts as alive here; a type may overload it.
 */
inline bool IsDelegateObjectAlive(const void*)
{
    return true;
}

/** What a binding records of a plain object: its address only. CoreUObject overloads this for UObject, whose
 *  liveness is read from its slot and serial number instead, so a new object in freed memory is never taken for
 *  the old one. */
inline FDelegateUserObject GetDelegateUserObject(const void* Object)
{
    FDelegateUserObject Result;
    Result.Address = Object;
    return Result;
}

namespace UE::Delegates::Private
{
template <typename UserClass> bool IsAddressAlive(const FDelegateBinding& Binding)
{
    return IsDelegateObjectAlive(static_cast<const UserClass*>(Binding.Object.Address));
}

template <typename UserClass> FDelegateUserObject MakeDelegateUserObject(UserClass* Object)
{
    FDelegateUserObject Result = GetDelegateUserObject(Object);
    Result.Address = Object;
    if (!Result.IsAlive && Result.Index == INDEX_NONE)
    {
        Result.IsAlive = &IsAddressAlive<std::remove_const_t<UserClass>>;
    }
    return Result;
}
} // namespace UE::Delegates::Private
