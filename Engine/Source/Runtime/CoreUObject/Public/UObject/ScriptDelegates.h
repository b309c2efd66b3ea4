// Dynamic delegates: bindings by object and function name, as Blueprints make them. A binding holds its object
// weakly; bindings whose object is gone are skipped.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

namespace UE::Delegates
{
/** "&UMyClass::HandleThing" → "HandleThing" */
COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);
}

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

// Declared without a body: only the void(...) specialisation below is defined, so a signature with
// a return value does not compile.
template <typename Signature>
class TScriptDelegate;

// Holds at most one binding, as three fields set and cleared together: the weak object decides
// whether a call may happen, the name identifies the function, and Invoke makes the call.
template <typename... ParamTypes>
class TScriptDelegate<void(ParamTypes...)> : public FScriptDelegateBase
{
public:
    // HandlerParams is deduced apart from ParamTypes, so a handler may take const FString& where
    // the delegate declares FString. Parameters that cannot convert are rejected when the lambda
    // is compiled. Binding again replaces the earlier binding.
    template <typename UserClass, typename... HandlerParams>
    void __Internal_BindDynamic(UserClass* InObject, void (UserClass::*InFunc)(HandlerParams...), FName InFunctionName)
    {
        Object = InObject;
        FunctionName = InFunctionName;
        // The lambda captures a raw pointer and does not keep the object alive, so Invoke may only
        // run after Object has been found valid.
        Invoke = [InObject, InFunc](ParamTypes... Params) { (InObject->*InFunc)(Params...); };
    }
    bool IsBound() const { return Object.IsValid() && Invoke; }
    // Passing null gives true when nothing is bound or the bound object is gone, because Get() is
    // null in both cases.
    bool IsBoundToObject(const UObject* InObject) const { return Object.Get() == InObject; }
    void Unbind()
    {
        Object.Reset();
        FunctionName = NAME_None;
        Invoke = nullptr;
    }
    void Execute(ParamTypes... Params) const
    {
        // For callers that know a binding exists; where one may be missing or its object gone, use
        // ExecuteIfBound.
        checkf(IsBound(), TEXT("Executing an unbound dynamic delegate"));
        Invoke(Params...);
    }
    bool ExecuteIfBound(ParamTypes... Params) const
    {
        if (!IsBound())
        {
            return false;
        }
        Invoke(Params...);
        return true;
    }
    // The name outlives the object: it stays until Unbind or a new binding, while GetUObject
    // already returns null.
    FName GetFunctionName() const { return FunctionName; }
    UObject* GetUObject() const { return Object.Get(); }

private:
    FWeakObjectPtr Object;
    FName FunctionName;
    TFunction<void(ParamTypes...)> Invoke;
};

template <typename Signature>
class TMulticastScriptDelegate;

// Keeps its bindings in the order they were added, which is also the order Broadcast calls them.
// An entry whose object is gone is skipped but stays in the array until it is removed or the
// delegate is cleared.
template <typename... ParamTypes>
class TMulticastScriptDelegate<void(ParamTypes...)> : public FMulticastScriptDelegateBase
{
public:
    /** Adds a binding; binding the same object and function twice makes it run twice, as in the engine. */
    template <typename UserClass, typename... HandlerParams>
    void __Internal_AddDynamic(UserClass* InObject, void (UserClass::*InFunc)(HandlerParams...), FName InFunctionName)
    {
        // Only warns; the entry is added regardless. Use AddUniqueDynamic where a repeat should be
        // ignored.
        if (IsBoundTo(InObject, InFunctionName))
        {
            UE_LOG(LogTemp, Warning, TEXT("Function %s is already bound to this delegate; it will run twice"),
                   *InFunctionName.ToString());
        }
        FEntry Entry;
        Entry.Object = InObject;
        Entry.FunctionName = InFunctionName;
        Entry.Invoke = [InObject, InFunc](ParamTypes... Params) { (InObject->*InFunc)(Params...); };
        Entries.Add(MoveTemp(Entry));
    }
    template <typename UserClass, typename... HandlerParams>
    void __Internal_AddUniqueDynamic(UserClass* InObject, void (UserClass::*InFunc)(HandlerParams...),
                                     FName InFunctionName)
    {
        // The object and the function name must both match to count as a repeat, so a second
        // function on the same object is still added.
        if (!IsBoundTo(InObject, InFunctionName))
        {
            __Internal_AddDynamic(InObject, InFunc, InFunctionName);
        }
    }
    /** Removes the first matching binding. */
    template <typename UserClass, typename... HandlerParams>
    void __Internal_RemoveDynamic(UserClass* InObject, void (UserClass::*)(HandlerParams...), FName InFunctionName)
    {
        // Only one entry goes per call: after adding the same pair twice, one removal leaves it
        // running once. RemoveAt keeps the order of the rest.
        const int32 Index = Entries.IndexOfByPredicate([&](const FEntry& Entry)
                                                       { return Entry.Matches(InObject, InFunctionName); });
        if (Index != INDEX_NONE)
        {
            Entries.RemoveAt(Index);
        }
    }
    template <typename UserClass, typename... HandlerParams>
    bool __Internal_IsAlreadyBound(UserClass* InObject, void (UserClass::*)(HandlerParams...), FName InFunctionName) const
    {
        return IsBoundTo(InObject, InFunctionName);
    }

    void RemoveAll(const UObject* InObject)
    {
        // Drops every function bound on the object. Entries whose object is gone read as null, so
        // passing null clears out exactly those.
        Entries.RemoveAll([InObject](const FEntry& Entry) { return Entry.Object.Get() == InObject; });
    }
    void Clear() { Entries.Empty(); }
    bool IsBound() const
    {
        // True while at least one object is alive. With two entries whose objects are both gone,
        // this is false although NumBindings still returns 2.
        return Entries.ContainsByPredicate([](const FEntry& Entry) { return Entry.Object.IsValid(); });
    }
    int32 NumBindings() const { return Entries.Num(); }

    /** Runs over a copy: bindings added meanwhile wait for the next broadcast, removed ones still run. */
    void Broadcast(ParamTypes... Params) const
    {
        // Handlers may add or remove bindings on this same delegate; iterating Entries directly
        // would break when the array changes. The price is copying each entry's TFunction on every
        // broadcast.
        const TArray<FEntry> Snapshot = Entries;
        for (const FEntry& Entry : Snapshot)
        {
            // Tested just before each call rather than once up front, since an earlier handler may
            // have destroyed the object of a later one.
            if (Entry.Object.IsValid())
            {
                Entry.Invoke(Params...);
            }
        }
    }

private:
    struct FEntry
    {
        FWeakObjectPtr Object;
        FName FunctionName;
        TFunction<void(ParamTypes...)> Invoke;
        bool Matches(const UObject* InObject, FName InFunctionName) const
        {
            // An entry whose object is gone reads as null and so never matches a live object, even
            // one bound under the same function name.
            return Object.Get() == InObject && FunctionName == InFunctionName;
        }
    };
    bool IsBoundTo(const UObject* InObject, FName InFunctionName) const
    {
        return Entries.ContainsByPredicate([&](const FEntry& Entry) { return Entry.Matches(InObject, InFunctionName); });
    }
    TArray<FEntry> Entries;
};

// The argument is turned into text as written, so pass the function literally: BindDynamic(this,
// &UMyClass::HandleThing) supplies "&UMyClass::HandleThing", which is trimmed to "HandleThing". A
// variable holding the pointer would record the variable's name instead.
#define BindDynamic(UserObject, FuncName)                                                                             \
    __Internal_BindDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddDynamic(UserObject, FuncName)                                                                              \
    __Internal_AddDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName)                                                                        \
    __Internal_AddUniqueDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName)                                                                           \
    __Internal_RemoveDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName)                                                                          \
    __Internal_IsAlreadyBound(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))

// Makes a real class rather than an alias, so two delegates with equal parameters remain different
// types and can be forward-declared. The closing semicolon comes from the place of use.
#define TW_DYNAMIC_DELEGATE(Base, Name, ...)                                                                         \
    class Name : public Base<void(__VA_ARGS__)>                                                                       \
    {                                                                                                                 \
    }

#define DECLARE_DYNAMIC_DELEGATE(Name) TW_DYNAMIC_DELEGATE(TScriptDelegate, Name)
// The parameter names are accepted but dropped: (FOnHit, int32, Damage) becomes class FOnHit :
// public TScriptDelegate<void(int32)>. A type containing a comma, such as a TMap, needs an alias
// first, because the preprocessor would split it.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, T1, N1) TW_DYNAMIC_DELEGATE(TScriptDelegate, Name, T1)
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, T1, N1, T2, N2) TW_DYNAMIC_DELEGATE(TScriptDelegate, Name, T1, T2)
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3)                                            \
    TW_DYNAMIC_DELEGATE(TScriptDelegate, Name, T1, T2, T3)

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, N1) TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, N1, T2, N2)                                            \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3)                                  \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4)                           \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3, T4)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)                   \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3, T4, T5)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)            \
    TW_DYNAMIC_DELEGATE(TMulticastScriptDelegate, Name, T1, T2, T3, T4, T5, T6)
