// UGameplayStatics' save-slot functions, over the save-game facility in SaveGameSystem.h.
#include "Kismet/GameplayStatics.h"

#include "GameFramework/SaveGame.h"
#include "SaveGameSystem.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>

namespace
{
// Gate for the slot functions below, which call it before they build a path from the name. A
// refused name is logged under the calling function's name, so callers return without a message of
// their own.
bool CheckSlotName(const TCHAR* Function, const FString& SlotName)
{
    if (FSaveGameSlots::IsValidSlotName(SlotName))
    {
        return true;
    }
    UE_LOG(LogSaveGame, Error, TEXT("%s: the slot name \"%s\" is refused: it must be a plain file name inside %s"),
           Function, *SlotName, *FSaveGameSlots::GetSaveGamesDir());
    return false;
}
} // namespace

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
    // The engine makes no object of the base class itself: it holds nothing worth saving.
    UClass* Class = SaveGameClass.Get();
    if (!Class || Class == USaveGame::StaticClass())
    {
        return nullptr;
    }
    return NewObject<USaveGame>(GetTransientPackage(), Class);
}

// Captures the object's properties, turns them into bytes and hands those to WriteSlot. Success is
// silent; a failed write is logged and also passed to NoteFailedSave, while a null object or a
// refused name is only logged.
bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex)
{
    if (!SaveGameObject)
    {
        UE_LOG(LogSaveGame, Error, TEXT("SaveGameToSlot: no save object given for slot \"%s\""), *SlotName);
        return false;
    }
    if (!CheckSlotName(TEXT("SaveGameToSlot"), SlotName))
    {
        return false;
    }
    const TArray<uint8> Bytes = FSaveGameFormat::Write(FSaveGameReflection::Capture(*SaveGameObject));
    // Asked before the write, since afterwards the answer could no longer tell whether a save was
    // there earlier; only the failure message uses it.
    const bool bHadSave = DoesSaveGameExist(SlotName, UserIndex);
    FString Error;
    if (!FSaveGameSlots::WriteSlot(SlotName, Bytes, Error))
    {
        const FString Message =
            FString::Printf(TEXT("%s not written (%s); %s"), *FSaveGameSlots::GetSlotFilePath(SlotName), *Error,
                            bHadSave ? TEXT("the previous save is unchanged")
                                     : TEXT("there was no save in this slot, and there is none"));
        UE_LOG(LogSaveGame, Error, TEXT("SaveGameToSlot: %s"), *Message);
        FSaveGameSlots::NoteFailedSave(Message);
        return false;
    }
    return true;
}

// Returns null for every failure, so callers cannot tell a missing save from a broken one except
// by the log, or by DoesSaveGameExist beforehand.
USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32 UserIndex)
{
    if (!CheckSlotName(TEXT("LoadGameFromSlot"), SlotName))
    {
        return nullptr;
    }
    const FString FilePath = FSaveGameSlots::GetSlotFilePath(SlotName);
    FSaveGameData Data;
    FString Error;
    switch (FSaveGameSlots::ReadSlot(SlotName, Data, Error))
    {
    case ESaveGameSlotRead::Loaded:
        return FSaveGameReflection::CreateObject(Data, FilePath);
    // A missing save is an ordinary case, so it brings no log entry.
    case ESaveGameSlotRead::Missing:
    case ESaveGameSlotRead::InvalidName:
        return nullptr;
    case ESaveGameSlotRead::Unreadable:
        UE_LOG(LogSaveGame, Error, TEXT("LoadGameFromSlot: %s"), *Error);
        return nullptr;
    case ESaveGameSlotRead::Damaged:
    {
        // Kept aside rather than left in place, so the next save cannot overwrite what the player had.
        FString MoveError;
        // An empty result means that the move failed and MoveError says why; the log line below
        // picks its wording by that.
        const FString KeptAs = FSaveGameSlots::MoveAside(FilePath, MoveError);
        UE_LOG(LogSaveGame, Error, TEXT("LoadGameFromSlot: %s is damaged: %s; %s%s"), *FilePath, *Error,
               KeptAs.IsEmpty() ? TEXT("it stays in place, ") : TEXT("kept as "),
               KeptAs.IsEmpty() ? *MoveError : *KeptAs);
        return nullptr;
    }
    }
    return nullptr;
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32 UserIndex)
{
    if (!CheckSlotName(TEXT("DoesSaveGameExist"), SlotName))
    {
        return false;
    }
    std::error_code Error;
    // The error_code overload does not throw: a path that cannot be examined counts as no save. A
    // directory of that name does not count either.
    return std::filesystem::is_regular_file(FSaveGameSlots::GetSlotFilePath(SlotName).ToStdString(), Error);
}

// True only if a file was there and is now gone; an empty slot gives false without a log entry.
bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, const int32 UserIndex)
{
    if (!CheckSlotName(TEXT("DeleteGameInSlot"), SlotName))
    {
        return false;
    }
    const std::filesystem::path FilePath = FSaveGameSlots::GetSlotFilePath(SlotName).ToStdString();
    std::error_code Error;
    if (!std::filesystem::is_regular_file(FilePath, Error))
    {
        return false;
    }
    if (!std::filesystem::remove(FilePath, Error))
    {
        UE_LOG(LogSaveGame, Error, TEXT("DeleteGameInSlot: %s cannot be deleted: %s"), FilePath.c_str(),
               Error.message().c_str());
        return false;
    }
    return true;
}
