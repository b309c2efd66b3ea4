// Native delegates: single-cast TDelegate and TMulticastDelegate, with the engine's binding kinds and
// declaration macros. Dynamic (reflected) delegates live in CoreUObject.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/**
 * Whether the object a UObject-style binding (BindUObject, BindWeakLambda, AddUObject, AddWeakLambda) holds is
 * still alive. Any object counts as alive here; CoreUObject adds an overload for UObject, which overload
 * resolution prefers for every class derived from it.
 */
inline bool IsDelegateObjectAlive(const void*)
{
    // The pointer isn't looked at, so a binding whose class has no better overload is treated as
    // alive for as long as the binding exists.
    return true;
}

namespace UE::Delegates::Private
{
// Builds the check that TDelegate::IsBound runs. The call inside depends on UserClass, so an
// overload declared after this header is still found through the argument's type when the template
// is instantiated. UserClass must be a complete type by then, or its base classes are unknown and
// the const void* version is chosen.
template <typename UserClass> TFunction<bool()> MakeObjectAliveCheck(UserClass* Object)
{
    // Captures the plain pointer, so the check doesn't keep the object alive.
    return [Object]() { return IsDelegateObjectAlive(Object); };
}
} // namespace UE::Delegates::Private

// Declared without a body: only the function-signature form below can be used, so TDelegate<int>
// doesn't compile as an object.
template <typename FuncType> class TDelegate;

// Holds at most one callable. The Create functions wrap the target and its payload into one
// function object with the delegate's own signature and pass it to Make, together with an optional
// alive check and the address of the bound object. Execute, ExecuteIfBound and TMulticastDelegate
// then work the same way for all binding kinds, because the differences are already hidden inside
// Function and AliveCheck.
template <typename RetType, typename... ParamTypes> class TDelegate<RetType(ParamTypes...)>
{
    template <typename> friend class TMulticastDelegate;

public:
    using FuncType = RetType(ParamTypes...);
    using RetValType = RetType;

    TDelegate() = default;
    // Not explicit, so nullptr can be passed or assigned wherever a delegate is expected and means
    // unbound.
    TDelegate(std::nullptr_t) {}

    // --- Creation --------------------------------------------------------------------------------------------------
    /** Payload values, if any, are passed after the call's own parameters. */
    template <typename FunctorType, typename... VarTypes>
    static TDelegate CreateLambda(FunctorType&& Functor, VarTypes... Vars)
    {
        // No object and no alive check are recorded. A lambda that captures a pointer is therefore
        // still called after the pointee is gone, and RemoveAll can't find it; it has to be
        // removed by handle.
        return Make(BindPayload(std::forward<FunctorType>(Functor), std::move(Vars)...), nullptr, nullptr);
    }
    // Func is taken by value, so a function name decays to a function pointer.
    template <typename StaticFuncType, typename... VarTypes>
    static TDelegate CreateStatic(StaticFuncType Func, VarTypes... Vars)
    {
        return Make(BindPayload(Func, std::move(Vars)...), nullptr, nullptr);
    }
    /** The object is not tracked: it must outlive the binding. */
    template <typename UserClass, typename MethodType, typename... VarTypes>
    static TDelegate CreateRaw(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        // The address is recorded although it isn't tracked, which is what lets the owner call
        // RemoveAll(this) before it is destroyed.
        return Make(BindMethod(Object, Method, std::move(Vars)...), Object, nullptr);
    }
    /** Skipped (and unbound as far as IsBound tells) once the object is no longer alive. */
    template <typename UserClass, typename MethodType, typename... VarTypes>
    static TDelegate CreateUObject(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        return Make(BindMethod(Object, Method, std::move(Vars)...), Object,
                    UE::Delegates::Private::MakeObjectAliveCheck(Object));
    }
    // Object decides whether the functor may run and what RemoveAll matches. It isn't passed to
    // the functor, which gets just the call's parameters and the payload.
    template <typename UserClass, typename FunctorType, typename... VarTypes>
    static TDelegate CreateWeakLambda(UserClass* Object, FunctorType&& Functor, VarTypes... Vars)
    {
        return Make(BindPayload(std::forward<FunctorType>(Functor), std::move(Vars)...), Object,
                    UE::Delegates::Private::MakeObjectAliveCheck(Object));
    }
    /** Holds the object weakly. */
    template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
    static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& Object, MethodType Method, VarTypes... Vars)
    {
        // A weak reference keeps the delegate from extending the object's life, so an object can
        // store a delegate bound to itself without forming an ownership cycle.
        std::weak_ptr<UserClass> Weak = Object.GetStd();
        auto Invoke = [Weak, Method, ... Payload = std::move(Vars)](ParamTypes... Params) mutable -> RetType
        {
            // The pinned reference lasts until the method returns, so the object survives the call
            // even if the method releases the last other reference to it.
            const std::shared_ptr<UserClass> Pinned = Weak.lock();
            return std::invoke(Method, Pinned.get(), std::forward<ParamTypes>(Params)..., Payload...);
        };
        // The alive check has its own copy of the weak pointer, because Invoke is moved away into
        // Function.
        return Make(std::move(Invoke), Object.GetStd().get(), [Weak]() { return !Weak.expired(); });
    }
    template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
    static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& Object, MethodType Method, VarTypes... Vars)
    {
        // A shared reference can't be null, so the pointer has to be checked before ToSharedRef.
        checkf(Object.IsValid(), TEXT("CreateSP with a null shared pointer"));
        return CreateSP(Object.ToSharedRef(), Method, std::move(Vars)...);
    }
    // Takes a plain pointer, usually this. The constraint looks for enable_shared_from_this of
    // exactly UserClass, so a class that merely inherits it for its base type doesn't match; pass
    // a shared reference instead. Removing const allows const objects with const methods.
    template <typename UserClass, typename MethodType, typename... VarTypes>
    requires std::is_base_of_v<std::enable_shared_from_this<std::remove_const_t<UserClass>>,
                               std::remove_const_t<UserClass>>
    static TDelegate CreateSP(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        // The object must already be owned by a shared pointer, so this can't be used from its
        // constructor.
        return CreateSP(Object->AsShared(), Method, std::move(Vars)...);
    }
    template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
    static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& Object, FunctorType&& Functor, VarTypes... Vars)
    {
        // Used for the alive check alone; the functor doesn't receive the object.
        std::weak_ptr<UserClass> Weak = Object.GetStd();
        return Make(BindPayload(std::forward<FunctorType>(Functor), std::move(Vars)...), Object.GetStd().get(),
                    [Weak]() { return !Weak.expired(); });
    }

    // --- Binding ---------------------------------------------------------------------------------------------------
    template <typename... ArgTypes> void BindLambda(ArgTypes&&... Args)
    {
        *this = CreateLambda(std::forward<ArgTypes>(Args)...);
    }
    // As with the other Bind functions, a complete new delegate is built and assigned over this
    // one. The previous binding is dropped and GetHandle returns a different value afterwards.
    template <typename... ArgTypes> void BindStatic(ArgTypes&&... Args)
    {
        *this = CreateStatic(std::forward<ArgTypes>(Args)...);
    }
    template <typename... ArgTypes> void BindRaw(ArgTypes&&... Args)
    {
        *this = CreateRaw(std::forward<ArgTypes>(Args)...);
    }
    template <typename... ArgTypes> void BindUObject(ArgTypes&&... Args)
    {
        *this = CreateUObject(std::forward<ArgTypes>(Args)...);
    }
    template <typename... ArgTypes> void BindWeakLambda(ArgTypes&&... Args)
    {
        *this = CreateWeakLambda(std::forward<ArgTypes>(Args)...);
    }
    // Perfect forwarding keeps the argument's type, so the shared reference, shared pointer and
    // plain pointer overloads of CreateSP are all reachable from here.
    template <typename... ArgTypes> void BindSP(ArgTypes&&... Args)
    {
        *this = CreateSP(std::forward<ArgTypes>(Args)...);
    }
    template <typename... ArgTypes> void BindSPLambda(ArgTypes&&... Args)
    {
        *this = CreateSPLambda(std::forward<ArgTypes>(Args)...);
    }
    // Assigning a default delegate also clears the alive check, the object address and the handle,
    // so nothing of the old binding can still be matched.
    void Unbind() { *this = TDelegate(); }

    // --- Queries and calls -----------------------------------------------------------------------------------------
    /** Bound, and the object of an object-bound binding still alive. */
    bool IsBound() const { return Function && (!AliveCheck || AliveCheck()); }
    // A null argument matches nothing. Without that test, RemoveAll(nullptr) would remove every
    // lambda and static binding, since those store a null object. Addresses are compared as they
    // were bound: with multiple inheritance, a pointer to a second base can differ from the
    // derived object's pointer and then doesn't match.
    bool IsBoundToObject(const void* InUserObject) const { return InUserObject && BoundObject == InUserObject; }
    // Still returns the address after the object is gone, so test IsBound before using it as an
    // object.
    const void* GetObjectForBinding() const { return BoundObject; }
    // Copies of a delegate share its handle; a new one is generated just when a binding is
    // created.
    FDelegateHandle GetHandle() const { return Handle; }

    // The caller must know that the delegate is bound. ExecuteIfBound exists for void signatures
    // only, since there would be no value to return when nothing is called, so delegates with a
    // return type need an IsBound test first.
    RetType Execute(ParamTypes... Params) const
    {
        checkf(IsBound(), TEXT("Executing an unbound delegate (or one whose object is gone)"));
        // There is a single receiver, so parameters taken by value can be moved into it. Broadcast
        // can't do this.
        return Function(std::forward<ParamTypes>(Params)...);
    }
    /** Calls the binding when there is a live one; returns whether it did. */
    bool ExecuteIfBound(ParamTypes... Params) const requires std::is_void_v<RetType>
    {
        if (!IsBound())
        {
            // Also reached when a binding exists but its tracked object has died.
            return false;
        }
        Function(std::forward<ParamTypes>(Params)...);
        return true;
    }

    // Explicit, so a delegate works in a condition but doesn't silently turn into a number.
    explicit operator bool() const { return IsBound(); }

private:
    // Turns a functor and its payload into something callable with the delegate's parameters
    // alone.
    template <typename FunctorType, typename... VarTypes>
    static auto BindPayload(FunctorType&& Functor, VarTypes... Vars)
    {
        if constexpr (sizeof...(VarTypes) == 0)
        {
            // Without a payload no wrapper is added. The auto return type yields a value, so the
            // delegate owns its functor even when the caller passed an lvalue.
            return std::forward<FunctorType>(Functor);
        }
        else
        {
            // The payload follows the call's parameters: with CreateLambda(F, 10, 20) on a
            // void(int) delegate, Execute(1) calls F(1, 10, 20). Payload values are passed as
            // lvalues instead of being moved out, so they are still there for the next call.
            // Because the lambda is mutable, a functor taking one by non-const reference changes
            // the stored value for later calls.
            return [Inner = std::forward<FunctorType>(Functor),
                    ... Payload = std::move(Vars)](ParamTypes... Params) mutable -> RetType
            { return std::invoke(Inner, std::forward<ParamTypes>(Params)..., Payload...); };
        }
    }
    template <typename UserClass, typename MethodType, typename... VarTypes>
    static auto BindMethod(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        // Checked while binding, where the caller at fault is still on the stack, and not at some
        // later call.
        checkf(Object, TEXT("Binding a delegate to a null object"));
        // std::invoke applies the member pointer to Object. The result is returned as RetType, so
        // a method that returns a value can't be bound to a void delegate: the lambda wouldn't
        // compile.
        return [Object, Method, ... Payload = std::move(Vars)](ParamTypes... Params) mutable -> RetType
        { return std::invoke(Method, Object, std::forward<ParamTypes>(Params)..., Payload...); };
    }
    // The one place where a bound delegate is put together; each Create function ends here,
    // directly or through another overload.
    template <typename InvokeType>
    static TDelegate Make(InvokeType&& Invoke, const void* Object, TFunction<bool()> InAliveCheck)
    {
        TDelegate Result;
        Result.Function = TFunction<RetType(ParamTypes...)>(std::forward<InvokeType>(Invoke));
        // Empty for lambda, static and raw bindings, which IsBound then accepts without asking.
        Result.AliveCheck = std::move(InAliveCheck);
        Result.BoundObject = Object;
        // Every creation gets its own handle, even for the same object and method, so two such
        // bindings can be removed separately.
        Result.Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
        return Result;
    }

    TFunction<RetType(ParamTypes...)> Function;
    // Empty means the binding isn't tracked and counts as bound while Function is set.
    TFunction<bool()> AliveCheck;
    // An identity for matching. This class compares it and hands it out but doesn't access the
    // object through it.
    const void* BoundObject = nullptr;
    FDelegateHandle Handle;
};

// Only void signatures have a definition below: with several receivers there is no single result
// to return.
template <typename FuncType> class TMulticastDelegate;

/**
 * A list of bindings called by Broadcast, from the last added to the first. Bindings added during a broadcast
 * wait for the next one; bindings removed during it are not called; adding the same binding twice makes two.
 */
template <typename... ParamTypes> class TMulticastDelegate<void(ParamTypes...)>
{
public:
    using FDelegate = TDelegate<void(ParamTypes...)>;

    TMulticastDelegate() = default;
    // BroadcastDepth isn't taken over. It counts the calls running on the other object, so a copy
    // made inside a handler starts at zero.
    TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }
    TMulticastDelegate& operator=(const TMulticastDelegate& Other)
    {
        // Without this test, self-assignment would clear the list before copying from it.
        if (this != &Other)
        {
            // During a broadcast this only marks the old entries. They stay in place, the copies
            // are appended behind them, and the running loop doesn't reach those.
            Clear();
            CopyFrom(Other);
        }
        return *this;
    }
    TMulticastDelegate(TMulticastDelegate&&) = default;
    TMulticastDelegate& operator=(TMulticastDelegate&&) = default;

    /** An unbound delegate adds nothing and gives an invalid handle. */
    FDelegateHandle Add(FDelegate Delegate)
    {
        // This also turns away a binding whose tracked object is already dead.
        if (!Delegate.IsBound())
        {
            return FDelegateHandle();
        }
        // Read before the delegate is moved into the entry, after which the parameter can't be
        // relied on.
        const FDelegateHandle Handle = Delegate.GetHandle();
        Entries.Add(std::make_shared<FEntry>(FEntry{std::move(Delegate), false}));
        return Handle;
    }
    // Keep the returned handle if the lambda must be removable by itself: it has no bound object
    // for RemoveAll to match.
    template <typename... ArgTypes> FDelegateHandle AddLambda(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateLambda(std::forward<ArgTypes>(Args)...));
    }
    template <typename... ArgTypes> FDelegateHandle AddStatic(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateStatic(std::forward<ArgTypes>(Args)...));
    }
    // The object has to be removed, with Remove or RemoveAll, before it is destroyed, since
    // nothing here notices its end.
    template <typename... ArgTypes> FDelegateHandle AddRaw(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateRaw(std::forward<ArgTypes>(Args)...));
    }
    // Once the object is reported dead, the binding is skipped and the next completed outermost
    // Broadcast drops it, so explicit removal is optional.
    template <typename... ArgTypes> FDelegateHandle AddUObject(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateUObject(std::forward<ArgTypes>(Args)...));
    }
    template <typename... ArgTypes> FDelegateHandle AddWeakLambda(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateWeakLambda(std::forward<ArgTypes>(Args)...));
    }
    template <typename... ArgTypes> FDelegateHandle AddSP(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateSP(std::forward<ArgTypes>(Args)...));
    }
    template <typename... ArgTypes> FDelegateHandle AddSPLambda(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateSPLambda(std::forward<ArgTypes>(Args)...));
    }

    /** Returns whether a binding had that handle. */
    bool Remove(FDelegateHandle Handle)
    {
        // Covers the handle Add returns for an unbound delegate, so callers can pass it on without
        // testing it.
        if (!Handle.IsValid())
        {
            return false;
        }
        for (int32 Index = 0; Index < Entries.Num(); ++Index)
        {
            // Entries already marked during a running broadcast are passed over, so removing the
            // same handle twice returns true and then false.
            if (!Entries[Index]->bRemoved && Entries[Index]->Delegate.GetHandle() == Handle)
            {
                RemoveEntryAt(Index);
                // Stops at the first match. If one delegate object was added twice, both entries
                // carry the same handle and one call removes just the earlier one. Returning here
                // also means the loop doesn't go on over an array that has just shifted.
                return true;
            }
        }
        return false;
    }
    /** Removes every binding to InUserObject; returns how many. */
    int32 RemoveAll(const void* InUserObject)
    {
        int32 Removed = 0;
        // Runs backwards because RemoveEntryAt may erase at once, which shifts later entries down.
        // Going forwards would then skip the entry after each removed one.
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            // Liveness isn't tested, so bindings whose object has already died are removed and
            // counted too.
            if (!Entries[Index]->bRemoved && Entries[Index]->Delegate.IsBoundToObject(InUserObject))
            {
                RemoveEntryAt(Index);
                ++Removed;
            }
        }
        return Removed;
    }
    // Can be called from a handler: the entries are then marked, and the ones not reached yet
    // aren't called.
    void Clear()
    {
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            RemoveEntryAt(Index);
        }
    }

    bool IsBound() const
    {
        // Asks for a binding that could be called now, so this can be false while GetNumBindings
        // is above zero, when all the bound objects have died.
        return Entries.ContainsByPredicate([](const std::shared_ptr<FEntry>& Entry)
                                           { return !Entry->bRemoved && Entry->Delegate.IsBound(); });
    }
    bool IsBoundToObject(const void* InUserObject) const
    {
        return Entries.ContainsByPredicate(
            [InUserObject](const std::shared_ptr<FEntry>& Entry)
            { return !Entry->bRemoved && Entry->Delegate.IsBoundToObject(InUserObject); });
    }
    /** Bindings held, including ones whose object is gone but that were not compacted away yet. */
    int32 GetNumBindings() const
    {
        int32 Count = 0;
        for (const std::shared_ptr<FEntry>& Entry : Entries)
        {
            // Marked entries stay in the array until the broadcast ends: with three bindings and
            // one removed by a handler, the array still holds three but the count is two.
            Count += Entry->bRemoved ? 0 : 1;
        }
        return Count;
    }

    // Const, so a holder of a const reference can broadcast as well; that is why the entries and
    // the depth are mutable.
    void Broadcast(ParamTypes... Params) const
    {
        // A counter instead of a flag, because a handler may broadcast the same delegate again.
        // While it is above zero, removals don't shift the array.
        ++BroadcastDepth;
        // The start index is fixed before any handler runs. With three entries the loop visits 2,
        // 1 and 0; one added by a handler goes to index 3 and isn't reached.
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            // Held by a copy: the handler may add bindings (moving the array) or remove its own.
            const std::shared_ptr<FEntry> Entry = Entries[Index];
            // Tested right before each call, so a handler can still cancel bindings that come
            // later in the same pass, or destroy their tracked objects.
            if (!Entry->bRemoved && Entry->Delegate.IsBound())
            {
                // Passed as lvalues, not forwarded: moving them into the first handler would leave
                // the rest with emptied values. By-value parameters are copied for each handler,
                // while a non-const reference lets later handlers see earlier changes.
                Entry->Delegate.Execute(Params...);
            }
        }
        --BroadcastDepth;
        // Only the outermost broadcast compacts. Doing it in a nested one would shift entries
        // under the index the outer loop is still using.
        if (BroadcastDepth == 0)
        {
            Compact();
        }
    }

private:
    struct FEntry
    {
        FDelegate Delegate;
        // Marks a removed entry that a running broadcast still keeps in the array. Code that reads
        // entries must skip it.
        bool bRemoved = false;
    };

    // Index must be valid. Outside a broadcast the array shrinks at once, so a calling loop has to
    // run backwards or stop after the call.
    void RemoveEntryAt(int32 Index)
    {
        // Set before the depth test, so a loop already running sees the removal even though the
        // entry stays in place.
        Entries[Index]->bRemoved = true;
        if (BroadcastDepth == 0)
        {
            Entries.RemoveAt(Index);
        }
    }
    /** Drops removed bindings and those whose object is gone. */
    void Compact() const
    {
        // Must run at depth zero only, because it shifts entries.
        Entries.RemoveAll([](const std::shared_ptr<FEntry>& Entry)
                          { return Entry->bRemoved || !Entry->Delegate.IsBound(); });
    }
    // Appends to what is already here; the copy constructor starts empty and the assignment clears
    // first.
    void CopyFrom(const TMulticastDelegate& Other)
    {
        for (const std::shared_ptr<FEntry>& Entry : Other.Entries)
        {
            if (!Entry->bRemoved)
            {
                // A separate entry is made, so removing from one list doesn't mark the other's.
                // The copied delegate keeps its handle, so a handle obtained from the source also
                // removes the matching binding from the copy.
                Entries.Add(std::make_shared<FEntry>(FEntry{Entry->Delegate, false}));
            }
        }
    }

    // Oldest first. Entries are held by shared pointer so that one being called stays valid when
    // the array reallocates or drops it.
    mutable TArray<std::shared_ptr<FEntry>> Entries;
    // Number of Broadcast calls now running on this object, nested ones included. Entries may be
    // erased or shifted only at zero.
    mutable int32 BroadcastDepth = 0;
};

// --- Declaration macros ----------------------------------------------------------------------------------------------

#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName;
// A parameter type containing a comma outside parentheses, such as a two-argument template, is
// split by the preprocessor; give it an alias first.
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TDelegate<void(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)                                               \
    typedef TDelegate<void(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type)                                 \
    typedef TDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)                      \
    typedef TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName;
// The return type comes first, before the delegate's name. Delegates declared this way have
// Execute but not ExecuteIfBound.
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) typedef TDelegate<RetValType()> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type)                                         \
    typedef TDelegate<RetValType(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, Param1Type, Param2Type)                            \
    typedef TDelegate<RetValType(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type)              \
    typedef TDelegate<RetValType(Param1Type, Param2Type, Param3Type)> DelegateName;

// There are no RetVal forms in this group, as TMulticastDelegate accepts void signatures only.
#define DECLARE_MULTICAST_DELEGATE(DelegateName) typedef TMulticastDelegate<void()> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type)                                                  \
    typedef TMulticastDelegate<void(Param1Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)                                     \
    typedef TMulticastDelegate<void(Param1Type, Param2Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type)                       \
    typedef TMulticastDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)            \
    typedef TMulticastDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type,            \
                                              Param5Type)                                                              \
    typedef TMulticastDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)> DelegateName;
#define DECLARE_TS_MULTICAST_DELEGATE(DelegateName) DECLARE_MULTICAST_DELEGATE(DelegateName)
#define DECLARE_TS_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type)                                               \
    DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type)
#define DECLARE_TS_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)                                  \
    DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)

/** An event is a multicast delegate its owner broadcasts. */
#define DECLARE_EVENT(OwningType, EventName)                                                                           \
    class EventName : public TMulticastDelegate<void()>                                                                \
    {                                                                                                                  \
        friend class OwningType;                                                                                       \
    };
// Unlike the typedef macros, this defines a new class each time, so two events with the same
// parameters are still different types.
#define DECLARE_EVENT_OneParam(OwningType, EventName, Param1Type)                                                      \
    class EventName : public TMulticastDelegate<void(Param1Type)>                                                      \
    {                                                                                                                  \
        friend class OwningType;                                                                                       \
    };
#define DECLARE_EVENT_TwoParams(OwningType, EventName, Param1Type, Param2Type)                                         \
    class EventName : public TMulticastDelegate<void(Param1Type, Param2Type)>                                          \
    {                                                                                                                  \
        friend class OwningType;                                                                                       \
    };
#define DECLARE_EVENT_ThreeParams(OwningType, EventName, Param1Type, Param2Type, Param3Type)                           \
    class EventName : public TMulticastDelegate<void(Param1Type, Param2Type, Param3Type)>                              \
    {                                                                                                                  \
        friend class OwningType;                                                                                       \
    };

DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
