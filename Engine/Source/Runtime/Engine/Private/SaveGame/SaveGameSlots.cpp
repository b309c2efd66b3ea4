// Slot files under <Saved root>/SaveGames: reading, atomic replacement and keeping damaged files aside.
#include "SaveGameSystem.h"

#include "Misc/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

fs::path ToPath(const FString& Path)
{
    return fs::path(Path.ToStdString());
}

FString FromPath(const fs::path& Path)
{
    return FString(Path.string());
}

// Reads errno, so it must be called right after the failed call, before another system call can
// change the value.
FString LastSystemError()
{
    return FString(std::strerror(errno));
}

/** write() until everything is out; a short write is retried, an error is not. */
bool WriteAll(int File, const uint8* Data, size_t Num)
{
    // With 10 bytes to go and a write that takes 4, Data moves on by 4 and Num falls to 6 for the
    // next round. Zero bytes succeed without any write.
    while (Num > 0)
    {
        const ssize_t Written = ::write(File, Data, Num);
        if (Written < 0)
        {
            // An interrupted call has written nothing, so the same range is tried again.
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        Data += Written;
        Num -= size_t(Written);
    }
    return true;
}

/** Removes what interrupted writes of this slot left behind; each write makes a fresh name, so none is reused.
 *  A concurrent writer whose file is removed fails its rename and keeps the slot as it was. */
void RemoveStaleTemporaryFiles(const FString& SlotName, const fs::path& Directory)
{
    std::error_code Error;
    // Any error in walking the folder just ends the loop: cleaning up is optional and must not
    // stop the save that follows.
    for (fs::directory_iterator It(Directory, Error), End; !Error && It != End; It.increment(Error))
    {
        // Kept apart from Error, which the loop condition tests, so that trouble with one entry
        // does not end the walk.
        std::error_code StatusError;
        if (It->is_regular_file(StatusError) &&
            FSaveGameSlots::IsTemporaryFileOf(SlotName, FromPath(It->path().filename())))
        {
            fs::remove(It->path(), StatusError);
        }
    }
}

// The list is created on first use and lives until the process ends; NoteFailedSave fills it and
// TakeFailedSaves drains it.
TArray<FString>& FailedSaves()
{
    static TArray<FString> Messages;
    return Messages;
}

/** Makes the rename itself durable; a failure here no longer endangers either file. */
void SyncDirectory(const fs::path& Directory)
{
    // Flushing the slot file covers its contents, while its new name is an entry in the folder and
    // needs a flush of its own.
    const int DirectoryFile = ::open(Directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (DirectoryFile >= 0)
    {
        ::fsync(DirectoryFile);
        ::close(DirectoryFile);
    }
}
} // namespace

FString FSaveGameSlots::GetSaveGamesDir()
{
    return FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("SaveGames"));
}

// Keeps the slot file directly inside the save folder. Single dots are allowed: "v1.2" passes,
// "a..b" does not.
bool FSaveGameSlots::IsValidSlotName(const FString& SlotName)
{
    // Any "..", not only a whole path segment: the name never needs one, and refusing it is simpler to trust.
    return !SlotName.IsEmpty() && !SlotName.Contains(TEXT("/")) && !SlotName.Contains(TEXT("\\")) &&
           !SlotName.Contains(TEXT(".."));
}

// Does not check the name itself; ReadSlot and WriteSlot call IsValidSlotName before they come
// here.
FString FSaveGameSlots::GetSlotFilePath(const FString& SlotName)
{
    return FPaths::Combine(GetSaveGamesDir(), SlotName + TEXT(".sav"));
}

// OutData is handed on only once the file's contents are in memory, so every result before that
// leaves it untouched. The file is never changed here, even when it turns out to be damaged.
ESaveGameSlotRead FSaveGameSlots::ReadSlot(const FString& SlotName, FSaveGameData& OutData, FString& OutError)
{
    if (!IsValidSlotName(SlotName))
    {
        OutError = FString::Printf(TEXT("the slot name \"%s\" is refused: it must be a plain file name"), *SlotName);
        return ESaveGameSlotRead::InvalidName;
    }
    const fs::path FilePath = ToPath(GetSlotFilePath(SlotName));
    std::error_code Error;
    const fs::file_status Status = fs::status(FilePath, Error);
    if (!fs::exists(Status))
    {
        OutError = FString::Printf(TEXT("%s does not exist"), FilePath.c_str());
        return ESaveGameSlotRead::Missing;
    }
    std::ifstream File(FilePath, std::ios::binary);
    // A folder or device that bears the slot's name is reported as Unreadable rather than Missing,
    // since something does occupy the slot.
    if (!fs::is_regular_file(Status) || !File)
    {
        OutError = FString::Printf(TEXT("%s cannot be read"), FilePath.c_str());
        return ESaveGameSlotRead::Unreadable;
    }
    const std::string Contents((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    if (File.bad())
    {
        OutError = FString::Printf(TEXT("%s cannot be read"), FilePath.c_str());
        return ESaveGameSlotRead::Unreadable;
    }
    const TArray<uint8> Bytes(reinterpret_cast<const uint8*>(Contents.data()), int32(Contents.size()));
    if (!FSaveGameFormat::Read(Bytes, OutData, OutError))
    {
        return ESaveGameSlotRead::Damaged;
    }
    return ESaveGameSlotRead::Loaded;
}

// The order is write, flush, close, rename. Until the rename succeeds the old slot file is
// untouched, so a failure at any earlier step costs only the new data.
bool FSaveGameSlots::WriteSlot(const FString& SlotName, const TArray<uint8>& Bytes, FString& OutError)
{
    if (!IsValidSlotName(SlotName))
    {
        OutError = FString::Printf(TEXT("the slot name \"%s\" is refused: it must be a plain file name"), *SlotName);
        return false;
    }
    const fs::path Target = ToPath(GetSlotFilePath(SlotName));
    const fs::path Directory = Target.parent_path();
    std::error_code Error;
    fs::create_directories(Directory, Error);
    if (Error || !fs::is_directory(Directory))
    {
        OutError = FString::Printf(TEXT("the folder %s cannot be made: %s"), Directory.c_str(),
                                   Error ? Error.message().c_str() : "it is not a folder");
        return false;
    }

    RemoveStaleTemporaryFiles(SlotName, Directory);

    // The temporary file lives beside the slot, so the rename stays on one file system and is atomic.
    std::string TempPath = Target.string() + ".tmp-XXXXXX";
    // mkstemp replaces the six X characters inside TempPath itself, so the later steps see the
    // real name.
    const int File = ::mkstemp(TempPath.data());
    if (File < 0)
    {
        OutError =
            FString::Printf(TEXT("no temporary file can be made in %s: %s"), Directory.c_str(), *LastSystemError());
        return false;
    }
    // Usable only while File is open, because it closes it. The steps from close onwards therefore
    // clean up by themselves.
    const auto Abandon = [&](const TCHAR* Step)
    {
        // The message is built before close and unlink, either of which could overwrite errno.
        OutError = FString::Printf(TEXT("%s %s failed: %s"), Step, TempPath.c_str(), *LastSystemError());
        ::close(File);
        ::unlink(TempPath.c_str());
        return false;
    };
    // mkstemp creates the file for its owner alone. This widens it to 0644, and the mode stays
    // with the file through the rename.
    if (::fchmod(File, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) != 0)
    {
        return Abandon(TEXT("setting the permissions of"));
    }
    if (!WriteAll(File, Bytes.GetData(), size_t(Bytes.Num())))
    {
        return Abandon(TEXT("writing"));
    }
    // Must come before the rename; otherwise a power loss could leave the slot's name on a file
    // whose contents never reached the disk.
    if (::fsync(File) != 0)
    {
        return Abandon(TEXT("flushing"));
    }
    if (::close(File) != 0)
    {
        OutError = FString::Printf(TEXT("closing %s failed: %s"), TempPath.c_str(), *LastSystemError());
        ::unlink(TempPath.c_str());
        return false;
    }
    if (::rename(TempPath.c_str(), Target.c_str()) != 0)
    {
        OutError =
            FString::Printf(TEXT("renaming %s to %s failed: %s"), TempPath.c_str(), Target.c_str(), *LastSystemError());
        ::unlink(TempPath.c_str());
        return false;
    }
    SyncDirectory(Directory);
    return true;
}

// Has to stay in step with the name pattern in WriteSlot, where mkstemp supplies the last six
// characters. For "Slot1" the prefix has 14 characters, so only names of 20 can match:
// "Slot1.sav.tmp-a1B2c3" does, the slot file "Slot1.sav" does not.
bool FSaveGameSlots::IsTemporaryFileOf(const FString& SlotName, const FString& FileName)
{
    const FString Prefix = SlotName + TEXT(".sav.tmp-");
    if (FileName.Len() != Prefix.Len() + 6 || !FileName.StartsWith(Prefix, ESearchCase::CaseSensitive))
    {
        return false;
    }
    for (int32 Index = Prefix.Len(); Index < FileName.Len(); ++Index)
    {
        if (!FChar::IsAlnum(FileName[Index]))
        {
            return false;
        }
    }
    return true;
}

void FSaveGameSlots::NoteFailedSave(const FString& Message)
{
    FailedSaves().Add(Message);
}

TArray<FString> FSaveGameSlots::TakeFailedSaves()
{
    TArray<FString> Messages = MoveTemp(FailedSaves());
    // Leaves the list empty whatever state the move left it in, so a message is handed out only
    // once.
    FailedSaves().Reset();
    return Messages;
}

// Returns the new path, or an empty string with OutError set, in which case the file is still
// where it was. The names tried are ".damaged", then ".damaged-1" up to ".damaged-9999".
FString FSaveGameSlots::MoveAside(const FString& FilePath, FString& OutError)
{
    const std::string Base = FilePath.ToStdString() + ".damaged";
    for (int32 Attempt = 0; Attempt < 10000; ++Attempt)
    {
        const fs::path Candidate = Attempt == 0 ? fs::path(Base) : fs::path(Base + "-" + std::to_string(Attempt));
        std::error_code Error;
        // rename would silently replace an existing file, so a taken name is passed over.
        // symlink_status does not follow links, which makes a dangling link count as taken too.
        if (fs::exists(fs::symlink_status(Candidate, Error)))
        {
            continue;
        }
        if (::rename(FilePath.ToStdString().c_str(), Candidate.c_str()) != 0)
        {
            OutError = FString::Printf(TEXT("it could not be moved to %s: %s"), Candidate.c_str(), *LastSystemError());
            return FString();
        }
        return FromPath(Candidate);
    }
    OutError = TEXT("every name for keeping it aside is taken");
    return FString();
}
