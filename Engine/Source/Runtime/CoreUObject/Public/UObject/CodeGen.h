// The registration side of generated reflection code: the header tool names types and members, these
// builders deduce the rest and record the result in the type registry.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/PropertyTraits.h"

#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace UE::CodeGen
{
using FKeyValueList = std::initializer_list<std::pair<const TCHAR*, const TCHAR*>>;

COREUOBJECT_API TMap<FName, FString> ToMap(FKeyValueList List);
COREUOBJECT_API void ApplyPropertySpecifiers(const TCHAR* OwnerName, FProperty& Property, FKeyValueList Specifiers,
                                             FKeyValueList Meta);
COREUOBJECT_API void ApplyFunctionSpecifiers(UFunction& Function, FKeyValueList Specifiers, FKeyValueList Meta);
COREUOBJECT_API void ApplyClassSpecifiers(UClass& Class, FKeyValueList Specifiers, FKeyValueList Meta);
COREUOBJECT_API void ApplyStructSpecifiers(UScriptStruct& Struct, FKeyValueList Specifiers, FKeyValueList Meta);
COREUOBJECT_API void ApplyFieldMeta(UField& Field, FKeyValueList Meta);
COREUOBJECT_API void RegisterClass(UClass* Class);
COREUOBJECT_API void RegisterStruct(UScriptStruct* Struct);
COREUOBJECT_API void RegisterEnum(UEnum* Enum);

/** Raised by the generated body of every native and implementable event before it runs. */
using FEventRaisedHook = void (*)(const UObject* Object, const TCHAR* EventName);
COREUOBJECT_API void NotifyEventRaised(const UObject* Object, const TCHAR* EventName);
COREUOBJECT_API void AddEventRaisedHook(FEventRaisedHook Hook);
COREUOBJECT_API void RemoveEventRaisedHook(FEventRaisedHook Hook);

/** Forces registration of a type at start-up so it can be found by path before anything names it. */
struct FRegisterCompiledIn
{
    // Register is called here and its result is dropped, so a static object of this type registers
    // its type during static initialisation.
    template <typename F> explicit FRegisterCompiledIn(F* Register) { Register(); }
};

template <typename Container, auto Member> void* StructMemberAccessor(void* Instance)
{
    // A cast from void* adjusts nothing, so Instance must be the address of the Container itself.
    return &(static_cast<Container*>(Instance)->*Member);
}

/** Class members are reached through the object's UObject base, which multiple inheritance may offset. */
template <typename Container, auto Member> void* ClassMemberAccessor(void* Object)
{
    // The pointer must have been a UObject* when it became void*. The first cast restores that
    // type, and the second shifts it to the start of Container. With the UObject base 16 bytes
    // into Container, it subtracts 16; a direct cast from void* would skip this and miss the
    // member.
    return &(static_cast<Container*>(static_cast<UObject*>(Object))->*Member);
}

template <typename> struct TMemberPointer;
// Matches a pointer to member and extracts the member's type: int32 C::* gives int32. The primary
// template has no definition, so other arguments do not compile.
template <typename C, typename V> struct TMemberPointer<V C::*>
{
    using Value = V;
};

/** What the structure and class builders share: metadata, and properties deduced from member pointers. */
template <typename TBuilder, typename T> class TFieldBuilder
{
public:
    // Returns the derived builder, so a chain can go on to calls such as Build that this base
    // lacks.
    TBuilder& Meta(FKeyValueList List)
    {
        ApplyFieldMeta(*Owner, List);
        return static_cast<TBuilder&>(*this);
    }
    template <auto Member>
    TBuilder& Property(const TCHAR* Name, FKeyValueList PropertySpecifiers, FKeyValueList PropertyMeta)
    {
        // The member's declared type alone selects the traits, so a member of type TArray<int32>
        // becomes an array property with an int32 inner property.
        auto NewProperty = MakeProperty<typename TMemberPointer<decltype(Member)>::Value>(FName(Name));
        if constexpr (std::is_base_of_v<UObject, T>)
        {
            NewProperty->Accessor = &ClassMemberAccessor<T, Member>;
        }
        else
        {
            NewProperty->Accessor = &StructMemberAccessor<T, Member>;
        }
        // Specifiers and metadata go in while the property is still held here; after the move
        // below NewProperty is null.
        ApplyPropertySpecifiers(*Owner->GetName(), *NewProperty, PropertySpecifiers, PropertyMeta);
        Owner->AddProperty(std::move(NewProperty));
        return static_cast<TBuilder&>(*this);
    }

protected:
    explicit TFieldBuilder(UStruct* InOwner) : Owner(InOwner) {}

private:
    // The same object as the derived builder's Struct or Class, seen as a UStruct.
    UStruct* Owner;
};

template <typename T> class TStructBuilder : public TFieldBuilder<TStructBuilder<T>, T>
{
public:
    // Delegates so that the one new descriptor reaches both the base class and Struct. The builder
    // has no destructor that frees it, and Build hands the pointer out.
    TStructBuilder(const TCHAR* Package, const TCHAR* Name) : TStructBuilder(new UScriptStruct(Package, Name, Ops())) {}

    template <typename Base> TStructBuilder& Super()
    {
        // A base without a reflected structure is skipped without an error, and the super
        // structure stays unset.
        if constexpr (CHasStaticStruct<Base> || CHasBaseStructure<Base>)
        {
            Struct->SetSuperStruct(GetStaticStruct<Base>());
        }
        return *this;
    }
    TStructBuilder& Specifiers(FKeyValueList List)
    {
        ApplyStructSpecifiers(*Struct, List, {});
        return *this;
    }
    UScriptStruct* Build()
    {
        // Comes last in the chain, so the registry receives a structure that already has its
        // super, properties and metadata.
        RegisterStruct(Struct);
        return Struct;
    }

private:
    explicit TStructBuilder(UScriptStruct* InStruct) : TFieldBuilder<TStructBuilder<T>, T>(InStruct), Struct(InStruct)
    {
    }

    // Built on first use and shared afterwards. T must be default constructible and copy
    // assignable for the table to compile.
    static const FPropertyValueOps& Ops()
    {
        static const FPropertyValueOps Table = []
        {
            FPropertyValueOps Result;
            AddValueOps<T>(Result);
            return Result;
        }();
        return Table;
    }
    UScriptStruct* Struct;
};

template <typename T> class TClassBuilder : public TFieldBuilder<TClassBuilder<T>, T>
{
public:
    TClassBuilder(const TCHAR* Package, const TCHAR* Name) : TClassBuilder(new UClass(Package, Name)) {}

    TClassBuilder& Specifiers(FKeyValueList List)
    {
        ApplyClassSpecifiers(*Class, List, {});
        return *this;
    }
    TClassBuilder& Function(const TCHAR* Name, FKeyValueList FunctionSpecifiers, FKeyValueList FunctionMeta)
    {
        // The function is created with the class's package name, not the class name; its link to
        // the class comes from AddFunction, which takes ownership.
        auto NewFunction = std::make_unique<UFunction>(*Class->GetPackageName(), Name);
        ApplyFunctionSpecifiers(*NewFunction, FunctionSpecifiers, FunctionMeta);
        Class->AddFunction(std::move(NewFunction));
        return *this;
    }
    UClass* Build()
    {
        RegisterClass(Class);
        return Class;
    }

private:
    explicit TClassBuilder(UClass* InClass) : TFieldBuilder<TClassBuilder<T>, T>(InClass), Class(InClass)
    {
        using SuperType = typename T::Super;
        // A class whose Super is itself is the root. Without this test it would ask for its own
        // StaticClass while that class is still being built.
        if constexpr (!std::is_same_v<SuperType, T>)
        {
            Class->SetSuperStruct(SuperType::StaticClass());
        }
        Class->InstanceSize = int32(sizeof(T));
        Class->InstanceAlignment = int32(alignof(T));
        // Name lookup finds the nearest inherited version when T declares none, so the pointer is
        // set for every class.
        Class->ClassAddReferencedObjects = &T::AddReferencedObjects;
        // An abstract T cannot be created with new, so Construct must not be instantiated for it
        // and ClassConstructor keeps its initial value.
        if constexpr (!std::is_abstract_v<T>)
        {
            Class->ClassConstructor = &Construct;
        }
    }

    // Memory must provide InstanceSize bytes at InstanceAlignment. The returned UObject* can
    // differ from Memory when UObject is not the first base.
    static UObject* Construct(void* Memory) { return new (Memory) T(); }

    UClass* Class;
};

template <typename T> class TEnumBuilder
{
public:
    TEnumBuilder(const TCHAR* Package, const TCHAR* Name, UEnum::ECppForm Form) : Enum(new UEnum(Package, Name, Form))
    {
    }

    // The list is ignored; the call only keeps the chain going.
    TEnumBuilder& Specifiers(FKeyValueList) { return *this; }
    TEnumBuilder& Meta(FKeyValueList List)
    {
        ApplyFieldMeta(*Enum, List);
        return *this;
    }
    TEnumBuilder& Value(const TCHAR* Name, T EnumValue, FKeyValueList EntryMeta)
    {
        // Values are widened to int64, so enums of different underlying types share one form.
        Enum->AddEnumerator(Name, static_cast<int64>(EnumValue), ToMap(EntryMeta));
        return *this;
    }
    UEnum* Build()
    {
        // Follows the Value calls, so the maximum entry is added once the list is complete. Call
        // Build once for a builder, as each call runs this step again.
        Enum->AddMaxEnumerator();
        RegisterEnum(Enum);
        return Enum;
    }

private:
    UEnum* Enum;
};
} // namespace UE::CodeGen
