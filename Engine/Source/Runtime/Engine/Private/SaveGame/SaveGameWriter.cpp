// The GVAS byte layout of save files: the writer of the property tree.
#include "SaveGameSystem.h"

#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "SaveGameTypes.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <bit>
#include <cstring>

// Write copies a value's memory as it stands, so the layout of the file depends on this.
static_assert(std::endian::native == std::endian::little, "save files are written in the machine's byte order");

using namespace UE::SaveGame::Private;

namespace
{
// Appends to Bytes from front to back; the one place written twice is the size field of a tag.
// Properties, tags and elements call each other recursively, so nested structures need no separate
// buffer.
class FSaveGameWriter
{
public:
    TArray<uint8> Bytes;

    template <typename T> void Write(T Value)
    {
        uint8 Raw[sizeof(T)];
        std::memcpy(Raw, &Value, sizeof(T));
        for (const uint8 Byte : Raw)
        {
            Bytes.Add(Byte);
        }
    }

    void WriteBytes(const TArray<uint8>& Data)
    {
        for (const uint8 Byte : Data)
        {
            Bytes.Add(Byte);
        }
    }

    void WriteString(const FString& Value)
    {
        // An empty string is a bare count of 0, without a terminator.
        if (Value.IsEmpty())
        {
            Write<int32>(0);
            return;
        }
        // The count includes the terminating zero: "Hull" is written as 5, four characters and a
        // zero, 9 bytes in all.
        if (Value.IsPureAnsi())
        {
            const TCHAR* Chars = *Value;
            Write<int32>(Value.Len() + 1);
            for (int32 Index = 0; Index < Value.Len(); ++Index)
            {
                Bytes.Add(uint8(Chars[Index]));
            }
            Bytes.Add(0);
            return;
        }
        const std::u16string Units = UE::String::Utf8ToUtf16(Value);
        // A negative count marks two-byte units, again with the terminator included. A single "é"
        // gives -2 and then two units; a character that needs a surrogate pair gives -3 and three
        // units.
        Write<int32>(-int32(Units.size() + 1));
        for (const char16_t Unit : Units)
        {
            Write<uint16>(uint16(Unit));
        }
        Write<uint16>(0);
    }

    // Writes the tree in depth-first order, each name followed by its parameter count. The count
    // is written even when it is 0, as it tells where a branch ends.
    void WriteTypeName(const FSaveGameTypeName& Type)
    {
        WriteString(Type.Name);
        Write<int32>(Type.Parameters.Num());
        for (const FSaveGameTypeName& Parameter : Type.Parameters)
        {
            WriteTypeName(Parameter);
        }
    }

    void WriteProperties(const TArray<FSaveGameProperty>& Properties)
    {
        for (const FSaveGameProperty& Property : Properties)
        {
            WriteTag(Property);
        }
        // The list has no count in front, so this name is what ends it. An empty list is therefore
        // still written as "None".
        WriteString(NoneName);
    }

    void WriteTag(const FSaveGameProperty& Property)
    {
        WriteString(Property.Name);
        WriteTypeName(Property.Type);
        // The value's size is known only after it is written, so a zero holds its place. An offset
        // is kept rather than a pointer, because Bytes may move in memory as it grows.
        const int32 SizeOffset = Bytes.Num();
        Write<int32>(0);
        uint8 Flags = 0;
        if (IsNamed(Property.Type, TEXT("BoolProperty")) && Property.Value.bBool)
        {
            Flags |= TagFlagBoolTrue;
        }
        if (IsNamed(Property.Type, TEXT("StructProperty")) && Property.Value.bNative)
        {
            Flags |= TagFlagBinaryOrNative;
        }
        // Index 0 is implied by the missing flag. The flag and the number below must follow the
        // same condition, or everything after them would be read at the wrong position.
        if (Property.ArrayIndex != 0)
        {
            Flags |= TagFlagHasArrayIndex;
        }
        Write<uint8>(Flags);
        if (Property.ArrayIndex != 0)
        {
            Write<int32>(Property.ArrayIndex);
        }
        const int32 ValueOffset = Bytes.Num();
        WriteTaggedValue(Property.Type, Property.Value);
        // Counts the value alone, without the flags and the array index. An IntProperty gives 4
        // and a BoolProperty gives 0.
        const int32 Size = Bytes.Num() - ValueOffset;
        std::memcpy(&Bytes[SizeOffset], &Size, sizeof(Size));
    }

    /** The value after a tag: a bool lives in the tag's flags, an array holds its count and bare elements. */
    void WriteTaggedValue(const FSaveGameTypeName& Type, const FSaveGameValue& Value)
    {
        if (IsNamed(Type, TEXT("BoolProperty")))
        {
            return;
        }
        // An array value of another kind falls through to WriteElement, which writes a Raw one
        // back byte for byte.
        if (IsNamed(Type, TEXT("ArrayProperty")) && Type.Parameters.Num() == 1 &&
            Value.Kind == ESaveGameValueKind::Array)
        {
            Write<int32>(Value.Elements.Num());
            for (const FSaveGameValue& Element : Value.Elements)
            {
                WriteElement(Type.Parameters[0], Element);
            }
            return;
        }
        WriteElement(Type, Value);
    }

    /** A value without a tag of its own: a scalar, an array element or a member of a native structure. */
    void WriteElement(const FSaveGameTypeName& Type, const FSaveGameValue& Value)
    {
        // Comes before any look at the type, so bytes kept unparsed are written unchanged whatever
        // the type name says.
        if (Value.Kind == ESaveGameValueKind::Raw)
        {
            WriteBytes(Value.Bytes);
            return;
        }
        if (IsNamed(Type, TEXT("StructProperty")))
        {
            // Three forms: a tagged list ended by "None", native bytes kept as they are, or native
            // members one after another. The last has no names, tags or terminator, so the order
            // of Fields alone places each member.
            if (!Value.bNative)
            {
                WriteProperties(Value.Fields);
            }
            else if (Value.Fields.IsEmpty())
            {
                WriteBytes(Value.Bytes);
            }
            else
            {
                for (const FSaveGameProperty& Field : Value.Fields)
                {
                    WriteElement(Field.Type, Field.Value);
                }
            }
            return;
        }
        ESaveGameValueKind Kind = ESaveGameValueKind::Raw;
        if (!GetScalarKind(Type, Kind))
        {
            WriteBytes(Value.Bytes);
            return;
        }
        switch (Kind)
        {
        case ESaveGameValueKind::Bool:
            // Inside arrays and native structures there is no tag to hold a bool, so it takes a
            // byte of its own.
            Write<uint8>(Value.bBool ? 1 : 0);
            break;
        case ESaveGameValueKind::String:
            WriteString(Value.String);
            break;
        case ESaveGameValueKind::Real:
            if (GetFixedWidth(Type) == 4)
            {
                Write<float>(float(Value.Real));
            }
            else
            {
                Write<double>(Value.Real);
            }
            break;
        default:
            // Int and UInt are separate fields, so the kind decides which one is read. The cast
            // keeps the bit pattern of a negative number.
            WriteInteger(GetFixedWidth(Type), Kind == ESaveGameValueKind::Int ? uint64(Value.Int) : Value.UInt);
            break;
        }
    }

    void WriteInteger(int32 Width, uint64 Value)
    {
        // Lowest byte first, and bytes above Width are dropped: -2 at width 2 becomes FE FF.
        for (int32 Index = 0; Index < Width; ++Index)
        {
            Bytes.Add(uint8(Value >> (8 * Index)));
        }
    }
};

} // namespace

// Writes the header fields in a fixed order and without names, then the property tree. Reordering
// a line or changing the width of a Write call changes the file format.
TArray<uint8> FSaveGameFormat::Write(const FSaveGameData& Data)
{
    FSaveGameWriter Writer;
    const FSaveGameHeader& Header = Data.Header;
    Writer.Write<int32>(Header.FileTypeTag);
    Writer.Write<int32>(Header.SaveGameFileVersion);
    Writer.Write<int32>(Header.PackageFileUE4Version);
    Writer.Write<int32>(Header.PackageFileUE5Version);
    Writer.Write<uint16>(Header.EngineMajor);
    Writer.Write<uint16>(Header.EngineMinor);
    Writer.Write<uint16>(Header.EnginePatch);
    Writer.Write<uint32>(Header.EngineChangelist);
    Writer.WriteString(Header.EngineBranch);
    Writer.Write<int32>(Header.CustomVersionFormat);
    Writer.Write<int32>(Header.CustomVersions.Num());
    for (const FSaveGameCustomVersion& Custom : Header.CustomVersions)
    {
        Writer.Write<uint32>(Custom.Key.A);
        Writer.Write<uint32>(Custom.Key.B);
        Writer.Write<uint32>(Custom.Key.C);
        Writer.Write<uint32>(Custom.Key.D);
        Writer.Write<int32>(Custom.Version);
    }
    Writer.WriteString(Header.SaveGameClassName);
    Writer.Write<uint8>(0);
    Writer.WriteProperties(Data.Properties);
    Writer.Write<uint32>(0);
    return MoveTemp(Writer.Bytes);
}
