// Type descriptions built from the generated reflection data: structures, classes, enumerations and functions.
// They are immortal descriptors owned by the type registry rather than collectable objects.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UnrealType.h"

#include <memory>

class UObject;
class UClass;
class FReferenceCollector;
struct FObjectInitializer;
struct FTopLevelAssetPath;

/** Metadata and the package-qualified name shared by every described type. */
class COREUOBJECT_API UField
{
public:
    UField(const TCHAR* InPackage, const TCHAR* InName);
    virtual ~UField() = default;
    UField(const UField&) = delete;
    UField& operator=(const UField&) = delete;

    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    /** "/Script/Tidewake" for native types, the asset's package for Blueprint stand-ins. */
    const FString& GetPackageName() const { return PackageName; }
    /** "<Package>.<Name>", the path by which the type is found. */
    FString GetPathName() const { return PackageName + TEXT(".") + Name.ToString(); }
    FTopLevelAssetPath GetClassPathName() const;

    const FString* FindMetaData(const FName& Key) const;
    const FString& GetMetaData(const FName& Key) const;
    bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
    void SetMetaData(const FName& Key, const FString& Value);

protected:
    FString PackageName;
    FName Name;
    TMap<FName, FString> MetaData;
};

/** A described function: name, flags and metadata (the engine's thunks are plain C++ here). */
class COREUOBJECT_API UFunction : public UField
{
public:
    UFunction(const TCHAR* InPackage, const TCHAR* InName) : UField(InPackage, InName) {}
    EFunctionFlags FunctionFlags = FUNC_None;
    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
};

/** A structure or class: its super and its properties in declaration order. */
class COREUOBJECT_API UStruct : public UField
{
public:
    UStruct(const TCHAR* InPackage, const TCHAR* InName) : UField(InPackage, InName) {}

    UStruct* GetSuperStruct() const { return SuperStruct; }
    bool IsChildOf(const UStruct* Base) const;

    /** Own properties only, in declaration order. */
    const TArray<FProperty*>& GetOwnProperties() const { return OwnProperties; }
    /** Super's properties first, then own, in declaration order. */
    const TArray<FProperty*>& GetProperties() const;
    FProperty* FindPropertyByName(FName PropertyName) const;
    /** The properties whose values may hold strong object references. */
    const TArray<FProperty*>& GetReferenceProperties() const;

    void AddProperty(std::unique_ptr<FProperty> Property);
    void SetSuperStruct(UStruct* InSuper) { SuperStruct = InSuper; }

protected:
    UStruct* SuperStruct = nullptr;
    TArray<FProperty*> OwnProperties;
    TArray<std::unique_ptr<FProperty>> PropertyStorage;
    mutable TArray<FProperty*> AllProperties;
    mutable TArray<FProperty*> ReferenceProperties;
    mutable bool bLinked = false;

private:
    void Link() const;
};

/** A reflected structure, with the value operations of its C++ type. */
class COREUOBJECT_API UScriptStruct : public UStruct
{
public:
    UScriptStruct(const TCHAR* InPackage, const TCHAR* InName, const FPropertyValueOps& InOps)
        : UStruct(InPackage, InName), Ops(InOps)
    {
    }
    EStructFlags StructFlags = STRUCT_Native;
    bool HasAnyStructFlags(EStructFlags Flags) const { return (StructFlags & Flags) != 0; }
    int32 GetStructureSize() const { return Ops.Size; }
    void InitializeStruct(void* Dest) const { Ops.Construct(Dest); }
    void DestroyStruct(void* Dest) const { Ops.Destruct(Dest); }
    void CopyScriptStruct(void* Dest, const void* Src) const { Ops.Copy(Dest, Src); }
    bool CompareScriptStruct(const void* A, const void* B) const { return Ops.Identical(A, B); }
    UScriptStruct* GetSuperScriptStruct() const { return static_cast<UScriptStruct*>(SuperStruct); }

private:
    const FPropertyValueOps& Ops;
};

/** A reflected class: super class, flags, config name, functions, constructor and its default object. */
class COREUOBJECT_API UClass : public UStruct
{
public:
    using FConstructor = UObject* (*)(void* Memory);
    using FAddReferencedObjects = void (*)(UObject*, FReferenceCollector&);

    UClass(const TCHAR* InPackage, const TCHAR* InName) : UStruct(InPackage, InName) {}

    UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
    bool IsChildOf(const UClass* Base) const { return UStruct::IsChildOf(Base); }
    template <typename T>
    bool IsChildOf() const
    {
        return IsChildOf(T::StaticClass());
    }

    EClassFlags ClassFlags = CLASS_None;
    bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
    /** The config file's short name ("GameConfig" → Config/DefaultGameConfig.ini); None when not a config class. */
    FName ClassConfigName;
    FName GetConfigName() const { return ClassConfigName; }
    bool IsNative() const { return !HasAnyClassFlags(CLASS_CompiledFromBlueprint); }
    /** Blueprint stand-ins are registered in their asset's package ("/Game/TopDown/Blueprints/BP_X"). */
    void SetBlueprintPackage(const FString& AssetPackage) { PackageName = AssetPackage; }

    /** The class default object, made on first request (config classes read their section then). */
    UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
    template <typename T>
    T* GetDefaultObject() const
    {
        return static_cast<T*>(GetDefaultObject());
    }

    UFunction* FindFunctionByName(FName FunctionName) const;
    const TArray<std::unique_ptr<UFunction>>& GetFunctions() const { return Functions; }
    void AddFunction(std::unique_ptr<UFunction> Function) { Functions.Add(std::move(Function)); }

    /** Properties whose values a new instance takes from the class default object rather than its constructor:
     *  config properties and the defaults a Blueprint stand-in's content sets. */
    const TArray<const FProperty*>& GetArchetypeProperties() const;
    void AddArchetypeProperty(const FProperty* Property);

    int32 GetPropertiesSize() const { return InstanceSize; }
    int32 GetMinAlignment() const { return InstanceAlignment; }

    // Set up by the generated registration.
    FConstructor ClassConstructor = nullptr;
    FAddReferencedObjects ClassAddReferencedObjects = nullptr;
    int32 InstanceSize = 0;
    int32 InstanceAlignment = 1;
    /** Counter for unique default names ("<Name>_<N>"). */
    mutable int32 ClassUnique = 0;

private:
    TArray<std::unique_ptr<UFunction>> Functions;
    TArray<const FProperty*> ArchetypeProperties;
    mutable UObject* ClassDefaultObject = nullptr;
    mutable bool bCreatingDefaultObject = false;
};

/** A reflected enumeration: enumerators with values and per-enumerator metadata. */
class COREUOBJECT_API UEnum : public UField
{
public:
    enum class ECppForm : uint8
    {
        Regular,
        Namespaced,
        EnumClass,
    };

    UEnum(const TCHAR* InPackage, const TCHAR* InName, ECppForm InForm) : UField(InPackage, InName), CppForm(InForm) {}

    ECppForm GetCppForm() const { return CppForm; }
    /** Includes the trailing "<Enum>_MAX" entry, as in the engine. */
    int32 NumEnums() const { return Entries.Num(); }
    /** "ESkillSize::Small" for scoped forms, "Small" for a plain enum. */
    FName GetNameByIndex(int32 Index) const;
    FName GetNameByValue(int64 Value) const;
    /** The enumerator without its scope: "Small". Empty for a value that names no enumerator. */
    FString GetNameStringByIndex(int32 Index) const;
    FString GetNameStringByValue(int64 Value) const;
    int64 GetValueByIndex(int32 Index) const;
    int32 GetIndexByValue(int64 Value) const;
    int32 GetIndexByName(FName InName) const;
    /** Accepts "Small" or "ESkillSize::Small"; INDEX_NONE when neither names an enumerator. */
    int64 GetValueByNameString(const FString& InName) const;
    int64 GetValueByName(FName InName) const { return GetValueByNameString(InName.ToString()); }
    bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }
    int64 GetMaxEnumValue() const;
    /** DisplayName metadata, or the enumerator's name when it has none. */
    FText GetDisplayNameTextByIndex(int32 Index) const;
    FText GetDisplayNameTextByValue(int64 Value) const;
    FText GetToolTipTextByIndex(int32 Index) const;
    /** Enumerator metadata with an index; the enumeration's own metadata with INDEX_NONE. */
    FString GetMetaData(const TCHAR* Key, int32 Index = INDEX_NONE) const;
    bool HasMetaData(const TCHAR* Key, int32 Index = INDEX_NONE) const;

    void AddEnumerator(const FString& ShortName, int64 Value, const TMap<FName, FString>& EntryMetaData);
    void AddMaxEnumerator();

private:
    struct FEntry
    {
        FString ShortName;
        int64 Value = 0;
        TMap<FName, FString> MetaData;
        bool bIsMax = false;
    };
    ECppForm CppForm;
    TArray<FEntry> Entries;
};

/** Finds a registered class by its path ("/Script/Tidewake.ShapeAsset", "/Game/.../BP_X.BP_X_C"). */
COREUOBJECT_API UClass* FindClassByPath(const FString& Path);
COREUOBJECT_API UScriptStruct* FindStructByPath(const FString& Path);
COREUOBJECT_API UEnum* FindEnumByPath(const FString& Path);
/** Finds a registered class by its name without prefix or path ("ShapeAsset"); first registered wins. */
COREUOBJECT_API UClass* FindClassByName(const FString& Name);
/** Every registered class that is Base or derives from it, in registration order. */
COREUOBJECT_API void GetDerivedClasses(const UClass* Base, TArray<UClass*>& OutClasses, bool bIncludeBase = false);
COREUOBJECT_API const TArray<UClass*>& GetAllClasses();
COREUOBJECT_API const TArray<UScriptStruct*>& GetAllStructs();
COREUOBJECT_API const TArray<UEnum*>& GetAllEnums();

template <typename T>
T* GetMutableDefault()
{
    return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}
template <typename T>
const T* GetDefault()
{
    return GetMutableDefault<T>();
}
