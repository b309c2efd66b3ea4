/*
 * Reads ini text into sections of ordered key and value entries and answers typed lookups from
 * them. A getter turns the name it is given into a path, gets the file through Find, which loads,
 * parses and caches it on first use, then looks up the section and key; numbers go on to
 * NumericText. A missing or unreadable file is cached as empty, so the disk is not tried again
 * until UnloadFile or Flush drops the entry. Parsing is tolerant: a malformed line is logged and
 * skipped, and the lines after it are still read.
 */
#include "Misc/ConfigCacheIni.h"

#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/NumericText.h"
#include "Misc/Paths.h"

#include <cstdlib>
#include <limits>

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

namespace
{
FConfigCacheIni GConfigInstance;

/** Removes the surrounding quotes of a quoted value and its escapes; false for an unterminated quote. */
bool UnquoteValue(FString& Value)
{
    if (!Value.StartsWith(TEXT("\""), ESearchCase::CaseSensitive))
    {
        // An unquoted value passes through as it stands, backslashes included.
        return true;
    }
    FString Result;
    const TCHAR* Chars = *Value;
    for (int32 Index = 1; Index < Value.Len(); ++Index)
    {
        const TCHAR Char = Chars[Index];
        // Only an escaped quote or backslash loses its leading backslash; before any other
        // character the backslash is kept, so "C:\new" keeps its text.
        if (Char == '\\' && Index + 1 < Value.Len() && (Chars[Index + 1] == '"' || Chars[Index + 1] == '\\'))
        {
            Result.AppendChar(Chars[++Index]);
        }
        else if (Char == '"')
        {
            // Only the closing quote may end the value.
            if (Index != Value.Len() - 1)
            {
                return false;
            }
            // Value is written only here, so a refused value still holds its original text.
            Value = Result;
            return true;
        }
        else
        {
            Result.AppendChar(Char);
        }
    }
    return false;
}

/** A structure value closes every parenthesis it opens, outside quoted text, and ends there. */
bool IsBalancedStructure(const FString& Value)
{
    int32 Depth = 0;
    bool bInQuotes = false;
    const TCHAR* Chars = *Value;
    for (int32 Index = 0; Index < Value.Len(); ++Index)
    {
        const TCHAR Char = Chars[Index];
        if (bInQuotes)
        {
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the quoted text.
            if (Char == '\\')
            {
                ++Index;
            }
            else if (Char == '"')
            {
                bInQuotes = false;
            }
            continue;
        }
        // The caller passes only text that starts with '(', so Depth is 1 after the first
        // character. Reaching 0 with text left means the structure ended early, which also keeps
        // Depth from going negative. "(A=(B=1))" counts 1, 2, 1, 0 and passes; "(A=1)x" fails at
        // the x.
        if (Depth == 0 && Index > 0)
        {
            // Text after the closing parenthesis.
            return false;
        }
        if (Char == '"')
        {
            bInQuotes = true;
        }
        else if (Char == '(')
        {
            ++Depth;
        }
        else if (Char == ')')
        {
            --Depth;
        }
    }
    return Depth == 0 && !bInQuotes;
}
} // namespace

// The address of a static object is a constant, so this pointer is set before any constructor
// runs.
FConfigCacheIni* GConfig = &GConfigInstance;
const FString GEngineIni(TEXT("Engine"));
const FString GGameIni(TEXT("Game"));
const FString GInputIni(TEXT("Input"));
const FString GGameUserSettingsIni(TEXT("GameUserSettings"));

// --- FConfigSection -----------------------------------------------------------------------------------------------

const FString* FConfigSection::Find(FName Key) const
{
    // The first match wins when a key is repeated. The result points into Entries, so it must not
    // be kept across a change to the section.
    for (const FEntry& Entry : Entries)
    {
        if (Entry.Key == Key)
        {
            return &Entry.Value;
        }
    }
    return nullptr;
}

// Appends the matches in entry order without clearing OutValues; GetArray resets its array first
// for that reason.
void FConfigSection::MultiFind(FName Key, TArray<FString>& OutValues) const
{
    for (const FEntry& Entry : Entries)
    {
        if (Entry.Key == Key)
        {
            OutValues.Add(Entry.Value);
        }
    }
}

// Overwrites the first entry with this key and leaves later duplicates alone: A=1, A=2 followed by
// Set of A to 3 gives A=3, A=2.
void FConfigSection::Set(FName Key, const FString& Value)
{
    for (FEntry& Entry : Entries)
    {
        if (Entry.Key == Key)
        {
            Entry.Value = Value;
            return;
        }
    }
    Add(Key, Value);
}

// Values are compared with case, so "Foo" and "foo" under one key are both kept.
void FConfigSection::AddUnique(FName Key, const FString& Value)
{
    for (const FEntry& Entry : Entries)
    {
        if (Entry.Key == Key && Entry.Value.Equals(Value, ESearchCase::CaseSensitive))
        {
            return;
        }
    }
    Add(Key, Value);
}

void FConfigSection::RemoveSingle(FName Key, const FString& Value)
{
    for (int32 Index = 0; Index < Entries.Num(); ++Index)
    {
        if (Entries[Index].Key == Key && Entries[Index].Value.Equals(Value, ESearchCase::CaseSensitive))
        {
            Entries.RemoveAt(Index);
            // Stops at the first match, so a second identical entry stays and the loop never goes
            // on with shifted indices.
            return;
        }
    }
}

void FConfigSection::RemoveKey(FName Key)
{
    Entries.RemoveAll([Key](const FEntry& Entry) { return Entry.Key == Key; });
}

// --- FConfigFile --------------------------------------------------------------------------------------------------

void FConfigFile::ProcessInputFileContents(const FString& Contents, const FString& SourceName)
{
    // Points into Sections and is reassigned at every valid header, the one place in this loop
    // where Sections can grow, so it is not used after the map has moved its storage.
    FConfigSection* CurrentSection = nullptr;
    int32 LineNumber = 0;
    int32 LineStart = 0;
    const TCHAR* Chars = *Contents;
    const int32 Length = Contents.Len();
    // A byte order mark is not part of the first line.
    if (Length >= 3 && uint8(Chars[0]) == 0xEF && uint8(Chars[1]) == 0xBB && uint8(Chars[2]) == 0xBF)
    {
        // Left in place, the mark would hide the '[' of a header on the first line, and that
        // header would be refused.
        LineStart = 3;
    }
    // The bound is inclusive so that text ending in a line break gets one last empty line, which
    // is skipped. For "A\n", of length 2, the starts are 0 and 2, and the next start of 3 ends the
    // loop.
    while (LineStart <= Length)
    {
        int32 LineEnd = LineStart;
        while (LineEnd < Length && Chars[LineEnd] != '\n')
        {
            ++LineEnd;
        }
        ++LineNumber;
        // Trimming also removes the carriage return of a Windows line ending.
        const FString Line = Contents.Mid(LineStart, LineEnd - LineStart).TrimStartAndEnd();
        // Moved on before any of the continue statements below, which would otherwise repeat the
        // same line forever.
        LineStart = LineEnd + 1;

        if (Line.IsEmpty() || Line.StartsWith(TEXT(";")) || Line.StartsWith(TEXT("#")))
        {
            continue;
        }
        auto Malformed = [&](const TCHAR* Why)
        { UE_LOG(LogConfig, Warning, TEXT("%s:%d: %s: '%s' (line skipped)"), *SourceName, LineNumber, Why, *Line); };

        if (Line.StartsWith(TEXT("[")))
        {
            const FString Name = Line.EndsWith(TEXT("]")) ? Line.Mid(1, Line.Len() - 2).TrimStartAndEnd() : FString();
            if (Name.IsEmpty())
            {
                Malformed(TEXT("malformed section header"));
                // Keys under a bad header are refused as being outside any section rather than
                // landing in the previous one.
                CurrentSection = nullptr;
                continue;
            }
            // A header that appears again reopens the same section, so its keys add to the earlier
            // ones.
            CurrentSection = &Sections.FindOrAdd(Name);
            continue;
        }

        TCHAR Command = 0;
        FString Body = Line;
        if (Line[0] == '+' || Line[0] == '-' || Line[0] == '.' || Line[0] == '!')
        {
            Command = Line[0];
            Body = Line.RightChop(1);
        }
        // The first '=' splits the line, so a value may hold more of them: "Pos=(X=1,Y=2)" gives
        // the key Pos and the value "(X=1,Y=2)".
        const int32 Equals = Body.Find(TEXT("="), ESearchCase::CaseSensitive);
        // Removing a whole key needs no value, so "!Paths" is accepted without an '='.
        if (Equals == INDEX_NONE && Command != '!')
        {
            Malformed(TEXT("expected Key=Value"));
            continue;
        }
        const FString Key = (Equals == INDEX_NONE ? Body : Body.Left(Equals)).TrimStartAndEnd();
        FString Value = Equals == INDEX_NONE ? FString() : Body.RightChop(Equals + 1).TrimStartAndEnd();
        if (Key.IsEmpty())
        {
            Malformed(TEXT("missing key"));
            continue;
        }
        if (!CurrentSection)
        {
            Malformed(TEXT("key outside any section"));
            continue;
        }
        if (!UnquoteValue(Value))
        {
            Malformed(TEXT("unterminated quoted value"));
            continue;
        }
        // Tested after unquoting, so a quoted value whose text begins with a parenthesis must
        // balance too.
        if (Value.StartsWith(TEXT("(")) && !IsBalancedStructure(Value))
        {
            Malformed(TEXT("unbalanced parentheses"));
            continue;
        }

        const FName KeyName(*Key);
        // Commands act on what the lines above them left, so line order matters. Paths=A,
        // +Paths=B, +Paths=A, -Paths=B ends with the single entry A: the second A is already
        // there, and B is added and then removed.
        switch (Command)
        {
        case '+':
            CurrentSection->AddUnique(KeyName, Value);
            break;
        case '.':
            CurrentSection->Add(KeyName, Value);
            break;
        case '-':
            CurrentSection->RemoveSingle(KeyName, Value);
            break;
        case '!':
            CurrentSection->RemoveKey(KeyName);
            break;
        default:
            CurrentSection->Set(KeyName, Value);
            break;
        }
    }
}

// --- FConfigCacheIni ----------------------------------------------------------------------------------------------

FString FConfigCacheIni::GetConfigFilename(const FString& BaseIniName)
{
    // Paths and names ending in .ini come back unchanged, so passing a result in again is
    // harmless. A bare "Engine" becomes DefaultEngine.ini in the project config folder.
    if (BaseIniName.Contains(TEXT("/")) || BaseIniName.EndsWith(TEXT(".ini")))
    {
        return BaseIniName;
    }
    // The folder is looked up on each call, so after FPaths::SetProjectDir a bare name can lead to
    // another path and so to another cache entry.
    return FPaths::Combine(FPaths::ProjectConfigDir(), TEXT("Default") + BaseIniName + TEXT(".ini"));
}

const FConfigFile* FConfigCacheIni::Find(const FString& Filename)
{
    const FString Path = GetConfigFilename(Filename);
    if (const TUniquePtr<FConfigFile>* Cached = Files.Find(Path))
    {
        // Each file lives in its own allocation, so this pointer survives growth of the map, but
        // not UnloadFile or Flush.
        return Cached->Get();
    }
    // Stored before reading, so a failed load is remembered as an empty file. A path that does not
    // exist is accepted without a warning.
    FConfigFile& File = *Files.Add(Path, MakeUnique<FConfigFile>());
    if (FPaths::DirectoryExists(Path))
    {
        UE_LOG(LogConfig, Warning, TEXT("%s: cannot read the config file (it is a directory)"), *Path);
    }
    else if (FPaths::FileExists(Path))
    {
        FString Contents;
        if (FFileHelper::LoadFileToString(Contents, *Path))
        {
            File.ProcessInputFileContents(Contents, Path);
        }
        else
        {
            UE_LOG(LogConfig, Warning, TEXT("%s: cannot read the config file"), *Path);
        }
    }
    return &File;
}

const FConfigSection* FConfigCacheIni::GetSectionPrivate(const TCHAR* Section, const FString& Filename)
{
    const FConfigFile* File = Find(Filename);
    return File ? File->FindSection(Section) : nullptr;
}

namespace
{
/** A number the value type cannot hold is refused with a warning rather than wrapped; Value keeps what it had. */
bool ParseConfigInteger(const TCHAR* Section, const TCHAR* Key, const FString& Text, int32& Value)
{
    int64 Parsed = 0;
    FString Error;
    if (!NumericText::ParseInteger(Text, FIntegerRange::Of<int32>(), Parsed, Error))
    {
        UE_LOG(LogConfig, Warning, TEXT("[%s] %s: %s"), Section, Key, *Error);
        return false;
    }
    // The range check has already limited Parsed to int32, so the cast loses nothing; "2147483648"
    // was refused above.
    Value = int32(Parsed);
    return true;
}

template <typename FloatType>
bool ParseConfigFloat(const TCHAR* Section, const TCHAR* Key, const FString& Text, FloatType& Value)
{
    double Parsed = 0.0;
    FString Error;
    // The limit follows the target type, so "1e39" is refused for a float but accepted for a
    // double.
    if (!NumericText::ParseFloat(Text, double(std::numeric_limits<FloatType>::max()), Parsed, Error))
    {
        UE_LOG(LogConfig, Warning, TEXT("[%s] %s: %s"), Section, Key, *Error);
        return false;
    }
    Value = FloatType(Parsed);
    return true;
}
} // namespace

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
    const FConfigSection* ConfigSection = GetSectionPrivate(Section, Filename);
    const FString* Found = ConfigSection ? ConfigSection->Find(FName(Key)) : nullptr;
    if (!Found)
    {
        return false;
    }
    // Written only when the key is found, so a caller can put a default in Value beforehand.
    Value = *Found;
    return true;
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
    {
        return false;
    }
    // False means either a missing key or text that is no valid int32; only the second is logged,
    // and Value is unchanged in both.
    return ParseConfigInteger(Section, Key, Text, Value);
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
    {
        return false;
    }
    return ParseConfigFloat(Section, Key, Text, Value);
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
    {
        return false;
    }
    return ParseConfigFloat(Section, Key, Text, Value);
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
    {
        return false;
    }
    // Text outside this list sets Value to false, yet the call still returns true because the key
    // exists.
    Value = Text == TEXT("True") || Text == TEXT("Yes") || Text == TEXT("On") || Text == TEXT("1");
    return true;
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Value, const FString& Filename)
{
    Value.Reset();
    if (const FConfigSection* ConfigSection = GetSectionPrivate(Section, Filename))
    {
        ConfigSection->MultiFind(FName(Key), Value);
    }
    return Value.Num();
}

bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename)
{
    Result.Reset();
    const FConfigSection* ConfigSection = GetSectionPrivate(Section, Filename);
    if (!ConfigSection)
    {
        return false;
    }
    for (const FConfigSection::FEntry& Entry : ConfigSection->GetEntries())
    {
        // Values are the parsed ones, so quotes and escapes removed while reading are not put
        // back.
        Result.Add(Entry.Key.ToString() + TEXT("=") + Entry.Value);
    }
    // A section without entries still returns true, with an empty Result.
    return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename)
{
    return GetSectionPrivate(Section, Filename) != nullptr;
}

void FConfigCacheIni::UnloadFile(const FString& Filename)
{
    // The name is resolved as in Find so that both use the same map key; the next lookup reads the
    // disk again.
    Files.Remove(GetConfigFilename(Filename));
}

void FConfigCacheIni::Flush()
{
    Files.Empty();
}
