// The grid shape of bags, containers, catch items, ship holds and the rod slot: a rectangle of cells, each
// active or not.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "ShapeAsset.generated.h"

USTRUCT(BlueprintType)
struct FShapeSlot
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShapeSlot")
    int32 X = 0;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShapeSlot")
    int32 Y = 0;

    /** 该槽位是否为激活状态 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShapeSlot")
    bool bIsActive = false;
};

UCLASS(BlueprintType)
class TIDEWAKE_API UShapeAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    UShapeAsset();

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape", meta = (ClampMin = 1, ClampMax = 10))
    int32 ShapeWidth = 0;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape", meta = (ClampMin = 1, ClampMax = 10))
    int32 ShapeHeight = 0;

    /** 存储格子状态 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
    TArray<FShapeSlot> Slots;

    UFUNCTION(BlueprintPure, Category = "Shape")
    int32 GetShapeWidth() { return ShapeWidth; }

    UFUNCTION(BlueprintPure, Category = "Shape")
    int32 GetShapeHeight() { return ShapeHeight; }

    UFUNCTION(BlueprintCallable, Category = "Shape")
    void InitializeShape();

    UFUNCTION(BlueprintPure, Category = "Shape")
    bool IsSlotActive(int32 X, int32 Y) const;

    UFUNCTION(Category = "Shape")
    void SetSlotActive(int32 X, int32 Y, bool Active);

    virtual FPrimaryAssetId GetPrimaryAssetId() const override;

private:
    bool IsInsideShape(int32 X, int32 Y) const;

    /** The first entry of Slots for the cell, or -1. */
    int32 FIndSlotIndex(int32 X, int32 Y) const;
};
