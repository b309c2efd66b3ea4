/*
 * Rebuilds a ship's hold from a save, finds room in it for new catches and writes its records
 * back. Load fills the container and sets aside the records it did not take; Place then changes
 * that container, and Store joins both groups again. After a failed Load there is no container, so
 * Place refuses every catch.
 */
#include "Play/ShipHold.h"

#include "Data/PlayerInfoSaveGame.h"
#include "Engine/AssetManager.h"
#include "UObject/Package.h"

namespace
{
/** The save's setter is the Blueprints' (protected to native code); the hold widget is where they call it. */
struct FShipContainerAccess : UPlayerInfoSaveGame
{
    using UPlayerInfoSaveGame::SetShipContainerItems;
};

bool SameRecord(const FContainerItemSaveData& A, const FContainerItemSaveData& B)
{
    return A.PosX == B.PosX && A.PosY == B.PosY && A.DegreeType == B.DegreeType &&
           A.RewardItemAssetId == B.RewardItemAssetId;
}
} // namespace

bool FShipHold::Load(UPlayerInfoSaveGame& Save)
{
    Container = NewObject<UContainerInfo>(GetTransientPackage());
    UnloadedRecords.Reset();
    if (!Container->LoadFromSaveData(Save.ShipContainerShapeID, Save.ShipContainerItems))
    {
        Container = nullptr;
        return false;
    }
    TArray<FContainerItemSaveData> Loaded = Container->GetSaveData();
    for (const FContainerItemSaveData& Record : Save.ShipContainerItems)
    {
        // Each match is taken out of Loaded, so duplicates are counted, not just found: if the
        // save holds two identical records and only one loaded, the second goes to
        // UnloadedRecords.
        const int32 Index = Loaded.IndexOfByPredicate([&Record](const FContainerItemSaveData& Other)
                                                      { return SameRecord(Record, Other); });
        if (Index == INDEX_NONE)
        {
            UnloadedRecords.Add(Record);
        }
        else
        {
            Loaded.RemoveAt(Index);
        }
    }
    return true;
}

bool FShipHold::Place(UFishingRewardDataAsset& Reward, FContainerItem& OutPlaced)
{
    const UShapeAsset* Shape = GetShape();
    if (!Shape)
    {
        return false;
    }
    // The turn is the outer loop, so an unturned fit anywhere wins: with room unturned only at (2,
    // 3) and turned at (0, 0), the item lands at (2, 3).
    for (const EItemDegreeType Turn : {EItemDegreeType::Zero, EItemDegreeType::Ninety})
    {
        for (int32 Y = 0; Y < Shape->ShapeHeight; ++Y)
        {
            for (int32 X = 0; X < Shape->ShapeWidth; ++X)
            {
                FContainerItem Item;
                Item.ContainerStartPos = FIntPoint(X, Y);
                Item.DegreeType = Turn;
                Item.RewardItem = &Reward;
                // A successful add has already changed the container, so the search must stop at
                // the first one.
                if (Container->AddContainerItem(Item) != INDEX_NONE)
                {
                    OutPlaced = Item;
                    return true;
                }
            }
        }
    }
    return false;
}

void FShipHold::Store(UPlayerInfoSaveGame& Save) const
{
    TArray<FContainerItemSaveData> Records = Container ? Container->GetSaveData() : TArray<FContainerItemSaveData>();
    Records.Append(UnloadedRecords);
    (Save.*(&FShipContainerAccess::SetShipContainerItems))(MoveTemp(Records));
}

// The hold is not a UObject, so the garbage collector learns of Container only through this call.
void FShipHold::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(Container);
}

FString DescribeReward(const FPrimaryAssetId& RewardId)
{
    const UFishingRewardDataAsset* Reward =
        Cast<UFishingRewardDataAsset>(UAssetManager::Get().GetPrimaryAssetPath(RewardId).TryLoad());
    return Reward ? Reward->RewardName.ToString() : RewardId.ToString();
}
