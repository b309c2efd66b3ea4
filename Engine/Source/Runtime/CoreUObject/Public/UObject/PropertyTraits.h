// Deduces a property's kind and value operations from its C++ type. A type without a specialisation here
// fails to compile, so an unsupported member cannot be mis-described.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/EnumAsByte.h"

#include <memory>
#include <type_traits>

namespace UE::CodeGen
{
// Tests only that the call compiles. An inherited StaticStruct also satisfies it, so a derived
// structure without its own is described by its base's descriptor.
template <typename T>
concept CHasStaticStruct = requires { T::StaticStruct(); };
// Covers structures that have no StaticStruct member and get their descriptor from a
// TBaseStructure specialisation instead.
template <typename T>
concept CHasBaseStructure = requires { TBaseStructure<T>::Get(); };

template <typename T>
UScriptStruct* GetStaticStruct()
{
    // The type's own StaticStruct wins when both sources exist.
    if constexpr (CHasStaticStruct<T>)
    {
        return T::StaticStruct();
    }
    else
    {
        return TBaseStructure<T>::Get();
    }
}

/** What reflection needs of a class that a header may only declare: each reflected class's generated source
 *  defines these for it, so a property may point to a class its header does not include. */
template <typename T>
struct TObjectCasts
{
    // Converting between T* and UObject* needs the complete class, which a header with a forward
    // declaration lacks. Declaring the three functions here moves that need to the source that
    // defines them; a class without definitions fails at link time, not at compile time.
    static UClass* StaticClass();
    static UObject* ToObject(T* Object);
    static T* FromObject(UObject* Object);
};

template <typename T>
UClass* GetStaticClass()
{
    // Const is removed so that references to const T and to T use the same TObjectCasts
    // specialisation.
    return TObjectCasts<std::remove_const_t<T>>::StaticClass();
}

template <typename T>
bool AreIdentical(const T& A, const T& B)
{
    // Text is compared through EqualTo, and this branch comes first so that the general test below
    // does not decide for it.
    if constexpr (std::is_same_v<T, FText>)
    {
        return A.EqualTo(B);
    }
    else if constexpr (requires { A == B; })
    {
        return A == B;
    }
    else
    {
        // A type without operator== counts as different even from itself, so a caller must read
        // false as "not known to be equal".
        return false;
    }
}

// Fills the operations that any value type has. The container and object operations keep their
// defaults unless the traits below set them. The lambdas capture nothing, so they convert to plain
// function pointers.
template <typename T>
void AddValueOps(FPropertyValueOps& Ops)
{
    Ops.Size = int32(sizeof(T));
    Ops.Alignment = int32(alignof(T));
    // Value must be raw storage of Size bytes at Alignment. The empty parentheses
    // value-initialise: an int32 starts at 0 and a raw pointer at null.
    Ops.Construct = [](void* Value) { new (Value) T(); };
    Ops.Destruct = [](void* Value) { static_cast<T*>(Value)->~T(); };
    // This is assignment, not construction, so Dest must already hold a live T. For fresh storage
    // call Construct first, then Copy, and Destruct at the end.
    Ops.Copy = [](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); };
    Ops.Identical = [](const void* A, const void* B) { return AreIdentical(*static_cast<const T*>(A), *static_cast<const T*>(B)); };
}

template <typename T>
struct TPropertyTraits; // no definition: an unsupported property type does not compile

// MakeProperty calls Describe for every type, so kinds with nothing to add inherit this empty one.
// Specialisations that need an enum, structure or class declare their own, which hides it.
template <EPropertyKind InKind>
struct TSimpleTraits
{
    static constexpr EPropertyKind Kind = InKind;
    static void Describe(FProperty&) {}
};

template <typename T, EPropertyKind InKind>
struct TValueTraits : TSimpleTraits<InKind>
{
    // One table exists for each pair of T and kind, built on the first call. It has static
    // storage, so the returned reference stays valid after the call.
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
};

// clang-format off
template <> struct TPropertyTraits<bool> : TValueTraits<bool, EPropertyKind::Bool> {};
template <> struct TPropertyTraits<int8> : TValueTraits<int8, EPropertyKind::Int8> {};
template <> struct TPropertyTraits<int16> : TValueTraits<int16, EPropertyKind::Int16> {};
template <> struct TPropertyTraits<int32> : TValueTraits<int32, EPropertyKind::Int32> {};
template <> struct TPropertyTraits<int64> : TValueTraits<int64, EPropertyKind::Int64> {};
// A plain uint8 is a Byte with no enum attached; a TEnumAsByte member gets the ByteEnum kind
// below.
template <> struct TPropertyTraits<uint8> : TValueTraits<uint8, EPropertyKind::Byte> {};
template <> struct TPropertyTraits<uint16> : TValueTraits<uint16, EPropertyKind::UInt16> {};
template <> struct TPropertyTraits<uint32> : TValueTraits<uint32, EPropertyKind::UInt32> {};
template <> struct TPropertyTraits<uint64> : TValueTraits<uint64, EPropertyKind::UInt64> {};
template <> struct TPropertyTraits<float> : TValueTraits<float, EPropertyKind::Float> {};
template <> struct TPropertyTraits<double> : TValueTraits<double, EPropertyKind::Double> {};
template <> struct TPropertyTraits<FName> : TValueTraits<FName, EPropertyKind::Name> {};
template <> struct TPropertyTraits<FString> : TValueTraits<FString, EPropertyKind::Str> {};
template <> struct TPropertyTraits<FText> : TValueTraits<FText, EPropertyKind::Text> {};
// Shares its kind with TSoftObjectPtr but leaves ClassFn unset, since a bare path names no class.
// Code that handles SoftObject properties must allow for both. As a full specialisation it is also
// chosen ahead of the structure traits below.
template <> struct TPropertyTraits<FSoftObjectPath> : TValueTraits<FSoftObjectPath, EPropertyKind::SoftObject> {};
// clang-format on

template <typename T>
    requires std::is_enum_v<T>
struct TPropertyTraits<T> : TValueTraits<T, EPropertyKind::Enum>
{
    // Stores the function's address and does not call it, so the enum's descriptor need not exist
    // while the property is being described. StructFn and ClassFn below work the same way.
    static void Describe(FProperty& Property) { Property.EnumFn = &StaticEnum<T>; }
};

// The wrapper is a class, so the enum specialisation above does not match it. The size and value
// operations are those of the wrapper, while EnumFn names the enum inside.
template <typename E>
struct TPropertyTraits<TEnumAsByte<E>> : TValueTraits<TEnumAsByte<E>, EPropertyKind::ByteEnum>
{
    static void Describe(FProperty& Property) { Property.EnumFn = &StaticEnum<typename TEnumAsByte<E>::EnumType>; }
};

// The constrained specialisations must not overlap: a type that met the conditions of two would be
// ambiguous and fail to compile.
template <typename T>
    requires(CHasStaticStruct<T> || CHasBaseStructure<T>)
struct TPropertyTraits<T> : TValueTraits<T, EPropertyKind::Struct>
{
    static void Describe(FProperty& Property) { Property.StructFn = &GetStaticStruct<T>; }
};

// Single and multicast delegates share one kind, recognised by their base class. The inherited
// empty Describe records nothing about their signature.
template <typename T>
    requires(std::is_base_of_v<FMulticastScriptDelegateBase, T> || std::is_base_of_v<FScriptDelegateBase, T>)
struct TPropertyTraits<T> : TValueTraits<T, EPropertyKind::Delegate>
{
};

/** Object references: raw pointers and TObjectPtr. */
template <typename PtrType, typename T>
struct TObjectTraits
{
    static constexpr EPropertyKind Kind = EPropertyKind::Object;
    static const FPropertyValueOps& Ops()
    {
        static const FPropertyValueOps Table = []
        {
            FPropertyValueOps Result;
            AddValueOps<PtrType>(Result);
            using FCasts = TObjectCasts<std::remove_const_t<T>>;
            // ToRawPtr has overloads for T* and TObjectPtr<T>, so one lambda serves both. Const is
            // cast away because ToObject takes a T*; the object itself is not changed here.
            Result.GetObject = [](const void* Value) -> UObject*
            { return FCasts::ToObject(const_cast<std::remove_const_t<T>*>(ToRawPtr(*static_cast<const PtrType*>(Value)))); };
            // The conversion goes through FCasts because T may be only declared at this point,
            // where a static_cast from UObject* would not compile.
            Result.SetObject = [](void* Value, UObject* Object) { *static_cast<PtrType*>(Value) = FCasts::FromObject(Object); };
            return Result;
        }();
        return Table;
    }
    static void Describe(FProperty& Property) { Property.ClassFn = &GetStaticClass<T>; }
};

// Matches object pointers in general. UClass* and TObjectPtr<UClass> have full specialisations
// further down, which take precedence and give the Class kind.
template <typename T>
struct TPropertyTraits<T*> : TObjectTraits<T*, T>
{
};
template <typename T>
struct TPropertyTraits<TObjectPtr<T>> : TObjectTraits<TObjectPtr<T>, T>
{
};

template <typename T>
struct TPropertyTraits<TWeakObjectPtr<T>>
{
    static constexpr EPropertyKind Kind = EPropertyKind::WeakObject;
    static const FPropertyValueOps& Ops()
    {
        static const FPropertyValueOps Table = []
        {
            FPropertyValueOps Result;
            AddValueOps<TWeakObjectPtr<T>>(Result);
            // Both operations use the underlying weak pointer, which deals in UObject*, so T needs
            // no conversion through TObjectCasts.
            Result.GetObject = [](const void* Value) -> UObject* { return static_cast<const TWeakObjectPtr<T>*>(Value)->GetWeak().Get(); };
            Result.SetObject = [](void* Value, UObject* Object) { static_cast<TWeakObjectPtr<T>*>(Value)->GetWeak() = Object; };
            return Result;
        }();
        return Table;
    }
    static void Describe(FProperty& Property) { Property.ClassFn = &GetStaticClass<T>; }
};

/** Class references keep no object alive: classes are immortal descriptors here. */
template <typename ClassRef, typename Base>
struct TClassTraits
{
    // GetObject and SetObject are not set for this kind, so code that walks object references must
    // not expect them here.
    static constexpr EPropertyKind Kind = EPropertyKind::Class;
    static const FPropertyValueOps& Ops()
    {
        static const FPropertyValueOps Table = []
        {
            FPropertyValueOps Result;
            AddValueOps<ClassRef>(Result);
            return Result;
        }();
        return Table;
    }
    static void Describe(FProperty& Property) { Property.ClassFn = &GetStaticClass<Base>; }
};
// ClassFn reports T, so a TSubclassOf<AActor> member carries AActor as its base class. The two raw
// forms below name no base and report UObject.
template <typename T>
struct TPropertyTraits<TSubclassOf<T>> : TClassTraits<TSubclassOf<T>, T>
{
};
template <>
struct TPropertyTraits<UClass*> : TClassTraits<UClass*, UObject>
{
};
template <>
struct TPropertyTraits<TObjectPtr<UClass>> : TClassTraits<TObjectPtr<UClass>, UObject>
{
};

// Only the value operations are filled in, as the member holds a soft reference and not an object
// pointer. ClassFn still tells which class it refers to.
template <typename T>
struct TPropertyTraits<TSoftObjectPtr<T>> : TValueTraits<TSoftObjectPtr<T>, EPropertyKind::SoftObject>
{
    static void Describe(FProperty& Property) { Property.ClassFn = &GetStaticClass<T>; }
};
template <typename T>
struct TPropertyTraits<TSoftClassPtr<T>> : TValueTraits<TSoftClassPtr<T>, EPropertyKind::SoftClass>
{
    static void Describe(FProperty& Property) { Property.ClassFn = &GetStaticClass<T>; }
};

// Declared ahead of its definition because the container traits below call it for their element
// types, while the definition in turn uses the traits.
template <typename T>
std::unique_ptr<FProperty> MakeProperty(FName Name);

template <typename E>
struct TPropertyTraits<TArray<E>>
{
    static constexpr EPropertyKind Kind = EPropertyKind::Array;
    static const FPropertyValueOps& Ops()
    {
        static const FPropertyValueOps Table = []
        {
            using ArrayType = TArray<E>;
            FPropertyValueOps Result;
            AddValueOps<ArrayType>(Result);
            Result.Num = [](const void* Value) { return static_cast<const ArrayType*>(Value)->Num(); };
            // Index must lie between 0 and Num - 1. The address holds until the array reallocates
            // or its elements shift.
            Result.ElementAt = [](void* Value, int32 Index) -> void* { return &(*static_cast<ArrayType*>(Value))[Index]; };
            Result.Empty = [](void* Value) { static_cast<ArrayType*>(Value)->Empty(); };
            Result.ForEachElement = [](void* Value, void* Context, FPropertyValueOps::FVisitElement Visit)
            {
                ArrayType& Array = *static_cast<ArrayType*>(Value);
                // RemoveAll serves as the visiting loop: returning true from Visit removes that
                // element. With 4, 7, 9 and a visitor that returns true for 7, the array ends as
                // 4, 9. The predicate receives a const reference, so the cast lets Visit edit
                // elements in place. The third argument is null because only maps have a separate
                // value. Visit must not add to or remove from the array itself.
                Array.RemoveAll([Context, Visit](const E& Element)
                                { return Visit(Context, const_cast<E*>(&Element), nullptr); });
            };
            Result.AddDefaulted = [](void* Value) -> void*
            {
                ArrayType& Array = *static_cast<ArrayType*>(Value);
                // AddDefaulted returns the new index, which is then turned into an address. Growth
                // can move the array, so element addresses taken earlier must be fetched again.
                return &Array[Array.AddDefaulted()];
            };
            return Result;
        }();
        return Table;
    }
    // Recursion handles nesting: TArray<int32> gets an Inner of kind Int32. Inner has no Accessor,
    // because elements are reached through the array's operations and not through a member
    // pointer.
    static void Describe(FProperty& Property) { Property.Inner = MakeProperty<E>(FName(TEXT("Inner"))); }
};

template <typename E>
struct TPropertyTraits<TSet<E>>
{
    static constexpr EPropertyKind Kind = EPropertyKind::Set;
    static const FPropertyValueOps& Ops()
    {
        static const FPropertyValueOps Table = []
        {
            using SetType = TSet<E>;
            FPropertyValueOps Result;
            AddValueOps<SetType>(Result);
            Result.Num = [](const void* Value) { return static_cast<const SetType*>(Value)->Num(); };
            Result.ElementAt = [](void* Value, int32 Index) -> void*
            {
                SetType& Set = *static_cast<SetType*>(Value);
                // Index is an element id, not a position, and removals can leave gaps. After id 1
                // is removed from ids 0, 1 and 2, Num is 2, ElementAt(1) returns null and the last
                // element is still at id 2. A loop over ids must skip nulls and cannot stop at
                // Num.
                const FSetElementId Id = FSetElementId::FromInteger(Index);
                return Set.IsValidId(Id) ? &Set[Id] : nullptr;
            };
            Result.ForEachElement = [](void* Value, void* Context, FPropertyValueOps::FVisitElement Visit)
            {
                // The explicit iterator allows the current element to be removed during the walk,
                // which a range-based loop does not offer. Nothing here rehashes an element that
                // Visit edits in place, so an edit that changes its hash would leave it stored
                // under the old one.
                for (auto It = static_cast<SetType*>(Value)->CreateIterator(); It; ++It)
                {
                    if (Visit(Context, &*It, nullptr))
                    {
                        It.RemoveCurrent();
                    }
                }
            };
            Result.Empty = [](void* Value) { static_cast<SetType*>(Value)->Empty(); };
            // A set needs the finished element to hash it, so it takes a value to copy where an
            // array offers AddDefaulted. Element must point to a live E.
            Result.AddElement = [](void* Value, const void* Element) { static_cast<SetType*>(Value)->Add(*static_cast<const E*>(Element)); };
            return Result;
        }();
        return Table;
    }
    static void Describe(FProperty& Property) { Property.Inner = MakeProperty<E>(FName(TEXT("Inner"))); }
};

template <typename K, typename V>
struct TPropertyTraits<TMap<K, V>>
{
    static constexpr EPropertyKind Kind = EPropertyKind::Map;
    static const FPropertyValueOps& Ops()
    {
        static const FPropertyValueOps Table = []
        {
            using MapType = TMap<K, V>;
            FPropertyValueOps Result;
            AddValueOps<MapType>(Result);
            Result.Num = [](const void* Value) { return static_cast<const MapType*>(Value)->Num(); };
            // Unlike a set, a map is indexed by position in iteration order. For Index 2 the loop
            // passes positions 0 and 1 and returns the third key; a negative or too large Index
            // gives null. Each call walks from the start, so visiting a large map is cheaper
            // through ForEachElement.
            Result.ElementAt = [](void* Value, int32 Index) -> void*
            {
                int32 Position = 0;
                for (auto& Pair : *static_cast<MapType*>(Value))
                {
                    if (Position++ == Index)
                    {
                        // Keys are exposed as mutable through the untyped pointer, but changing
                        // one in a way that alters its hash would break later lookups.
                        return const_cast<K*>(&Pair.Key);
                    }
                }
                return nullptr;
            };
            // Walks in the same order as ElementAt, so one Index gives the key and value of the
            // same pair as long as the map is not changed between the calls.
            Result.MapValueAt = [](void* Value, int32 Index) -> void*
            {
                int32 Position = 0;
                for (auto& Pair : *static_cast<MapType*>(Value))
                {
                    if (Position++ == Index)
                    {
                        return &Pair.Value;
                    }
                }
                return nullptr;
            };
            Result.Empty = [](void* Value) { static_cast<MapType*>(Value)->Empty(); };
            Result.ForEachElement = [](void* Value, void* Context, FPropertyValueOps::FVisitElement Visit)
            {
                for (auto It = static_cast<MapType*>(Value)->CreateIterator(); It; ++It)
                {
                    // Key and value are passed together, and returning true removes the whole
                    // pair.
                    if (Visit(Context, const_cast<K*>(&It->Key), &It->Value))
                    {
                        It.RemoveCurrent();
                    }
                }
            };
            // Adds a default value when the key is absent, so a loader can fill the value in place
            // through the result. The address may not survive the next insertion.
            Result.FindOrAddMapValue = [](void* Value, const void* Key) -> void*
            { return &static_cast<MapType*>(Value)->FindOrAdd(*static_cast<const K*>(Key)); };
            return Result;
        }();
        return Table;
    }
    static void Describe(FProperty& Property)
    {
        // The key type goes into Inner and the value type into ValueInner: TMap<FName, int32>
        // gives an Inner of kind Name and a ValueInner of kind Int32. ValueInner is set for maps
        // alone among these traits.
        Property.Inner = MakeProperty<K>(FName(TEXT("Key")));
        Property.ValueInner = MakeProperty<V>(FName(TEXT("Value")));
    }
};

template <typename T>
std::unique_ptr<FProperty> MakeProperty(FName Name)
{
    using Traits = TPropertyTraits<T>;
    // Kind and operations are fixed at construction; Describe then adds what depends on the type,
    // such as ClassFn or Inner. Accessor is left unset here, and the builder's Property call fills
    // it in for members.
    auto Property = std::make_unique<FProperty>(Name, Traits::Kind, Traits::Ops());
    Traits::Describe(*Property);
    return Property;
}
} // namespace UE::CodeGen
