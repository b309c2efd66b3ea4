// Dynamic delegates: bindings by object and function name, as Blueprints make them. A binding holds its object
// weakly; bindings whose object is gone are skipped.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include <cstring>

namespace UE::Delegates
{
/** "&UMyClass::HandleThing" → "HandleThing" */
COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);
} // namespace UE::Delegates

// Non-template root shared by the single-binding delegates, so a type test such as std::is_base_of
// can recognise one without knowing its signature. It has no virtual destructor, so don't delete a
// delegate through it.
class FScriptDelegateBase
{
};
// The same kind of root for multicast delegates, kept separate so that the two forms can be told
// apart by type.
class FMulticastScriptDelegateBase
{
};

namespace UE::Delegates::Private
{
/** Whether the function is a reflected UFUNCTION of the object's class; logs an Error when it is not, since the
 *  engine could not bind it by name. */
COREUOBJECT_API bool CheckDynamicBinding(const UObject* Object, FName FunctionName);

/**
 * One dynamic binding: the object as a slot and serial number, the function's name, and the member to call with a
 * thunk that calls it. Trivially copyable, so bindings are copied, moved and broadcast without allocating.
 */
template <typename... ParamTypes> struct TScriptBinding
{
    /** Big enough for any member function pointer of a class without virtual bases; passed by value, so the call
     *  reads nothing from a list a handler may move. */
    struct FMethodStorage
    {
        alignas(void*) unsigned char Bytes[2 * sizeof(void*)] = {};
    };
    using FThunk = void (*)(UObject* Object, FMethodStorage Method, ParamTypes... Params);

    FWeakObjectPtr Object;
    FName FunctionName;
    FThunk Thunk = nullptr;
    FMethodStorage Method;

    template <typename UserClass, typename... HandlerParams>
    static TScriptBinding Make(UserClass* InObject, void (UserClass::*InFunc)(HandlerParams...), FName InFunctionName)
    {
        using FMethod = void (UserClass::*)(HandlerParams...);
        static_assert(sizeof(FMethod) <= sizeof(FMethodStorage));
        TScriptBinding Binding;
        Binding.Object = InObject;
        Binding.FunctionName = InFunctionName;
        std::memcpy(Binding.Method.Bytes, &InFunc, sizeof(FMethod));
        Binding.Thunk = [](UObject* Target, FMethodStorage Storage, ParamTypes... Params)
        {
            FMethod Func;
            std::memcpy(&Func, Storage.Bytes, sizeof(FMethod));
            (static_cast<UserClass*>(Target)->*Func)(Params...);
        };
        return Binding;
    }
    /** The live object, or null once it is destroyed or garbage (whatever now holds its memory or slot). */
    UObject* GetLiveObject() const { return Thunk ? Object.Get() : nullptr; }
    bool Matches(const UObject* InObject, FName InFunctionName) const
    {
        return Thunk && Object.Get() == InObject && FunctionName == InFunctionName;
    }
    void Call(UObject* Target, ParamTypes... Params) const { Thunk(Target, Method, Params...); }
};
} // namespace UE::Delegates::Private

template <typename Signature> class TScriptDelegate;

template <typename... ParamTypes> class TScriptDelegate<void(ParamTypes...)> : public FScriptDelegateBase
{
public:
    /** Binds only a reflected UFUNCTION of the object's class, as the engine's binding by name does. */
    template <typename UserClass, typename... HandlerParams>
    void __Internal_BindDynamic(UserClass* InObject, void (UserClass::*InFunc)(HandlerParams...), FName InFunctionName)
    {
        Unbind();
        if (UE::Delegates::Private::CheckDynamicBinding(InObject, InFunctionName))
        {
            Binding = FBinding::Make(InObject, InFunc, InFunctionName);
        }
    }
    bool IsBound() const { return Binding.GetLiveObject() != nullptr; }
    bool IsBoundToObject(const UObject* InObject) const { return Binding.Object.Get() == InObject; }
    void Unbind() { Binding = FBinding(); }
    void Execute(ParamTypes... Params) const
    {
        UObject* Target = Binding.GetLiveObject();
        checkf(Target, TEXT("Executing an unbound dynamic delegate"));
        Binding.Call(Target, Params...);
    }
    bool ExecuteIfBound(ParamTypes... Params) const
    {
        UObject* Target = Binding.GetLiveObject();
        if (!Target)
        {
            return false;
        }
        Binding.Call(Target, Params...);
        return true;
    }
    FName GetFunctionName() const { return Binding.FunctionName; }
    UObject* GetUObject() const { return Binding.Object.Get(); }

private:
    using FBinding = UE::Delegates::Private::TScriptBinding<ParamTypes...>;
    FBinding Binding;
};

template <typename Signature> class TMulticastScriptDelegate;

/**
 * Dynamic multicast delegates broadcast in place. While a broadcast runs, bindings added meanwhile wait for the next
 * broadcast and removed ones still run in it (as the engine, which walks a copy, does), but not in broadcasts that
 * begin after their removal; the list is compacted when the outermost broadcast ends.
 */
template <typename... ParamTypes>
class TMulticastScriptDelegate<void(ParamTypes...)> : public FMulticastScriptDelegateBase
{
public:
    /** Adds a binding; binding the same object and function twice makes it run twice, as in the engine. */
    template <typename UserClass, typename... HandlerParams>
    void __Internal_AddDynamic(UserClass* InObject, void (UserClass::*InFunc)(HandlerParams...), FName InFunctionName)
    {
        if (!UE::Delegates::Private::CheckDynamicBinding(InObject, InFunctionName))
        {
            return;
        }
        if (IsBoundTo(InObject, InFunctionName))
        {
            UE_LOG(LogTemp, Warning, TEXT("Function %s is already bound to this delegate; it will run twice"),
                   *InFunctionName.ToString());
        }
        Entries.Add(FEntry{FBinding::Make(InObject, InFunc, InFunctionName), 0});
    }
    template <typename UserClass, typename... HandlerParams>
    void __Internal_AddUniqueDynamic(UserClass* InObject, void (UserClass::*InFunc)(HandlerParams...),
                                     FName InFunctionName)
    {
        if (!IsBoundTo(InObject, InFunctionName))
        {
            __Internal_AddDynamic(InObject, InFunc, InFunctionName);
        }
    }
    /** Removes the first matching binding. */
    template <typename UserClass, typename... HandlerParams>
    void __Internal_RemoveDynamic(UserClass* InObject, void (UserClass::*)(HandlerParams...), FName InFunctionName)
    {
        const int32 Index = Entries.IndexOfByPredicate(
            [&](const FEntry& Entry) { return !Entry.IsRemoved() && Entry.Binding.Matches(InObject, InFunctionName); });
        if (Index != INDEX_NONE)
        {
            RemoveEntryAt(Index);
        }
    }
    template <typename UserClass, typename... HandlerParams>
    bool __Internal_IsAlreadyBound(UserClass* InObject, void (UserClass::*)(HandlerParams...),
                                   FName InFunctionName) const
    {
        return IsBoundTo(InObject, InFunctionName);
    }

    void RemoveAll(const UObject* InObject)
    {
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            if (!Entries[Index].IsRemoved() && Entries[Index].Binding.Object.Get() == InObject)
            {
                RemoveEntryAt(Index);
            }
        }
    }
    void Clear()
    {
        for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
        {
            if (!Entries[Index].IsRemoved())
            {
                RemoveEntryAt(Index);
            }
        }
    }
    bool IsBound() const
    {
        return Entries.ContainsByPredicate([](const FEntry& Entry)
                                           { return !Entry.IsRemoved() && Entry.Binding.Object.IsValid(); });
    }
    int32 NumBindings() const
    {
        int32 Count = 0;
        for (const FEntry& Entry : Entries)
        {
            Count += Entry.IsRemoved() ? 0 : 1;
        }
        return Count;
    }

    void Broadcast(ParamTypes... Params) const
    {
        const int32 Count = Entries.Num();
        const uint32 Started = ++BroadcastSerial;
        ++BroadcastDepth;
        for (int32 Index = 0; Index < Count; ++Index)
        {
            const FEntry& Entry = Entries.GetData()[Index];
            if (Entry.IsRemoved() && Entry.RemovedAt < Started)
            {
                continue;
            }
            if (UObject* Target = Entry.Binding.GetLiveObject())
            {
                Entry.Binding.Call(Target, Params...); // reads the record before the handler runs
            }
        }
        if (--BroadcastDepth == 0 && bNeedsCompaction)
        {
            bNeedsCompaction = false;
            Entries.RemoveAll([](const FEntry& Entry) { return Entry.IsRemoved(); });
        }
    }

private:
    using FBinding = UE::Delegates::Private::TScriptBinding<ParamTypes...>;
    struct FEntry
    {
        FBinding Binding;
        /** The broadcast serial when it was removed during a broadcast; 0 while it is bound. */
        uint32 RemovedAt = 0;
        bool IsRemoved() const { return RemovedAt != 0; }
    };

    void RemoveEntryAt(int32 Index)
    {
        if (BroadcastDepth == 0)
        {
            Entries.RemoveAt(Index);
            return;
        }
        Entries[Index].RemovedAt = BroadcastSerial;
        bNeedsCompaction = true;
    }
    bool IsBoundTo(const UObject* InObject, FName InFunctionName) const
    {
        return Entries.ContainsByPredicate(
            [&](const FEntry& Entry) { return !Entry.IsRemoved() && Entry.Binding.Matches(InObject, InFunctionName); });
    }

    mutable TArray<FEntry> Entries;
    mutable uint32 BroadcastSerial = 0;
    mutable int32 BroadcastDepth = 0;
    mutable bool bNeedsCompaction = false;
};

#define BindDynamic(UserObject, FuncName)                                                                              \
    __Internal_BindDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddDynamic(UserObject, FuncName)                                                                               \
    __Internal_AddDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName)                                                                         \
    __Internal_AddUniqueDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName)                                                                            \
    __Internal_RemoveDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName)                                                                           \
    __Internal_IsAlreadyBound(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))

#define TW_DYNAMIC_DELEGATE(Base, Name, ...)                                                                           \
    class Name : public Base<void(__VA_ARGS__)>                                                                        \
    {                                                                                                                  \
    }

#define DECLARE_DYNAMIC_DELEGATE(Name) TW_DYNAMIC_DELEGATE(TScriptDelegate, Name)
#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, T1, N1) TW_DYNAMIC_DELEGATE(TScriptDelegate, Name, T1)
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, T1, N1, T2, N2) TW_DYNAMIC_DELEGATE(TScriptDelegate, Name, T1, T2)
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3)                                             \
    TW_DYNAMIC_DELEGATE(TScriptDelegate, Name, T1, T2, T3)

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, N1)                                                      \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, N1, T2, N2)                                             \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3)                                   \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4)                            \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3, T4)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)                    \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3, T4, T5)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)             \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3, T4, T5, T6)
