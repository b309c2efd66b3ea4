/*
 * Splits and edits path text, asks the disk whether a path exists, and keeps the project's
 * folders. The text functions accept both slash kinds and look for an extension only after the
 * last slash. The folders live in one shared FProjectRoots, which the setters normalise to forward
 * slashes with one at the end, so callers can append names directly. SetProjectDir derives the
 * other three folders again, so SetProjectRoots has to come after it to have a lasting effect.
 */
#include "Misc/Paths.h"

#include "HAL/FileManager.h"

#include "Math/UnrealMathUtility.h"

#include <filesystem>
#include <system_error>

namespace
{
// Until a setter is called, the folders are relative to the working directory of the process.
struct FProjectRoots
{
    FString ProjectDir = TEXT("./");
    FString ContentDir = TEXT("./Content/");
    FString ConfigDir = TEXT("./Config/");
    FString SavedDir = TEXT("./Saved/");
};

FProjectRoots& GetRoots()
{
    // Built on first use, so code running during static initialisation can already ask for a
    // folder.
    static FProjectRoots Roots;
    return Roots;
}

FString WithTrailingSlash(FString Dir)
{
    FPaths::NormalizeFilename(Dir);
    if (Dir.IsEmpty())
    {
        // An empty folder means the current one; adding only a slash would have named the root of
        // the file system.
        return FString(TEXT("./"));
    }
    if (!Dir.EndsWith(TEXT("/")))
    {
        Dir += TEXT("/");
    }
    return Dir;
}

int32 LastSlash(const FString& InPath)
{
    int32 Slash = INDEX_NONE;
    int32 Backslash = INDEX_NONE;
    InPath.FindLastChar('/', Slash);
    InPath.FindLastChar('\\', Backslash);
    // INDEX_NONE is -1, so the larger value is the last separator of either kind, or INDEX_NONE
    // when there is none: "a/b\c" gives 3.
    return FMath::Max(Slash, Backslash);
}

std::filesystem::path ToPath(const FString& InPath)
{
    return std::filesystem::path(InPath.ToStdString());
}
} // namespace

FString FPaths::GetCleanFilename(const FString& InPath)
{
    const int32 Slash = LastSlash(InPath);
    return Slash == INDEX_NONE ? InPath : InPath.RightChop(Slash + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
    FString Name = bRemovePath ? GetCleanFilename(InPath) : InPath;
    const int32 Slash = LastSlash(Name);
    int32 Dot = INDEX_NONE;
    // A dot in a folder name does not count: with the path kept, "dir.v2/name" has its dot at 3
    // and its slash at 6 and stays whole. Only the last extension goes, so "a.tar.gz" gives
    // "a.tar".
    if (Name.FindLastChar('.', Dot) && Dot > Slash)
    {
        Name.LeftInline(Dot);
    }
    return Name;
}

FString FPaths::GetPath(const FString& InPath)
{
    const int32 Slash = LastSlash(InPath);
    // The separator itself is left out: "Maps/Level.umap" gives "Maps", and a bare file name gives
    // an empty string.
    return Slash == INDEX_NONE ? FString() : InPath.Left(Slash);
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
    // The folders are cut off first, so "a.b/c" has no extension.
    const FString Filename = GetCleanFilename(InPath);
    int32 Dot = INDEX_NONE;
    if (!Filename.FindLastChar('.', Dot))
    {
        return FString();
    }
    return Filename.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
    const int32 Slash = LastSlash(InPath);
    int32 Dot = INDEX_NONE;
    // Unlike SetExtension, a name without an extension is returned unchanged.
    if (!InPath.FindLastChar('.', Dot) || Dot < Slash)
    {
        return InPath;
    }
    FString Result = InPath.Left(Dot);
    // An empty new extension strips the old one together with its dot.
    if (!InNewExtension.IsEmpty())
    {
        if (!InNewExtension.StartsWith(TEXT(".")))
        {
            Result += TEXT(".");
        }
        Result += InNewExtension;
    }
    return Result;
}

FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
    const int32 Slash = LastSlash(InPath);
    int32 Dot = INDEX_NONE;
    // A name without an extension keeps its full text here and gains the new one: "a" with "txt"
    // gives "a.txt".
    FString Result = (InPath.FindLastChar('.', Dot) && Dot > Slash) ? InPath.Left(Dot) : InPath;
    if (!InNewExtension.IsEmpty())
    {
        if (!InNewExtension.StartsWith(TEXT(".")))
        {
            Result += TEXT(".");
        }
        Result += InNewExtension;
    }
    return Result;
}

void FPaths::Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart)
{
    PathPart = GetPath(InPath);
    FilenamePart = GetBaseFilename(InPath);
    ExtensionPart = GetExtension(InPath);
}

bool FPaths::FileExists(const FString& InPath)
{
    std::error_code Error;
    // With an error code passed in, a missing or unreachable path gives false instead of an
    // exception. A folder gives false too.
    return std::filesystem::is_regular_file(ToPath(InPath), Error);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
    std::error_code Error;
    return std::filesystem::is_directory(ToPath(InPath), Error);
}

bool FPaths::IsRelative(const FString& InPath)
{
    return !InPath.StartsWith(TEXT("/")) && !InPath.StartsWith(TEXT("\\"));
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
    std::error_code Error;
    // Resolved against the working directory of the process, not against ProjectDir.
    std::filesystem::path Full = std::filesystem::absolute(ToPath(InPath), Error);
    if (Error)
    {
        return InPath;
    }
    // Removes "." and ".." by text alone, so the path need not exist and symbolic links are not
    // followed.
    FString Result(Full.lexically_normal().generic_string());
    // A folder keeps its trailing slash.
    if (InPath.EndsWith(TEXT("/")) && !Result.EndsWith(TEXT("/")))
    {
        Result += TEXT("/");
    }
    return Result;
}

void FPaths::NormalizeFilename(FString& InPath)
{
    InPath.ReplaceCharInline('\\', '/', ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
    NormalizeFilename(InPath);
    // The length test keeps a lone "/", which would otherwise become an empty name.
    while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")))
    {
        InPath.LeftChopInline(1);
    }
}

FString FPaths::ProjectDir()
{
    return GetRoots().ProjectDir;
}

FString FPaths::ProjectContentDir()
{
    return GetRoots().ContentDir;
}

FString FPaths::ProjectConfigDir()
{
    return GetRoots().ConfigDir;
}

FString FPaths::ProjectSavedDir()
{
    return GetRoots().SavedDir;
}

void FPaths::SetProjectDir(const FString& InProjectDir)
{
    IFileManager::NoteChange();
    FProjectRoots& Roots = GetRoots();
    // Set first, because the three folders below are built from its normalised form: "C:\Game" is
    // stored as "C:/Game/", which makes the config folder "C:/Game/Config/".
    Roots.ProjectDir = WithTrailingSlash(InProjectDir);
    Roots.ContentDir = Roots.ProjectDir + TEXT("Content/");
    Roots.ConfigDir = Roots.ProjectDir + TEXT("Config/");
    Roots.SavedDir = Roots.ProjectDir + TEXT("Saved/");
}

void FPaths::SetProjectRoots(const FString& InContentDir, const FString& InConfigDir, const FString& InSavedDir)
{
    IFileManager::NoteChange();
    FProjectRoots& Roots = GetRoots();
    // ProjectDir stays as it was, so these folders may lie outside the project.
    Roots.ContentDir = WithTrailingSlash(InContentDir);
    Roots.ConfigDir = WithTrailingSlash(InConfigDir);
    Roots.SavedDir = WithTrailingSlash(InSavedDir);
}
