// Content files: every asset is one JSON file under the project's content folder, holding its class and its
// reflected properties by name. FJsonObjectSerializer reads and writes reflected values in that form;
// FJsonAssetFile maps object paths to files, loads assets (the loader behind StaticLoadObject) and saves them.
//
//   Content/Data/Shapes/Hull3.json  <->  /Game/Data/Shapes/Hull3.Hull3
//   {"Class": "/Script/Tidewake.ShapeAsset", "Properties": {"ShapeWidth": 3, "Slots": [{"X": 0, "Y": 1}]}}
//
// Values: numbers, bools and strings as themselves; FName, FString and FText as strings; enumerators by name;
// structures as objects by member name (numeric ones also as arrays, [1, 2]); GUIDs as 32 hex digits; primary
// asset ids as "Type:Name"; arrays and sets as arrays; maps as objects or arrays of [key, value] pairs; object
// references as object paths (loaded), soft paths as strings (not loaded), class references as class paths.
//
// A Blueprint stand-in class registered at /Game/Path/BP_X.BP_X_C takes its defaults from Content/Path/BP_X.json:
//   {"Class": "Blueprint", "ParentClass": "/Script/Tidewake.TopDownCharacter", "Defaults": {…}}
#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonInput.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

class UObject;
class FJsonObjectSerializer;

DECLARE_LOG_CATEGORY_EXTERN(LogContent, Log, All);

/** A structure with a compact JSON form of its own (a GUID as text, a gameplay tag as its name). */
struct FJsonStructFormat
{
    /** Reads Json into Value; on failure leaves Value alone and says why in OutError. */
    bool (*Read)(const FContentJson& Json, void* Value, FString& OutError) = nullptr;
    FContentJson (*Write)(const void* Value) = nullptr;
};

/** A class whose files hold more than reflected properties (a data table's rows), next to "Properties". */
struct FJsonClassFormat
{
    void (*Read)(UObject* Object, const FContentJson& Root, FJsonObjectSerializer& Serializer) = nullptr;
    void (*Write)(const UObject* Object, FContentJson& Root, FJsonObjectSerializer& Serializer) = nullptr;
    /** The top-level keys it reads, so that others can be reported as unknown. */
    TArray<FString> RootKeys;
};

enum class EJsonWriteMode : uint8
{
    /** What a designer set: values that differ from the class defaults (as saved files hold them). */
    ChangedFromDefaults,
    /** Every value, for display. */
    AllProperties,
};

class COREUOBJECT_API FJsonObjectSerializer
{
public:
    /** SourceName names the file in error lines, e.g. "Content/Data/Shapes/Hull3.json". */
    explicit FJsonObjectSerializer(const FString& InSourceName);

    /**
     * Reads each member of Json (an object) into the matching property of an object or structure instance. A value
     * that does not fit is reported ("<file>: Slots[2].X: expected an integer; keeps its default") and leaves its
     * property as it was; the rest is still read. OutPropertiesSet receives the properties that were read.
     */
    void ReadProperties(const UStruct* Type, void* Container, const FContentJson& Json,
                        TArray<const FProperty*>* OutPropertiesSet = nullptr);

    /** Reads one value; false (with the reason) when Json does not fit, and then Value is unchanged. Problems
     *  inside a container or structure are reported as they are found and do not fail the whole value. */
    bool ReadValue(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError);

    /** Writes the instance's properties, in declaration order. With Defaults (an instance of the same type), only
     *  values that differ from it; without, every value. Transient properties and delegates are never written. */
    FContentJson WriteProperties(const UStruct* Type, const void* Container, const void* Defaults);
    FContentJson WriteValue(const FProperty* Property, const void* Value, const void* Default);

    /** Logs an error at the current property path. */
    void ReportError(const FString& Message);
    int32 GetNumErrors() const { return NumErrors; }
    const FString& GetSourceName() const { return SourceName; }

    /** Nests the property path used in error lines: "Slots", then "[2]", then ".X". */
    struct FScopedPath
    {
        FScopedPath(FJsonObjectSerializer& InSerializer, const FString& Segment);
        ~FScopedPath();
        FScopedPath(const FScopedPath&) = delete;
        FScopedPath& operator=(const FScopedPath&) = delete;

    private:
        FJsonObjectSerializer& Serializer;
    };

    /** Values compare as they would print: strings and text with letter case. */
    static bool IdenticalValue(const FProperty* Property, const void* A, const void* B);

    /** StructPath as registered, e.g. "/Script/GameplayTags.GameplayTag". */
    static void RegisterStructFormat(const FString& StructPath, const FJsonStructFormat& Format);
    static const FJsonStructFormat* FindStructFormat(const UScriptStruct* Struct);
    /** The format applies to the class and its subclasses. */
    static void RegisterClassFormat(const FString& ClassPath, const FJsonClassFormat& Format);
    static const FJsonClassFormat* FindClassFormat(const UClass* Class);

private:
    bool ReadStruct(const UScriptStruct* Struct, void* Value, const FContentJson& Json, FString& OutError);
    bool ReadArray(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError);
    bool ReadSet(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError);
    bool ReadMap(const FProperty* Property, void* Value, const FContentJson& Json, FString& OutError);
    FString CurrentPath() const;

    FString SourceName;
    TArray<FString> PathSegments;
    int32 NumErrors = 0;
};

/** One asset file found under the content folder. */
struct FJsonAssetFileInfo
{
    /** "/Game/Data/Shapes/Hull3.Hull3" */
    FString ObjectPath;
    /** "/Game/Data/Shapes/Hull3" */
    FString PackageName;
    /** "Hull3" */
    FString AssetName;
    /** As written in the file: "/Script/Tidewake.ShapeAsset", or "Blueprint" for a Blueprint's defaults. */
    FString ClassPath;
    FString FileName;
};

struct COREUOBJECT_API FJsonAssetFile
{
    /** The content folder (Core's FPaths::ProjectContentDir()), ending in '/'. */
    static FString GetContentRoot();

    /** "/Game/Data/Shapes/Hull3.Hull3" or "/Game/Data/Shapes/Hull3" → "<content root>/Data/Shapes/Hull3.json". */
    static bool ObjectPathToFileName(const FString& ObjectPath, FString& OutFileName);
    /** "<content root>/Data/Shapes/Hull3.json" → "/Game/Data/Shapes/Hull3.Hull3". */
    static bool FileNameToObjectPath(const FString& FileName, FString& OutObjectPath);
    /** How error lines name a file: "Content/Data/Shapes/Hull3.json" (the content folder's name, then the rest). */
    static FString GetDisplayName(const FString& FileName);

    /** Loads the asset at ObjectPath from its file, or returns it when it is in memory already. Null, with an error
     *  line naming the file, when the file is missing, is not JSON or names an unknown class. */
    static UObject* LoadAsset(const FString& ObjectPath);

    /** Writes the asset to its package's file: its class and the values that differ from the class defaults. */
    static bool SaveAsset(const UObject* Asset);
    /** The asset as its file holds it (ChangedFromDefaults) or with every value (AllProperties). */
    static FContentJson ExportAsset(const UObject* Asset, EJsonWriteMode Mode);

    /** Every asset file under PackageRoot ("/Game" for all, "/Game/Data/Shapes"), sorted by path, with the class
     *  each names. Files that cannot be read are left out (loading them reports why). */
    static void ScanAssetFiles(const FString& PackageRoot, TArray<FJsonAssetFileInfo>& OutFiles);

    /** Reads a Blueprint stand-in's content defaults (again) into its class default object; returns the number of
     *  errors. The defaults are read on their own when the class default object is made. */
    static int32 ReadBlueprintDefaults(const UClass* BlueprintClass);
};
