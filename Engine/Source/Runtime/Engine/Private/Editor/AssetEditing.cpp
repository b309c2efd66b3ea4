/*
 * Lets editor code duplicate content assets, set one property from text and save the result. A
 * property path is first resolved to a place in the asset's memory; the text is then parsed and
 * clamped in a scratch value, and only a good value is copied into the asset and announced through
 * PostEditChangeProperty. Saving is a separate step, so a changed property stays in memory until
 * SaveAsset is called.
 */
#include "Editor/AssetEditing.h"

#if WITH_EDITOR

#include "Serialization/JsonObjectSerializer.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/PropertyChangedEvent.h"
#include "UObject/ScopedPropertyValue.h"
#include "UObject/UObjectGlobals.h"

#include <cstring>
#include <filesystem>
#include <new>

DEFINE_LOG_CATEGORY(LogAssetEditing);

namespace
{
// Refuses an empty name and characters that have a meaning in paths. A slash would change the
// folder and a dot would split the object path in the wrong place.
bool IsValidAssetName(const FString& Name)
{
    if (Name.IsEmpty())
    {
        return false;
    }
    for (const TCHAR Char : std::string(*Name))
    {
        if (std::strchr(" \t\r\n/\\.:,;*?\"'<>|", Char))
        {
            return false;
        }
    }
    return true;
}

// A property that is shown but marked read-only carries both flags and is refused.
bool IsEditable(const FProperty* Property)
{
    return Property->HasAnyPropertyFlags(CPF_Edit) && !Property->HasAnyPropertyFlags(CPF_EditConst);
}

/** Where a property path leads inside an object. */
struct FResolvedProperty
{
    /** The object's own property holding the value. */
    FProperty* MemberProperty = nullptr;
    /** The property the value belongs to (an array for its elements). */
    FProperty* Property = nullptr;
    /** The value's own descriptor: the array's element descriptor for an element. */
    const FProperty* ValueProperty = nullptr;
    // Points into the asset itself and owns nothing, so it holds only until an array on the path
    // is resized.
    void* Value = nullptr;
};

// Walks a path such as Items[2].Size: Items is looked up in the asset's class, [2] steps to the
// element, and Size is looked up in the element's structure. Type and Container say where the next
// name is searched. On failure Out may be partly filled and must not be used.
bool ResolvePropertyPath(UObject* Asset, const FString& PropertyPath, FResolvedProperty& Out, FString& OutError)
{
    const UStruct* Type = Asset->GetClass();
    void* Container = Asset;
    const TCHAR* Cursor = *PropertyPath;
    bool bFirst = true;
    while (*Cursor)
    {
        if (!bFirst)
        {
            if (*Cursor != '.')
            {
                OutError = TEXT("expected \".\" or \"[\" between the names of the path");
                return false;
            }
            ++Cursor;
            // A dot can only follow a structure value, as only that has a type in which to look up
            // the next name.
            if (!Out.ValueProperty || Out.ValueProperty->GetKind() != EPropertyKind::Struct)
            {
                OutError = TEXT("only a structure has members");
                return false;
            }
            Type = Out.ValueProperty->GetStruct();
            Container = Out.Value;
        }
        const TCHAR* NameStart = Cursor;
        while (*Cursor && *Cursor != '.' && *Cursor != '[')
        {
            ++Cursor;
        }
        const FString Name(std::string(NameStart, Cursor - NameStart).c_str());
        FProperty* Property = Type->FindPropertyByName(FName(*Name));
        if (!Property)
        {
            OutError = FString::Printf(TEXT("%s has no property %s"), *Type->GetName(), *Name);
            return false;
        }
        // Tested for each name on the path, so a member of a read-only structure cannot be reached
        // through it.
        if (!IsEditable(Property))
        {
            OutError = FString::Printf(TEXT("%s is not editable"), *Name);
            return false;
        }
        if (bFirst)
        {
            // Stays at the first name while Property moves on to the last; the change event needs
            // both.
            Out.MemberProperty = Property;
        }
        Out.Property = Property;
        Out.ValueProperty = Property;
        Out.Value = Property->ContainerPtrToValuePtr<void>(Container);
        // A loop, so that each further index is checked against the element's own kind; a second
        // index on a plain element ends in the "not an array" error.
        while (*Cursor == '[')
        {
            char* End = nullptr;
            const long Index = std::strtol(Cursor + 1, &End, 10);
            // Catches [] and [x], where no number was read, and a missing closing bracket as in
            // [1.
            if (End == Cursor + 1 || *End != ']')
            {
                OutError = FString::Printf(TEXT("expected an index in [] after %s"), *Name);
                return false;
            }
            Cursor = End + 1;
            if (Out.ValueProperty->GetKind() != EPropertyKind::Array)
            {
                OutError = FString::Printf(TEXT("%s is not an array"), *Name);
                return false;
            }
            const FPropertyValueOps& Ops = Out.ValueProperty->GetOps();
            // Compared as a long before the cast to int32, so a huge index cannot wrap round into
            // the valid range.
            if (Index < 0 || Index >= Ops.Num(Out.Value))
            {
                OutError = FString::Printf(TEXT("%s has no element %ld"), *Name, Index);
                return false;
            }
            Out.Value = Ops.ElementAt(Out.Value, int32(Index));
            // Only ValueProperty moves on to the element's descriptor; Property stays the array,
            // which holds the metadata and is named in the change event.
            Out.ValueProperty = Out.ValueProperty->GetInner();
        }
        bFirst = false;
    }
    // Reached with nothing set only for an empty path, for which the loop does not run.
    if (!Out.MemberProperty)
    {
        OutError = TEXT("no property named");
        return false;
    }
    return true;
}

/** The engine's text form; a structure with a compact content form (a GUID, a tag) also takes that text. */
bool ImportValueText(const FProperty* Property, const FString& Text, void* Value, FString& OutError)
{
    if (Property->ImportText(Text, Value, OutError))
    {
        return true;
    }
    // Tried only after the engine's form has failed. The reader's message goes into a local
    // string, so OutError keeps whatever ImportText put there.
    if (Property->GetKind() == EPropertyKind::Struct && FJsonObjectSerializer::FindStructFormat(Property->GetStruct()))
    {
        FString Error;
        return FJsonObjectSerializer::FindStructFormat(Property->GetStruct())
            ->Read(FContentJson(std::string(*Text)), Value, Error);
    }
    return false;
}

/** The details panel keeps numbers within ClampMin and ClampMax. */
void ApplyEditorClamps(const FProperty* MetaDataOwner, const FProperty* ValueProperty, void* Value)
{
    if (!ValueProperty->IsInteger() && !ValueProperty->IsFloatingPoint())
    {
        return;
    }
    // Read from the property and not from the value's descriptor, so the limits given on an array
    // apply to each element that is set.
    const FString* ClampMin = MetaDataOwner->FindMetaData(FName(TEXT("ClampMin")));
    const FString* ClampMax = MetaDataOwner->FindMetaData(FName(TEXT("ClampMax")));
    if (ValueProperty->IsInteger())
    {
        int64 Number = ValueProperty->GetIntValue(Value);
        if (ClampMin && !ClampMin->IsEmpty())
        {
            // Bounds with fractions are rounded inwards so the integer stays inside them: a
            // ClampMin of 0.5 becomes 1 and a ClampMax of 9.5 becomes 9. The maximum is applied
            // last and wins if the two conflict.
            Number = FMath::Max(Number, int64(FMath::CeilToInt(FCString::Atof(**ClampMin))));
        }
        if (ClampMax && !ClampMax->IsEmpty())
        {
            Number = FMath::Min(Number, int64(FMath::FloorToInt(FCString::Atof(**ClampMax))));
        }
        ValueProperty->SetIntValue(Value, Number);
        return;
    }
    double Number = ValueProperty->GetFloatValue(Value);
    if (ClampMin && !ClampMin->IsEmpty())
    {
        Number = FMath::Max(Number, double(FCString::Atof(**ClampMin)));
    }
    if (ClampMax && !ClampMax->IsEmpty())
    {
        Number = FMath::Min(Number, double(FCString::Atof(**ClampMax)));
    }
    ValueProperty->SetFloatValue(Value, Number);
}

// Cuts at the last slash: /Game/Maps/Town gives /Game/Maps.
FString PackagePathOf(const FString& PackageName)
{
    return PackageName.Left(PackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd));
}
} // namespace

// Copies an asset into a new package in the same folder. Each check comes before CreatePackage, so
// a refused request leaves no empty package behind.
UObject* FAssetEditing::DuplicateAsset(UObject* SourceAsset, const FString& NewAssetName, bool bSave)
{
    UPackage* SourcePackage = SourceAsset ? SourceAsset->GetPackage() : nullptr;
    FString Unused;
    // Accepts only an object that sits directly in its package, and only if the package name maps
    // to a content file; an inner object of an asset is refused.
    if (!SourcePackage || SourceAsset->GetOuter() != SourcePackage ||
        !FJsonAssetFile::ObjectPathToFileName(SourcePackage->GetName(), Unused))
    {
        UE_LOG(LogAssetEditing, Error, TEXT("Duplicate: %s is not a content asset"),
               SourceAsset ? *SourceAsset->GetPathName() : TEXT("None"));
        return nullptr;
    }
    if (!IsValidAssetName(NewAssetName))
    {
        UE_LOG(LogAssetEditing, Error, TEXT("Duplicate: \"%s\" is not a valid asset name"), *NewAssetName);
        return nullptr;
    }
    // Package and object share the new name: copying /Game/Maps/Town as City gives the package
    // /Game/Maps/City and the object /Game/Maps/City.City.
    const FString NewPackageName = PackagePathOf(SourcePackage->GetName()) + TEXT("/") + NewAssetName;
    const FString NewObjectPath = NewPackageName + TEXT(".") + NewAssetName;
    FString NewFileName;
    FJsonAssetFile::ObjectPathToFileName(NewObjectPath, NewFileName);
    std::error_code Error;
    // Both places are checked because an unsaved asset exists only in memory and one not yet
    // loaded only on disk. The overload with Error does not throw on a file system failure.
    if (StaticFindObjectByPath(NewObjectPath) || std::filesystem::exists(std::string(*NewFileName), Error))
    {
        UE_LOG(LogAssetEditing, Error, TEXT("Duplicate: %s exists already"), *NewObjectPath);
        return nullptr;
    }
    UPackage* NewPackage = CreatePackage(*NewPackageName);
    NewPackage->FileName = NewFileName;
    UObject* Copy = StaticDuplicateObject(SourceAsset, NewPackage, FName(*NewAssetName));
    if (!Copy)
    {
        UE_LOG(LogAssetEditing, Error, TEXT("Duplicate: %s could not be copied"), *SourceAsset->GetPathName());
        return nullptr;
    }
    // RF_Standalone keeps the copy alive when nothing refers to it, and RF_Public lets other
    // packages refer to it.
    Copy->SetFlags(RF_Public | RF_Standalone);
    if (bSave && !SaveAsset(Copy))
    {
        return nullptr;
    }
    return Copy;
}

bool FAssetEditing::SetPropertyValue(UObject* Asset, const FString& PropertyPath, const FString& ValueText)
{
    if (!Asset)
    {
        UE_LOG(LogAssetEditing, Error, TEXT("Set %s: no asset"), *PropertyPath);
        return false;
    }
    FResolvedProperty Resolved;
    FString Error;
    if (!ResolvePropertyPath(Asset, PropertyPath, Resolved, Error))
    {
        UE_LOG(LogAssetEditing, Error, TEXT("%s: %s: %s; nothing changed"), *Asset->GetPathName(), *PropertyPath,
               *Error);
        return false;
    }
    // The edit is made in a scratch value, so text that fails halfway through parsing leaves the
    // asset untouched.
    FScopedPropertyValue Edited(Resolved.ValueProperty);
    // Starts from the present value, so parts that the text does not set keep what they had.
    Resolved.ValueProperty->CopyCompleteValue(Edited.Get(), Resolved.Value);
    if (!ImportValueText(Resolved.ValueProperty, ValueText, Edited.Get(), Error))
    {
        // Import can fail without giving a reason, and the log line needs one.
        if (Error.IsEmpty())
        {
            Error = FString::Printf(TEXT("\"%s\" is not a value of this property"), *ValueText);
        }
        UE_LOG(LogAssetEditing, Error, TEXT("%s: %s: %s; nothing changed"), *Asset->GetPathName(), *PropertyPath,
               *Error);
        return false;
    }
    // Clamped before the copy back, so the asset does not hold an out-of-range number even for a
    // moment.
    ApplyEditorClamps(Resolved.Property, Resolved.ValueProperty, Edited.Get());
    Resolved.ValueProperty->CopyCompleteValue(Resolved.Value, Edited.Get());

    // An edited array element reports its array, whose name the element shares in the engine.
    FPropertyChangedEvent Event(Resolved.Property, EPropertyChangeType::ValueSet, Asset);
    // For the path Box.Size the event names Size as the changed property and Box as the member of
    // the asset that contains it.
    Event.SetActiveMemberProperty(Resolved.MemberProperty);
    Asset->PostEditChangeProperty(Event);
    return true;
}

bool FAssetEditing::SaveAsset(const UObject* Asset)
{
    return FJsonAssetFile::SaveAsset(Asset);
}

#endif // WITH_EDITOR
