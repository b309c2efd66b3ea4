/*
 * Pins down how a shape's rectangle and its list of slot entries decide together whether a cell is
 * active. The width and height bound the valid cells, and within them the first matching entry
 * gives the answer; a cell without an entry is inactive. InitializeShape rebuilds the list from
 * the current size, while SetSlotActive only changes entries that exist. The tests therefore set
 * size and entries separately to bring the two out of step.
 */
#include "DataAsset/ShapeAsset.h"

#include "Tidewake/DataModelTestFixture.h"

namespace
{
// The base fixture's MakeShape calls InitializeShape, which would fill the list; these tests need
// to control the entries themselves.
class ShapeAsset : public FDataModelTest
{
protected:
    /** Width and height set, Slots left as the constructor made them. */
    UShapeAsset* MakeBareShape(int32 Width, int32 Height, FName Name = NAME_None)
    {
        UShapeAsset* Shape = MakeRooted<UShapeAsset>(Name);
        Shape->ShapeWidth = Width;
        Shape->ShapeHeight = Height;
        return Shape;
    }
};

FShapeSlot Slot(int32 X, int32 Y, bool bIsActive)
{
    FShapeSlot Result;
    Result.X = X;
    Result.Y = Y;
    Result.bIsActive = bIsActive;
    return Result;
}
} // namespace

TEST_F(ShapeAsset, NewShapeHasNoSlotsAndEveryCellInactive)
{
    UShapeAsset* Shape = MakeBareShape(0, 0);
    EXPECT_TRUE(Shape->Slots.IsEmpty());
    EXPECT_FALSE(Shape->IsSlotActive(0, 0));
    Shape->InitializeShape();
    EXPECT_TRUE(Shape->Slots.IsEmpty());
}

TEST_F(ShapeAsset, InitializeShapeListsEveryCellActiveColumnByColumn)
{
    UShapeAsset* Shape = MakeBareShape(3, 2);
    // A leftover entry that must be gone afterwards: 3 x 2 gives 6 entries, not 7.
    Shape->Slots.Add(Slot(7, 7, false));
    Shape->InitializeShape();

    // Y runs fastest, so a cell's index is X * 2 + Y; (2, 0) is entry 4.
    const FIntPoint Expected[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    ASSERT_EQ(Shape->Slots.Num(), 6);
    for (int32 Index = 0; Index < 6; ++Index)
    {
        EXPECT_EQ(Shape->Slots[Index].X, Expected[Index].X) << "entry " << Index;
        EXPECT_EQ(Shape->Slots[Index].Y, Expected[Index].Y) << "entry " << Index;
        EXPECT_TRUE(Shape->Slots[Index].bIsActive) << "entry " << Index;
    }
}

TEST_F(ShapeAsset, CellsOutsideTheRectangleAreInactiveEvenWithAnEntry)
{
    UShapeAsset* Shape = MakeBareShape(2, 2);
    Shape->Slots = {Slot(-1, 0, true), Slot(2, 0, true), Slot(0, 2, true), Slot(1, 1, true)};

    struct FCase
    {
        int32 X;
        int32 Y;
        bool bActive;
    };
    // The first three cells have active entries but lie outside 2 x 2. (0, 0) lies inside but has
    // no entry, so it is inactive too.
    const FCase Cases[] = {{-1, 0, false}, {2, 0, false}, {0, 2, false}, {1, 1, true}, {0, 0, false}};
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Shape->IsSlotActive(Case.X, Case.Y), Case.bActive) << "(" << Case.X << ", " << Case.Y << ")";
    }
}

TEST_F(ShapeAsset, FirstEntryOfARepeatedCellDecidesAndIsTheOneChanged)
{
    UShapeAsset* Shape = MakeBareShape(2, 2);
    Shape->Slots = {Slot(1, 0, false), Slot(1, 0, true)};
    EXPECT_FALSE(Shape->IsSlotActive(1, 0));

    Shape->SetSlotActive(1, 0, true);
    EXPECT_TRUE(Shape->Slots[0].bIsActive);
    EXPECT_TRUE(Shape->Slots[1].bIsActive);
    // Only the first entry is switched off. The second stays active, yet the cell reads as
    // inactive because the lookup stops at the first match.
    Shape->SetSlotActive(1, 0, false);
    EXPECT_FALSE(Shape->Slots[0].bIsActive);
    EXPECT_TRUE(Shape->Slots[1].bIsActive);
    EXPECT_FALSE(Shape->IsSlotActive(1, 0));
}

TEST_F(ShapeAsset, WidenedCellsWithoutAnEntryStayInactiveAndCannotBeSwitchedOn)
{
    UShapeAsset* Shape = MakeBareShape(2, 1);
    Shape->InitializeShape();
    // Resizing alone leaves the list as it was, with entries for (0, 0) and (1, 0) only. (2, 0) is
    // now inside the rectangle, but SetSlotActive adds no entry for it.
    Shape->ShapeWidth = 3;

    Shape->SetSlotActive(2, 0, true);
    EXPECT_FALSE(Shape->IsSlotActive(2, 0));
    EXPECT_EQ(Shape->Slots.Num(), 2);
    EXPECT_TRUE(Shape->IsSlotActive(1, 0));
}

TEST_F(ShapeAsset, SetSlotActiveIgnoresCellsOutsideTheRectangle)
{
    UShapeAsset* Shape = MakeBareShape(1, 1);
    // (1, 0) has an entry here, so it is the bounds check that stops the change: with a width of
    // 1, only X = 0 is inside.
    Shape->Slots = {Slot(0, 0, true), Slot(1, 0, false)};
    Shape->SetSlotActive(1, 0, true);
    EXPECT_FALSE(Shape->Slots[1].bIsActive);
}

TEST_F(ShapeAsset, PrimaryAssetIdIsShapeAssetWithTheObjectName)
{
    const UShapeAsset* Shape = MakeBareShape(1, 1, TEXT("Hull3"));
    const FPrimaryAssetId Id = Shape->GetPrimaryAssetId();
    EXPECT_EQ(Id.PrimaryAssetType.GetName(), FName(TEXT("ShapeAsset")));
    EXPECT_EQ(Id.PrimaryAssetName, FName(TEXT("Hull3")));
    EXPECT_EQ(Id.ToString(), TEXT("ShapeAsset:Hull3"));
}
