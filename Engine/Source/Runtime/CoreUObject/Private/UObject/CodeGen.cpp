// Turns the specifiers the header tool copied out of the markers into flags and metadata.
#include "UObject/CodeGen.h"

namespace UE::CodeGen
{
namespace
{
// A specifier written without a value counts as switched on. Besides that only "true", in whatever
// case, does; "false" and "1" both give false.
bool IsTrueValue(const TCHAR* Value)
{
    return !Value || !*Value || FString(Value).Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

// One row linking a specifier's name to the flags it adds. A row with an empty flag set still has
// a purpose: it makes the name known, so that it is not reported as an error.
template <typename FlagType>
struct FSpecifierFlag
{
    const TCHAR* Name;
    FlagType Flags;
};

// clang-format off
constexpr FSpecifierFlag<EPropertyFlags> PropertySpecifiers[] = {
    {TEXT("EditAnywhere"), CPF_Edit},
    {TEXT("EditDefaultsOnly"), CPF_Edit | CPF_DisableEditOnInstance},
    {TEXT("EditInstanceOnly"), CPF_Edit | CPF_DisableEditOnTemplate},
    {TEXT("VisibleAnywhere"), CPF_Edit | CPF_EditConst | CPF_VisibleOnly},
    {TEXT("VisibleDefaultsOnly"), CPF_Edit | CPF_EditConst | CPF_VisibleOnly | CPF_DisableEditOnInstance},
    {TEXT("VisibleInstanceOnly"), CPF_Edit | CPF_EditConst | CPF_VisibleOnly | CPF_DisableEditOnTemplate},
    {TEXT("BlueprintReadWrite"), CPF_BlueprintVisible},
    {TEXT("BlueprintReadOnly"), CPF_BlueprintVisible | CPF_BlueprintReadOnly},
    {TEXT("BlueprintAssignable"), CPF_BlueprintAssignable},
    {TEXT("BlueprintCallable"), CPF_BlueprintCallable},
    {TEXT("BlueprintAuthorityOnly"), CPF_BlueprintAuthorityOnly},
    {TEXT("Config"), CPF_Config},
    {TEXT("GlobalConfig"), CPF_Config | CPF_GlobalConfig},
    {TEXT("SaveGame"), CPF_SaveGame},
    {TEXT("Transient"), CPF_Transient},
    {TEXT("DuplicateTransient"), CPF_DuplicateTransient},
    {TEXT("NonPIEDuplicateTransient"), CPF_NonPIEDuplicateTransient},
    {TEXT("TextExportTransient"), CPF_TextExportTransient},
    {TEXT("SkipSerialization"), CPF_SkipSerialization},
    {TEXT("Instanced"), CPF_InstancedReference | CPF_ExportObject},
    {TEXT("Export"), CPF_ExportObject},
    {TEXT("AdvancedDisplay"), CPF_AdvancedDisplay},
    {TEXT("EditFixedSize"), CPF_EditFixedSize},
    {TEXT("NoClear"), CPF_NoClear},
    {TEXT("Replicated"), CPF_Net},
    {TEXT("ReplicatedUsing"), CPF_Net},
    {TEXT("NotReplicated"), CPF_None},
    {TEXT("Interp"), CPF_Edit},
    {TEXT("SimpleDisplay"), CPF_None},
    {TEXT("AssetRegistrySearchable"), CPF_None},
};

// BlueprintPure and BlueprintNativeEvent carry their implied flags in their own rows, so one
// specifier is enough. Access is absent because its flag depends on its value;
// ApplyFunctionSpecifiers handles it.
constexpr FSpecifierFlag<EFunctionFlags> FunctionSpecifiers[] = {
    {TEXT("BlueprintCallable"), FUNC_BlueprintCallable},
    {TEXT("BlueprintPure"), FUNC_BlueprintCallable | FUNC_BlueprintPure},
    {TEXT("BlueprintNativeEvent"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Native},
    {TEXT("BlueprintImplementableEvent"), FUNC_Event | FUNC_BlueprintEvent},
    {TEXT("BlueprintAuthorityOnly"), FUNC_BlueprintAuthorityOnly},
    {TEXT("BlueprintCosmetic"), FUNC_BlueprintCosmetic},
    {TEXT("Exec"), FUNC_Exec},
    {TEXT("Static"), FUNC_Static},
    {TEXT("Const"), FUNC_Const},
    {TEXT("CallInEditor"), FUNC_None},
    {TEXT("Server"), FUNC_Net},
    {TEXT("Client"), FUNC_Net},
    {TEXT("NetMulticast"), FUNC_Net},
    {TEXT("Reliable"), FUNC_None},
    {TEXT("Unreliable"), FUNC_None},
};

// Config and BlueprintStandIn are not listed because their values have to be stored on the class;
// ApplyClassSpecifiers handles them before it looks here. Names with CLASS_None add no flag but
// are still kept as metadata.
constexpr FSpecifierFlag<EClassFlags> ClassSpecifiers[] = {
    {TEXT("Abstract"), CLASS_Abstract},
    {TEXT("DefaultConfig"), CLASS_DefaultConfig},
    {TEXT("Transient"), CLASS_Transient},
    {TEXT("NotPlaceable"), CLASS_NotPlaceable},
    {TEXT("MinimalAPI"), CLASS_MinimalAPI},
    {TEXT("Deprecated"), CLASS_Deprecated},
    {TEXT("Blueprintable"), CLASS_BlueprintType},
    {TEXT("BlueprintType"), CLASS_BlueprintType},
    {TEXT("NotBlueprintable"), CLASS_None},
    {TEXT("NotBlueprintType"), CLASS_None},
    {TEXT("Placeable"), CLASS_None},
    {TEXT("EditInlineNew"), CLASS_None},
    {TEXT("DefaultToInstanced"), CLASS_None},
    {TEXT("CollapseCategories"), CLASS_None},
    {TEXT("Const"), CLASS_None},
    {TEXT("HideDropdown"), CLASS_None},
    {TEXT("Experimental"), CLASS_None},
};

// Immutable implies Atomic, so its row sets both flags.
constexpr FSpecifierFlag<EStructFlags> StructSpecifiers[] = {
    {TEXT("NoExport"), STRUCT_NoExport},
    {TEXT("Immutable"), STRUCT_Immutable | STRUCT_Atomic},
    {TEXT("Atomic"), STRUCT_Atomic},
    {TEXT("BlueprintType"), STRUCT_NoFlags},
    {TEXT("BlueprintInternalUseOnly"), STRUCT_NoFlags},
};

/** Specifiers whose value is kept as metadata of the same name. */
constexpr const TCHAR* MetaSpecifiers[] = {
    TEXT("Category"), TEXT("DisplayName"), TEXT("ToolTip"), TEXT("BlueprintGetter"), TEXT("BlueprintSetter"),
    TEXT("HideCategories"), TEXT("ShowCategories"), TEXT("ClassGroup"), TEXT("Within"), TEXT("AutoExpandCategories"),
    TEXT("AutoCollapseCategories"), TEXT("ReplicatedUsing"), TEXT("Access"), TEXT("CustomThunk"),
};
// clang-format on

template <typename FlagType, size_t N>
const FSpecifierFlag<FlagType>* FindSpecifier(const FSpecifierFlag<FlagType> (&Table)[N], const TCHAR* Name)
{
    // The first row that matches wins and case is ignored. A linear scan is enough for tables this
    // short. Null means that the name is not in this table; it may still be a metadata specifier,
    // so the caller decides whether to report it.
    for (const FSpecifierFlag<FlagType>& Entry : Table)
    {
        if (FString(Entry.Name).Equals(Name, ESearchCase::IgnoreCase))
        {
            return &Entry;
        }
    }
    return nullptr;
}

// Tells whether a specifier's value is to be stored. A name may be listed here and in a flag table
// as well, as ReplicatedUsing is.
bool IsMetaSpecifier(const TCHAR* Name)
{
    for (const TCHAR* MetaName : MetaSpecifiers)
    {
        if (FString(MetaName).Equals(Name, ESearchCase::IgnoreCase))
        {
            return true;
        }
    }
    return false;
}

// Logs and returns, so an unknown specifier is dropped while the remaining ones are still applied.
void ReportUnknown(const TCHAR* What, const TCHAR* Specifier, const FString& Owner)
{
    UE_LOG(LogTemp, Error, TEXT("Unknown %s specifier '%s' on %s"), What, Specifier, *Owner);
}

// Kept inside a function so that the array exists even when a hook is added during static
// initialization.
TArray<FEventRaisedHook>& RawEventHooks()
{
    static TArray<FEventRaisedHook> Hooks;
    return Hooks;
}
} // namespace

// When a key occurs twice, the later value replaces the earlier one.
TMap<FName, FString> ToMap(FKeyValueList List)
{
    TMap<FName, FString> Result;
    for (const auto& [Key, Value] : List)
    {
        Result.Add(FName(Key), FString(Value));
    }
    return Result;
}

// Overwrites existing entries with the same key. The function, class and struct variants call it
// last, so explicit metadata wins over a specifier of the same name.
void ApplyFieldMeta(UField& Field, FKeyValueList Meta)
{
    for (const auto& [Key, Value] : Meta)
    {
        Field.SetMetaData(FName(Key), FString(Value));
    }
}

// Adds flags and metadata to a property, specifiers first and Meta second. The order decides
// conflicts: Category "A" as a specifier and "B" in Meta ends as "B".
void ApplyPropertySpecifiers(const TCHAR* OwnerName, FProperty& Property, FKeyValueList Specifiers, FKeyValueList Meta)
{
    for (const auto& [Key, Value] : Specifiers)
    {
        if (const FSpecifierFlag<EPropertyFlags>* Entry = FindSpecifier(PropertySpecifiers, Key))
        {
            Property.PropertyFlags |= Entry->Flags;
        }
        // Checked in addition to the flags, not instead of them: ReplicatedUsing has to set
        // CPF_Net and also keep its value as metadata.
        if (IsMetaSpecifier(Key))
        {
            Property.SetMetaData(FName(Key), FString(Value));
        }
        else if (!FindSpecifier(PropertySpecifiers, Key))
        {
            // Reported as "Owner.Property", since a property name alone would not tell which type
            // to look in.
            ReportUnknown(TEXT("property"), Key, FString(OwnerName) + TEXT(".") + Property.GetName());
        }
    }
    for (const auto& [Key, Value] : Meta)
    {
        Property.SetMetaData(FName(Key), FString(Value));
    }
}

// Applies each specifier through the first branch that fits, then the explicit metadata. Flags are
// only added, so whatever the function already carries stays set.
void ApplyFunctionSpecifiers(UFunction& Function, FKeyValueList Specifiers, FKeyValueList Meta)
{
    for (const auto& [Key, Value] : Specifiers)
    {
        const FSpecifierFlag<EFunctionFlags>* Entry = FindSpecifier(FunctionSpecifiers, Key);
        // A known flag with a false value falls through the whole chain: BlueprintCallable="false"
        // sets nothing, and the !Entry test at the end keeps it from being reported as unknown.
        if (Entry && IsTrueValue(Value))
        {
            Function.FunctionFlags |= Entry->Flags;
        }
        else if (FString(Key).Equals(TEXT("Access"), ESearchCase::IgnoreCase))
        {
            const FString Access(Value);
            // A value other than private or protected, the empty one included, means public. This
            // branch comes before the metadata test, which also knows Access, so the value becomes
            // a flag and is not stored as text.
            Function.FunctionFlags |= Access == TEXT("private")     ? FUNC_Private
                                      : Access == TEXT("protected") ? FUNC_Protected
                                                                    : FUNC_Public;
        }
        else if (IsMetaSpecifier(Key))
        {
            Function.SetMetaData(FName(Key), FString(Value));
        }
        else if (!Entry)
        {
            ReportUnknown(TEXT("function"), Key, Function.GetName());
        }
    }
    ApplyFieldMeta(Function, Meta);
}

// The two specifiers that carry data for the class itself are tested first, then the flag table,
// then the metadata names. Config and BlueprintStandIn are in neither list, so without their own
// branches they would be reported as unknown.
void ApplyClassSpecifiers(UClass& Class, FKeyValueList Specifiers, FKeyValueList Meta)
{
    for (const auto& [Key, Value] : Specifiers)
    {
        const FString Specifier(Key);
        if (Specifier.Equals(TEXT("Config"), ESearchCase::IgnoreCase))
        {
            // The value is the name of the configuration the class uses, so it is stored along
            // with the flag.
            Class.ClassConfigName = FName(Value);
            Class.ClassFlags |= CLASS_Config;
        }
        else if (Specifier.Equals(TEXT("BlueprintStandIn"), ESearchCase::IgnoreCase))
        {
            // A Blueprint's generated class lives in its asset's package: "/Game/.../BP_X.BP_X_C".
            Class.SetBlueprintPackage(FString(Value));
            Class.ClassFlags |= CLASS_CompiledFromBlueprint;
        }
        else if (const FSpecifierFlag<EClassFlags>* Entry = FindSpecifier(ClassSpecifiers, Key))
        {
            Class.ClassFlags |= Entry->Flags;
            // Flag specifiers are stored as metadata too. For rows with CLASS_None, such as
            // EditInlineNew, that is the one trace they leave on the class.
            Class.SetMetaData(FName(Key), FString(Value));
        }
        else if (IsMetaSpecifier(Key))
        {
            Class.SetMetaData(FName(Key), FString(Value));
        }
        else
        {
            ReportUnknown(TEXT("class"), Key, Class.GetName());
        }
    }
    ApplyFieldMeta(Class, Meta);
}

// Works like the class variant without special cases: table entries give flags and metadata,
// metadata names give metadata alone, and the rest is reported.
void ApplyStructSpecifiers(UScriptStruct& Struct, FKeyValueList Specifiers, FKeyValueList Meta)
{
    for (const auto& [Key, Value] : Specifiers)
    {
        if (const FSpecifierFlag<EStructFlags>* Entry = FindSpecifier(StructSpecifiers, Key))
        {
            Struct.StructFlags |= Entry->Flags;
            // Keeps names without a flag, such as BlueprintType, visible on the struct.
            Struct.SetMetaData(FName(Key), FString(Value));
        }
        else if (IsMetaSpecifier(Key))
        {
            Struct.SetMetaData(FName(Key), FString(Value));
        }
        else
        {
            ReportUnknown(TEXT("struct"), Key, Struct.GetName());
        }
    }
    ApplyFieldMeta(Struct, Meta);
}

// Calls the hooks on the caller's thread, in the order they were added, before returning to the
// event body.
void NotifyEventRaised(const UObject* Object, const TCHAR* EventName)
{
    // Raised by every event body, ticks included: without listeners it must cost nothing.
    if (RawEventHooks().IsEmpty())
    {
        // Leaving here also avoids the array copy below, which would otherwise be made for each
        // event.
        return;
    }
    // A copy, since a hook may add or remove hooks.
    for (FEventRaisedHook Hook : TArray<FEventRaisedHook>(RawEventHooks()))
    {
        // Because the loop runs over a copy, a hook removed during this round is still called once
        // more, and one added now is first called for the next event.
        Hook(Object, EventName);
    }
}

// Adding the same hook twice keeps one entry, so it is called once per event and one removal is
// enough.
void AddEventRaisedHook(FEventRaisedHook Hook)
{
    RawEventHooks().AddUnique(Hook);
}

// Removing a hook that was not added has no effect.
void RemoveEventRaisedHook(FEventRaisedHook Hook)
{
    RawEventHooks().Remove(Hook);
}
} // namespace UE::CodeGen
