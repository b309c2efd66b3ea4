// The JSON form of a save file's property tree, for people and tools that inspect slots.
#include "SaveGameSystem.h"

#include <nlohmann/json.hpp>

namespace
{
using FJson = nlohmann::ordered_json;

std::string ToUtf8(const FString& Text)
{
    return Text.ToStdString();
}

// Writes two lowercase digits per byte, high half first, so 0x3A becomes "3a" and an empty array
// becomes an empty string.
std::string ToHex(const TArray<uint8>& Bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string Result;
    for (const uint8 Byte : Bytes)
    {
        Result.push_back(Digits[Byte >> 4]);
        Result.push_back(Digits[Byte & 0x0F]);
    }
    return Result;
}

// Declared early because ValueToJson and PropertiesToJson call each other for nested structures.
FJson PropertiesToJson(const TArray<FSaveGameProperty>& Properties);

// Turns one tree node into JSON by its Kind, reading the member that belongs to that kind. Both
// integer kinds stay JSON integers, while a Real that is NaN or infinite comes out as null when
// dumped.
FJson ValueToJson(const FSaveGameValue& Value)
{
    switch (Value.Kind)
    {
    case ESaveGameValueKind::Bool:
        return Value.bBool;
    case ESaveGameValueKind::Int:
        return Value.Int;
    case ESaveGameValueKind::UInt:
        return Value.UInt;
    case ESaveGameValueKind::Real:
        return Value.Real;
    case ESaveGameValueKind::String:
        return ToUtf8(Value.String);
    case ESaveGameValueKind::Struct:
        // A native structure without decoded fields is shown as hex under "bytes"; a structure
        // that is not native and has no fields becomes an empty object instead.
        if (Value.bNative && Value.Fields.IsEmpty())
        {
            return FJson{{"bytes", ToHex(Value.Bytes)}};
        }
        return PropertiesToJson(Value.Fields);
    case ESaveGameValueKind::Array:
    {
        // Starting from an explicit array makes an empty list print as [] rather than null.
        FJson Elements = FJson::array();
        for (const FSaveGameValue& Element : Value.Elements)
        {
            Elements.push_back(ValueToJson(Element));
        }
        return Elements;
    }
    case ESaveGameValueKind::Raw:
    default:
        return FJson{{"bytes", ToHex(Value.Bytes)}};
    }
}

// Builds an object keyed by property name, in the order of the array, because ordered_json keeps
// insertion order.
FJson PropertiesToJson(const TArray<FSaveGameProperty>& Properties)
{
    FJson Result = FJson::object();
    for (const FSaveGameProperty& Property : Properties)
    {
        FJson Entry = FJson::object();
        Entry["type"] = ToUtf8(Property.Type.ToString());
        // Index 0 is implied, so "arrayIndex" appears just for later elements.
        if (Property.ArrayIndex != 0)
        {
            Entry["arrayIndex"] = Property.ArrayIndex;
        }
        Entry["value"] = ValueToJson(Property.Value);
        Result[ToUtf8(Property.Name)] = MoveTemp(Entry);
    }
    return Result;
}

FJson HeaderToJson(const FSaveGameHeader& Header)
{
    FJson CustomVersions = FJson::array();
    for (const FSaveGameCustomVersion& Custom : Header.CustomVersions)
    {
        // The library reads a braced list of string-led pairs as an object, so each entry becomes
        // {"key": ..., "version": ...}.
        CustomVersions.push_back({{"key", ToUtf8(Custom.Key.ToString())}, {"version", Custom.Version}});
    }
    FJson Result = FJson::object();
    // This tag is a constant and is not read from the header structure.
    Result["fileTypeTag"] = "GVAS";
    Result["saveGameFileVersion"] = Header.SaveGameFileVersion;
    Result["packageFileUE4Version"] = Header.PackageFileUE4Version;
    Result["packageFileUE5Version"] = Header.PackageFileUE5Version;
    Result["engineVersion"] = {{"major", Header.EngineMajor},
                               {"minor", Header.EngineMinor},
                               {"patch", Header.EnginePatch},
                               {"changelist", Header.EngineChangelist},
                               {"branch", ToUtf8(Header.EngineBranch)}};
    Result["customVersionFormat"] = Header.CustomVersionFormat;
    Result["customVersions"] = MoveTemp(CustomVersions);
    Result["saveGameClassName"] = ToUtf8(Header.SaveGameClassName);
    return Result;
}
} // namespace

FString FSaveGameFormat::ToJson(const FSaveGameData& Data)
{
    FJson Root = FJson::object();
    Root["header"] = HeaderToJson(Data.Header);
    Root["properties"] = PropertiesToJson(Data.Properties);
    // Strings came through the UTF-16 and Latin-1 decoders and are valid UTF-8; replace guards the rest.
    return FString(Root.dump(2, ' ', false, FJson::error_handler_t::replace));
}
