// Reading content JSON into reflected values, with an error naming the file and the property for what does not fit.
#include "Serialization/JsonObjectSerializer.h"

#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "JsonSerializerHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace UE::Json::Private;

namespace
{
bool ReadIntegerValue(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError)
{
    // A number written with a fraction or an exponent, such as 1.0, is a float to the library and
    // is refused even if its value is whole.
    if (!Json.is_number_integer())
    {
        OutError = Expected(TEXT("an integer"), Json);
        return false;
    }
    const FIntegerRange Range = Property->GetIntegerRange();
    // The parser stores a number without a minus sign as unsigned, and it may exceed what int64
    // can hold, so it is compared as uint64 first. If the range allows 18446744073709551615, it is
    // passed on as int64 -1, which has the same 64 bits.
    if (Json.is_number_unsigned())
    {
        const uint64 Unsigned = Json.get<uint64>();
        if (Unsigned > Range.Max)
        {
            OutError = FString::Printf(TEXT("%s is out of range (%s)"), *Describe(Json), *Range.ToString());
            return false;
        }
        Property->SetIntValue(Value, int64(Unsigned));
        return true;
    }
    // Negative numbers arrive here, and so do the integer map keys that KeyFromString makes as
    // int64, which can be positive.
    const int64 Signed = Json.get<int64>();
    if (!Range.Contains(Signed))
    {
        OutError = FString::Printf(TEXT("%s is out of range (%s)"), *Describe(Json), *Range.ToString());
        return false;
    }
    Property->SetIntValue(Value, Signed);
    return true;
}

bool ReadEnumValue(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError)
{
    const UEnum* Enum = Property->GetEnum();
    // A number is checked against the property's integer range alone, so it needs neither a
    // matching enumerator nor a registered Enum.
    if (Json.is_number_integer())
    {
        // Values without a name round-trip as numbers.
        return ReadIntegerValue(Property, Value, Json, OutError);
    }
    if (!Json.is_string())
    {
        OutError = Expected(TEXT("an enumerator name"), Json);
        return false;
    }
    const FString Name = ToFString(Json);
    const int32 Index = Enum ? Enum->GetIndexByName(FName(*Name)) : INDEX_NONE;
    // The last entry counts as unknown too, since Unreal enumerations normally end in a generated
    // _MAX entry: with NumEnums() 4, names at indexes 0 to 2 are accepted. A null Enum has already
    // given INDEX_NONE, so the second test does not dereference it.
    if (Index == INDEX_NONE || Index == Enum->NumEnums() - 1)
    {
        OutError = FString::Printf(TEXT("unknown enumerator \"%s\" of %s"), *Name,
                                   Enum ? *Enum->GetName() : TEXT("an unregistered enumeration"));
        return false;
    }
    Property->SetIntValue(Value, Enum->GetValueByIndex(Index));
    return true;
}

// Shared by the object, class and soft path readers, so null, "" and "None" in upper or lower case
// clear each of these references.
bool IsNullReference(const FContentJson& Json)
{
    if (Json.is_null())
    {
        return true;
    }
    if (!Json.is_string())
    {
        return false;
    }
    const FString Text = ToFString(Json);
    return Text.IsEmpty() || Text.Equals(TEXT("None"), ESearchCase::IgnoreCase);
}

// Value is written last, after the path, the load and the class check have succeeded, so a refused
// reference leaves the old one in place.
bool ReadObjectReference(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError)
{
    if (IsNullReference(Json))
    {
        Property->GetOps().SetObject(Value, nullptr);
        return true;
    }
    if (!Json.is_string() || !ToFString(Json).StartsWith(TEXT("/")))
    {
        OutError = Expected(TEXT("an object path such as /Game/Folder/Asset.Asset, or null"), Json);
        return false;
    }
    const FString Path = ToFString(Json);
    // This can load the asset, which costs far more than a lookup. Soft references go through
    // ReadSoftPath instead, which stores the path alone.
    UObject* Object = StaticLoadObject(nullptr, nullptr, *Path);
    if (!Object)
    {
        OutError = FString::Printf(TEXT("refers to %s, which could not be loaded"), *Path);
        return false;
    }
    const UClass* Required = Property->GetPropertyClass();
    // A property that names no class accepts an object of any class.
    if (Required && !Object->IsA(Required))
    {
        OutError = FString::Printf(TEXT("refers to %s, a %s, not a %s"), *Path, *Object->GetClass()->GetName(),
                                   *Required->GetName());
        return false;
    }
    Property->GetOps().SetObject(Value, Object);
    return true;
}

UClass* ResolveClassPath(const FString& Path)
{
    if (UClass* Class = FindClassByPath(Path))
    {
        return Class;
    }
    // A Blueprint's asset path names its generated class: /Game/A/BP_X → /Game/A/BP_X.BP_X_C.
    if (!Path.Contains(TEXT(".")))
    {
        // For /Game/A/BP_X the last slash is at 7, so RightChop(8) gives BP_X. Without a slash
        // Find returns -1 and the whole text is used: Foo is tried as Foo.Foo_C.
        const int32 Slash = Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
        return FindClassByPath(Path + TEXT(".") + Path.RightChop(Slash + 1) + TEXT("_C"));
    }
    return nullptr;
}

bool ReadClassReference(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError)
{
    // Value must be the address of a raw UClass pointer, since it is written directly here and not
    // through GetOps() as object references are.
    UClass*& ClassValue = *static_cast<UClass**>(Value);
    if (IsNullReference(Json))
    {
        ClassValue = nullptr;
        return true;
    }
    if (!Json.is_string())
    {
        OutError = Expected(TEXT("a class path such as /Script/Module.Class, or null"), Json);
        return false;
    }
    const FString Path = ToFString(Json);
    UClass* Class = ResolveClassPath(Path);
    if (!Class)
    {
        OutError = FString::Printf(TEXT("unknown class %s"), *Path);
        return false;
    }
    const UClass* Required = Property->GetPropertyClass();
    // IsChildOf also holds for Required itself, so the base class is accepted along with those
    // derived from it.
    if (Required && !Class->IsChildOf(Required))
    {
        OutError = FString::Printf(TEXT("class %s is not a %s"), *Path, *Required->GetName());
        return false;
    }
    ClassValue = Class;
    return true;
}

// Takes no property because nothing is loaded or compared with a required class. A path to an
// asset that does not exist is stored like any other.
bool ReadSoftPath(void* Value, const FContentJson& Json, FString& OutError)
{
    FSoftObjectPath& Path = *static_cast<FSoftObjectPath*>(Value);
    if (IsNullReference(Json))
    {
        Path.Reset();
        return true;
    }
    if (!Json.is_string() || !ToFString(Json).StartsWith(TEXT("/")))
    {
        OutError = Expected(TEXT("an object path such as /Game/Folder/Asset.Asset, or null"), Json);
        return false;
    }
    Path.SetPath(ToFString(Json));
    return true;
}

/** JSON object keys are strings; keys of number and bool maps are read back as what they spell. */
FContentJson KeyFromString(const FProperty* KeyProperty, const std::string& Key)
{
    if (KeyProperty->IsInteger())
    {
        long long Parsed = 0;
        const auto [End, Error] = std::from_chars(Key.data(), Key.data() + Key.size(), Parsed);
        // Both tests are needed: for "12x" from_chars succeeds with 12 but stops at the x. Such a
        // key stays a string, and ReadIntegerValue then reports that it expected an integer.
        if (Error == std::errc() && End == Key.data() + Key.size())
        {
            return FContentJson(int64(Parsed));
        }
    }
    else if (KeyProperty->IsFloatingPoint())
    {
        char* End = nullptr;
        const double Parsed = std::strtod(Key.c_str(), &End);
        // For an empty key strtod converts nothing and leaves End at the terminator, which would
        // pass as 0 without the first test.
        if (!Key.empty() && *End == '\0')
        {
            return FContentJson(Parsed);
        }
    }
    else if (KeyProperty->GetKind() == EPropertyKind::Bool)
    {
        if (Key == "true" || Key == "false")
        {
            return FContentJson(Key == "true");
        }
    }
    // Keys of other kinds stay strings, as do those that did not parse above, so that ReadValue
    // can word the error.
    return FContentJson(Key);
}
} // namespace

// Writes the members that the JSON names and leaves the rest of Container alone. An unknown or
// unreadable one is reported and the loop goes on. ReadStruct calls this again for nested
// structures, so the two recurse as deep as the JSON does.
void FJsonObjectSerializer::ReadProperties(const UStruct* Type, void* Container, const FContentJson& Json,
                                           TArray<const FProperty*>* OutPropertiesSet)
{
    if (!Json.is_object())
    {
        ReportError(Expected(TEXT("an object of properties"), Json) + TEXT("; nothing is read"));
        return;
    }
    for (const auto& Item : Json.items())
    {
        const FString Key(Item.key().c_str());
        // Nested calls find segments already on the path, so their keys get a dot: Slots, then
        // [2], then .X. Scope has to live to the end of the loop body for ReportError to name this
        // property.
        FScopedPath Scope(*this, PathSegments.IsEmpty() ? Key : TEXT(".") + Key);
        const FProperty* Property = Type->FindPropertyByName(FName(*Key));
        if (!Property)
        {
            ReportError(FString::Printf(TEXT("unknown property of %s; ignored"), *Type->GetName()));
            continue;
        }
        FString Error;
        if (ReadValue(Property, Property->ContainerPtrToValuePtr<void>(Container), Item.value(), Error))
        {
            if (OutPropertiesSet)
            {
                // FName ignores case, so Foo and foo are two JSON keys for one property, and
                // AddUnique lists it once. A container counts as set even when errors inside it
                // were reported, because ReadValue still returned true.
                OutPropertiesSet->AddUnique(Property);
            }
        }
        else
        {
            ReportError(Error + TEXT("; keeps its default"));
        }
    }
}

// Picks the reader by property kind. On false, OutError holds the reason and the caller reports
// it, adding what becomes of the value. Containers, and structures read from a JSON object, report
// the errors of their parts themselves and still return true.
bool FJsonObjectSerializer::ReadValue(const FProperty* Property, void* Value, const FContentJson& Json,
                                      FString& OutError)
{
    // Tested before the switch, which has no cases for the integer kinds; they would end in its
    // default and be refused.
    if (Property->IsInteger())
    {
        return ReadIntegerValue(Property, Value, Json, OutError);
    }
    switch (Property->GetKind())
    {
    case EPropertyKind::Bool:
        if (!Json.is_boolean())
        {
            OutError = Expected(TEXT("true or false"), Json);
            return false;
        }
        Property->SetIntValue(Value, Json.get<bool>() ? 1 : 0);
        return true;
    case EPropertyKind::Float:
    case EPropertyKind::Double:
    {
        if (!Json.is_number())
        {
            OutError = Expected(TEXT("a number"), Json);
            return false;
        }
        const double Number = Json.get<double>();
        // Compared as a double, before SetFloatValue has to fit it into what may be a narrower
        // type: with a limit near 3.4e38, 1e39 is refused. Whole numbers such as 3 are accepted as
        // well.
        if (std::fabs(Number) > Property->GetFloatLimit())
        {
            OutError = FString::Printf(TEXT("%s is out of range (%g to %g)"), *Describe(Json),
                                       -Property->GetFloatLimit(), Property->GetFloatLimit());
            return false;
        }
        Property->SetFloatValue(Value, Number);
        return true;
    }
    case EPropertyKind::Enum:
    case EPropertyKind::ByteEnum:
        return ReadEnumValue(Property, Value, Json, OutError);
    case EPropertyKind::Name:
    case EPropertyKind::Str:
    case EPropertyKind::Text:
    {
        if (!Json.is_string())
        {
            OutError = Expected(TEXT("a string"), Json);
            return false;
        }
        const FString Text = ToFString(Json);
        if (Property->GetKind() == EPropertyKind::Name)
        {
            *static_cast<FName*>(Value) = FName(*Text);
        }
        else if (Property->GetKind() == EPropertyKind::Str)
        {
            *static_cast<FString*>(Value) = Text;
        }
        else
        {
            *static_cast<FText*>(Value) = FText::FromString(Text);
        }
        return true;
    }
    case EPropertyKind::Struct:
        if (!Property->GetStruct())
        {
            OutError = TEXT("the structure is not registered");
            return false;
        }
        return ReadStruct(Property->GetStruct(), Value, Json, OutError);
    case EPropertyKind::Object:
    case EPropertyKind::WeakObject:
        return ReadObjectReference(Property, Value, Json, OutError);
    case EPropertyKind::Class:
        return ReadClassReference(Property, Value, Json, OutError);
    case EPropertyKind::SoftObject:
    case EPropertyKind::SoftClass:
        return ReadSoftPath(Value, Json, OutError);
    case EPropertyKind::Array:
        return ReadArray(Property, Value, Json, OutError);
    case EPropertyKind::Set:
        return ReadSet(Property, Value, Json, OutError);
    case EPropertyKind::Map:
        return ReadMap(Property, Value, Json, OutError);
    case EPropertyKind::Delegate:
        OutError = TEXT("a delegate cannot be set from content");
        return false;
    default: // the integers, read above
        break;
    }
    OutError = TEXT("this kind of property cannot be read");
    return false;
}

bool FJsonObjectSerializer::ReadStruct(const UScriptStruct* Struct, void* Value, const FContentJson& Json,
                                       FString& OutError)
{
    // A format found for the structure decides alone: its result is returned, and the object and
    // array forms below are not tried.
    if (const FJsonStructFormat* Format = FindStructFormat(Struct))
    {
        return Format->Read(Json, Value, OutError);
    }
    if (Json.is_object())
    {
        // The result is true whatever ReadProperties reported, so the good members stay and the
        // caller does not report the structure a second time.
        ReadProperties(Struct, Value, Json);
        return true;
    }
    if (Json.is_array())
    {
        // Numeric structures may be written as their members in order: [X, Y] for an FIntPoint.
        TArray<const FProperty*> Members;
        for (const FProperty* Member : Struct->GetProperties())
        {
            if (!IsSkippedProperty(Member))
            {
                Members.Add(Member);
            }
        }
        const bool bAllNumeric = !Members.ContainsByPredicate(
            [](const FProperty* Member) { return !Member->IsInteger() && !Member->IsFloatingPoint(); });
        // The count must match exactly, so [1, 2, 3] for two members falls through to the error
        // below. A single member that is not a number, a bool for instance, rules this form out
        // for the whole structure.
        if (bAllNumeric && int32(Json.size()) == Members.Num())
        {
            // Check every element first, so that a bad one leaves the whole value as it was.
            for (int32 Index = 0; Index < Members.Num(); ++Index)
            {
                FString MemberError;
                FScopedPropertyValue Element(Members[Index]);
                if (!ReadValue(Members[Index], Element.Get(), Json[size_t(Index)], MemberError))
                {
                    OutError = FString::Printf(TEXT("%s: %s"), *Members[Index]->GetName(), *MemberError);
                    return false;
                }
            }
            for (int32 Index = 0; Index < Members.Num(); ++Index)
            {
                FString Unused;
                // Repeats a read that succeeded above on a temporary value, so its result and
                // error are ignored.
                ReadValue(Members[Index], Members[Index]->ContainerPtrToValuePtr<void>(Value), Json[size_t(Index)],
                          Unused);
            }
            return true;
        }
    }
    OutError = Expected(*FString::Printf(TEXT("an object of %s's members"), *Struct->GetName()), Json);
    return false;
}

bool FJsonObjectSerializer::ReadArray(const FProperty* Property, void* Value, const FContentJson& Json,
                                      FString& OutError)
{
    if (!Json.is_array())
    {
        OutError = Expected(TEXT("an array"), Json);
        return false;
    }
    const FPropertyValueOps& Ops = Property->GetOps();
    const FProperty* Inner = Property->GetInner();
    // Emptied after the type check, so JSON of the wrong type leaves the old elements, while an
    // array replaces them instead of adding to them.
    Ops.Empty(Value);
    for (size_t Index = 0; Index < Json.size(); ++Index)
    {
        FScopedPath Scope(*this, FString::Printf(TEXT("[%d]"), int32(Index)));
        // Fetched anew in each round, as adding an element can move the array's storage and leave
        // an earlier pointer dangling.
        void* Element = Ops.AddDefaulted(Value);
        if (Inner->GetKind() == EPropertyKind::Struct)
        {
            // New elements start zero-filled, as the engine makes them.
            FScopedPropertyValue Fresh(Inner);
            // Members that a JSON object omits keep what Fresh holds, since ReadProperties writes
            // just those it is given.
            Inner->CopyCompleteValue(Element, Fresh.Get());
        }
        FString Error;
        if (!ReadValue(Inner, Element, Json[Index], Error))
        {
            // A bad element keeps its slot, so later ones stay at their JSON index: [1, "x", 3]
            // still gives three integers. Sets and maps drop a bad entry instead.
            ReportError(Error + TEXT("; keeps its default"));
        }
    }
    return true;
}

bool FJsonObjectSerializer::ReadSet(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError)
{
    if (!Json.is_array())
    {
        OutError = Expected(TEXT("an array"), Json);
        return false;
    }
    const FPropertyValueOps& Ops = Property->GetOps();
    const FProperty* Inner = Property->GetInner();
    Ops.Empty(Value);
    for (size_t Index = 0; Index < Json.size(); ++Index)
    {
        FScopedPath Scope(*this, FString::Printf(TEXT("[%d]"), int32(Index)));
        FScopedPropertyValue Element(Inner);
        FString Error;
        // The element is read in full outside the set, because a set files it by its hash, and a
        // change after insertion would make it impossible to find.
        if (ReadValue(Inner, Element.Get(), Json[Index], Error))
        {
            Ops.AddElement(Value, Element.Get());
        }
        else
        {
            ReportError(Error + TEXT("; entry skipped"));
        }
    }
    return true;
}

bool FJsonObjectSerializer::ReadMap(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError)
{
    // The array form exists beside the object form because JSON object keys are strings, while a
    // pair can hold a key of another shape, such as a structure.
    if (!Json.is_object() && !Json.is_array())
    {
        OutError = Expected(TEXT("an object or an array of [key, value] pairs"), Json);
        return false;
    }
    const FPropertyValueOps& Ops = Property->GetOps();
    const FProperty* KeyProperty = Property->GetInner();
    const FProperty* ValueProperty = Property->GetValueProperty();
    Ops.Empty(Value);

    // Key and value are both read into temporaries before the map is touched, so a bad value does
    // not leave its key behind with a default. Label shows up in the error path: [Sword] for an
    // object's key, [3] for the fourth pair.
    auto ReadEntry = [&](const FString& Label, const FContentJson& KeyJson, const FContentJson& ValueJson)
    {
        FScopedPath Scope(*this, TEXT("[") + Label + TEXT("]"));
        FScopedPropertyValue Key(KeyProperty);
        FScopedPropertyValue Entry(ValueProperty);
        FString Error;
        if (!ReadValue(KeyProperty, Key.Get(), KeyJson, Error))
        {
            ReportError(TEXT("key: ") + Error + TEXT("; entry skipped"));
            return;
        }
        if (!ReadValue(ValueProperty, Entry.Get(), ValueJson, Error))
        {
            ReportError(Error + TEXT("; entry skipped"));
            return;
        }
        // With [["a", 1], ["a", 2]] the second pair finds the slot of the first and overwrites it,
        // leaving 2.
        ValueProperty->CopyCompleteValue(Ops.FindOrAddMapValue(Value, Key.Get()), Entry.Get());
    };

    if (Json.is_object())
    {
        for (const auto& Item : Json.items())
        {
            // In a map with integer keys "5" becomes the number 5 here, since ReadIntegerValue
            // refuses strings.
            ReadEntry(FString(Item.key().c_str()), KeyFromString(KeyProperty, Item.key()), Item.value());
        }
        return true;
    }
    for (size_t Index = 0; Index < Json.size(); ++Index)
    {
        const FContentJson& Pair = Json[Index];
        const FString Label = FString::Printf(TEXT("%d"), int32(Index));
        // Exactly two parts are required in either form, so a pair with an extra member is
        // reported and not read in part.
        if (Pair.is_array() && Pair.size() == 2)
        {
            ReadEntry(Label, Pair[0], Pair[1]);
        }
        else if (Pair.is_object() && Pair.size() == 2 && Pair.contains("Key") && Pair.contains("Value"))
        {
            ReadEntry(Label, Pair["Key"], Pair["Value"]);
        }
        else
        {
            // ReadEntry is not called on this branch, so the label has to be put on the path here.
            FScopedPath Scope(*this, TEXT("[") + Label + TEXT("]"));
            ReportError(Expected(TEXT("a [key, value] pair"), Pair) + TEXT("; entry skipped"));
        }
    }
    return true;
}
