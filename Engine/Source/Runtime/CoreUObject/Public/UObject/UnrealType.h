// Property descriptors. A property's kind and value operations are deduced from the C++ member itself
// (TPropertyTraits below), so the reflection data cannot disagree with the declaration.
#pragma once

#include "CoreMinimal.h"
#include "Misc/NumericText.h"
#include "UObject/ObjectMacros.h"

#include <memory>
#include <new>
#include <type_traits>

class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class FProperty;

enum class EPropertyKind : uint8
{
    Bool,
    Int8,
    Int16,
    Int32,
    Int64,
    Byte,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    Enum,       // enum class / plain enum, stored in its underlying integer
    ByteEnum,   // TEnumAsByte<E>
    Name,
    Str,
    Text,
    Struct,
    Object,     // UObject* or TObjectPtr<T>
    WeakObject, // TWeakObjectPtr<T>
    Class,      // TSubclassOf<T> or UClass*
    SoftObject, // FSoftObjectPath or TSoftObjectPtr<T>
    SoftClass,  // TSoftClassPtr<T>
    Array,
    Set,
    Map,
    Delegate,   // dynamic delegates: reflected for Blueprints, never loaded, saved or traversed
};

/** Value operations of one C++ type; one static table per type. */
struct FPropertyValueOps
{
    int32 Size = 0;
    int32 Alignment = 1;
    void (*Construct)(void* Value) = nullptr;
    void (*Destruct)(void* Value) = nullptr;
    void (*Copy)(void* Dest, const void* Src) = nullptr;
    bool (*Identical)(const void* A, const void* B) = nullptr;

    // Containers (Array, Set, Map); elements are addressed by their position in iteration order.
    int32 (*Num)(const void* Container) = nullptr;
    void* (*ElementAt)(void* Container, int32 Index) = nullptr; // array element, set element, map key
    void* (*MapValueAt)(void* Container, int32 Index) = nullptr;
    void (*Empty)(void* Container) = nullptr;
    void* (*AddDefaulted)(void* Container) = nullptr;                   // Array only
    void (*AddElement)(void* Container, const void* Element) = nullptr; // Set only
    void* (*FindOrAddMapValue)(void* Container, const void* Key) = nullptr;
    /** Visits every element (map: key and value; otherwise the value is null) in one linear walk; an element
     *  whose visit returns true is removed. */
    using FVisitElement = bool (*)(void* Context, void* Element, void* MapValue);
    void (*ForEachElement)(void* Container, void* Context, FVisitElement Visit) = nullptr;

    // Object references (Object, WeakObject, Class, SoftObject paths are strings and stay out of this)
    UObject* (*GetObject)(const void* Value) = nullptr;
    void (*SetObject)(void* Value, UObject* Object) = nullptr;
};

/** A reflected property, of a class, a structure, or the element/key/value of a container property. */
class FProperty
{
public:
    FProperty(FName InName, EPropertyKind InKind, const FPropertyValueOps& InOps);
    ~FProperty();

    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    EPropertyKind GetKind() const { return Kind; }
    int32 GetSize() const { return Ops.Size; }
    const FPropertyValueOps& GetOps() const { return Ops; }

    EPropertyFlags PropertyFlags = CPF_None;
    bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
    bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }

    const FString* FindMetaData(const FName& Key) const;
    const FString& GetMetaData(const FName& Key) const;
    bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
    void SetMetaData(const FName& Key, const FString& Value);
    const TMap<FName, FString>& GetMetaDataMap() const { return MetaData; }

    /** Address of this property's value inside an object or structure instance. */
    template <typename T = void>
    T* ContainerPtrToValuePtr(void* Container) const
    {
        return static_cast<T*>(Accessor ? Accessor(Container) : Container);
    }
    template <typename T = void>
    const T* ContainerPtrToValuePtr(const void* Container) const
    {
        return static_cast<const T*>(Accessor ? Accessor(const_cast<void*>(Container)) : Container);
    }

    void InitializeValue(void* Value) const { Ops.Construct(Value); }
    void DestroyValue(void* Value) const { Ops.Destruct(Value); }
    void CopyCompleteValue(void* Dest, const void* Src) const { Ops.Copy(Dest, Src); }
    bool Identical(const void* A, const void* B) const { return Ops.Identical(A, B); }

    // Kind-specific descriptions, resolved lazily so that types may refer to each other.
    UEnum* GetEnum() const { return EnumFn ? EnumFn() : nullptr; }
    UScriptStruct* GetStruct() const { return StructFn ? StructFn() : nullptr; }
    /** Object, WeakObject, SoftObject: the referenced class. Class, SoftClass: the required base class. */
    UClass* GetPropertyClass() const { return ClassFn ? ClassFn() : nullptr; }
    /** Array and Set: the element; Map: the key. */
    const FProperty* GetInner() const { return Inner.get(); }
    /** Map: the value. */
    const FProperty* GetValueProperty() const { return ValueInner.get(); }

    /** The integer kinds (not bools or enumerations); the signed ones are read as int64, the others as uint64. */
    bool IsInteger() const;
    bool IsSignedInteger() const;
    bool IsFloatingPoint() const { return Kind == EPropertyKind::Float || Kind == EPropertyKind::Double; }
    bool IsEnum() const { return Kind == EPropertyKind::Enum || Kind == EPropertyKind::ByteEnum; }
    bool IsContainer() const { return Kind == EPropertyKind::Array || Kind == EPropertyKind::Set || Kind == EPropertyKind::Map; }
    bool IsObjectReference() const { return Kind == EPropertyKind::Object || Kind == EPropertyKind::WeakObject || Kind == EPropertyKind::Class; }

    /** Integers, bools and enumerations read and written as int64. */
    int64 GetIntValue(const void* Value) const;
    void SetIntValue(void* Value, int64 NewValue) const;
    double GetFloatValue(const void* Value) const;
    void SetFloatValue(void* Value, double NewValue) const;

    /** Whether a value of this type can hold a strong reference that garbage collection must follow. */
    bool ContainsObjectReference() const;

    /** Integers and enumerations: the values their storage holds. */
    FIntegerRange GetIntegerRange() const;
    /** Float and Double: the largest finite magnitude they hold. */
    double GetFloatLimit() const;

    /** The engine's text form of simple values (config files, editor edits): numbers, bools, names, strings,
     *  text and enumerators by name. Returns false when the text does not fit the property; a number out of the
     *  property's range is refused, never wrapped, and OutError says why (empty when there is nothing to add). */
    bool ImportText(const FString& Text, void* Value) const;
    bool ImportText(const FString& Text, void* Value, FString& OutError) const;
    FString ExportText(const void* Value) const;

    // Set up by the generated registration.
    void* (*Accessor)(void* Container) = nullptr;
    UEnum* (*EnumFn)() = nullptr;
    UScriptStruct* (*StructFn)() = nullptr;
    UClass* (*ClassFn)() = nullptr;
    std::unique_ptr<FProperty> Inner;
    std::unique_ptr<FProperty> ValueInner;

private:
    FName Name;
    EPropertyKind Kind;
    const FPropertyValueOps& Ops;
    TMap<FName, FString> MetaData;
};

/** Field iteration in the engine's style: for (TFieldIterator<FProperty> It(Struct); It; ++It). */
template <typename T>
class TFieldIterator;
