// Writing reflected values as content JSON: only what differs from the defaults.
#include "Serialization/JsonObjectSerializer.h"

#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "JsonSerializerHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace UE::Json::Private;

namespace
{
// Widening a float straight to double exposes its rounding error: 0.1f would be written as
// 0.10000000149011612. Going through text gives the double nearest the short decimal instead.
FContentJson WriteShortestFloat(float Value)
{
    // Infinity and NaN have no decimal digits to shorten, so they are passed on as they are.
    if (!std::isfinite(Value))
    {
        return FContentJson(double(Value));
    }
    // The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
    char Buffer[64];
    // to_chars writes no terminator, but strtod below needs one. The shortest form of a float is
    // far below 64 characters, so there is room for it at End.
    const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
    if (Error != std::errc())
    {
        return FContentJson(double(Value));
    }
    *End = '\0';
    return FContentJson(std::strtod(Buffer, nullptr));
}
} // namespace

// Decides whether WriteProperties may leave a member out, by recursing through structs and
// containers. A wrong "true" here loses data on saving, while a wrong "false" costs no more than a
// redundant entry. The const_casts serve the element accessors, which take mutable pointers;
// nothing is modified.
bool FJsonObjectSerializer::IdenticalValue(const FProperty* Property, const void* A, const void* B)
{
    const FPropertyValueOps& Ops = Property->GetOps();
    void* MutableA = const_cast<void*>(A);
    void* MutableB = const_cast<void*>(B);
    switch (Property->GetKind())
    {
    // Case counts: a default of "Abc" changed to "abc" has to be saved, and the default FString
    // comparison would call the two equal.
    case EPropertyKind::Str:
        return static_cast<const FString*>(A)->Equals(*static_cast<const FString*>(B), ESearchCase::CaseSensitive);
    case EPropertyKind::Text:
        // Texts are compared by the string that WriteValue would emit, so two texts that read the
        // same count as equal.
        return static_cast<const FText*>(A)->ToString().Equals(static_cast<const FText*>(B)->ToString(),
                                                               ESearchCase::CaseSensitive);
    case EPropertyKind::Struct:
        for (const FProperty* Member : Property->GetStruct()->GetProperties())
        {
            // Uses the same filter as WriteProperties, so a change in a transient member alone
            // does not make the struct count as different.
            if (!IsSkippedProperty(Member) && !IdenticalValue(Member, Member->ContainerPtrToValuePtr<void>(A),
                                                              Member->ContainerPtrToValuePtr<void>(B)))
            {
                return false;
            }
        }
        return true;
    case EPropertyKind::Array:
    case EPropertyKind::Set:
    case EPropertyKind::Map:
    {
        // Sets and maps are compared by position like arrays, so equal elements held in another
        // order count as different and the container is written out.
        const int32 Num = Ops.Num(A);
        if (Num != Ops.Num(B))
        {
            return false;
        }
        for (int32 Index = 0; Index < Num; ++Index)
        {
            if (!IdenticalValue(Property->GetInner(), Ops.ElementAt(MutableA, Index), Ops.ElementAt(MutableB, Index)))
            {
                return false;
            }
            // For maps the inner property describes the key, already compared above, so the value
            // at the same index needs its own check.
            if (Property->GetKind() == EPropertyKind::Map &&
                !IdenticalValue(Property->GetValueProperty(), Ops.MapValueAt(MutableA, Index),
                                Ops.MapValueAt(MutableB, Index)))
            {
                return false;
            }
        }
        return true;
    }
    case EPropertyKind::Object:
    case EPropertyKind::WeakObject:
        // References are equal when they point to the same object; the contents of the two objects
        // are not compared.
        return Ops.GetObject(A) == Ops.GetObject(B);
    case EPropertyKind::Class:
        return *static_cast<UClass* const*>(A) == *static_cast<UClass* const*>(B);
    case EPropertyKind::SoftObject:
    case EPropertyKind::SoftClass:
        return *static_cast<const FSoftObjectPath*>(A) == *static_cast<const FSoftObjectPath*>(B);
    case EPropertyKind::Delegate:
        // Delegates are not saved, so they must not make their owner look changed.
        return true;
    default:
        return Property->Identical(A, B);
    }
}

// Builds an object holding the members that differ from Defaults: {A=1, B=5} against {A=1, B=2}
// gives {"B": 5}, and no difference gives {}. Defaults may be null, and then each member that is
// not skipped is written. Otherwise it must point to a container laid out as Type, since the same
// property offsets are applied to both.
FContentJson FJsonObjectSerializer::WriteProperties(const UStruct* Type, const void* Container, const void* Defaults)
{
    FContentJson Result = FContentJson::object();
    for (const FProperty* Property : Type->GetProperties())
    {
        if (IsSkippedProperty(Property))
        {
            continue;
        }
        const void* Value = Property->ContainerPtrToValuePtr<void>(Container);
        // A null Defaults is handed down as a null Default, so nested structs are written in full
        // too.
        const void* Default = Defaults ? Property->ContainerPtrToValuePtr<void>(Defaults) : nullptr;
        if (Default && IdenticalValue(Property, Value, Default))
        {
            continue;
        }
        Result[std::string(*Property->GetName())] = WriteValue(Property, Value, Default);
    }
    return Result;
}

// Converts one value without asking whether it needs saving; WriteProperties has settled that.
// Default matters to structs, which are trimmed against it, and to containers, which take from it
// only whether to trim their elements.
FContentJson FJsonObjectSerializer::WriteValue(const FProperty* Property, const void* Value, const void* Default)
{
    const FPropertyValueOps& Ops = Property->GetOps();
    void* Container = const_cast<void*>(Value);
    switch (Property->GetKind())
    {
    case EPropertyKind::Bool:
        return FContentJson(Property->GetIntValue(Value) != 0);
    case EPropertyKind::UInt64:
        // The cast keeps the upper half of the range positive: bits held as -1 are written as
        // 18446744073709551615.
        return FContentJson(uint64(Property->GetIntValue(Value)));
    case EPropertyKind::Float:
        return WriteShortestFloat(float(Property->GetFloatValue(Value)));
    case EPropertyKind::Double:
        return FContentJson(Property->GetFloatValue(Value));
    case EPropertyKind::Enum:
    case EPropertyKind::ByteEnum:
    {
        const UEnum* Enum = Property->GetEnum();
        const int64 EnumValue = Property->GetIntValue(Value);
        const FString Name = Enum ? Enum->GetNameStringByValue(EnumValue) : FString();
        // A value without an enum, or without a name in its enum, falls back to its number so that
        // it is not lost.
        return Name.IsEmpty() ? FContentJson(EnumValue) : ToJson(Name);
    }
    case EPropertyKind::Name:
        return ToJson(static_cast<const FName*>(Value)->ToString());
    case EPropertyKind::Str:
        return ToJson(*static_cast<const FString*>(Value));
    case EPropertyKind::Text:
        return ToJson(static_cast<const FText*>(Value)->ToString());
    case EPropertyKind::Struct:
    {
        const UScriptStruct* Struct = Property->GetStruct();
        // A registered compact form takes precedence and writes the whole value; Default is not
        // consulted.
        if (const FJsonStructFormat* Format = FindStructFormat(Struct))
        {
            return Format->Write(Value);
        }
        return WriteProperties(Struct, Value, Default);
    }
    case EPropertyKind::Object:
    case EPropertyKind::WeakObject:
    {
        const UObject* Object = Ops.GetObject(Value);
        return Object ? ToJson(Object->GetPathName()) : FContentJson(nullptr);
    }
    case EPropertyKind::Class:
    {
        const UClass* Class = *static_cast<UClass* const*>(Value);
        return Class ? ToJson(Class->GetPathName()) : FContentJson(nullptr);
    }
    case EPropertyKind::SoftObject:
    case EPropertyKind::SoftClass:
        return ToJson(static_cast<const FSoftObjectPath*>(Value)->ToString());
    case EPropertyKind::Array:
    case EPropertyKind::Set:
    {
        // Elements of a saved value are written against a new element, which is what they are read into.
        const FProperty* Inner = Property->GetInner();
        FScopedPropertyValue Fresh(Inner);
        FContentJson Result = FContentJson::array();
        for (int32 Index = 0; Index < Ops.Num(Value); ++Index)
        {
            // Elements are trimmed but not dropped, so indexes stay the same: a struct element
            // without a compact form that equals a new one becomes {}.
            Result.push_back(WriteValue(Inner, Ops.ElementAt(Container, Index), Default ? Fresh.Get() : nullptr));
        }
        return Result;
    }
    case EPropertyKind::Map:
    {
        const FProperty* KeyProperty = Property->GetInner();
        const FProperty* ValueProperty = Property->GetValueProperty();
        FScopedPropertyValue FreshValue(ValueProperty);
        TArray<FContentJson> Keys;
        TArray<FContentJson> Values;
        bool bKeysAsText = true;
        for (int32 Index = 0; Index < Ops.Num(Value); ++Index)
        {
            // Keys are written without a default. Trimmed struct keys would lose the members that
            // tell them apart.
            Keys.Add(WriteValue(KeyProperty, Ops.ElementAt(Container, Index), nullptr));
            Values.Add(
                WriteValue(ValueProperty, Ops.MapValueAt(Container, Index), Default ? FreshValue.Get() : nullptr));
            // One key that is neither a string nor an integer switches the whole map to the pair
            // form below.
            bKeysAsText &= Keys.Last().is_string() || Keys.Last().is_number_integer();
        }
        if (bKeysAsText)
        {
            FContentJson Result = FContentJson::object();
            for (int32 Index = 0; Index < Keys.Num(); ++Index)
            {
                // JSON member names must be strings, so the integer key 5 becomes "5". String keys
                // are taken directly because dump() would put quotes around them.
                Result[Keys[Index].is_string() ? Keys[Index].get<std::string>() : Keys[Index].dump()] = Values[Index];
            }
            return Result;
        }
        FContentJson Result = FContentJson::array();
        for (int32 Index = 0; Index < Keys.Num(); ++Index)
        {
            // Keys such as structs cannot be member names, so the map becomes a list of pairs:
            // [[key, value], [key, value]].
            Result.push_back(FContentJson::array({Keys[Index], Values[Index]}));
        }
        return Result;
    }
    case EPropertyKind::Delegate:
        // WriteProperties skips delegates, so this null covers a direct call.
        return FContentJson(nullptr);
    default:
        // Each kind not listed above is taken for an integer, so a new kind that holds something
        // else needs a case of its own.
        return FContentJson(Property->GetIntValue(Value));
    }
}
