// Between save objects and the property tree, from the reflection data alone.
#include "SaveGameSystem.h"

#include "GameFramework/SaveGame.h"
#include "SaveGameTypes.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

// Turns a save object into a tree of named, typed values and writes such a tree back into an
// object. Capture walks the class's properties, and CaptureProperty and CaptureValue descend
// through structures and arrays, building the tree as they go. On the way back, CreateObject
// resolves the class named in the header, makes an object and hands it to Apply, which matches
// entries by name and type before ApplyValue writes them in place. An entry that does not fit is
// logged and skipped, so the rest of the save still loads. The Path strings passed down serve only
// the log messages.
DEFINE_LOG_CATEGORY(LogSaveGame);

using namespace UE::SaveGame::Private;

namespace
{
// Declared ahead because the calls form a circle: CaptureProperty to CaptureValue to
// CaptureStructFields and back to CaptureProperty.
bool CaptureValue(const FProperty& Property, const void* Value, FSaveGameValue& Out, const FString& Path);

// Returns false when the property's kind cannot be saved. Callers fill a local entry and add it to
// the tree only on true, so a refused property leaves no half-filled entry behind.
bool CaptureProperty(const FProperty& Property, const void* Container, FSaveGameProperty& Out, const FString& Path)
{
    if (!GetPropertyTypeName(Property, Out.Type))
    {
        UE_LOG(LogSaveGame, Warning,
               TEXT("SaveGame: %s cannot be stored in a save file (its kind is not supported); "
                    "it is left out"),
               *Path);
        return false;
    }
    Out.Name = Property.GetName();
    return CaptureValue(Property, Property.ContainerPtrToValuePtr<void>(Container), Out.Value, Path);
}

/** Every member of a structure is written, whether or not it is marked SaveGame. */
void CaptureStructFields(const UScriptStruct& Struct, const void* Value, FSaveGameValue& Out, const FString& Path)
{
    // Value is the start of the structure and so doubles as the container from which member
    // addresses are worked out. Nested structures come back here through CaptureValue.
    for (const FProperty* Member : Struct.GetProperties())
    {
        FSaveGameProperty Field;
        if (CaptureProperty(*Member, Value, Field, Path + TEXT(".") + Member->GetName()))
        {
            Out.Fields.Add(MoveTemp(Field));
        }
    }
}

bool CaptureValue(const FProperty& Property, const void* Value, FSaveGameValue& Out, const FString& Path)
{
    // IsInteger covers both signs, so the signed test has to come first; the other way round, a
    // signed -1 would be captured as the unsigned 18446744073709551615.
    if (Property.IsSignedInteger())
    {
        Out.Kind = ESaveGameValueKind::Int;
        Out.Int = Property.GetIntValue(Value);
        return true;
    }
    if (Property.IsInteger())
    {
        Out.Kind = ESaveGameValueKind::UInt;
        // The cast keeps the bit pattern, and ApplyValue casts back to int64 the same way, so
        // values above the signed range survive the round trip.
        Out.UInt = uint64(Property.GetIntValue(Value));
        return true;
    }
    switch (Property.GetKind())
    {
    case EPropertyKind::Bool:
        Out.Kind = ESaveGameValueKind::Bool;
        Out.bBool = Property.GetIntValue(Value) != 0;
        return true;
    case EPropertyKind::Float:
    case EPropertyKind::Double:
        Out.Kind = ESaveGameValueKind::Real;
        Out.Real = Property.GetFloatValue(Value);
        return true;
    case EPropertyKind::Enum:
    case EPropertyKind::ByteEnum:
    {
        const UEnum* Enum = Property.GetEnum();
        int64 EnumValue = Property.GetIntValue(Value);
        // Enumerations are read as signed; one stored in a uint8 may hold values past 127.
        if (!Enum->IsValidEnumValue(EnumValue) && Property.GetSize() < 8)
        {
            // Drops the sign-extended bits above the stored size. For one byte the mask is (1 <<
            // 8) - 1 = 255, so a stored 200 that was read as -56 becomes 200 again. Eight-byte
            // storage is kept out by the condition, since shifting an int64 by 64 is undefined.
            EnumValue &= (int64(1) << (8 * Property.GetSize())) - 1;
        }
        Out.Kind = ESaveGameValueKind::String;
        // Stored by name rather than number, so renumbering the enumeration later does not change
        // what an old save means.
        Out.String = Enum->GetNameByValue(EnumValue).ToString();
        return true;
    }
    case EPropertyKind::Name:
        Out.Kind = ESaveGameValueKind::String;
        Out.String = static_cast<const FName*>(Value)->ToString();
        return true;
    case EPropertyKind::Str:
        Out.Kind = ESaveGameValueKind::String;
        Out.String = *static_cast<const FString*>(Value);
        return true;
    case EPropertyKind::Struct:
    {
        const UScriptStruct& Struct = *Property.GetStruct();
        Out.Kind = ESaveGameValueKind::Struct;
        // The flag is recorded, yet the members are still captured one by one. ApplyStructFields
        // refuses a native structure only when it carries no fields.
        Out.bNative = IsNativeStruct(Struct);
        CaptureStructFields(Struct, Value, Out, Path);
        return true;
    }
    case EPropertyKind::Array:
    {
        const FPropertyValueOps& Ops = Property.GetOps();
        void* Array = const_cast<void*>(Value);
        Out.Kind = ESaveGameValueKind::Array;
        for (int32 Index = 0; Index < Ops.Num(Array); ++Index)
        {
            // The element is appended first and then filled through the returned reference, which
            // keeps saved positions equal to array positions. The path grows to something like
            // Class.Items[2].
            CaptureValue(*Property.GetInner(), Ops.ElementAt(Array, Index), Out.Elements.AddDefaulted_GetRef(),
                         Path + FString::Printf(TEXT("[%d]"), Index));
        }
        return true;
    }
    default:
        return false;
    }
}

// Declared ahead for the same kind of circle on the way back: ApplyProperty, ApplyValue,
// ApplyStructFields.
void ApplyValue(const FProperty& Property, const FSaveGameValue& Saved, void* Value, const FString& Path,
                const FString& SourceName);

/** Applies one saved property whose name matched; a type that no longer matches is skipped, not converted. */
void ApplyProperty(const FProperty& Property, const FSaveGameProperty& Saved, void* Container, const FString& Path,
                   const FString& SourceName)
{
    FSaveGameTypeName Expected;
    if (!GetPropertyTypeName(Property, Expected) || Expected != Saved.Type)
    {
        UE_LOG(LogSaveGame, Warning, TEXT("%s: %s is saved as %s but is now %s; skipped, it keeps its value"),
               *SourceName, *Path, *Saved.Type.ToString(),
               Expected.Name.IsEmpty() ? TEXT("a kind save files cannot hold") : *Expected.ToString());
        return;
    }
    // A saved entry can name an element of a fixed-size array, but the property here has room for
    // one value. Only element 0 goes on; without this check, elements 1, 2 and so on would
    // overwrite it in turn.
    if (Saved.ArrayIndex != 0)
    {
        UE_LOG(LogSaveGame, Warning, TEXT("%s: %s has element %d of a fixed-size array, which it is not; skipped"),
               *SourceName, *Path, Saved.ArrayIndex);
        return;
    }
    ApplyValue(Property, Saved.Value, Property.ContainerPtrToValuePtr<void>(Container), Path, SourceName);
}

void ApplyStructFields(const UScriptStruct& Struct, const FSaveGameValue& Saved, void* Value, const FString& Path,
                       const FString& SourceName)
{
    // Tested before the loop, which would otherwise run zero times and leave the structure
    // unchanged without a word in the log.
    if (Saved.bNative && Saved.Fields.IsEmpty())
    {
        UE_LOG(LogSaveGame, Warning, TEXT("%s: %s holds raw bytes of an unknown layout; skipped"), *SourceName, *Path);
        return;
    }
    for (const FSaveGameProperty& Field : Saved.Fields)
    {
        const FString FieldPath = Path + TEXT(".") + Field.Name;
        // Looking members up by name makes their order in the file irrelevant, and members the
        // file does not mention keep their current values. The SaveGame mark is not asked for
        // here, in line with CaptureStructFields.
        const FProperty* Member = Struct.FindPropertyByName(FName(*Field.Name));
        if (!Member)
        {
            UE_LOG(LogSaveGame, Warning, TEXT("%s: unknown property %s (%s) skipped"), *SourceName, *FieldPath,
                   *Field.Type.ToString());
            continue;
        }
        ApplyProperty(*Member, Field, Value, FieldPath, SourceName);
    }
}

// Must agree with the kinds CaptureValue assigns, because ApplyValue refuses any other. The
// default stands for enumerations, names and strings, which are all saved as text; a new kind
// saved in another form needs its own case here.
ESaveGameValueKind GetValueKind(const FProperty& Property)
{
    if (Property.IsInteger())
    {
        return Property.IsSignedInteger() ? ESaveGameValueKind::Int : ESaveGameValueKind::UInt;
    }
    switch (Property.GetKind())
    {
    case EPropertyKind::Bool:
        return ESaveGameValueKind::Bool;
    case EPropertyKind::Float:
    case EPropertyKind::Double:
        return ESaveGameValueKind::Real;
    case EPropertyKind::Struct:
        return ESaveGameValueKind::Struct;
    case EPropertyKind::Array:
        return ESaveGameValueKind::Array;
    default:
        return ESaveGameValueKind::String;
    }
}

void ApplyValue(const FProperty& Property, const FSaveGameValue& Saved, void* Value, const FString& Path,
                const FString& SourceName)
{
    // Kind tells which member of Saved holds the value, so nothing below may read one before this
    // check. Array elements arrive here directly, without passing through ApplyProperty.
    if (Saved.Kind != GetValueKind(Property))
    {
        UE_LOG(LogSaveGame, Warning, TEXT("%s: %s holds a value that could not be decoded; skipped"), *SourceName,
               *Path);
        return;
    }
    if (Property.IsInteger())
    {
        Property.SetIntValue(Value, Property.IsSignedInteger() ? Saved.Int : int64(Saved.UInt));
        return;
    }
    switch (Property.GetKind())
    {
    case EPropertyKind::Bool:
        Property.SetIntValue(Value, Saved.bBool ? 1 : 0);
        break;
    case EPropertyKind::Float:
    case EPropertyKind::Double:
        Property.SetFloatValue(Value, Saved.Real);
        break;
    case EPropertyKind::Enum:
    case EPropertyKind::ByteEnum:
    {
        const UEnum* Enum = Property.GetEnum();
        // The current value is looked up from the saved name: an enumerator saved as Blue when it
        // was 1 loads as 2 if Blue is 2 now.
        const int64 EnumValue = Enum->GetValueByNameString(Saved.String);
        if (EnumValue == INDEX_NONE || !Enum->IsValidEnumValue(EnumValue))
        {
            UE_LOG(LogSaveGame, Warning, TEXT("%s: %s holds \"%s\", which is no enumerator of %s; it keeps its value"),
                   *SourceName, *Path, *Saved.String, *Enum->GetName());
            break;
        }
        Property.SetIntValue(Value, EnumValue);
        break;
    }
    case EPropertyKind::Name:
        *static_cast<FName*>(Value) = FName(*Saved.String);
        break;
    case EPropertyKind::Str:
        *static_cast<FString*>(Value) = Saved.String;
        break;
    case EPropertyKind::Struct:
        ApplyStructFields(*Property.GetStruct(), Saved, Value, Path, SourceName);
        break;
    case EPropertyKind::Array:
    {
        const FPropertyValueOps& Ops = Property.GetOps();
        // Emptied first so that the saved elements replace the current ones instead of following
        // them: three defaults and two saved elements end as two.
        Ops.Empty(Value);
        for (int32 Index = 0; Index < Saved.Elements.Num(); ++Index)
        {
            // A default element is added before its value is applied. If that value is refused,
            // the default stays in place, so later elements keep their positions.
            ApplyValue(*Property.GetInner(), Saved.Elements[Index], Ops.AddDefaulted(Value),
                       Path + FString::Printf(TEXT("[%d]"), Index), SourceName);
        }
        break;
    }
    default:
        break;
    }
}
} // namespace

// Returns null for an empty or unresolved path and for a class that is not a USaveGame, is
// abstract or has no constructor. CreateObject relies on this, since the path it passes comes from
// the save data.
UClass* FSaveGameReflection::FindSaveGameClass(const FString& ClassPath)
{
    UClass* Class = ClassPath.IsEmpty() ? nullptr : FindClassByPath(ClassPath);
    if (!Class || !Class->IsChildOf(USaveGame::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract) ||
        !Class->ClassConstructor)
    {
        return nullptr;
    }
    return Class;
}

FSaveGameData FSaveGameReflection::Capture(const USaveGame& Object)
{
    FSaveGameData Data;
    const UClass* Class = Object.GetClass();
    // The full path is kept, as this is the string CreateObject later passes to FindSaveGameClass.
    Data.Header.SaveGameClassName = Class->GetPathName();
    // Cast to UObject before the pointer loses its type, so that property addresses are worked out
    // from the UObject base. Apply makes the same cast, and the two must stay alike.
    const void* Container = static_cast<const UObject*>(&Object);
    for (const FProperty* Property : Class->GetProperties())
    {
        // The mark is required only at this top level; inside a marked structure,
        // CaptureStructFields takes the members without it.
        if (!Property->HasAnyPropertyFlags(CPF_SaveGame))
        {
            continue;
        }
        FSaveGameProperty Saved;
        if (CaptureProperty(*Property, Container, Saved, Class->GetName() + TEXT(".") + Property->GetName()))
        {
            Data.Properties.Add(MoveTemp(Saved));
        }
    }
    return Data;
}

// Changes the object in place. Properties absent from Data keep the values they had, and if a name
// occurs twice with a fitting value, the later entry wins.
void FSaveGameReflection::Apply(const FSaveGameData& Data, USaveGame& Object, const FString& SourceName)
{
    const UClass* Class = Object.GetClass();
    void* Container = static_cast<UObject*>(&Object);
    for (const FSaveGameProperty& Saved : Data.Properties)
    {
        const FProperty* Property = Class->FindPropertyByName(FName(*Saved.Name));
        // The mark is checked again on loading, so a property that has lost it since the save is
        // left alone even if its name and type still match.
        if (!Property || !Property->HasAnyPropertyFlags(CPF_SaveGame))
        {
            UE_LOG(LogSaveGame, Warning, TEXT("%s: unknown property %s (%s) skipped; %s has no such SaveGame property"),
                   *SourceName, *Saved.Name, *Saved.Type.ToString(), *Class->GetName());
            continue;
        }
        ApplyProperty(*Property, Saved, Container, Saved.Name, SourceName);
    }
}

// Returns null only when no object can be made. Entries that Apply skips do not fail the load;
// they just leave those properties at their defaults.
USaveGame* FSaveGameReflection::CreateObject(const FSaveGameData& Data, const FString& SourceName)
{
    UClass* Class = FindSaveGameClass(Data.Header.SaveGameClassName);
    USaveGame* Object = Class ? NewObject<USaveGame>(GetTransientPackage(), Class) : nullptr;
    if (!Object)
    {
        UE_LOG(LogSaveGame, Error, TEXT("%s: no object of the save class \"%s\" can be made"), *SourceName,
               *Data.Header.SaveGameClassName);
        return nullptr;
    }
    Apply(Data, *Object, SourceName);
    return Object;
}
