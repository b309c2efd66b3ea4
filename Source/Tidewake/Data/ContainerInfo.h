// A grid container of catch items (the ship's hold, the warehouse): numbered items placed at a start cell and
// turned in quarter turns, with the save records that stand for the container in the save game.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/FishingRewardDataAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "UObject/Object.h"
#include "UObject/PrimaryAssetId.h"
#include "ContainerInfo.generated.h"

UENUM(BlueprintType)
enum class EItemDegreeType : uint8
{
    Zero,
    Ninety UMETA(DisplayName = "90度"),
    OneEighty UMETA(DisplayName = "180度"),
    TwentySeven UMETA(DisplayName = "270度"),
};

USTRUCT(BlueprintType)
struct FContainerItem
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ContainerItem")
    FIntPoint ContainerStartPos = FIntPoint(0, 0);

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ContainerItem")
    EItemDegreeType DegreeType = EItemDegreeType::Zero;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ContainerItem")
    TObjectPtr<UFishingRewardDataAsset> RewardItem = nullptr;

    /** Extent along x after rotation; 0 without a reward shape. */
    int32 GetWidth() const;
    /** Extent along y after rotation; 0 without a reward shape. */
    int32 GetHeight() const;
    /** Whether the rotated item has an active cell at this local cell (0 <= X < GetWidth, 0 <= Y < GetHeight). */
    bool IsSlotActive(int32 X, int32 Y) const;
};

/** 可序列化的容器物品数据（仅用于存档） */
USTRUCT(BlueprintType)
struct FContainerItemSaveData
{
    GENERATED_BODY()

    UPROPERTY(SaveGame)
    int32 PosX = 0;

    UPROPERTY(SaveGame)
    int32 PosY = 0;

    UPROPERTY(SaveGame)
    EItemDegreeType DegreeType = EItemDegreeType::Zero;

    UPROPERTY(SaveGame)
    FPrimaryAssetId RewardItemAssetId;
};

/** 仓库 */
UCLASS(BlueprintType)
class TIDEWAKE_API UContainerInfo : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ContainerInfo")
    TMap<int32, FContainerItem> Items;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ContainerInfo")
    TObjectPtr<UShapeAsset> ContainerShape = nullptr;

    UFUNCTION(BlueprintCallable, Category = "ContainerInfo")
    void InitContainerByShape(UShapeAsset* InContainerShape);

    // Blueprint graphs call the next two as pure nodes: every evaluation repeats the change.

    UFUNCTION(BlueprintPure)
    int32 AddContainerItem(FContainerItem Item);

    UFUNCTION(BlueprintPure)
    bool RemoveContainerItem(const int32& ItemID);

    UFUNCTION(BlueprintPure)
    TSet<int32> GetOverlapOtherItem(FContainerItem Item);

    /** 获取存档数据 */
    UFUNCTION(BlueprintPure, Category = "ContainerInfo")
    TArray<FContainerItemSaveData> GetSaveData() const;

    /** 从存档数据加载 */
    UFUNCTION(BlueprintCallable, Category = "ContainerInfo")
    bool LoadFromSaveData(FPrimaryAssetId ShapeID, const TArray<FContainerItemSaveData>& ContainerItems);

private:
    /** Every container cell under the item's rotated box is inside the container's shape and active. */
    bool IsItemInContainerShape(const FContainerItem& Item) const;
    /** Some active cell of the item falls on an inactive or occupied container cell. */
    bool IsItemOverlapOtherItem(const FContainerItem& Item) const;
    /** Marks the item's active cells as covered by ItemID (or frees them with -1). */
    void SetItemCells(const FContainerItem& Item, bool bOccupied, int32 ItemID);

    /** Id that the next added item receives; never reused within this object. */
    int32 NextItemID = 0;
    TMap<FIntPoint, bool> SlotOccupancy;
    /** Id of the item covering each cell ever covered since the last load; -1 once that item is removed. */
    TMap<FIntPoint, int32> SlotToItemID;
};
