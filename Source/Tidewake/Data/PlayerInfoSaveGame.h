// The one save game of the game, stored in slot "GameInfo" for user 0: tutorial flag, ship and warehouse with their
// container records, quest records and defeated fish.
#pragma once

#include "CoreMinimal.h"
#include "Data/ContainerInfo.h"
#include "GameFramework/SaveGame.h"
#include "Quest/QuestTypes.h"
#include "UObject/PrimaryAssetId.h"
#include "PlayerInfoSaveGame.generated.h"

// Passes no arguments, so a listener reads the new records from ShipContainerItems on the save
// object.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnShipContainerUpdate);

// Mostly plain data that Blueprints read and write in place; such direct writes neither save nor
// notify by themselves. The ship's hold is different: SetShipContainerItems replaces its records,
// requests a save and then fires OnShipContainerUpdate. Ship, shapes and warehouse are held as
// FPrimaryAssetId instead of object pointers, so whoever uses them must resolve the ids first.
UCLASS()
class TIDEWAKE_API UPlayerInfoSaveGame : public USaveGame
{
    GENERATED_BODY()

public:
    // UObject
    void BeginDestroy() override;

    /** 开启教程模式 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    bool TutorialMode = true;

    /** 船只资源 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    FPrimaryAssetId ShipAssetID;

    /** 船只等级 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    int32 ShipLevel = 0;

    /** 船舱容器形状 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    FPrimaryAssetId ShipContainerShapeID;

    /** 船舱物品数据 */
    UPROPERTY(SaveGame, BlueprintReadOnly, Category = "PlayerInfoSaveGame")
    TArray<FContainerItemSaveData> ShipContainerItems;

    /** 仓库资源 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    FPrimaryAssetId PlayerContainerAssetID;

    /** 仓库等级 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    int32 PlayerContainerLevel = 0;

    /** 玩家仓库容器形状 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    FPrimaryAssetId PlayerContainerShapeID;

    /** 玩家仓库物品数据 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    TArray<FContainerItemSaveData> PlayerContainerItems;

    /** 任务存档数据 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    TArray<FQuestSaveData> QuestSaveData;

    /** 被击败的鱼 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "PlayerInfoSaveGame")
    TArray<int32> Fish_defeated_IDS;

    // Fires on every SetShipContainerItems call, even when no UGameInfoManager was found and
    // nothing was written. It therefore announces new records in memory, not a successful save.
    UPROPERTY(BlueprintAssignable)
    FOnShipContainerUpdate OnShipContainerUpdate;

protected:
    // Replaces the whole list instead of merging, so an empty array empties the hold.
    // ShipContainerItems is BlueprintReadOnly, which leaves this as the way for graphs to change
    // it.
    UFUNCTION(BlueprintCallable, Category = "PlayerInfoSaveGame")
    void SetShipContainerItems(TArray<FContainerItemSaveData> NewItems);
};
