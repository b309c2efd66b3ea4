// The game-information manager:
// - owns the in-memory save object and is the only code that reads, writes or deletes the save slot;
// - loads the slot when the game instance starts and hands the saved quest records to the quest manager;
// - copies the quest manager's current records into the save object before every write;
// - records container snapshots, a new game, defeated fish and the tutorial flag.
#pragma once

#include "CoreMinimal.h"
#include "Data/ContainerInfo.h"
#include "Data/PlayerInfoSaveGame.h"
#include "DataAsset/ShapeAsset.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "GameInfoManager.generated.h"

class UQuestManager;

UCLASS()
class TIDEWAKE_API UGameInfoManager : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    // USubsystem
    void Initialize(FSubsystemCollectionBase& Collection) override;

    UFUNCTION(BlueprintCallable)
    bool LoadGameInfo();

    UFUNCTION(BlueprintCallable)
    void SaveGameInfo();

    UFUNCTION(BlueprintCallable)
    void NewSaveGame();

    UFUNCTION(BlueprintCallable)
    void CreateGameInfo(UContainerInfo* ShipContainer, UContainerInfo* PlayerContainer);

    UFUNCTION(BlueprintCallable)
    void CreateGameInfoAndSave(UShapeAsset* ShipContainerShape, UShapeAsset* PlayerContainerShape);

    UFUNCTION(BlueprintCallable)
    void AddDefeatedFish(int32 FishID);

    UFUNCTION(BlueprintPure)
    bool IsFishDefeated(int32 FishID) const;

    UFUNCTION(BlueprintPure, Category = "GameInfo")
    bool IsTutorialMode() const;

    UFUNCTION(Category = "GameInfo")
    void SetTutorialMode(bool bTutorialMode);

    UPlayerInfoSaveGame* GetPlayerInfo() const { return PlayerInfo; }

protected:
    static FString SaveGameSlotName;

    UPROPERTY(BlueprintReadWrite, Category = "GameInfoManager")
    TObjectPtr<UPlayerInfoSaveGame> PlayerInfo = nullptr;

private:
    bool HasUsablePlayerInfo() const { return IsValid(PlayerInfo); }
    void EnsurePlayerInfo();
    void FillContainerMembers(const UContainerInfo& ShipContainer, const UContainerInfo& PlayerContainer);

    // The quest manager's side of the save, in one place.
    UQuestManager* FindQuestManager() const;
    void RestoreQuests(const TArray<FQuestSaveData>& Records) const;
};
