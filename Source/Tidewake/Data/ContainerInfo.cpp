/*
 * Places shaped reward items on a grid whose usable cells come from a container shape. An item
 * knows its start cell and turn, and translates its local cells back to the unturned shape; the
 * container adds the start cell to find the grid cells it covers. Items holds the placed items,
 * while SlotOccupancy and SlotToItemID record which cells are taken and by whom, so these three
 * have to change together. InitContainerByShape prepares the grid before items are added, and
 * loading a save goes through the same placement checks as adding by hand.
 */
#include "Data/ContainerInfo.h"

#include "Engine/AssetManager.h"

namespace
{
/** The container cell under a local cell of the item; false when it lies past the int32 range, outside every shape. */
bool GetContainerCell(const FContainerItem& Item, int32 LocalX, int32 LocalY, FIntPoint& OutCell)
{
    // Added in 64 bits so that the sum cannot overflow: a start of 2147483647 plus a local 1 is
    // rejected instead of wrapping to a negative cell.
    const int64 X = int64(Item.ContainerStartPos.X) + LocalX;
    const int64 Y = int64(Item.ContainerStartPos.Y) + LocalY;
    if (X < MIN_int32 || X > MAX_int32 || Y < MIN_int32 || Y > MAX_int32)
    {
        return false;
    }
    OutCell = FIntPoint(int32(X), int32(Y));
    return true;
}

/** The item's shape: its reward's, or null when it has none. */
const UShapeAsset* GetItemShape(const FContainerItem& Item)
{
    return Item.RewardItem ? Item.RewardItem->RewardShape.Get() : nullptr;
}

// These two turns swap width and height; the size getters rely on this.
bool IsQuarterTurn(EItemDegreeType DegreeType)
{
    return DegreeType == EItemDegreeType::Ninety || DegreeType == EItemDegreeType::TwentySeven;
}

// Gives null for an invalid id, for an id without a path and for a failed load, so callers need to
// check only the result.
UObject* LoadPrimaryAsset(const FPrimaryAssetId& AssetId)
{
    if (!AssetId.IsValid())
    {
        return nullptr;
    }
    const FSoftObjectPath Path = UAssetManager::Get().GetPrimaryAssetPath(AssetId);
    return Path.IsValid() ? Path.TryLoad() : nullptr;
}
} // namespace

int32 FContainerItem::GetWidth() const
{
    const UShapeAsset* Shape = GetItemShape(*this);
    if (!Shape)
    {
        return 0;
    }
    return IsQuarterTurn(DegreeType) ? Shape->ShapeHeight : Shape->ShapeWidth;
}

int32 FContainerItem::GetHeight() const
{
    const UShapeAsset* Shape = GetItemShape(*this);
    if (!Shape)
    {
        return 0;
    }
    return IsQuarterTurn(DegreeType) ? Shape->ShapeWidth : Shape->ShapeHeight;
}

bool FContainerItem::IsSlotActive(int32 X, int32 Y) const
{
    const UShapeAsset* Shape = GetItemShape(*this);
    // The bounds are those of the turned item, while W and H below are those of the unturned
    // shape.
    if (!Shape || X < 0 || X >= GetWidth() || Y < 0 || Y >= GetHeight())
    {
        return false;
    }
    const int32 W = Shape->ShapeWidth;
    const int32 H = Shape->ShapeHeight;
    switch (DegreeType)
    {
    // Maps the turned cell back to the shape. A shape 3 wide and 2 high becomes 2 wide and 3 high,
    // and its turned cell (0, 2) reads shape cell (2, 1).
    case EItemDegreeType::Ninety:
        return Shape->IsSlotActive(Y, H - 1 - X);
    case EItemDegreeType::OneEighty:
        return Shape->IsSlotActive(W - 1 - X, H - 1 - Y);
    // The opposite quarter turn: with the same 3 by 2 shape, turned cell (0, 0) reads shape cell
    // (2, 0) and (1, 2) reads (0, 1).
    case EItemDegreeType::TwentySeven:
        return Shape->IsSlotActive(W - 1 - Y, X);
    default:
        // Zero, and any value outside the four turns, as the width and height getters treat it.
        return Shape->IsSlotActive(X, Y);
    }
}

// Marks the whole box of the shape as free, then marks the held items again. Entries left from a
// larger earlier shape do no harm, because placement also asks the current shape whether a cell is
// active.
void UContainerInfo::InitContainerByShape(UShapeAsset* InContainerShape)
{
    ContainerShape = InContainerShape;
    if (ContainerShape)
    {
        for (int32 X = 0; X < ContainerShape->ShapeWidth; ++X)
        {
            for (int32 Y = 0; Y < ContainerShape->ShapeHeight; ++Y)
            {
                SlotOccupancy.FindOrAdd(FIntPoint(X, Y)) = false;
            }
        }
    }
    // Items already held keep their cells, so a new shape never lets a placement overlap them.
    for (const TPair<int32, FContainerItem>& Pair : Items)
    {
        SetItemCells(Pair.Value, true, Pair.Key);
    }
}

int32 UContainerInfo::AddContainerItem(FContainerItem Item)
{
    // The shape test comes first because it also rejects items without a shape, which the overlap
    // test would let through as covering nothing.
    if (!IsItemInContainerShape(Item) || IsItemOverlapOtherItem(Item))
    {
        return INDEX_NONE;
    }
    // The counter only moves forward here, and loading does not reset it, so the id of a removed
    // item is not handed out again.
    const int32 ItemID = NextItemID++;
    Items.Add(ItemID, Item);
    SetItemCells(Item, true, ItemID);
    return ItemID;
}

bool UContainerInfo::RemoveContainerItem(const int32& ItemID)
{
    const FContainerItem* Item = Items.Find(ItemID);
    if (!Item)
    {
        return false;
    }
    // Clears the cells before the removal, since Item points into Items and would dangle
    // afterwards.
    SetItemCells(*Item, false, INDEX_NONE);
    Items.Remove(ItemID);
    return true;
}

// Lists each covered item once, however many cells it shares. The set is empty both when nothing
// overlaps and when the item does not fit the container, so it does not tell a caller that the
// item can be placed.
TSet<int32> UContainerInfo::GetOverlapOtherItem(FContainerItem Item)
{
    TSet<int32> Result;
    if (!IsItemInContainerShape(Item))
    {
        return Result;
    }
    for (int32 X = 0; X < Item.GetWidth(); ++X)
    {
        for (int32 Y = 0; Y < Item.GetHeight(); ++Y)
        {
            FIntPoint Cell;
            if (!Item.IsSlotActive(X, Y) || !GetContainerCell(Item, X, Y, Cell) ||
                !ContainerShape->IsSlotActive(Cell.X, Cell.Y) || !SlotOccupancy.FindRef(Cell))
            {
                continue;
            }
            if (const int32* CoveringID = SlotToItemID.Find(Cell))
            {
                Result.Add(*CoveringID);
            }
        }
    }
    return Result;
}

// Item ids are not saved, so a later load hands out new ones. An item without a reward gets an
// empty asset id.
TArray<FContainerItemSaveData> UContainerInfo::GetSaveData() const
{
    TArray<FContainerItemSaveData> Records;
    Records.Reserve(Items.Num());
    for (const TPair<int32, FContainerItem>& Pair : Items)
    {
        const FContainerItem& Item = Pair.Value;
        FContainerItemSaveData& Record = Records.AddDefaulted_GetRef();
        Record.PosX = Item.ContainerStartPos.X;
        Record.PosY = Item.ContainerStartPos.Y;
        Record.DegreeType = Item.DegreeType;
        Record.RewardItemAssetId = Item.RewardItem ? Item.RewardItem->GetPrimaryAssetId() : FPrimaryAssetId();
    }
    return Records;
}

bool UContainerInfo::LoadFromSaveData(FPrimaryAssetId ShapeID, const TArray<FContainerItemSaveData>& ContainerItems)
{
    // The shape is found first so that a bad id leaves the container as it was instead of emptied.
    UShapeAsset* Shape = Cast<UShapeAsset>(LoadPrimaryAsset(ShapeID));
    if (!IsValid(Shape))
    {
        return false;
    }
    // Cleared before InitContainerByShape, which would otherwise mark the cells of the old items
    // as taken.
    Items.Empty();
    SlotOccupancy.Empty();
    SlotToItemID.Empty();
    InitContainerByShape(Shape);

    for (const FContainerItemSaveData& Record : ContainerItems)
    {
        FContainerItem Item;
        Item.ContainerStartPos = FIntPoint(Record.PosX, Record.PosY);
        Item.DegreeType = Record.DegreeType;
        Item.RewardItem = Cast<UFishingRewardDataAsset>(LoadPrimaryAsset(Record.RewardItemAssetId));
        // A record that no longer fits, overlaps an earlier one or names no loadable reward is dropped.
        AddContainerItem(Item);
    }
    return true;
}

bool UContainerInfo::IsItemInContainerShape(const FContainerItem& Item) const
{
    // Without an item shape the size is 0 and the loops would accept it unseen, so it is refused
    // here.
    if (!ContainerShape || !GetItemShape(Item))
    {
        return false;
    }
    for (int32 X = 0; X < Item.GetWidth(); ++X)
    {
        for (int32 Y = 0; Y < Item.GetHeight(); ++Y)
        {
            FIntPoint Cell;
            if (!GetContainerCell(Item, X, Y, Cell) || !ContainerShape->IsSlotActive(Cell.X, Cell.Y))
            {
                return false;
            }
        }
    }
    return true;
}

bool UContainerInfo::IsItemOverlapOtherItem(const FContainerItem& Item) const
{
    // Reports an overlap when there is no container shape, so nothing counts as placeable.
    if (!ContainerShape)
    {
        return true;
    }
    for (int32 X = 0; X < Item.GetWidth(); ++X)
    {
        for (int32 Y = 0; Y < Item.GetHeight(); ++Y)
        {
            if (!Item.IsSlotActive(X, Y))
            {
                continue;
            }
            // A cell without an occupancy entry (shape set without InitContainerByShape) counts as free.
            FIntPoint Cell;
            if (!GetContainerCell(Item, X, Y, Cell) || !ContainerShape->IsSlotActive(Cell.X, Cell.Y) ||
                SlotOccupancy.FindRef(Cell))
            {
                return true;
            }
        }
    }
    return false;
}

// Writes both cell maps in one pass so that they stay in step. The item's position and turn must
// be the same when freeing as when occupying, or other cells would be cleared.
void UContainerInfo::SetItemCells(const FContainerItem& Item, bool bOccupied, int32 ItemID)
{
    for (int32 X = 0; X < Item.GetWidth(); ++X)
    {
        for (int32 Y = 0; Y < Item.GetHeight(); ++Y)
        {
            FIntPoint Cell;
            if (Item.IsSlotActive(X, Y) && GetContainerCell(Item, X, Y, Cell))
            {
                SlotOccupancy.FindOrAdd(Cell) = bOccupied;
                // Freed cells keep their entry with INDEX_NONE, the value RemoveContainerItem
                // passes.
                SlotToItemID.FindOrAdd(Cell) = ItemID;
            }
        }
    }
}
