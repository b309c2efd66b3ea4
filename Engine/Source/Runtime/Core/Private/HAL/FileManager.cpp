/*
 * Wraps std::filesystem behind one shared manager that reports failure through return values. Its
 * calls pass a std::error_code, so a bad path ends in false, -1 or an empty search instead of a
 * filesystem exception. Delete, DeleteDirectory, Move and Copy step one global change serial
 * before they touch the disk. The two searches collect names first, sort them, and only then
 * append to the caller's array.
 */
#include "HAL/FileManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// An empty filter accepts any file. "txt", ".txt" and "*.txt" all become ".txt" and are compared
// ignoring case. Only the last suffix counts, so "a.tar.gz" matches "gz" but not "tar.gz".
bool MatchesExtension(const fs::path& Path, const TCHAR* FileExtension)
{
    if (!FileExtension || !*FileExtension)
    {
        return true;
    }
    FString Wanted(FileExtension);
    if (Wanted.StartsWith(TEXT("*")))
    {
        Wanted.RightChopInline(1);
    }
    if (!Wanted.StartsWith(TEXT(".")))
    {
        Wanted = FString(TEXT(".")) + Wanted;
    }
    return FString(Path.extension().string()).Equals(Wanted, ESearchCase::IgnoreCase);
}
} // namespace

IFileManager& IFileManager::Get()
{
    static IFileManager Instance;
    return Instance;
}

namespace
{
uint64 GFileSystemChangeSerial = 0;
}

uint64 IFileManager::GetChangeSerial()
{
    return GFileSystemChangeSerial;
}

// Counts attempts, not successes: the callers run it first, so a Delete that finds nothing still
// moves the serial.
void IFileManager::NoteChange()
{
    ++GFileSystemChangeSerial;
}

bool IFileManager::FileExists(const TCHAR* Filename) const
{
    std::error_code Error;
    return fs::is_regular_file(Filename, Error);
}

bool IFileManager::DirectoryExists(const TCHAR* Directory) const
{
    std::error_code Error;
    return fs::is_directory(Directory, Error);
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool Tree) const
{
    std::error_code Error;
    if (Tree)
    {
        fs::create_directories(Path, Error);
    }
    else
    {
        fs::create_directory(Path, Error);
    }
    // Checking the disk makes an already existing directory a success, which create_directory's
    // own return value would report as false.
    return DirectoryExists(Path);
}

bool IFileManager::Delete(const TCHAR* Filename, bool RequireExists, bool EvenReadOnly, bool Quiet) const
{
    NoteChange();
    (void)EvenReadOnly;
    (void)Quiet;
    std::error_code Error;
    if (!fs::is_regular_file(Filename, Error))
    {
        return !RequireExists;
    }
    return fs::remove(Filename, Error) && !Error;
}

bool IFileManager::DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree) const
{
    NoteChange();
    std::error_code Error;
    if (!fs::is_directory(Path, Error))
    {
        return !RequireExists;
    }
    if (Tree)
    {
        fs::remove_all(Path, Error);
    }
    else
    {
        // Removes an empty directory only; one with contents sets Error, so the method returns
        // false.
        fs::remove(Path, Error);
    }
    return !Error && !fs::exists(Path, Error);
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace, bool bEvenIfReadOnly, bool bAttributes,
                        bool bDoNotRetryOrError) const
{
    NoteChange();
    (void)bEvenIfReadOnly;
    (void)bAttributes;
    (void)bDoNotRetryOrError;
    std::error_code Error;
    if (!bReplace && fs::exists(Dest, Error))
    {
        return false;
    }
    const fs::path DestPath(Dest);
    if (DestPath.has_parent_path())
    {
        fs::create_directories(DestPath.parent_path(), Error);
    }
    // Only the rename decides the outcome. If the parent could not be made, the rename fails by
    // itself.
    Error.clear();
    fs::rename(Src, Dest, Error);
    return !Error;
}

bool IFileManager::Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace) const
{
    NoteChange();
    std::error_code Error;
    const fs::path DestPath(Dest);
    if (DestPath.has_parent_path())
    {
        fs::create_directories(DestPath.parent_path(), Error);
    }
    Error.clear();
    // Without bReplace, an existing Dest makes copy_file fail instead of being overwritten.
    const auto Options = bReplace ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    return fs::copy_file(Src, Dest, Options, Error) && !Error;
}

int64 IFileManager::FileSize(const TCHAR* Filename) const
{
    std::error_code Error;
    const auto Size = fs::file_size(Filename, Error);
    // -1 keeps a failure apart from an empty file, whose size is 0.
    return Error ? -1 : int64(Size);
}

// Appends bare file names without their directory; entries already in FoundFiles stay.
void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension) const
{
    std::error_code Error;
    std::vector<std::string> Names;
    for (fs::directory_iterator It(Directory, Error), End; !Error && It != End; It.increment(Error))
    {
        // An Error set by this test does not end the loop, because increment() overwrites it
        // before the condition reads it.
        if (It->is_regular_file(Error) && MatchesExtension(It->path(), FileExtension))
        {
            Names.push_back(It->path().filename().string());
        }
    }
    // Directory order is unspecified; keep results deterministic.
    std::sort(Names.begin(), Names.end());
    for (const std::string& Name : Names)
    {
        FoundFiles.Add(FString(Name));
    }
}

void IFileManager::FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename,
                                      bool Files, bool Directories, bool bClearFileNames) const
{
    if (bClearFileNames)
    {
        FileNames.Reset();
    }
    const FString Wildcard = (Filename && *Filename) ? FString(Filename) : FString(TEXT("*"));
    std::error_code Error;
    std::vector<std::string> Found;
    for (fs::recursive_directory_iterator It(StartDirectory, Error), End; !Error && It != End; It.increment(Error))
    {
        // The wildcard is matched against the last path component, while the stored path keeps
        // StartDirectory in front and uses forward slashes.
        const bool bIsDirectory = It->is_directory(Error);
        if ((bIsDirectory ? Directories : Files) &&
            FString(It->path().filename().string()).MatchesWildcard(Wildcard, ESearchCase::IgnoreCase))
        {
            Found.push_back(It->path().generic_string());
        }
    }
    std::sort(Found.begin(), Found.end());
    for (const std::string& Path : Found)
    {
        FileNames.Add(FString(Path));
    }
}
