/*
 * Builds one slot per cell of the rectangle and finds cells by the coordinates stored in each
 * slot, not by array position, so reordered slots still resolve; a cell outside the bounds or
 * without a slot reads as inactive and ignores writes.
 */
#include "DataAsset/ShapeAsset.h"

UShapeAsset::UShapeAsset()
{
    InitializeShape();
}

void UShapeAsset::InitializeShape()
{
    // Rebuilding discards earlier edits: each cell comes back active, column by column. Width 2
    // and height 3 give (0,0), (0,1), (0,2), (1,0), (1,1), (1,2).
    Slots.Empty();
    for (int32 X = 0; X < ShapeWidth; ++X)
    {
        for (int32 Y = 0; Y < ShapeHeight; ++Y)
        {
            FShapeSlot& Slot = Slots.AddDefaulted_GetRef();
            Slot.X = X;
            Slot.Y = Y;
            Slot.bIsActive = true;
        }
    }
}

bool UShapeAsset::IsSlotActive(int32 X, int32 Y) const
{
    if (!IsInsideShape(X, Y))
    {
        return false;
    }
    const int32 Index = FIndSlotIndex(X, Y);
    return Index != INDEX_NONE && Slots[Index].bIsActive;
}

void UShapeAsset::SetSlotActive(int32 X, int32 Y, bool Active)
{
    if (!IsInsideShape(X, Y))
    {
        return;
    }
    const int32 Index = FIndSlotIndex(X, Y);
    if (Index != INDEX_NONE)
    {
        Slots[Index].bIsActive = Active;
    }
}

FPrimaryAssetId UShapeAsset::GetPrimaryAssetId() const
{
    return FPrimaryAssetId(FPrimaryAssetType(TEXT("ShapeAsset")), GetFName());
}

bool UShapeAsset::IsInsideShape(int32 X, int32 Y) const
{
    return X >= 0 && X < ShapeWidth && Y >= 0 && Y < ShapeHeight;
}

int32 UShapeAsset::FIndSlotIndex(int32 X, int32 Y) const
{
    return Slots.IndexOfByPredicate([X, Y](const FShapeSlot& Slot) { return Slot.X == X && Slot.Y == Y; });
}
