#include "Data/PlayerInfoSaveGame.h"

#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Kismet/GameplayStatics.h"

void UPlayerInfoSaveGame::BeginDestroy()
{
    Super::BeginDestroy();
}

// The listeners run last, so they find the new records stored and the slot written.
void UPlayerInfoSaveGame::SetShipContainerItems(TArray<FContainerItemSaveData> NewItems)
{
    ShipContainerItems = MoveTemp(NewItems);

    UGameInstance* GameInstance = UGameplayStatics::GetGameInstance(this);
    // Before the first level the game instance may have no world yet; the outer chain still leads to it.
    if (!GameInstance)
    {
        GameInstance = GetTypedOuter<UGameInstance>();
    }
    if (UGameInfoManager* GameInfoManager = UGameInstance::GetSubsystem<UGameInfoManager>(GameInstance))
    {
        GameInfoManager->SaveGameInfo();
    }
    else
    {
        UE_LOG(LogTemp, Warning, TEXT("船舱物品已更新，但找不到游戏信息管理器，存档未写入"));
    }

    OnShipContainerUpdate.Broadcast();
}
