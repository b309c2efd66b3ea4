/*
 * Keeps the process-wide registry of reflected classes, structures and enumerations, and answers
 * queries on them by path, name or ancestry. The Register functions fill the registry, and lookups
 * such as FindClassByPath read it without creating types. A UStruct owns its own properties and
 * merges in those of its super when its list is first asked for; default objects are likewise made
 * on request. A super class should be registered before its derived classes, since config settings
 * are copied down at registration.
 */
#include "UObject/Class.h"

#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// The arrays keep registration order for iteration and the maps serve lookups by path. A type has
// to be added to both, or it would be found one way and not the other.
struct FTypeRegistry
{
    TArray<UClass*> Classes;
    TArray<UScriptStruct*> Structs;
    TArray<UEnum*> Enums;
    TMap<FString, UClass*> ClassesByPath;
    TMap<FString, UScriptStruct*> StructsByPath;
    TMap<FString, UEnum*> EnumsByPath;
};

FTypeRegistry& Registry()
{
    // Never destroyed, like the types it describes.
    static FTypeRegistry* TypeRegistry = new FTypeRegistry();
    return *TypeRegistry;
}

const FString& EmptyString()
{
    static const FString Empty;
    return Empty;
}
} // namespace

namespace UE::CodeGen
{
void RegisterClass(UClass* Class)
{
    FTypeRegistry& Types = Registry();
    Types.Classes.Add(Class);
    Types.ClassesByPath.Add(Class->GetPathName(), Class);
    if (UClass* Super = Class->GetSuperClass())
    {
        // Config is inherited, as in the engine.
        if (Class->ClassConfigName.IsNone() && Super->HasAnyClassFlags(CLASS_Config))
        {
            // The flag travels with the name, so inheritance works over several levels if classes
            // register from the base down: a grandchild registered before its parent would not yet
            // find the flag there. A class with its own config name keeps it.
            Class->ClassConfigName = Super->ClassConfigName;
            Class->ClassFlags |= CLASS_Config;
        }
    }
}

void RegisterStruct(UScriptStruct* Struct)
{
    Registry().Structs.Add(Struct);
    Registry().StructsByPath.Add(Struct->GetPathName(), Struct);
}

void RegisterEnum(UEnum* Enum)
{
    Registry().Enums.Add(Enum);
    Registry().EnumsByPath.Add(Enum->GetPathName(), Enum);
}
} // namespace UE::CodeGen

UField::UField(const TCHAR* InPackage, const TCHAR* InName) : PackageName(InPackage), Name(InName)
{
}

// Null means that the key is absent; GetMetaData returns an empty string both for that and for an
// empty value.
const FString* UField::FindMetaData(const FName& Key) const
{
    return MetaData.Find(Key);
}

const FString& UField::GetMetaData(const FName& Key) const
{
    const FString* Found = MetaData.Find(Key);
    return Found ? *Found : EmptyString();
}

void UField::SetMetaData(const FName& Key, const FString& Value)
{
    MetaData.Add(Key, Value);
}

// A type counts as a child of itself, and a null Base gives false because the loop ends before it
// would compare with null.
bool UStruct::IsChildOf(const UStruct* Base) const
{
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        if (Struct == Base)
        {
            return true;
        }
    }
    return false;
}

// PropertyStorage owns the property and OwnProperties only points to it, so the raw pointer is
// taken before the move empties Property. Clearing bLinked makes the next query rebuild this
// type's lists. Derived types have their own flag, so add properties before a derived type is
// first queried.
void UStruct::AddProperty(std::unique_ptr<FProperty> Property)
{
    OwnProperties.Add(Property.get());
    PropertyStorage.Add(std::move(Property));
    bLinked = false;
}

// Rebuilds the cached lists. GetProperties on the super links that one first if needed, so
// inherited properties come before own ones: Health and Armor from the super and an own Ammo give
// Health, Armor, Ammo.
void UStruct::Link() const
{
    AllProperties.Reset();
    ReferenceProperties.Reset();
    if (SuperStruct)
    {
        AllProperties.Append(SuperStruct->GetProperties());
    }
    AllProperties.Append(OwnProperties);
    for (FProperty* Property : AllProperties)
    {
        if (Property->ContainsObjectReference())
        {
            ReferenceProperties.Add(Property);
        }
    }
    bLinked = true;
}

const TArray<FProperty*>& UStruct::GetProperties() const
{
    if (!bLinked)
    {
        Link();
    }
    return AllProperties;
}

const TArray<FProperty*>& UStruct::GetReferenceProperties() const
{
    if (!bLinked)
    {
        Link();
    }
    return ReferenceProperties;
}

// Searches the merged list, so if a derived type repeats a name, the inherited property is the one
// found.
FProperty* UStruct::FindPropertyByName(FName PropertyName) const
{
    for (FProperty* Property : GetProperties())
    {
        if (Property->GetFName() == PropertyName)
        {
            return Property;
        }
    }
    return nullptr;
}

// Returns null when no default object exists and none can be made: bCreateIfNeeded is false, there
// is no ClassConstructor, or creation is already under way and this is the inner request.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
    // Making the default object can ask for it again (its package is an object too): the inner request waits.
    if (!ClassDefaultObject && bCreateIfNeeded && ClassConstructor && !bCreatingDefaultObject)
    {
        bCreatingDefaultObject = true;
        UClass* Self = const_cast<UClass*>(this);
        UPackage* Package = CreatePackage(*PackageName);
        ClassDefaultObject = NewObject<UObject>(Package, Self, FName(*(TEXT("Default__") + GetName())),
                                                RF_ClassDefaultObject | RF_Public);
        // Rooted so that garbage collection keeps the object even when nothing else refers to it.
        ClassDefaultObject->AddToRoot();
        bCreatingDefaultObject = false;
    }
    return ClassDefaultObject;
}

// Starts at the class itself, so a function redeclared in a derived class is found before the
// super's.
UFunction* UClass::FindFunctionByName(FName FunctionName) const
{
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        for (const std::unique_ptr<UFunction>& Function : Class->Functions)
        {
            if (Function->GetFName() == FunctionName)
            {
                return Function.get();
            }
        }
    }
    return nullptr;
}

const TArray<const FProperty*>& UClass::GetArchetypeProperties() const
{
    return ArchetypeProperties;
}

void UClass::AddArchetypeProperty(const FProperty* Property)
{
    ArchetypeProperties.AddUnique(Property);
}

FName UEnum::GetNameByIndex(int32 Index) const
{
    if (!Entries.IsValidIndex(Index))
    {
        return NAME_None;
    }
    if (CppForm == ECppForm::Regular)
    {
        return FName(*Entries[Index].ShortName);
    }
    return FName(*(GetName() + TEXT("::") + Entries[Index].ShortName));
}

FName UEnum::GetNameByValue(int64 Value) const
{
    return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
    return Entries.IsValidIndex(Index) ? Entries[Index].ShortName : FString();
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
    return GetNameStringByIndex(GetIndexByValue(Value));
}

// INDEX_NONE is -1, which an entry may also have as its value, so check the index first where the
// difference matters.
int64 UEnum::GetValueByIndex(int32 Index) const
{
    return Entries.IsValidIndex(Index) ? Entries[Index].Value : INDEX_NONE;
}

// When entries share a value, the one added first is found.
int32 UEnum::GetIndexByValue(int64 Value) const
{
    return Entries.IndexOfByPredicate([Value](const FEntry& Entry) { return Entry.Value == Value; });
}

// Accepts both forms: for EColor the prefix EColor:: is 8 characters long, so EColor::Red is cut
// to Red, and a bare Red is compared as it is. Another enumeration's prefix stays on. Letter case
// matters.
int32 UEnum::GetIndexByName(FName InName) const
{
    const FString NameString = InName.ToString();
    const FString Prefix = GetName() + TEXT("::");
    const FString ShortName = NameString.StartsWith(Prefix, ESearchCase::CaseSensitive)
                                  ? NameString.RightChop(Prefix.Len())
                                  : NameString;
    return Entries.IndexOfByPredicate([&ShortName](const FEntry& Entry)
                                      { return Entry.ShortName.Equals(ShortName, ESearchCase::CaseSensitive); });
}

int64 UEnum::GetValueByNameString(const FString& InName) const
{
    const int32 Index = GetIndexByName(FName(*InName));
    return Index == INDEX_NONE ? int64(INDEX_NONE) : Entries[Index].Value;
}

int64 UEnum::GetMaxEnumValue() const
{
    int64 Max = 0;
    for (const FEntry& Entry : Entries)
    {
        if (!Entry.bIsMax)
        {
            Max = FMath::Max(Max, Entry.Value);
        }
    }
    return Max;
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
    if (!Entries.IsValidIndex(Index))
    {
        return FText::GetEmpty();
    }
    const FString* DisplayName = Entries[Index].MetaData.Find(FName(TEXT("DisplayName")));
    return FText::FromString(DisplayName ? *DisplayName : Entries[Index].ShortName);
}

FText UEnum::GetDisplayNameTextByValue(int64 Value) const
{
    return GetDisplayNameTextByIndex(GetIndexByValue(Value));
}

FText UEnum::GetToolTipTextByIndex(int32 Index) const
{
    return FText::FromString(GetMetaData(TEXT("ToolTip"), Index));
}

// INDEX_NONE selects the metadata of the enumeration itself; another invalid index gives an empty
// string.
FString UEnum::GetMetaData(const TCHAR* Key, int32 Index) const
{
    const TMap<FName, FString>* Map = Index == INDEX_NONE ? &MetaData
                                      : Entries.IsValidIndex(Index) ? &Entries[Index].MetaData
                                                                    : nullptr;
    const FString* Found = Map ? Map->Find(FName(Key)) : nullptr;
    return Found ? *Found : FString();
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 Index) const
{
    if (Index == INDEX_NONE)
    {
        return MetaData.Contains(FName(Key));
    }
    return Entries.IsValidIndex(Index) && Entries[Index].MetaData.Contains(FName(Key));
}

void UEnum::AddEnumerator(const FString& ShortName, int64 Value, const TMap<FName, FString>& EntryMetaData)
{
    FEntry Entry;
    Entry.ShortName = ShortName;
    Entry.Value = Value;
    Entry.MetaData = EntryMetaData;
    Entries.Add(MoveTemp(Entry));
}

// Call it after the last AddEnumerator: the value is derived from the entries present, so 0, 1 and
// 5 give 6, and ReadEnumValue in the JSON serializer refuses whichever entry is last.
void UEnum::AddMaxEnumerator()
{
    FString Prefix = GetName();
    FEntry Entry;
    Entry.ShortName = Prefix + TEXT("_MAX");
    // GetMaxEnumValue returns 0 for an empty list too, so without the test an empty enumeration
    // would get 1 instead of 0.
    Entry.Value = Entries.Num() > 0 ? GetMaxEnumValue() + 1 : 0;
    Entry.bIsMax = true;
    Entry.MetaData.Add(FName(TEXT("Hidden")), FString());
    Entries.Add(MoveTemp(Entry));
}

UClass* FindClassByPath(const FString& Path)
{
    UClass** Found = Registry().ClassesByPath.Find(Path);
    return Found ? *Found : nullptr;
}

UScriptStruct* FindStructByPath(const FString& Path)
{
    UScriptStruct** Found = Registry().StructsByPath.Find(Path);
    return Found ? *Found : nullptr;
}

UEnum* FindEnumByPath(const FString& Path)
{
    UEnum** Found = Registry().EnumsByPath.Find(Path);
    return Found ? *Found : nullptr;
}

// Scans in registration order, so if classes of different packages share a name, the one
// registered first is returned.
UClass* FindClassByName(const FString& Name)
{
    for (UClass* Class : Registry().Classes)
    {
        if (Class->GetName().Equals(Name, ESearchCase::CaseSensitive))
        {
            return Class;
        }
    }
    return nullptr;
}

// Appends to OutClasses without clearing it, in registration order, and includes indirect
// descendants.
void GetDerivedClasses(const UClass* Base, TArray<UClass*>& OutClasses, bool bIncludeBase)
{
    for (UClass* Class : Registry().Classes)
    {
        if (Class->IsChildOf(Base) && (bIncludeBase || Class != Base))
        {
            OutClasses.Add(Class);
        }
    }
}

const TArray<UClass*>& GetAllClasses()
{
    return Registry().Classes;
}

const TArray<UScriptStruct*>& GetAllStructs()
{
    return Registry().Structs;
}

const TArray<UEnum*>& GetAllEnums()
{
    return Registry().Enums;
}
