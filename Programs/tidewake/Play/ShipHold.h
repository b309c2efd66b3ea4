// The ship's hold as the game's hold widget handles it: the container rebuilt from the save's records, catches
// placed at the first cell they fit, and the records written back through the save object.
#pragma once

#include "CoreMinimal.h"
#include "Data/ContainerInfo.h"
#include "UObject/GarbageCollection.h"

class UPlayerInfoSaveGame;

class FShipHold : public FGCObject
{
public:
    /** Rebuilds the hold from Save's shape and records; false when the shape does not load. */
    bool Load(UPlayerInfoSaveGame& Save);

    /** Places the item at the first free cell, rows from the top and cells from the left, turned a quarter only
     *  when it fits no other way. False when there is no room. */
    bool Place(UFishingRewardDataAsset& Reward, FContainerItem& OutPlaced);

    /** The hold's records go to the save (which writes the slot). Records that did not load, because their catch
     *  no longer exists or no longer fits, are written back unchanged: nothing saved is dropped. */
    void Store(UPlayerInfoSaveGame& Save) const;

    int32 GetNumItems() const { return Container ? Container->Items.Num() : 0; }
    const TArray<FContainerItemSaveData>& GetUnloadedRecords() const { return UnloadedRecords; }
    const UShapeAsset* GetShape() const { return Container ? Container->ContainerShape.Get() : nullptr; }

    // FGCObject
    void AddReferencedObjects(FReferenceCollector& Collector) override;
    FString GetReferencerName() const override { return TEXT("FShipHold"); }

private:
    TObjectPtr<UContainerInfo> Container = nullptr;
    TArray<FContainerItemSaveData> UnloadedRecords;
};

/** "沙丁鱼" for a reward id, or the id itself when the reward does not load. */
FString DescribeReward(const FPrimaryAssetId& RewardId);
