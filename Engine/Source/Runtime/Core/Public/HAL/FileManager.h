#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

/** The file system, engine-named, over std::filesystem. Failures are return values, never exceptions. */
class IFileManager
{
public:
    CORE_API static IFileManager& Get();

    /** Grows with every write, move, copy and deletion made through the stand-in's file helpers and with every
     *  change of the project roots, so what caches the file system (the asset manager's scan) knows when to look
     *  again. */
    CORE_API static uint64 GetChangeSerial();
    CORE_API static void NoteChange();

    CORE_API bool FileExists(const TCHAR* Filename) const;
    CORE_API bool DirectoryExists(const TCHAR* Directory) const;
    /** With Tree, missing parents are made too. True when the directory exists afterwards. */
    CORE_API bool MakeDirectory(const TCHAR* Path, bool Tree = false) const;
    CORE_API bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false,
                         bool Quiet = false) const;
    CORE_API bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) const;
    /** A rename: atomic on one file system, replacing Dest when bReplace. */
    CORE_API bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true, bool bEvenIfReadOnly = false,
                       bool bAttributes = false, bool bDoNotRetryOrError = false) const;
    CORE_API bool Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true) const;
    /** -1 when the file does not exist. */
    CORE_API int64 FileSize(const TCHAR* Filename) const;
    /** Names (without folder) of the files directly in Directory; FileExtension is "ext", ".ext" or empty for all. */
    CORE_API void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory,
                            const TCHAR* FileExtension = nullptr) const;
    /** Full paths under StartDirectory whose name matches the wildcard Filename ("*.json"), sorted. */
    CORE_API void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename,
                                     bool Files, bool Directories, bool bClearFileNames = true) const;
};
