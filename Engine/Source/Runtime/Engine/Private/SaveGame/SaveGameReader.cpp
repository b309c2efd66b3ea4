// The GVAS byte layout of save files: the bounds-checked reader of the property tree.
#include "SaveGameSystem.h"

#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "SaveGameTypes.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

// Read copies multi-byte values straight out of the buffer, which gives the right numbers only
// where the machine stores the low byte first, as the files do.
static_assert(std::endian::native == std::endian::little, "save files are read in the machine's byte order");

using namespace UE::SaveGame::Private;

namespace
{
// Both limits bound recursion, not file size: type names and structures are read by functions that
// call themselves, so unchecked nesting would use up the stack.
constexpr int32 MaxTypeNameDepth = 16;
constexpr int32 MaxStructDepth = 64;

/** Positive-length strings hold one byte per character, Latin-1 beyond ASCII. */
FString Latin1ToUtf8(const uint8* Chars, int32 Num)
{
    if (std::all_of(Chars, Chars + Num, [](uint8 Char) { return Char != 0 && Char < 0x80; }))
    {
        return FString(Num, reinterpret_cast<const TCHAR*>(Chars));
    }
    std::string Result;
    Result.reserve(size_t(Num));
    // Stops at an embedded zero, so the text ends there even if the stored length goes on.
    for (int32 Index = 0; Index < Num && Chars[Index] != 0; ++Index)
    {
        const uint8 Char = Chars[Index];
        if (Char < 0x80)
        {
            Result.push_back(char(Char));
        }
        else
        {
            // A character from 0x80 to 0xFF takes two bytes in UTF-8: 0xE9 becomes 0xC3 (0xC0 | 3)
            // and 0xA9 (0x80 | 0x29).
            Result.push_back(char(0xC0 | (Char >> 6)));
            Result.push_back(char(0x80 | (Char & 0x3F)));
        }
    }
    return FString(MoveTemp(Result));
}

/**
 * Reads the tree back, refusing anything that does not add up; the first problem found is the one reported, with
 * the path of the property being read ("Records[2].AssetId") and the byte offset.
 */
class FSaveGameReader
{
public:
    // Keeps a pointer into the caller's array, not a copy, so the array must outlive the reader
    // and stay unchanged. Limit starts at the end of the file and is narrowed while a value is
    // read.
    explicit FSaveGameReader(const TArray<uint8>& InBytes)
        : Data(InBytes.GetData()), FileSize(InBytes.Num()), Limit(InBytes.Num())
    {
    }

    const FString& GetError() const { return Error; }

    // Reads the parts in file order: header, control byte, top-level properties, object GUID
    // marker. Each step picks up at the Offset the last one left, so none can be skipped or moved.
    // On failure Out may be partly filled.
    bool ReadFile(FSaveGameData& Out)
    {
        if (!ReadHeader(Out.Header))
        {
            return false;
        }
        uint8 ControlExtension = 0;
        if (!Read(ControlExtension, TEXT("class serialisation control")))
        {
            return false;
        }
        if (ControlExtension != 0)
        {
            return Fail(FString::Printf(TEXT("class serialisation control 0x%02X is not supported"),
                                        unsigned(ControlExtension)));
        }
        if (!ReadProperties(Out.Properties, 0))
        {
            return false;
        }
        uint32 bHasObjectGuid = 0;
        if (!Read(bHasObjectGuid, TEXT("object GUID marker")))
        {
            return false;
        }
        if (bHasObjectGuid > 1)
        {
            return Fail(TEXT("the object GUID marker is neither 0 nor 1"));
        }
        if (bHasObjectGuid == 1 && !Skip(16, TEXT("object GUID")))
        {
            return false;
        }
        // Every byte has to be accounted for; anything left over suggests that the layout was
        // misread or the file was damaged.
        if (Offset != FileSize)
        {
            return Fail(FString::Printf(TEXT("%lld bytes of trailing garbage after the object"),
                                        static_cast<long long>(FileSize - Offset)));
        }
        return true;
    }

private:
    /** Names the property being read while it is: entered on construction, left on destruction. */
    class FPathScope
    {
    public:
        // An index attaches directly and a name after a dot, unless the path is empty: Records,
        // then [2], then AssetId gives Records[2].AssetId.
        FPathScope(FSaveGameReader& InReader, const FString& Segment, bool bIndex)
            : Reader(InReader), OldPath(InReader.Path)
        {
            Reader.Path += bIndex || Reader.Path.IsEmpty() ? Segment : TEXT(".") + Segment;
        }
        // Puts the old path back on every way out of the scope. Fail has by then copied the path
        // into its message, so the error still names the inner property.
        ~FPathScope() { Reader.Path = MoveTemp(OldPath); }

    private:
        FSaveGameReader& Reader;
        FString OldPath;
    };

    // Counts to Limit, not to the end of the file, so reads inside a value cannot run into the
    // next property.
    int64 Remaining() const { return Limit - Offset; }

    // Returns false so that callers can return its result directly. A later message never replaces
    // the first, which lies closest to the cause.
    bool Fail(const FString& Problem)
    {
        if (Error.IsEmpty())
        {
            Error = FString::Printf(TEXT("%s%s%s (at byte %lld)"), *Path, Path.IsEmpty() ? TEXT("") : TEXT(": "),
                                    *Problem, static_cast<long long>(Offset));
        }
        return false;
    }

    // The check that comes before each access to Data. It compares against what is left instead of
    // adding to Offset, so a huge count cannot overflow the sum.
    bool Need(int64 Num, const TCHAR* What)
    {
        if (Num <= Remaining())
        {
            return true;
        }
        // Inside a value the tag's size is the limit: running past it is a wrong size, not a short file.
        const TCHAR* Format = Limit == FileSize ? TEXT("truncated: %s needs %lld bytes, %lld left")
                                                : TEXT("%s needs %lld bytes, but the value has only %lld left");
        return Fail(FString::Printf(Format, What, static_cast<long long>(Num), static_cast<long long>(Remaining())));
    }

    template <typename T> bool Read(T& Out, const TCHAR* What)
    {
        if (!Need(sizeof(T), What))
        {
            return false;
        }
        std::memcpy(&Out, Data + Offset, sizeof(T));
        Offset += sizeof(T);
        return true;
    }

    bool Skip(int64 Num, const TCHAR* What)
    {
        if (!Need(Num, What))
        {
            return false;
        }
        Offset += Num;
        return true;
    }

    bool ReadBytes(int64 Num, TArray<uint8>& Out, const TCHAR* What)
    {
        if (!Need(Num, What))
        {
            return false;
        }
        Out = TArray<uint8>(Data + Offset, int32(Num));
        Offset += Num;
        return true;
    }

    // A signed count comes first: positive means single bytes, negative means UTF-16 units, zero
    // an empty string without a terminator. The count includes the terminator: 4 followed by a, b,
    // c and a zero byte gives abc, and -4 takes 8 bytes for the same text.
    bool ReadString(FString& Out, const TCHAR* What)
    {
        int32 Num = 0;
        if (!Read(Num, What))
        {
            return false;
        }
        if (Num == 0)
        {
            Out.Empty();
            return true;
        }
        if (Num > 0)
        {
            if (!Need(Num, What))
            {
                return false;
            }
            // Requires the terminator before it is left out of the text; with Num at least 1, the
            // index never falls before Offset.
            if (Data[Offset + Num - 1] != 0)
            {
                return Fail(FString::Printf(TEXT("%s is not terminated"), What));
            }
            Out = Latin1ToUtf8(Data + Offset, Num - 1);
            Offset += Num;
            return true;
        }
        if (Num == std::numeric_limits<int32>::min())
        {
            return Fail(FString::Printf(TEXT("%s has an impossible length"), What));
        }
        // Widened before negation and doubling, so that neither can overflow 32 bits.
        const int64 Units = -int64(Num);
        if (!Need(Units * 2, What))
        {
            return false;
        }
        std::u16string Text(size_t(Units), u'\0');
        std::memcpy(Text.data(), Data + Offset, size_t(Units) * 2);
        if (Text.back() != 0)
        {
            return Fail(FString::Printf(TEXT("%s is not terminated"), What));
        }
        Text.pop_back();
        Out = UE::String::Utf16ToUtf8(Text);
        Offset += Units * 2;
        return true;
    }

    // Reads a name, a parameter count and then as many nested type names, depth first. An array of
    // integers is stored as ArrayProperty with count 1, followed by IntProperty with count 0.
    bool ReadTypeName(FSaveGameTypeName& Out, int32 Depth)
    {
        if (Depth > MaxTypeNameDepth)
        {
            return Fail(TEXT("the type name nests too deep"));
        }
        int32 NumParameters = 0;
        if (!ReadString(Out.Name, TEXT("type name")) || !Read(NumParameters, TEXT("type name")))
        {
            return false;
        }
        if (NumParameters < 0)
        {
            return Fail(TEXT("negative count in the type name"));
        }
        // Every node takes at least eight bytes, which bounds the count before anything is allocated.
        if (!Need(int64(NumParameters) * 8, TEXT("type name")))
        {
            return false;
        }
        for (int32 Index = 0; Index < NumParameters; ++Index)
        {
            // The reference stays valid during the call, since the recursion adds only to the
            // child's own Parameters.
            if (!ReadTypeName(Out.Parameters.AddDefaulted_GetRef(), Depth + 1))
            {
                return false;
            }
        }
        return true;
    }

    /** Tags up to "None". Depth guards against a crafted file nesting structures until the stack runs out. */
    bool ReadProperties(TArray<FSaveGameProperty>& Out, int32 Depth)
    {
        if (Depth > MaxStructDepth)
        {
            return Fail(TEXT("structures nest too deep"));
        }
        for (;;)
        {
            FSaveGameProperty Property;
            if (!ReadString(Property.Name, TEXT("property name")))
            {
                return false;
            }
            // The end marker is a bare name with no type, size or flags after it, so it has to be
            // recognised before ReadTag.
            if (Property.Name.Equals(NoneName, ESearchCase::IgnoreCase))
            {
                return true;
            }
            if (Property.Name.IsEmpty())
            {
                return Fail(TEXT("a property has an empty name"));
            }
            const FPathScope Scope(*this, Property.Name, false);
            if (!ReadTag(Property, Depth))
            {
                return false;
            }
            if (Property.Type.Name.IsEmpty())
            {
                continue; // skipped serialisation: the tag says the value is not there to read
            }
            Out.Add(MoveTemp(Property));
        }
    }

    // Layout: type name, size, flags, then the optional array index and property GUID that the
    // flags announce, then Size bytes of value. The size covers the value alone, so the optional
    // parts have to be consumed before ValueEnd is worked out.
    bool ReadTag(FSaveGameProperty& Property, int32 Depth)
    {
        int32 Size = 0;
        uint8 Flags = 0;
        if (!ReadTypeName(Property.Type, 0) || !Read(Size, TEXT("size")) || !Read(Flags, TEXT("flags")))
        {
            return false;
        }
        if (Size < 0)
        {
            return Fail(TEXT("negative size"));
        }
        // An unknown flag might announce further bytes, and reading on would take them for the
        // value.
        if ((Flags & ~TagFlagsKnown) != 0)
        {
            return Fail(FString::Printf(TEXT("unknown tag flags 0x%02X"), unsigned(Flags)));
        }
        if ((Flags & TagFlagHasExtensions) != 0)
        {
            return Fail(TEXT("property tag extensions are not supported"));
        }
        if ((Flags & TagFlagHasArrayIndex) != 0 && !Read(Property.ArrayIndex, TEXT("array index")))
        {
            return false;
        }
        if ((Flags & TagFlagHasPropertyGuid) != 0 && !Skip(16, TEXT("property GUID")))
        {
            return false;
        }
        if (!Need(Size, TEXT("value")))
        {
            return false;
        }
        if ((Flags & TagFlagSkipped) != 0)
        {
            // The bytes are passed over by their size, and the emptied type name tells
            // ReadProperties to drop the property.
            Offset += Size;
            Property.Type = FSaveGameTypeName();
            return true;
        }
        const int64 ValueEnd = Offset + Size;
        const int64 OuterLimit = Limit;
        // Confines the value to its own bytes. With Offset 100 and Size 12, Limit becomes 112, and
        // an inner read wanting byte 112 or beyond fails. Values nest, so the outer limit is saved
        // and put back rather than reset to the file's end.
        Limit = ValueEnd;
        const bool bRead = ReadTaggedValue(Property.Type, Flags, Size, Property.Value, Depth);
        Limit = OuterLimit;
        if (!bRead)
        {
            return false;
        }
        // A value can stop short without any read having failed; carrying on would then read its
        // leftover bytes as the next property's name.
        if (Offset != ValueEnd)
        {
            return Fail(FString::Printf(TEXT("the value is %lld bytes longer than its %s needs"),
                                        static_cast<long long>(ValueEnd - Offset), *Property.Type.ToString()));
        }
        return true;
    }

    // Picks the reading by type: bool from the flags, structures by the tag, arrays and single
    // values by element, and everything else as raw bytes. A raw value is kept whole, so an
    // unfamiliar type does not by itself stop the reading.
    bool ReadTaggedValue(const FSaveGameTypeName& Type, uint8 Flags, int32 Size, FSaveGameValue& Out, int32 Depth)
    {
        if (IsNamed(Type, TEXT("BoolProperty")))
        {
            if (Size != 0)
            {
                return Fail(TEXT("a bool carries no value bytes"));
            }
            Out.Kind = ESaveGameValueKind::Bool;
            // Only a bool with its own tag lives in the flags; as an array element it takes a
            // byte, which ReadElement handles.
            Out.bBool = (Flags & TagFlagBoolTrue) != 0;
            return true;
        }
        if (IsNamed(Type, TEXT("StructProperty")) && Type.Parameters.Num() == 1)
        {
            // The tag's flag, not the registry, says how the structure was stored.
            Out.Kind = ESaveGameValueKind::Struct;
            if ((Flags & TagFlagBinaryOrNative) == 0)
            {
                return ReadProperties(Out.Fields, Depth + 1);
            }
            Out.bNative = true;
            const UScriptStruct* Struct = FindStructForType(Type);
            // Split into fields only if the layout is known and its size matches exactly;
            // otherwise the bytes are kept as they are.
            if (Struct && IsNativeStruct(*Struct) && GetNativeStructSize(*Struct) == Size)
            {
                return ReadNativeFields(*Struct, Out);
            }
            return ReadBytes(Size, Out.Bytes, TEXT("value"));
        }
        if (IsNamed(Type, TEXT("ArrayProperty")) && Type.Parameters.Num() == 1 && CanReadElement(Type.Parameters[0]))
        {
            return ReadArray(Type.Parameters[0], Out, Depth);
        }
        if (CanReadElement(Type))
        {
            return ReadElement(Type, Out, Depth);
        }
        Out.Kind = ESaveGameValueKind::Raw;
        return ReadBytes(Size, Out.Bytes, TEXT("value"));
    }

    // Elements have no size of their own, so one that cannot be parsed cannot be skipped either.
    // The answer is needed before ReadArray starts, so that the whole array can fall back to raw
    // bytes.
    static bool CanReadElement(const FSaveGameTypeName& Type)
    {
        ESaveGameValueKind Kind;
        if (GetScalarKind(Type, Kind))
        {
            return true;
        }
        if (!IsNamed(Type, TEXT("StructProperty")) || Type.Parameters.Num() != 1)
        {
            return false;
        }
        // An unregistered structure is assumed tagged; a registered immutable one must have a layout known here.
        const UScriptStruct* Struct = FindStructForType(Type);
        return !Struct || !Struct->HasAnyStructFlags(STRUCT_Immutable) || IsNativeStruct(*Struct);
    }

    bool ReadArray(const FSaveGameTypeName& InnerType, FSaveGameValue& Out, int32 Depth)
    {
        int32 Num = 0;
        if (!Read(Num, TEXT("element count")))
        {
            return false;
        }
        if (Num < 0)
        {
            return Fail(TEXT("negative element count"));
        }
        // Each element takes at least a byte, checked before anything is allocated for them.
        const int32 Width = GetFixedWidth(InnerType);
        // A count of 1000 for a type of width 4 needs 4000 bytes. The product is formed in 64
        // bits, so a large count cannot wrap round to a small one.
        if (!Need(int64(Num) * (Width > 0 ? Width : 1), TEXT("the elements")))
        {
            return false;
        }
        Out.Kind = ESaveGameValueKind::Array;
        for (int32 Index = 0; Index < Num; ++Index)
        {
            const FPathScope Scope(*this, FString::Printf(TEXT("[%d]"), Index), true);
            if (!ReadElement(InnerType, Out.Elements.AddDefaulted_GetRef(), Depth))
            {
                return false;
            }
        }
        return true;
    }

    // Reads a value that has no tag around it: the type alone decides the layout. Here a structure
    // is read as native if the registry says so, unlike in ReadTaggedValue, where the tag's flag
    // decides.
    bool ReadElement(const FSaveGameTypeName& Type, FSaveGameValue& Out, int32 Depth)
    {
        if (IsNamed(Type, TEXT("StructProperty")))
        {
            Out.Kind = ESaveGameValueKind::Struct;
            const UScriptStruct* Struct = FindStructForType(Type);
            if (Struct && IsNativeStruct(*Struct))
            {
                Out.bNative = true;
                return ReadNativeFields(*Struct, Out);
            }
            return ReadProperties(Out.Fields, Depth + 1);
        }
        ESaveGameValueKind Kind = ESaveGameValueKind::Raw;
        if (!GetScalarKind(Type, Kind))
        {
            return Fail(TEXT("cannot read a value of type ") + Type.ToString());
        }
        Out.Kind = Kind;
        const int32 Width = GetFixedWidth(Type);
        switch (Kind)
        {
        case ESaveGameValueKind::Bool:
        {
            uint8 Byte = 0;
            if (!Read(Byte, TEXT("bool")))
            {
                return false;
            }
            Out.bBool = Byte != 0;
            return true;
        }
        case ESaveGameValueKind::String:
            return ReadString(Out.String, TEXT("string"));
        case ESaveGameValueKind::Real:
            if (Width == 4)
            {
                float Value = 0.f;
                if (!Read(Value, TEXT("float")))
                {
                    return false;
                }
                Out.Real = Value;
                return true;
            }
            return Read(Out.Real, TEXT("double"));
        default:
        {
            // Checked once for the whole width, since the loop below reads Data without further
            // checks.
            if (!Need(Width, TEXT("integer")))
            {
                return false;
            }
            uint64 Value = 0;
            for (int32 Index = 0; Index < Width; ++Index)
            {
                Value |= uint64(Data[Offset + Index]) << (8 * Index);
            }
            Offset += Width;
            if (Kind == ESaveGameValueKind::UInt)
            {
                Out.UInt = Value;
            }
            else
            {
                // Sign-extend from the stored width.
                const int32 Shift = 64 - 8 * Width;
                // For a single byte 0xFE, Shift is 56: the byte moves to the top, and the signed
                // shift back down fills with the sign bit, giving -2 instead of 254.
                Out.Int = int64(Value << Shift) >> Shift;
            }
            return true;
        }
        }
    }

    // A native structure has no names or tags in the file, only its members' values one after
    // another. The order of GetProperties therefore has to match the stored order, and names and
    // types are filled in from Struct so that the result looks like a tagged structure.
    bool ReadNativeFields(const UScriptStruct& Struct, FSaveGameValue& Out)
    {
        for (const FProperty* Member : Struct.GetProperties())
        {
            FSaveGameProperty& Field = Out.Fields.AddDefaulted_GetRef();
            Field.Name = Member->GetName();
            GetPropertyTypeName(*Member, Field.Type);
            const FPathScope Scope(*this, Field.Name, false);
            if (!ReadElement(Field.Type, Field.Value, 0))
            {
                return false;
            }
        }
        return true;
    }

    bool ReadHeader(FSaveGameHeader& Header)
    {
        if (!Read(Header.FileTypeTag, TEXT("file type tag")))
        {
            return false;
        }
        if (Header.FileTypeTag != FSaveGameHeader::FileTypeTagGVAS)
        {
            return Fail(FString::Printf(TEXT("not a save game file: the file type tag is 0x%08X, not GVAS"),
                                        unsigned(Header.FileTypeTag)));
        }
        if (!Read(Header.SaveGameFileVersion, TEXT("save game file version")))
        {
            return false;
        }
        if (Header.SaveGameFileVersion != FSaveGameHeader::CurrentSaveGameFileVersion)
        {
            return Fail(FString::Printf(TEXT("save game file version %d is not supported (only %d)"),
                                        Header.SaveGameFileVersion, FSaveGameHeader::CurrentSaveGameFileVersion));
        }
        if (!Read(Header.PackageFileUE4Version, TEXT("package file version")) ||
            !Read(Header.PackageFileUE5Version, TEXT("package file version (UE5)")))
        {
            return false;
        }
        if (Header.PackageFileUE4Version != FSaveGameHeader::CurrentPackageFileUE4Version)
        {
            return Fail(FString::Printf(TEXT("package file version %d cannot be read (only %d)"),
                                        Header.PackageFileUE4Version, FSaveGameHeader::CurrentPackageFileUE4Version));
        }
        if (Header.PackageFileUE5Version < FSaveGameHeader::OldestReadablePackageFileUE5Version ||
            Header.PackageFileUE5Version > FSaveGameHeader::CurrentPackageFileUE5Version)
        {
            return Fail(FString::Printf(
                TEXT("package file version (UE5) %d cannot be read (only %d to %d)"), Header.PackageFileUE5Version,
                FSaveGameHeader::OldestReadablePackageFileUE5Version, FSaveGameHeader::CurrentPackageFileUE5Version));
        }
        if (!Read(Header.EngineMajor, TEXT("engine version")) || !Read(Header.EngineMinor, TEXT("engine version")) ||
            !Read(Header.EnginePatch, TEXT("engine version")) ||
            !Read(Header.EngineChangelist, TEXT("engine changelist")) ||
            !ReadString(Header.EngineBranch, TEXT("engine branch")) ||
            !Read(Header.CustomVersionFormat, TEXT("custom version format")))
        {
            return false;
        }
        if (Header.CustomVersionFormat != FSaveGameHeader::CurrentCustomVersionFormat)
        {
            return Fail(FString::Printf(TEXT("custom version format %d is not supported (only %d)"),
                                        Header.CustomVersionFormat, FSaveGameHeader::CurrentCustomVersionFormat));
        }
        int32 NumCustomVersions = 0;
        if (!Read(NumCustomVersions, TEXT("custom version count")))
        {
            return false;
        }
        if (NumCustomVersions < 0)
        {
            return Fail(TEXT("negative custom version count"));
        }
        // Each entry is 20 bytes, four key parts and a version of 4 bytes each. This one check
        // covers the whole table, which is why the reads in the loop ignore their results.
        if (!Need(int64(NumCustomVersions) * 20, TEXT("the custom versions")))
        {
            return false;
        }
        for (int32 Index = 0; Index < NumCustomVersions; ++Index)
        {
            FSaveGameCustomVersion& Custom = Header.CustomVersions.AddDefaulted_GetRef();
            Read(Custom.Key.A, TEXT("custom version"));
            Read(Custom.Key.B, TEXT("custom version"));
            Read(Custom.Key.C, TEXT("custom version"));
            Read(Custom.Key.D, TEXT("custom version"));
            Read(Custom.Version, TEXT("custom version"));
        }
        if (!ReadString(Header.SaveGameClassName, TEXT("save game class name")))
        {
            return false;
        }
        if (!FSaveGameReflection::FindSaveGameClass(Header.SaveGameClassName))
        {
            return Fail(FString::Printf(TEXT("the save class \"%s\" does not exist"), *Header.SaveGameClassName));
        }
        return true;
    }

    const uint8* Data;
    int64 FileSize;
    int64 Limit;
    int64 Offset = 0;
    FString Path;
    FString Error;
};
} // namespace

// Fills a local tree and moves it out only on success, so OutData is untouched when the call fails
// and OutError tells why. OutError is left alone on success.
bool FSaveGameFormat::Read(const TArray<uint8>& Bytes, FSaveGameData& OutData, FString& OutError)
{
    FSaveGameReader Reader(Bytes);
    FSaveGameData Data;
    if (!Reader.ReadFile(Data))
    {
        OutError = Reader.GetError();
        return false;
    }
    OutData = MoveTemp(Data);
    return true;
}
