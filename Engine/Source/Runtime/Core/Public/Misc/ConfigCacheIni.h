// The project's configuration files in the engine's INI dialect, read once per file and cached.
//
//   [Section]            starts a section
//   Key=Value            sets the key (replacing its first value)
//   +Key=Value           adds the value unless the key already has it
//   .Key=Value           adds the value, duplicates included
//   -Key=Value           removes that value
//   !Key=                removes every value of the key
//   ; or #               starts a comment line
// A value in double quotes loses its quotes (\" and \\ inside are unescaped); a parenthesised structure such as
// (A=1,B="x") is kept as text for the property that imports it.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

/** One section: its keys with their values in file order; a key may hold several values (an array). */
class FConfigSection
{
public:
    struct FEntry
    {
        FName Key;
        FString Value;
    };

    const FString* Find(FName Key) const;
    void MultiFind(FName Key, TArray<FString>& OutValues) const;
    bool Contains(FName Key) const { return Find(Key) != nullptr; }
    const TArray<FEntry>& GetEntries() const { return Entries; }

    void Set(FName Key, const FString& Value);
    void Add(FName Key, const FString& Value) { Entries.Add(FEntry{Key, Value}); }
    void AddUnique(FName Key, const FString& Value);
    void RemoveSingle(FName Key, const FString& Value);
    void RemoveKey(FName Key);

private:
    TArray<FEntry> Entries;
};

/** One file: its sections by name, in file order. */
class FConfigFile
{
public:
    /** Parses Contents; a malformed line is skipped with a warning naming SourceName and the line. */
    void ProcessInputFileContents(const FString& Contents, const FString& SourceName);

    const FConfigSection* FindSection(const FString& SectionName) const { return Sections.Find(SectionName); }
    const TMap<FString, FConfigSection>& GetSections() const { return Sections; }

private:
    TMap<FString, FConfigSection> Sections;
};

class FConfigCacheIni
{
public:
    /** The file a name stands for: "Game" is <config dir>/DefaultGame.ini; a name with '/' or ".ini" is a path. */
    static FString GetConfigFilename(const FString& BaseIniName);

    /** The file, read on first use; an unreadable file gives a warning naming it and reads as empty, a missing
     *  one reads as empty silently. */
    const FConfigFile* Find(const FString& Filename);
    const FConfigSection* GetSectionPrivate(const TCHAR* Section, const FString& Filename);

    /** The first value of the key; false when there is none. */
    bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);
    bool GetText(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
    {
        return GetString(Section, Key, Value, Filename);
    }
    bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename);
    bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename);
    bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename);
    /** "True", "Yes", "On" and "1" (any case) are true. */
    bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename);
    /** Every value of the key, in order; returns how many. */
    int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Value, const FString& Filename);
    /** Every entry of the section as "Key=Value"; false when there is no such section. */
    bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename);
    bool DoesSectionExist(const TCHAR* Section, const FString& Filename);

    /** Forgets one file, or every file, so the next read loads it again (from the current config dir). */
    void UnloadFile(const FString& Filename);
    void Flush();

private:
    /** Held by pointer, so what Find returned stays valid while other files load. */
    TMap<FString, TUniquePtr<FConfigFile>> Files;
};

extern CORE_API FConfigCacheIni* GConfig;

/** The short names of the configuration files, for GConfig's Filename parameter. */
extern CORE_API const FString GEngineIni;
extern CORE_API const FString GGameIni;
extern CORE_API const FString GInputIni;
extern CORE_API const FString GGameUserSettingsIni;
