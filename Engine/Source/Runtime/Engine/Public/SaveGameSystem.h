// The save-game facility behind UGameplayStatics' slot functions. A slot file in the engine's GVAS layout is read
// into one property tree (FSaveGameData); the object loader and the JSON printer both work from that tree, and
// saving builds the same tree from the object's reflection data before writing it.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Guid.h"

class UClass;
class USaveGame;

DECLARE_LOG_CATEGORY_EXTERN(LogSaveGame, Log, All);

/** A property's type as the file names it: a tree of names ("ArrayProperty" holding "IntProperty"). */
struct ENGINE_API FSaveGameTypeName
{
    FString Name;
    TArray<FSaveGameTypeName> Parameters;

    FSaveGameTypeName() = default;
    explicit FSaveGameTypeName(const FString& InName, TArray<FSaveGameTypeName> InParameters = {})
        : Name(InName), Parameters(MoveTemp(InParameters))
    {
    }

    /** "StructProperty(PrimaryAssetId(/Script/CoreUObject))" */
    FString ToString() const;
    /** Names compare as FNames do, ignoring case. */
    bool operator==(const FSaveGameTypeName& Other) const;
    bool operator!=(const FSaveGameTypeName& Other) const { return !(*this == Other); }
};

enum class ESaveGameValueKind : uint8
{
    Bool,
    Int,    // Int8, Int16, Int, Int64
    UInt,   // Byte without an enumeration, UInt16, UInt32, UInt64
    Real,   // Float, Double
    String, // Name, Str, and enumerators as "EEnum::Enumerator"
    Struct,
    Array,
    Raw, // a type this reader does not decode, kept as its bytes
};

struct FSaveGameProperty;

/** One value of the tree; the members in use follow Kind. */
struct ENGINE_API FSaveGameValue
{
    ESaveGameValueKind Kind = ESaveGameValueKind::Raw;
    bool bBool = false;
    int64 Int = 0;
    uint64 UInt = 0;
    double Real = 0.0;
    FString String;
    /** Struct: the members, tagged or (bNative) decoded from the raw bytes. */
    TArray<FSaveGameProperty> Fields;
    /** Struct: stored as raw bytes (FGuid, FVector, ...) rather than as tagged members. */
    bool bNative = false;
    TArray<FSaveGameValue> Elements;
    /** Raw, and native structures whose layout is unknown. */
    TArray<uint8> Bytes;

    const FSaveGameProperty* FindField(const FString& FieldName) const;
};

struct ENGINE_API FSaveGameProperty
{
    FString Name;
    FSaveGameTypeName Type;
    /** Elements of a fixed-size C array have their own tags; nothing here declares one. */
    int32 ArrayIndex = 0;
    FSaveGameValue Value;
};

struct FSaveGameCustomVersion
{
    FGuid Key;
    int32 Version = 0;
};

/** The file header; the defaults are what the engine writes for 5.5. */
struct ENGINE_API FSaveGameHeader
{
    static constexpr int32 FileTypeTagGVAS = 0x53415647;
    static constexpr int32 CurrentSaveGameFileVersion = 3;
    static constexpr int32 CurrentPackageFileUE4Version = 522;
    static constexpr int32 CurrentPackageFileUE5Version = 1013;
    /** The first package version with type-name trees in property tags; older files use another tag layout. */
    static constexpr int32 OldestReadablePackageFileUE5Version = 1012;
    static constexpr int32 CurrentCustomVersionFormat = 3;

    int32 FileTypeTag = FileTypeTagGVAS;
    int32 SaveGameFileVersion = CurrentSaveGameFileVersion;
    int32 PackageFileUE4Version = CurrentPackageFileUE4Version;
    int32 PackageFileUE5Version = CurrentPackageFileUE5Version;
    uint16 EngineMajor = 5;
    uint16 EngineMinor = 5;
    uint16 EnginePatch = 0;
    uint32 EngineChangelist = 0;
    FString EngineBranch = TEXT("UE5");
    int32 CustomVersionFormat = CurrentCustomVersionFormat;
    TArray<FSaveGameCustomVersion> CustomVersions;
    /** "/Script/Tidewake.PlayerInfoSaveGame" */
    FString SaveGameClassName;
};

/** Everything a slot file holds. */
struct ENGINE_API FSaveGameData
{
    FSaveGameHeader Header;
    TArray<FSaveGameProperty> Properties;

    const FSaveGameProperty* FindProperty(const FString& PropertyName) const;
};

/** The GVAS byte layout, both ways. */
struct ENGINE_API FSaveGameFormat
{
    static TArray<uint8> Write(const FSaveGameData& Data);

    /**
     * Reads a whole file, checking every length against the bytes left. Rejects a wrong file type tag, a file or
     * package version it cannot read, a save class that does not exist, truncation and trailing bytes; OutError
     * then says what is wrong and at which byte. Properties of types it does not decode are kept as raw bytes.
     */
    static bool Read(const TArray<uint8>& Bytes, FSaveGameData& OutData, FString& OutError);

    /** The header and every property by name, with its type and value; structures and arrays nested. */
    static FString ToJson(const FSaveGameData& Data);
};

/** Between the tree and a save object, through the reflection data alone. */
struct ENGINE_API FSaveGameReflection
{
    /** The registered, non-abstract USaveGame subclass with this path, or null. */
    static UClass* FindSaveGameClass(const FString& ClassPath);

    /** The object's SaveGame properties, and every member of the structures among them. Properties of a kind the
     *  file layout here cannot hold are left out with a Warning. */
    static FSaveGameData Capture(const USaveGame& Object);

    /** Sets the object's properties from the tree. Properties the tree lacks keep their values; ones the class does
     *  not have, or has with another type, are skipped with a Warning naming them and SourceName. */
    static void Apply(const FSaveGameData& Data, USaveGame& Object, const FString& SourceName);

    /** A new object of the tree's class in the transient package, with the tree applied. */
    static USaveGame* CreateObject(const FSaveGameData& Data, const FString& SourceName);
};

enum class ESaveGameSlotRead : uint8
{
    Loaded,
    InvalidName,
    Missing,
    Unreadable, // the file exists but cannot be read; it is not damaged
    Damaged,
};

/** Slot files: <Saved root>/SaveGames/<Slot>.sav. */
struct ENGINE_API FSaveGameSlots
{
    static FString GetSaveGamesDir();
    /** Refuses names that could leave the SaveGames folder: empty, path separators, "..". */
    static bool IsValidSlotName(const FString& SlotName);
    static FString GetSlotFilePath(const FString& SlotName);

    static ESaveGameSlotRead ReadSlot(const FString& SlotName, FSaveGameData& OutData, FString& OutError);

    /** Writes a temporary file beside the slot, flushes it to disk and renames it over the slot, so the previous
     *  file stays whole whatever fails. Temporary files of this slot that an interrupted write left are removed
     *  first. */
    static bool WriteSlot(const FString& SlotName, const TArray<uint8>& Bytes, FString& OutError);
    /** "<Slot>.sav.tmp-XXXXXX": the name of a temporary file of this slot's writes. */
    static bool IsTemporaryFileOf(const FString& SlotName, const FString& FileName);

    /** Saves that failed, as their error lines say, since the last call: a host fails the command that lost one,
     *  since the game itself only logs it. */
    static void NoteFailedSave(const FString& Message);
    static TArray<FString> TakeFailedSaves();

    /** Renames a damaged file to "<File>.damaged" (or "-1", "-2", ... after it) without replacing anything.
     *  Returns the new path, or an empty string with OutError when it could not be moved. */
    static FString MoveAside(const FString& FilePath, FString& OutError);
};
