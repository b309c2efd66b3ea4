// How reflected properties map onto the type names of the save file, shared by the reader, the writer and the
// object side so that all three agree on every type.
#pragma once

#include "CoreMinimal.h"
#include "SaveGameSystem.h"

class FProperty;
class UScriptStruct;

namespace UE::SaveGame::Private
{
/** The name that ends a property list and stands for "no name". */
inline const TCHAR* const NoneName = TEXT("None");

/** Type names compare ignoring case, as the engine's names do. */
bool IsNamed(const FSaveGameTypeName& Type, const TCHAR* Name);

// Tag flags of package version 1012 and later.
constexpr uint8 TagFlagHasArrayIndex = 0x01;
constexpr uint8 TagFlagHasPropertyGuid = 0x02;
constexpr uint8 TagFlagHasExtensions = 0x04;
constexpr uint8 TagFlagBinaryOrNative = 0x08;
constexpr uint8 TagFlagBoolTrue = 0x10;
constexpr uint8 TagFlagSkipped = 0x20;
constexpr uint8 TagFlagsKnown = 0x3F;

/** The type tree the file gives this property; false for kinds the layout here cannot hold (objects, text, maps,
 *  sets, delegates, soft references). */
bool GetPropertyTypeName(const FProperty& Property, FSaveGameTypeName& OutType);

/** Bytes of a scalar stored at a fixed width (numbers, bools inside arrays and native structures); 0 otherwise. */
int32 GetFixedWidth(const FSaveGameTypeName& Type);

/** The value kind a scalar type name is read into; false for structures, arrays and unknown names. */
bool GetScalarKind(const FSaveGameTypeName& Type, ESaveGameValueKind& OutKind);

/** The reflected structure a StructProperty type names, or null when none is registered. */
UScriptStruct* FindStructForType(const FSaveGameTypeName& StructPropertyType);

/** Stored as raw bytes: an immutable structure whose members all have fixed widths. */
bool IsNativeStruct(const UScriptStruct& Struct);
int32 GetNativeStructSize(const UScriptStruct& Struct);

/** "IntProperty" and friends for a property kind with a fixed width; empty for others. */
FString GetNumericTypeName(const FProperty& Property);
} // namespace UE::SaveGame::Private
