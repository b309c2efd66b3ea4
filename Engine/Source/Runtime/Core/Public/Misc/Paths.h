// Path helpers and the project's folders. The folders are settings, so tests and the host point them anywhere.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class FPaths
{
public:
    /** Joins with exactly one '/' between non-empty parts. */
    template <typename... PathTypes> static FString Combine(const PathTypes&... InPaths)
    {
        FString Result;
        (CombineOne(Result, FString(InPaths)), ...);
        return Result;
    }

    /** "Dir/Name.ext" -> "Name.ext". */
    CORE_API static FString GetCleanFilename(const FString& InPath);
    /** "Dir/Name.ext" -> "Name" (or "Dir/Name" without bRemovePath). */
    CORE_API static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
    /** "Dir/Name.ext" -> "Dir". */
    CORE_API static FString GetPath(const FString& InPath);
    /** "Dir/Name.ext" -> "ext" (".ext" with bIncludeDot); empty when there is none. */
    CORE_API static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
    CORE_API static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
    CORE_API static FString SetExtension(const FString& InPath, const FString& InNewExtension);
    CORE_API static void Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart);

    CORE_API static bool FileExists(const FString& InPath);
    CORE_API static bool DirectoryExists(const FString& InPath);
    CORE_API static bool IsRelative(const FString& InPath);
    CORE_API static FString ConvertRelativePathToFull(const FString& InPath);
    /** Backslashes become '/'. */
    CORE_API static void NormalizeFilename(FString& InPath);
    /** As NormalizeFilename, and without a trailing '/'. */
    CORE_API static void NormalizeDirectoryName(FString& InPath);

    /** Each ends with '/'. By default the current directory and its Content/, Config/ and Saved/. */
    CORE_API static FString ProjectDir();
    CORE_API static FString ProjectContentDir();
    CORE_API static FString ProjectConfigDir();
    CORE_API static FString ProjectSavedDir();
    /** Sets the project folder and puts Content/, Config/ and Saved/ inside it. */
    CORE_API static void SetProjectDir(const FString& InProjectDir);
    /** Sets the three folders one by one, for tests that keep them apart. */
    CORE_API static void SetProjectRoots(const FString& InContentDir, const FString& InConfigDir,
                                         const FString& InSavedDir);

private:
    static void CombineOne(FString& Result, const FString& Part)
    {
        if (!Part.IsEmpty())
        {
            Result /= Part;
        }
    }
};
