// Native delegates: single-cast TDelegate and TMulticastDelegate, with the engine's binding kinds and
// declaration macros. Dynamic (reflected) delegates live in CoreUObject.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateBinding.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace UE::Delegates::Private
{
/** A callable on the heap, with the functions a binding record calls it through. */
template <typename FunctorType, typename RetType, typename... ParamTypes> struct TCallableBox
{
    FunctorType Functor;

    // The box arrives as void*, so functors of different types can be called through one function
    // signature. The cast is right because Make stores this function beside the box it allocated.
    static RetType Invoke(void* Box, ParamTypes... Params)
    {
        return std::invoke(static_cast<TCallableBox*>(Box)->Functor, std::forward<ParamTypes>(Params)...);
    }
    // Deletes through the real box type, so the functor's destructor runs and its captured values
    // are released.
    static void Destroy(void* Box) { delete static_cast<TCallableBox*>(Box); }
    // Make takes this function's address for each binding, so a functor must be copyable even if
    // the delegate is never copied; a lambda with a move-only capture does not compile.
    static void* Clone(const void* Box) { return new TCallableBox(*static_cast<const TCallableBox*>(Box)); }
};

template <typename RetType, typename... ParamTypes> struct TBindingCall
{
    using FInvoke = RetType (*)(void*, ParamTypes...);
    /** The record is read into locals first: the call may move or free the list the record sits in. */
    static RetType Call(const FDelegateBinding& Binding, ParamTypes... Params)
    {
        // Make stored the function as void*. The cast back is valid only for the same RetType and
        // ParamTypes, which holds because both sides take them from one delegate signature.
        const FInvoke Invoke = reinterpret_cast<FInvoke>(Binding.Invoke);
        void* const Callable = Binding.Callable;
        return Invoke(Callable, std::forward<ParamTypes>(Params)...);
    }
};
} // namespace UE::Delegates::Private

// Only function types such as void(int32) get a definition, through the specialisation below; any
// other argument names an incomplete type.
template <typename FuncType> class TDelegate;

// Owns one binding record. The record is plain data that points at a heap box, so this class
// supplies the ownership: copying clones the box, moving empties the source, and the destructor
// frees it. Code that copies the bare record must clear the one it came from, or the box is freed
// twice.
template <typename RetType, typename... ParamTypes> class TDelegate<RetType(ParamTypes...)>
{
    // TMulticastDelegate::Add takes the record out of a delegate directly, without cloning the
    // box.
    template <typename> friend class TMulticastDelegate;

public:
    using FuncType = RetType(ParamTypes...);
    using RetValType = RetType;

    TDelegate() = default;
    // Lets nullptr be passed or assigned where a delegate is expected, giving an unbound one.
    TDelegate(std::nullptr_t) {}
    TDelegate(const TDelegate& Other) : Binding(Other.Binding.Duplicate()) {}
    // The source's record is cleared, as otherwise both destructors would free the same box.
    TDelegate(TDelegate&& Other) noexcept : Binding(Other.Binding) { Other.Binding = FDelegateBinding(); }
    TDelegate& operator=(const TDelegate& Other)
    {
        if (this != &Other)
        {
            // The clone is made before the old box is freed, so a functor whose copy throws leaves
            // this delegate as it was.
            FDelegateBinding Copy = Other.Binding.Duplicate();
            Binding.Free();
            Binding = Copy;
        }
        return *this;
    }
    TDelegate& operator=(TDelegate&& Other) noexcept
    {
        // Moving a delegate onto itself would free the box and then lose the record, so that case
        // is skipped.
        if (this != &Other)
        {
            Binding.Free();
            Binding = Other.Binding;
            Other.Binding = FDelegateBinding();
        }
        return *this;
    }
    ~TDelegate() { Binding.Free(); }

    // --- Creation --------------------------------------------------------------------------------------------------
    /** Payload values, if any, are passed after the call's own parameters. */
    template <typename FunctorType, typename... VarTypes>
    static TDelegate CreateLambda(FunctorType&& Functor, VarTypes... Vars)
    {
        // The functor is stored by value. No object is recorded with it, so there is no lifetime
        // to test and no address to find the binding by.
        return Make(BindPayload(std::forward<FunctorType>(Functor), std::move(Vars)...), FDelegateUserObject());
    }
    template <typename StaticFuncType, typename... VarTypes>
    static TDelegate CreateStatic(StaticFuncType Func, VarTypes... Vars)
    {
        return Make(BindPayload(Func, std::move(Vars)...), FDelegateUserObject());
    }
    /** The object is not tracked: it must outlive the binding. */
    template <typename UserClass, typename MethodType, typename... VarTypes>
    static TDelegate CreateRaw(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        FDelegateUserObject User;
        // The address serves lookups such as IsBoundToObject and the multicast RemoveAll; no
        // liveness test is set along with it.
        User.Address = Object;
        return Make(BindMethod(Object, Method, std::move(Vars)...), User);
    }
    /** Skipped (and unbound as far as IsBound tells) once the object is no longer alive. */
    template <typename UserClass, typename MethodType, typename... VarTypes>
    static TDelegate CreateUObject(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        // The callable captures a raw pointer. What guards it is the user object passed beside it,
        // whose liveness Execute and Broadcast ask about before they call.
        return Make(BindMethod(Object, Method, std::move(Vars)...),
                    UE::Delegates::Private::MakeDelegateUserObject(Object));
    }
    // The functor is not passed Object. The object only decides how long the binding counts as
    // alive, so anything the functor captures by pointer should live at least as long.
    template <typename UserClass, typename FunctorType, typename... VarTypes>
    static TDelegate CreateWeakLambda(UserClass* Object, FunctorType&& Functor, VarTypes... Vars)
    {
        return Make(BindPayload(std::forward<FunctorType>(Functor), std::move(Vars)...),
                    UE::Delegates::Private::MakeDelegateUserObject(Object));
    }
    /** Holds the object weakly. */
    template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
    static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& Object, MethodType Method, VarTypes... Vars)
    {
        // Captures no reference to the object, as a shared one would keep it alive as long as the
        // delegate. TSharedCall supplies the pointer as Pinned on each call instead.
        auto Call = [Method, ... Payload = std::move(Vars)](UserClass* Pinned, ParamTypes... Params) mutable -> RetType
        { return std::invoke(Method, Pinned, std::forward<ParamTypes>(Params)..., Payload...); };
        return MakeShared(Object, std::move(Call));
    }
    template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
    static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& Object, MethodType Method, VarTypes... Vars)
    {
        checkf(Object.IsValid(), TEXT("CreateSP with a null shared pointer"));
        return CreateSP(Object.ToSharedRef(), Method, std::move(Vars)...);
    }
    // The constraint asks for std::enable_shared_from_this of exactly UserClass. A class that
    // inherits it for a base type does not match and has to be passed as a shared reference or
    // pointer.
    template <typename UserClass, typename MethodType, typename... VarTypes>
    requires std::is_base_of_v<std::enable_shared_from_this<std::remove_const_t<UserClass>>,
                               std::remove_const_t<UserClass>>
    static TDelegate CreateSP(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        return CreateSP(Object->AsShared(), Method, std::move(Vars)...);
    }
    template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
    static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& Object, FunctorType&& Functor, VarTypes... Vars)
    {
        // TSharedCall hands its callable the object pointer first. A functor bound this way does
        // not expect it, so the wrapper drops it and passes on the rest.
        auto Call = [Inner = BindPayload(std::forward<FunctorType>(Functor), std::move(Vars)...)](
                        UserClass*, ParamTypes... Params) mutable -> RetType
        { return std::invoke(Inner, std::forward<ParamTypes>(Params)...); };
        return MakeShared(Object, std::move(Call));
    }

    // --- Binding ---------------------------------------------------------------------------------------------------
    template <typename... ArgTypes> void BindLambda(ArgTypes&&... Args)
    {
        *this = CreateLambda(std::forward<ArgTypes>(Args)...);
    }
    // Like the other Bind methods, this builds a new delegate and move-assigns it, which frees the
    // earlier binding. The arguments are those of the matching Create method.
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
    template <typename... ArgTypes> void BindSP(ArgTypes&&... Args)
    {
        *this = CreateSP(std::forward<ArgTypes>(Args)...);
    }
    template <typename... ArgTypes> void BindSPLambda(ArgTypes&&... Args)
    {
        *this = CreateSPLambda(std::forward<ArgTypes>(Args)...);
    }
    // Move-assigning an empty delegate frees the box and leaves an empty record.
    void Unbind() { *this = TDelegate(); }

    // --- Queries and calls -----------------------------------------------------------------------------------------
    /** Bound, and the object of an object-bound binding still alive. */
    bool IsBound() const { return Binding.IsAlive(); }
    // Matches by address alone, without asking whether the object is alive. Null never matches, so
    // bindings without an object are not taken for a hit.
    bool IsBoundToObject(const void* InUserObject) const
    {
        return InUserObject && Binding.IsSet() && Binding.Object.Address == InUserObject;
    }
    const void* GetObjectForBinding() const { return Binding.Object.Address; }
    FDelegateHandle GetHandle() const { return Binding.Handle; }

    // Const although the functor may change its own state, since the box is reached through a
    // pointer and is not part of the delegate itself.
    RetType Execute(ParamTypes... Params) const
    {
        checkf(IsBound(), TEXT("Executing an unbound delegate (or one whose object is gone)"));
        return FCall::Call(Binding, std::forward<ParamTypes>(Params)...);
    }
    /** Calls the binding when there is a live one; returns whether it did. */
    bool ExecuteIfBound(ParamTypes... Params) const requires std::is_void_v<RetType>
    {
        if (!IsBound())
        {
            // Only void delegates have this method: with a result type there would be no value to
            // give back when nothing is called.
            return false;
        }
        FCall::Call(Binding, std::forward<ParamTypes>(Params)...);
        return true;
    }

    explicit operator bool() const { return IsBound(); }

private:
    using FCall = UE::Delegates::Private::TBindingCall<RetType, ParamTypes...>;

    template <typename FunctorType, typename... VarTypes>
    static auto BindPayload(FunctorType&& Functor, VarTypes... Vars)
    {
        if constexpr (sizeof...(VarTypes) == 0)
        {
            // Without payload the functor goes into the box as it is, with no wrapper around it.
            // The auto return type yields a value, not a reference to the caller's object.
            return std::forward<FunctorType>(Functor);
        }
        else
        {
            // Payload values are passed as lvalues, so they are still there for the next call, and
            // a target that takes one by non-const reference changes the stored value. For
            // void(int32) with payload 7, a call with 3 runs Inner(3, 7).
            return [Inner = std::forward<FunctorType>(Functor),
                    ... Payload = std::move(Vars)](ParamTypes... Params) mutable -> RetType
            { return std::invoke(Inner, std::forward<ParamTypes>(Params)..., Payload...); };
        }
    }
    template <typename UserClass, typename MethodType, typename... VarTypes>
    static auto BindMethod(UserClass* Object, MethodType Method, VarTypes... Vars)
    {
        checkf(Object, TEXT("Binding a delegate to a null object"));
        // The object is held as a bare pointer; its lifetime is the concern of the user object
        // that goes to Make together with this callable.
        return [Object, Method, ... Payload = std::move(Vars)](ParamTypes... Params) mutable -> RetType
        { return std::invoke(Method, Object, std::forward<ParamTypes>(Params)..., Payload...); };
    }
    // The Create methods all end here. It puts the callable in a heap box, fills in the functions
    // that know the box's type and stamps the record with a new handle, so binding one function
    // twice gives two handles.
    template <typename InvokeType> static TDelegate Make(InvokeType&& Invoke, const FDelegateUserObject& User)
    {
        using FBox = UE::Delegates::Private::TCallableBox<std::decay_t<InvokeType>, RetType, ParamTypes...>;
        TDelegate Result;
        // From here on Result owns the box, and its destructor would free it.
        Result.Binding.Callable = new FBox{std::forward<InvokeType>(Invoke)};
        // Kept as a bare pointer because the record does not carry the signature in its type;
        // TBindingCall casts it back.
        Result.Binding.Invoke = reinterpret_cast<void*>(&FBox::Invoke);
        Result.Binding.Destroy = &FBox::Destroy;
        Result.Binding.Clone = &FBox::Clone;
        Result.Binding.Object = User;
        Result.Binding.Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
        return Result;
    }
    /** Shared-pointer bindings: the box holds the object weakly, and liveness asks it. */
    template <typename UserClass, typename CallType> struct TSharedCall
    {
        // The liveness test in MakeShared also reads this member, through the box.
        std::weak_ptr<UserClass> Weak;
        CallType Call;
        RetType operator()(ParamTypes... Params)
        {
            // The lock keeps the object alive for the whole call, even if the callee drops the
            // last other reference. An expired object would give a null pointer here, so liveness
            // has to be tested first, as Execute, ExecuteIfBound and Broadcast do.
            const std::shared_ptr<UserClass> Pinned = Weak.lock();
            return std::invoke(Call, Pinned.get(), std::forward<ParamTypes>(Params)...);
        }
    };
    template <typename UserClass, ESPMode Mode, typename CallType>
    static TDelegate MakeShared(const TSharedRef<UserClass, Mode>& Object, CallType&& Call)
    {
        using FShared = TSharedCall<UserClass, std::decay_t<CallType>>;
        using FBox = UE::Delegates::Private::TCallableBox<FShared, RetType, ParamTypes...>;
        FDelegateUserObject User;
        User.Address = Object.GetStd().get();
        // The lambda captures nothing and finds the weak pointer through the record it is given,
        // so it also fits a cloned binding, which has its own box. FBox must be the very type that
        // Make allocates: wrapping the functor once more inside Make would break this cast.
        User.IsAlive = [](const FDelegateBinding& Bound)
        { return !static_cast<const FBox*>(Bound.Callable)->Functor.Weak.expired(); };
        return Make(FShared{Object.GetStd(), std::forward<CallType>(Call)}, User);
    }

    // An empty record after default construction, after being moved from and after Unbind.
    FDelegateBinding Binding;
};

template <typename FuncType> class TMulticastDelegate;

/**
 * A list of bindings called by Broadcast, from the last added to the first. Bindings added during a broadcast
 * wait for the next one; bindings removed during it are not called; adding the same binding twice makes two.
 * A broadcast walks the list in place: while one runs, removals only mark their binding, and the list is
 * compacted when the outermost broadcast ends.
 */
template <typename... ParamTypes> class TMulticastDelegate<void(ParamTypes...)>
{
public:
    using FDelegate = TDelegate<void(ParamTypes...)>;

    TMulticastDelegate() = default;
    // The copy starts with a broadcast depth of 0, even when Other is in the middle of a
    // broadcast.
    TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }
    TMulticastDelegate& operator=(const TMulticastDelegate& Other)
    {
        if (this != &Other)
        {
            // Clear also works during a broadcast: if a handler copies another list into the one
            // running it, the old bindings are only marked and the running callable stays in
            // memory.
            Clear();
            CopyFrom(Other);
        }
        return *this;
    }
    TMulticastDelegate(TMulticastDelegate&& Other) noexcept
        : Entries(MoveTemp(Other.Entries)), bNeedsCompaction(Other.bNeedsCompaction)
    {
        // Records do not free their boxes by themselves, so the boxes change owner simply by being
        // listed here and no longer in Other.
        Other.Entries.Reset();
    }
    TMulticastDelegate& operator=(TMulticastDelegate&& Other) noexcept
    {
        if (this != &Other)
        {
            // Overwriting the records would lose the boxes they point at, so those are freed
            // first.
            FreeAll();
            Entries = MoveTemp(Other.Entries);
            bNeedsCompaction = Other.bNeedsCompaction;
            Other.Entries.Reset();
        }
        return *this;
    }
    // The delegate must outlive its own broadcast, which reads members again after each handler
    // returns.
    ~TMulticastDelegate() { FreeAll(); }

    /** An unbound delegate adds nothing and gives an invalid handle. */
    FDelegateHandle Add(FDelegate Delegate)
    {
        // A delegate whose object is already gone counts as unbound here too. Its box is freed
        // when the by-value parameter is destroyed.
        if (!Delegate.IsBound())
        {
            return FDelegateHandle();
        }
        const FDelegateHandle Handle = Delegate.GetHandle();
        // Copies the bare record, so for a moment two records point at one box, until the
        // parameter's record is cleared on the next line.
        Entries.Add(Delegate.Binding);
        Delegate.Binding = FDelegateBinding(); // the list owns the box now
        return Handle;
    }
    // Lambda and static bindings have no object address, so RemoveAll cannot find them; keep the
    // returned handle to remove a single one.
    template <typename... ArgTypes> FDelegateHandle AddLambda(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateLambda(std::forward<ArgTypes>(Args)...));
    }
    template <typename... ArgTypes> FDelegateHandle AddStatic(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateStatic(std::forward<ArgTypes>(Args)...));
    }
    // The list is not told when the object dies, so Remove or RemoveAll has to be called before
    // that; a later broadcast would call into a dead object.
    template <typename... ArgTypes> FDelegateHandle AddRaw(ArgTypes&&... Args)
    {
        return Add(FDelegate::CreateRaw(std::forward<ArgTypes>(Args)...));
    }
    // As with the weak-lambda and shared-pointer forms, the binding need not be removed by hand: a
    // broadcast after the object's death skips it and then drops it.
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
        // Entries that were removed and wait for compaction carry an invalid handle, so an invalid
        // one is refused before the search.
        if (!Handle.IsValid())
        {
            return false;
        }
        for (int32 Index = 0; Index < Entries.Num(); ++Index)
        {
            if (!IsRemoved(Entries[Index]) && Entries[Index].Handle == Handle)
            {
                RemoveEntryAt(Index);
                return true;
            }
        }
        return false;
    }
    /** Removes every binding to InUserObject; returns how many. */
    int32 RemoveAll(const void* InUserObject)
    {
        int32 Removed = 0;
        // Goes down because, outside a broadcast, a removal shifts the later entries, and those
        // have been examined already.
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            const FDelegateBinding& Entry = Entries[Index];
            // A null InUserObject removes nothing; without that test it could match bindings that
            // have no object.
            if (!IsRemoved(Entry) && InUserObject && Entry.Object.Address == InUserObject)
            {
                // Entry is a reference into the list and must not be read after this call, which
                // may erase it.
                RemoveEntryAt(Index);
                ++Removed;
            }
        }
        return Removed;
    }
    void Clear()
    {
        // During a broadcast this empties the list only logically: bindings not yet reached are
        // skipped, and their boxes go at compaction.
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            if (!IsRemoved(Entries[Index]))
            {
                RemoveEntryAt(Index);
            }
        }
    }

    // True as soon as one binding could be called. A list whose objects are all gone gives false,
    // although GetNumBindings may still count its entries.
    bool IsBound() const
    {
        return Entries.ContainsByPredicate([](const FDelegateBinding& Entry)
                                           { return !IsRemoved(Entry) && Entry.IsAlive(); });
    }
    bool IsBoundToObject(const void* InUserObject) const
    {
        return InUserObject &&
               Entries.ContainsByPredicate([InUserObject](const FDelegateBinding& Entry)
                                           { return !IsRemoved(Entry) && Entry.Object.Address == InUserObject; });
    }
    /** Bindings held, including ones whose object is gone but that were not compacted away yet. */
    int32 GetNumBindings() const
    {
        int32 Count = 0;
        for (const FDelegateBinding& Entry : Entries)
        {
            Count += IsRemoved(Entry) ? 0 : 1;
        }
        return Count;
    }

    void Broadcast(ParamTypes... Params) const
    {
        // Counts nested broadcasts of this list, as a handler may broadcast it again. While the
        // depth is above zero RemoveEntryAt leaves entries in place, so the index of each running
        // walk stays valid.
        ++BroadcastDepth;
        // Bindings added by a handler land past the start; the walk goes down from where it began.
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            // Fetched afresh on each pass, because a handler that adds a binding may have
            // reallocated the list. For the same reason Entry is not used after the call.
            const FDelegateBinding& Entry = Entries.GetData()[Index];
            if (IsRemoved(Entry))
            {
                continue;
            }
            if (!Entry.IsAlive())
            {
                // Erasing here would shift entries under an enclosing walk, so the dead binding is
                // left for Compact.
                bNeedsCompaction = true;
                continue;
            }
            // Params are passed as lvalues and not forwarded: the first handler could otherwise
            // move a value away before the next one gets it.
            FCall::Call(Entry, Params...);
        }
        --BroadcastDepth;
        // Only the outermost broadcast compacts. With [A, B, C], say C runs first, adds D and
        // removes A: B runs next, A is skipped as marked, and D at index 3 lies outside the walk.
        // Compaction then leaves [B, C, D].
        if (BroadcastDepth == 0 && bNeedsCompaction)
        {
            Compact();
        }
    }

private:
    using FCall = UE::Delegates::Private::TBindingCall<void, ParamTypes...>;

    /** A removed binding keeps its callable until compaction, as it may be the one running. */
    static bool IsRemoved(const FDelegateBinding& Entry) { return !Entry.Handle.IsValid(); }

    // Outside a broadcast the box is freed and the entry erased at once, which shifts later
    // entries; inside one the entry is only marked and the indices hold.
    void RemoveEntryAt(int32 Index)
    {
        if (BroadcastDepth == 0)
        {
            // Erasing a record does not release its box, so this has to come first.
            Entries[Index].Free();
            Entries.RemoveAt(Index);
            return;
        }
        // An invalid handle is the mark IsRemoved looks for. The list keeps its length and the
        // entry its box.
        Entries[Index].Handle.Reset();
        bNeedsCompaction = true;
    }
    /** Drops removed bindings and those whose object is gone. */
    void Compact() const
    {
        bNeedsCompaction = false;
        // Called at depth 0, where erasing cannot upset a walk. The predicate frees boxes as it
        // goes, which works only because TArray::RemoveAll asks it once per element.
        Entries.RemoveAll(
            [](const FDelegateBinding& Entry)
            {
                if (!IsRemoved(Entry) && Entry.IsAlive())
                {
                    return false;
                }
                FDelegateBinding(Entry).Free(); // the record is trivially copyable; its copy frees the same box
                return true;
            });
    }
    // Appends clones, each with its own box, so the caller must have dealt with the entries
    // already held. Marked entries are left out; those whose object is gone are copied and fall to
    // a later broadcast.
    void CopyFrom(const TMulticastDelegate& Other)
    {
        for (const FDelegateBinding& Entry : Other.Entries)
        {
            if (!IsRemoved(Entry))
            {
                Entries.Add(Entry.Duplicate());
            }
        }
    }
    // Marked entries are freed too, since they still own their boxes. The broadcast depth is not
    // consulted, so this must not run while one of these callables is executing.
    void FreeAll()
    {
        for (FDelegateBinding& Entry : Entries)
        {
            Entry.Free();
        }
        Entries.Reset();
    }

    // Mutable because Broadcast is const yet compacts the list. Each record owns its box, so an
    // entry must not be erased or overwritten without freeing it or handing it on.
    mutable TArray<FDelegateBinding> Entries;
    mutable int32 BroadcastDepth = 0;
    // Set when an entry is marked or found dead, so a broadcast with nothing to clean up skips the
    // compaction pass.
    mutable bool bNeedsCompaction = false;
};

// --- Declaration macros ----------------------------------------------------------------------------------------------

#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName;
// The preprocessor splits arguments at commas, so a type such as TMap<int32, FString> needs an
// alias before it can be given to these macros.
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TDelegate<void(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)                                               \
    typedef TDelegate<void(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type)                                 \
    typedef TDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)                      \
    typedef TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName;
// The return type comes first. Delegates with a non-void result have Execute but not
// ExecuteIfBound, so test IsBound before calling one that may be unbound.
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) typedef TDelegate<RetValType()> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type)                                         \
    typedef TDelegate<RetValType(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, Param1Type, Param2Type)                            \
    typedef TDelegate<RetValType(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type)              \
    typedef TDelegate<RetValType(Param1Type, Param2Type, Param3Type)> DelegateName;

#define DECLARE_MULTICAST_DELEGATE(DelegateName) typedef TMulticastDelegate<void()> DelegateName;
// The signature is fixed to return void, the only form TMulticastDelegate is defined for, as a
// list of handlers has no single result.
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
// Expands to the plain multicast declaration, so the resulting type is the same as without the
// prefix.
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
// Defines a class of its own rather than an alias, so two events with the same parameters are
// different types and can be told apart by overloads.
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
