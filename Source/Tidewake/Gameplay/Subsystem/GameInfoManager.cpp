/*
 * Keeps one save object in memory and moves it to and from a single slot. Initialize loads the
 * slot and passes its quest records on; with no readable slot the quest manager gets an empty list
 * instead. The methods that record something first make sure the object exists, change it, and in
 * most cases write it at once through SaveGameInfo. Queries work without a save object and then
 * answer with a default.
 */
#include "Gameplay/Subsystem/GameInfoManager.h"

#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Kismet/GameplayStatics.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/Package.h"

FString UGameInfoManager::SaveGameSlotName = TEXT("GameInfo");

namespace
{
constexpr int32 SaveGameUserIndex = 0;
}

void UGameInfoManager::Initialize(FSubsystemCollectionBase& Collection)
{
    // Brings the quest manager up first. LoadGameInfo looks it up to restore the quests, and
    // RestoreQuests silently does nothing when the lookup finds none.
    Collection.InitializeDependency<UQuestManager>();
    if (!LoadGameInfo())
    {
        UE_LOG(LogTemp, Warning, TEXT("本地存档不存在加载失败"));
    }
}

bool UGameInfoManager::LoadGameInfo()
{
    if (!UGameplayStatics::DoesSaveGameExist(SaveGameSlotName, SaveGameUserIndex))
    {
        // The quest manager's own Initialize does nothing, so even a first start without a slot
        // has to hand it a list.
        RestoreQuests({});
        return false;
    }

    UPlayerInfoSaveGame* Loaded =
        Cast<UPlayerInfoSaveGame>(UGameplayStatics::LoadGameFromSlot(SaveGameSlotName, SaveGameUserIndex));
    // A damaged slot (which the engine keeps aside) or one of another class counts as no slot: the quests still
    // need their one load, and the current save object stays.
    if (!Loaded)
    {
        UE_LOG(LogTemp, Warning, TEXT("本地存档无法读取，按无存档处理"));
        RestoreQuests({});
        return false;
    }

    // Set before the quests are restored, so a save triggered during the restore writes into the
    // loaded object, not into the previous one.
    PlayerInfo = Loaded;
    // Moves the loaded object under this manager; the null name lets the engine choose a unique
    // one.
    PlayerInfo->Rename(nullptr, this);
    RestoreQuests(PlayerInfo->QuestSaveData);
    return true;
}

void UGameInfoManager::SaveGameInfo()
{
    EnsurePlayerInfo();
    // Without a quest manager the records already in the save object are written again unchanged.
    if (const UQuestManager* QuestManager = FindQuestManager())
    {
        PlayerInfo->QuestSaveData = QuestManager->GetQuestSaveData();
    }

    if (UGameplayStatics::SaveGameToSlot(PlayerInfo, SaveGameSlotName, SaveGameUserIndex))
    {
        UE_LOG(LogTemp, Warning, TEXT("存档保存成功"));
    }
    else
    {
        UE_LOG(LogTemp, Warning, TEXT("存档保存失败"));
    }
}

void UGameInfoManager::NewSaveGame()
{
    // Deletes only the stored slot. PlayerInfo stays in memory, and the next SaveGameInfo creates
    // the slot again.
    UGameplayStatics::DeleteGameInSlot(SaveGameSlotName, SaveGameUserIndex);
}

void UGameInfoManager::CreateGameInfo(UContainerInfo* ShipContainer, UContainerInfo* PlayerContainer)
{
    // A snapshot without a container or its shape would store an id that loads nothing; keep the last good one.
    if (!IsValid(ShipContainer) || !IsValid(PlayerContainer) || !ShipContainer->ContainerShape ||
        !PlayerContainer->ContainerShape)
    {
        UE_LOG(LogTemp, Warning, TEXT("保存容器失败：船舱或仓库容器为空或没有形状"));
        return;
    }

    // FillContainerMembers dereferences PlayerInfo, so it must exist by now. An existing object is
    // reused, which keeps its defeated fish and tutorial flag.
    EnsurePlayerInfo();
    FillContainerMembers(*ShipContainer, *PlayerContainer);
    SaveGameInfo();
}

void UGameInfoManager::CreateGameInfoAndSave(UShapeAsset* ShipContainerShape, UShapeAsset* PlayerContainerShape)
{
    // Without both shapes the new game could never be loaded again; the current game is kept instead.
    if (!IsValid(ShipContainerShape) || !IsValid(PlayerContainerShape))
    {
        UE_LOG(LogTemp, Warning, TEXT("创建新存档失败：船舱或仓库形状为空"));
        return;
    }

    // Both containers are temporary: they only turn the shapes into the save data that
    // FillContainerMembers reads.
    UContainerInfo* ShipContainer = NewObject<UContainerInfo>(GetTransientPackage());
    ShipContainer->InitContainerByShape(ShipContainerShape);
    UContainerInfo* PlayerContainer = NewObject<UContainerInfo>(GetTransientPackage());
    PlayerContainer->InitContainerByShape(PlayerContainerShape);

    // A fresh object, unlike in CreateGameInfo: defeated fish and the tutorial flag start from the
    // class defaults.
    PlayerInfo = NewObject<UPlayerInfoSaveGame>(GetGameInstance());
    FillContainerMembers(*ShipContainer, *PlayerContainer);
    SaveGameInfo();
}

void UGameInfoManager::AddDefeatedFish(int32 FishID)
{
    EnsurePlayerInfo();
    PlayerInfo->Fish_defeated_IDS.Add(FishID);
    SaveGameInfo();
}

bool UGameInfoManager::IsFishDefeated(int32 FishID) const
{
    return HasUsablePlayerInfo() && PlayerInfo->Fish_defeated_IDS.Contains(FishID);
}

bool UGameInfoManager::IsTutorialMode() const
{
    // Without a save object the player counts as being in the tutorial.
    return HasUsablePlayerInfo() ? PlayerInfo->TutorialMode : true;
}

void UGameInfoManager::SetTutorialMode(bool bTutorialMode)
{
    EnsurePlayerInfo();
    // Changes memory only; the flag reaches the slot with the next SaveGameInfo.
    PlayerInfo->TutorialMode = bTutorialMode;
}

void UGameInfoManager::EnsurePlayerInfo()
{
    if (!HasUsablePlayerInfo())
    {
        PlayerInfo = NewObject<UPlayerInfoSaveGame>(GetGameInstance());
    }
}

// Needs a valid PlayerInfo and a shape in both containers, since nothing is checked here. Shapes
// are stored as primary asset ids, not as object pointers.
void UGameInfoManager::FillContainerMembers(const UContainerInfo& ShipContainer, const UContainerInfo& PlayerContainer)
{
    PlayerInfo->ShipContainerItems = ShipContainer.GetSaveData();
    PlayerInfo->ShipContainerShapeID = ShipContainer.ContainerShape->GetPrimaryAssetId();
    PlayerInfo->PlayerContainerItems = PlayerContainer.GetSaveData();
    PlayerInfo->PlayerContainerShapeID = PlayerContainer.ContainerShape->GetPrimaryAssetId();
}

UQuestManager* UGameInfoManager::FindQuestManager() const
{
    return UGameInstance::GetSubsystem<UQuestManager>(GetGameInstance());
}

void UGameInfoManager::RestoreQuests(const TArray<FQuestSaveData>& Records) const
{
    if (UQuestManager* QuestManager = FindQuestManager())
    {
        QuestManager->LoadFromSaveData(Records);
    }
}
