// Compact forms of the engine's value structures, and the registry where other modules add theirs.
#include "Serialization/JsonObjectSerializer.h"

#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "JsonSerializerHelpers.h"

using namespace UE::Json::Private;

namespace
{
// Built-in compact forms of the engine's value structures.
bool ReadGuid(const FContentJson& Json, void* Value, FString& OutError)
{
    // Parsed into a local, so a failed read leaves Value as it was.
    FGuid Guid;
    if (!Json.is_string() || !FGuid::Parse(ToFString(Json), Guid))
    {
        OutError = Expected(TEXT("a GUID of 32 hex digits"), Json);
        return false;
    }
    *static_cast<FGuid*>(Value) = Guid;
    return true;
}

FContentJson WriteGuid(const void* Value)
{
    return ToJson(static_cast<const FGuid*>(Value)->ToString());
}

bool ReadPrimaryAssetId(const FContentJson& Json, void* Value, FString& OutError)
{
    // Null and "" both mean "no asset" and reset the value successfully; other input has to give a
    // valid id.
    if (Json.is_null() || (Json.is_string() && ToFString(Json).IsEmpty()))
    {
        *static_cast<FPrimaryAssetId*>(Value) = FPrimaryAssetId();
        return true;
    }
    // Input that is not a string yields an invalid id here and so shares the error path with a
    // malformed string.
    const FPrimaryAssetId Id = Json.is_string() ? FPrimaryAssetId::FromString(ToFString(Json)) : FPrimaryAssetId();
    if (!Id.IsValid())
    {
        OutError = Expected(TEXT("a primary asset id \"Type:Name\""), Json);
        return false;
    }
    *static_cast<FPrimaryAssetId*>(Value) = Id;
    return true;
}

FContentJson WritePrimaryAssetId(const void* Value)
{
    return ToJson(static_cast<const FPrimaryAssetId*>(Value)->ToString());
}

// Takes whatever string it is given, the empty one included; no check is made that such a type
// exists.
bool ReadPrimaryAssetType(const FContentJson& Json, void* Value, FString& OutError)
{
    if (!Json.is_string())
    {
        OutError = Expected(TEXT("a primary asset type name"), Json);
        return false;
    }
    *static_cast<FPrimaryAssetType*>(Value) = FPrimaryAssetType(FName(*ToFString(Json)));
    return true;
}

FContentJson WritePrimaryAssetType(const void* Value)
{
    return ToJson(static_cast<const FPrimaryAssetType*>(Value)->ToString());
}

// Both maps are keyed by the full path name of the type, as GetPathName returns it, so a key
// spelled otherwise is not found.
struct FFormatRegistry
{
    TMap<FString, FJsonStructFormat> StructFormats;
    TMap<FString, FJsonClassFormat> ClassFormats;
};

// The registry is built on first use, so a module may register a format during static
// initialization, whatever the order, and still find the built-in ones present.
FFormatRegistry& Formats()
{
    static FFormatRegistry Registry = []
    {
        FFormatRegistry Result;
        Result.StructFormats.Add(TEXT("/Script/CoreUObject.Guid"), FJsonStructFormat{&ReadGuid, &WriteGuid});
        Result.StructFormats.Add(TEXT("/Script/CoreUObject.PrimaryAssetId"),
                                 FJsonStructFormat{&ReadPrimaryAssetId, &WritePrimaryAssetId});
        Result.StructFormats.Add(TEXT("/Script/CoreUObject.PrimaryAssetType"),
                                 FJsonStructFormat{&ReadPrimaryAssetType, &WritePrimaryAssetType});
        return Result;
    }();
    return Registry;
}
} // namespace

// Registering a path again replaces the earlier format, built-in ones included.
void FJsonObjectSerializer::RegisterStructFormat(const FString& StructPath, const FJsonStructFormat& Format)
{
    Formats().StructFormats.Add(StructPath, Format);
}

// Looks for the exact struct, not its parents; null makes WriteValue go member by member. The
// result points into the map, so use it before the next registration, which may move the entries.
const FJsonStructFormat* FJsonObjectSerializer::FindStructFormat(const UScriptStruct* Struct)
{
    return Struct ? Formats().StructFormats.Find(Struct->GetPathName()) : nullptr;
}

void FJsonObjectSerializer::RegisterClassFormat(const FString& ClassPath, const FJsonClassFormat& Format)
{
    Formats().ClassFormats.Add(ClassPath, Format);
}

// Unlike structs, classes inherit formats, and the nearest one wins: with formats on A and its
// child B, a class derived from B gets B's.
const FJsonClassFormat* FJsonObjectSerializer::FindClassFormat(const UClass* Class)
{
    for (const UClass* Current = Class; Current; Current = Current->GetSuperClass())
    {
        if (const FJsonClassFormat* Format = Formats().ClassFormats.Find(Current->GetPathName()))
        {
            return Format;
        }
    }
    return nullptr;
}
