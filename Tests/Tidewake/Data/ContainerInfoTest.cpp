/*
 * Checks how a container places shaped, rotated items on its cells, numbers them, reports overlaps
 * and carries them through save records. The first fixture works in memory: a shape goes into a
 * reward, the reward into an item with a start cell and a turn, and the item into a container,
 * which answers with an id or INDEX_NONE. The second fixture writes asset files first, because a
 * reload has to find the shape and the rewards again from their primary asset ids. Ids come from a
 * counter kept by the container, so each expected number depends on the adds before it.
 */
#include "Data/ContainerInfo.h"

#include "Tidewake/DataModelTestFixture.h"
#include "Utils/FishFunctionLibrary.h"

#include <string>

namespace
{
// TEST_F takes the fixture's class name as the suite name, so renaming this class renames the
// tests too.
class ContainerInfo : public FDataModelTest
{
protected:
    // Goes through InitContainerByShape. Some tests below start from a bare container instead, to
    // see what happens when that call is left out.
    UContainerInfo* MakeContainer(UShapeAsset* Shape)
    {
        UContainerInfo* Container = MakeRooted<UContainerInfo>();
        Container->InitContainerByShape(Shape);
        return Container;
    }

    // X and Y name the top left cell of the box after turning, not a cell of the unturned shape. A
    // null Shape is handed on as it is, which the refusal test uses to get a reward without a
    // shape.
    FContainerItem MakeItem(UShapeAsset* Shape, int32 X, int32 Y, EItemDegreeType Degree = EItemDegreeType::Zero)
    {
        FContainerItem Item;
        Item.ContainerStartPos = FIntPoint(X, Y);
        Item.DegreeType = Degree;
        Item.RewardItem = MakeReward(Shape);
        return Item;
    }

    /** The local cells the rotated item reports active, x outer and y inner. */
    static TArray<FIntPoint> ActiveLocalCells(const FContainerItem& Item)
    {
        TArray<FIntPoint> Cells;
        // The limits are the turned width and height, so a 3 x 2 shape at Ninety is scanned over X
        // 0 to 1 and Y 0 to 2. An item that measures 0 x 0 gives an empty list.
        for (int32 X = 0; X < Item.GetWidth(); ++X)
        {
            for (int32 Y = 0; Y < Item.GetHeight(); ++Y)
            {
                if (Item.IsSlotActive(X, Y))
                {
                    Cells.Add(FIntPoint(X, Y));
                }
            }
        }
        return Cells;
    }
};
} // namespace

TEST_F(ContainerInfo, QuarterTurnsSwapWidthAndHeight)
{
    UShapeAsset* Shape = MakeShape(3, 2);
    struct FCase
    {
        EItemDegreeType Degree;
        int32 Width;
        int32 Height;
    };
    // Ninety and TwentySeven swap the sides of the 3 x 2 shape, Zero and OneEighty keep them. The
    // value 9 lies outside the four turns and has to measure like Zero.
    const FCase Cases[] = {{EItemDegreeType::Zero, 3, 2},
                           {EItemDegreeType::Ninety, 2, 3},
                           {EItemDegreeType::OneEighty, 3, 2},
                           {EItemDegreeType::TwentySeven, 2, 3},
                           {static_cast<EItemDegreeType>(9), 3, 2}};
    for (const FCase& Case : Cases)
    {
        const FContainerItem Item = MakeItem(Shape, 0, 0, Case.Degree);
        EXPECT_EQ(Item.GetWidth(), Case.Width) << "degree " << int32(Case.Degree);
        EXPECT_EQ(Item.GetHeight(), Case.Height) << "degree " << int32(Case.Degree);
    }

    // An item with no reward has no shape to measure: it must report 0 x 0 and no active cell
    // instead of reaching through the null reward.
    FContainerItem WithoutReward;
    EXPECT_EQ(WithoutReward.GetWidth(), 0);
    EXPECT_EQ(WithoutReward.GetHeight(), 0);
    EXPECT_FALSE(WithoutReward.IsSlotActive(0, 0));
}

TEST_F(ContainerInfo, RotationsMoveEachCellAsInTheThreeByTwoExample)
{
    // The shape has rows ABC and DEF. Turned Ninety its rows read DA, EB, FC; turned OneEighty FED, CBA; turned
    // TwentySeven CF, BE, AD; a value outside the four turns leaves them as they are. Each letter is checked alone,
    // on a shape where only its cell is active.
    struct FLetter
    {
        char Letter;
        FIntPoint ShapeCell;
        FIntPoint Zero;
        FIntPoint Ninety;
        FIntPoint OneEighty;
        FIntPoint TwentySeven;
    };
    // For this 3 x 2 shape a cell (x, y) moves to (1 - y, x) at Ninety, to (2 - x, 1 - y) at
    // OneEighty and to (y, 2 - x) at TwentySeven. C at (2, 0) therefore lands on (1, 2), (0, 1)
    // and (0, 0). The columns of the table follow the order of the struct's fields.
    const FLetter Letters[] = {
        {'A', {0, 0}, {0, 0}, {1, 0}, {2, 1}, {0, 2}}, {'B', {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}},
        {'C', {2, 0}, {2, 0}, {1, 2}, {0, 1}, {0, 0}}, {'D', {0, 1}, {0, 1}, {0, 0}, {2, 0}, {1, 2}},
        {'E', {1, 1}, {1, 1}, {0, 1}, {1, 0}, {1, 1}}, {'F', {2, 1}, {2, 1}, {0, 2}, {0, 0}, {1, 0}},
    };
    for (const FLetter& Letter : Letters)
    {
        UShapeAsset* Shape = MakeShape(3, 2);
        // Every slot's flag is rewritten, so exactly one cell stays active and the position found
        // after a turn can belong to no other letter.
        for (FShapeSlot& Slot : Shape->Slots)
        {
            Slot.bIsActive = Slot.X == Letter.ShapeCell.X && Slot.Y == Letter.ShapeCell.Y;
        }
        // The out-of-range turn 9 shares its expected cell with Zero, since an unknown value
        // leaves the shape unturned.
        const TPair<EItemDegreeType, FIntPoint> Turns[] = {{EItemDegreeType::Zero, Letter.Zero},
                                                           {EItemDegreeType::Ninety, Letter.Ninety},
                                                           {EItemDegreeType::OneEighty, Letter.OneEighty},
                                                           {EItemDegreeType::TwentySeven, Letter.TwentySeven},
                                                           {static_cast<EItemDegreeType>(9), Letter.Zero}};
        for (const TPair<EItemDegreeType, FIntPoint>& Turn : Turns)
        {
            const TArray<FIntPoint> Cells = ActiveLocalCells(MakeItem(Shape, 0, 0, Turn.Key));
            // Has to be fatal: Cells[0] on the next line needs an element, and a second active
            // cell would mean the turn duplicated one.
            ASSERT_EQ(Cells.Num(), 1) << Letter.Letter << " at degree " << int32(Turn.Key);
            EXPECT_EQ(Cells[0], Turn.Value) << Letter.Letter << " at degree " << int32(Turn.Key);
        }
    }
}

TEST_F(ContainerInfo, RotatedItemCoversRotatedCells)
{
    UShapeAsset* Domino = MakeShape(2, 1);
    struct FCase
    {
        EItemDegreeType Degree;
        FIntPoint Second;
        int32 Width;
        int32 Height;
    };
    // Second is the container cell covered besides the start cell (2, 1). Unturned, the domino
    // runs right to (3, 1); at Ninety it runs down to (2, 2), and its size changes from 2 x 1 to 1
    // x 2.
    const FCase Cases[] = {{EItemDegreeType::Zero, {3, 1}, 2, 1}, {EItemDegreeType::Ninety, {2, 2}, 1, 2}};
    for (const FCase& Case : Cases)
    {
        const FContainerItem Item = MakeItem(Domino, 2, 1, Case.Degree);
        // The library functions must give the turned size as well, here with a null first
        // argument.
        EXPECT_EQ(UFishFunctionLibrary::GetContainerItemWiidth(nullptr, Item), Case.Width);
        EXPECT_EQ(UFishFunctionLibrary::GetContainerItemHeight(nullptr, Item), Case.Height);

        UContainerInfo* Container = MakeContainer(MakeShape(4, 4));
        ASSERT_EQ(Container->AddContainerItem(Item), 0);
        // A single cell probes each container cell: only the two covered ones report the item.
        UShapeAsset* Probe = MakeShape(1, 1);
        // The query only asks and adds nothing, so all 16 probes see the same container with item
        // 0 as its sole content. Checking the uncovered cells too catches an item that occupies
        // more than its two cells.
        for (int32 X = 0; X < 4; ++X)
        {
            for (int32 Y = 0; Y < 4; ++Y)
            {
                const bool bCovered = (X == 2 && Y == 1) || FIntPoint(X, Y) == Case.Second;
                EXPECT_EQ(Container->GetOverlapOtherItem(MakeItem(Probe, X, Y)).Contains(0), bCovered)
                    << "degree " << int32(Case.Degree) << " cell (" << X << ", " << Y << ")";
            }
        }
    }
}

TEST_F(ContainerInfo, WholeBoxMustLieOnActiveCellsButOnlyItemCellsMustBeFree)
{
    // The L has a 2 x 2 box whose cell (1, 1) is empty. That cell tells the two rules apart: the
    // box is tested against the container's shape, the active cells against other items.
    UShapeAsset* LShape = MakeShape({"XX", "X."});

    // The hole at (1, 1) lies under the L's empty cell. No active cell of the L touches it, yet
    // the placement is refused because the box does.
    UContainerInfo* Holed = MakeContainer(MakeShape({"XXX", "X.X", "XXX"}));
    EXPECT_EQ(Holed->AddContainerItem(MakeItem(LShape, 0, 0)), INDEX_NONE);
    EXPECT_TRUE(Holed->GetOverlapOtherItem(MakeItem(LShape, 0, 0)).IsEmpty());

    // Here (1, 1) is active but taken by the blocker. The L covers (0, 0), (1, 0) and (0, 1), so
    // it fits around the blocker and gets id 1.
    UContainerInfo* Covered = MakeContainer(MakeShape(3, 3));
    const int32 Blocker = Covered->AddContainerItem(MakeItem(MakeShape(1, 1), 1, 1));
    ASSERT_EQ(Blocker, 0);
    EXPECT_EQ(Covered->AddContainerItem(MakeItem(LShape, 0, 0)), 1);
    // Moved to (1, 1), the L's own corner cell lands on the blocker.
    EXPECT_EQ(Covered->AddContainerItem(MakeItem(LShape, 1, 1)), INDEX_NONE);
}

TEST_F(ContainerInfo, PlacementRefusals)
{
    UShapeAsset* Single = MakeShape(1, 1);
    struct FCase
    {
        const char* Rule;
        FContainerItem Item;
    };
    FContainerItem WithoutReward;
    FContainerItem WithoutShape = MakeItem(nullptr, 0, 0);
    // In the 3 x 3 container the valid columns and rows are 0 to 2. The domino at (2, 0) would
    // need column 3, and the turned one at (0, 2) would need row 3. With a start of MAX_int32 the
    // second cell of the 2 x 2 box is past the int32 range, so the bounds test must not depend on
    // a sum that wraps round.
    const FCase Cases[] = {
        {"without reward item", WithoutReward},
        {"reward without shape", WithoutShape},
        {"sticks out to the right", MakeItem(MakeShape(2, 1), 2, 0)},
        {"sticks out below", MakeItem(MakeShape(2, 1), 0, 2, EItemDegreeType::Ninety)},
        {"negative start", MakeItem(Single, -1, 0)},
        {"start at the end of the int32 range", MakeItem(MakeShape(2, 2), MAX_int32, MAX_int32)},
    };
    for (const FCase& Case : Cases)
    {
        UContainerInfo* Container = MakeContainer(MakeShape(3, 3));
        // One item is placed beforehand so that the count of 1 at the end shows both that nothing
        // was added and that the refusal did not disturb what was there.
        ASSERT_EQ(Container->AddContainerItem(MakeItem(Single, 2, 2)), 0) << Case.Rule;
        EXPECT_EQ(Container->AddContainerItem(Case.Item), INDEX_NONE) << Case.Rule;
        EXPECT_TRUE(Container->GetOverlapOtherItem(Case.Item).IsEmpty()) << Case.Rule;
        EXPECT_EQ(Container->Items.Num(), 1) << Case.Rule;
    }

    // Without any shape the container has no active cells, so even a single cell at the origin is
    // refused.
    UContainerInfo* Shapeless = MakeRooted<UContainerInfo>();
    EXPECT_EQ(Shapeless->AddContainerItem(MakeItem(Single, 0, 0)), INDEX_NONE);
}

TEST_F(ContainerInfo, IdsAreNeverReused)
{
    UContainerInfo* Container = MakeContainer(MakeShape(4, 1));
    UShapeAsset* Single = MakeShape(1, 1);
    const int32 A = Container->AddContainerItem(MakeItem(Single, 0, 0));
    const int32 B = Container->AddContainerItem(MakeItem(Single, 1, 0));
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 1);
    // Removing item 0 frees its cell but not its number: the next add at the same cell gets 2.
    // Code that still holds id 0 can therefore not end up pointing at a different item.
    EXPECT_TRUE(Container->RemoveContainerItem(A));
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Single, 0, 0)), 2);
}

TEST_F(ContainerInfo, RemovalFreesTheCellsOnce)
{
    UContainerInfo* Container = MakeContainer(MakeShape(2, 2));
    UShapeAsset* Square = MakeShape(2, 2);
    const int32 A = Container->AddContainerItem(MakeItem(Square, 0, 0));
    ASSERT_EQ(A, 0);

    // An id that was not handed out is reported as false and must leave the cells alone, which the
    // refused add two lines down confirms.
    EXPECT_FALSE(Container->RemoveContainerItem(7));
    EXPECT_EQ(Container->Items.Num(), 1);
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Square, 0, 0)), INDEX_NONE);

    EXPECT_TRUE(Container->RemoveContainerItem(A));
    EXPECT_FALSE(Container->RemoveContainerItem(A));
    EXPECT_TRUE(Container->GetOverlapOtherItem(MakeItem(Square, 0, 0)).IsEmpty());
    // The new id is 1, not 2, because the refused add above did not use up a number. Only
    // successful placements advance the counter.
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Square, 0, 0)), 1);
}

TEST_F(ContainerInfo, OverlapQueryNamesEveryCoveredItemIncludingTheSameItem)
{
    UContainerInfo* Container = MakeContainer(MakeShape(4, 2));
    UShapeAsset* Single = MakeShape(1, 1);
    const int32 Left = Container->AddContainerItem(MakeItem(Single, 0, 0));
    const int32 Right = Container->AddContainerItem(MakeItem(Single, 1, 1));
    const FContainerItem Placed = MakeItem(MakeShape(1, 2), 3, 0);
    const int32 Own = Container->AddContainerItem(Placed);
    ASSERT_EQ(Own, 2);

    // The square covers (0, 0) to (1, 1) and so touches two different items. The result is a set
    // of ids, and the third item in column 3 stays out of it.
    const TSet<int32> UnderSquare = Container->GetOverlapOtherItem(MakeItem(MakeShape(2, 2), 0, 0));
    EXPECT_EQ(UnderSquare.Num(), 2);
    EXPECT_TRUE(UnderSquare.Contains(Left));
    EXPECT_TRUE(UnderSquare.Contains(Right));

    // The L's empty cell lies on Right: only Left is under it.
    const TSet<int32> UnderL = Container->GetOverlapOtherItem(MakeItem(MakeShape({"XX", "X."}), 0, 0));
    EXPECT_EQ(UnderL.Num(), 1);
    EXPECT_TRUE(UnderL.Contains(Left));

    // The query goes by cells and makes no exception for the item it is asked about. Whoever wants
    // to know whether a placed item can move has to disregard that item's own id.
    const TSet<int32> UnderItself = Container->GetOverlapOtherItem(Placed);
    EXPECT_EQ(UnderItself.Num(), 1);
    EXPECT_TRUE(UnderItself.Contains(Own));

    // Sticking out of the container: nothing, although (3, 0) is covered.
    EXPECT_TRUE(Container->GetOverlapOtherItem(MakeItem(MakeShape(2, 1), 3, 0)).IsEmpty());
}

TEST_F(ContainerInfo, ShapeSetWithoutInitialisationTreatsUnrecordedCellsAsFree)
{
    UContainerInfo* Container = MakeRooted<UContainerInfo>();
    // Only the shape is assigned, so no cell has an occupancy record yet. A missing record must
    // count as free, and the first add must create one, or the second add at (0, 0) would succeed.
    Container->ContainerShape = MakeShape(2, 1);
    UShapeAsset* Single = MakeShape(1, 1);
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Single, 0, 0)), 0);
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Single, 0, 0)), INDEX_NONE);
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Single, 1, 0)), 1);
}

TEST_F(ContainerInfo, ReshapingAFilledContainerKeepsItsItemsCells)
{
    UContainerInfo* Container = MakeContainer(MakeShape(2, 2));
    UShapeAsset* Single = MakeShape(1, 1);
    ASSERT_EQ(Container->AddContainerItem(MakeItem(Single, 1, 1)), 0);

    // Initialising again swaps the shape but keeps the items, their cells and the counter. Cell
    // (1, 1) stays taken, (2, 2) exists only in the new shape and is free, and the next id is 1.
    Container->InitContainerByShape(MakeShape(3, 3));
    EXPECT_EQ(Container->Items.Num(), 1);
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Single, 1, 1)), INDEX_NONE);
    EXPECT_EQ(Container->AddContainerItem(MakeItem(Single, 2, 2)), 1);
}

TEST_F(ContainerInfo, SaveRecordsCarryCellRotationAndRewardId)
{
    UContainerInfo* Container = MakeContainer(MakeShape(4, 4));
    FContainerItem Turned = MakeItem(MakeShape(2, 1), 1, 2, EItemDegreeType::Ninety);
    ASSERT_EQ(Container->AddContainerItem(MakeItem(MakeShape(1, 1), 0, 0)), 0);
    ASSERT_EQ(Container->AddContainerItem(Turned), 1);
    // With item 0 gone, the sole record must belong to item 1, which shows that removed items are
    // not saved.
    ASSERT_TRUE(Container->RemoveContainerItem(0));

    const TArray<FContainerItemSaveData> Records = Container->GetSaveData();
    ASSERT_EQ(Records.Num(), 1);
    // The position is the start cell as it was given, (1, 2), with no adjustment for the turn. The
    // reward is stored as an asset id, not as a pointer, so it can be looked up again later.
    EXPECT_EQ(Records[0].PosX, 1);
    EXPECT_EQ(Records[0].PosY, 2);
    EXPECT_EQ(Records[0].DegreeType, EItemDegreeType::Ninety);
    EXPECT_EQ(Records[0].RewardItemAssetId, Turned.RewardItem->GetPrimaryAssetId());
}

namespace
{
/** Containers saved and reloaded through the asset manager, from a content folder of the test's own. */
class ContainerInfoSaveData : public FDataModelTest
{
protected:
    // The files must be written before the LoadObject calls that read them. If the closing
    // assertion fails, GoogleTest skips the test body, so the tests can use the four pointers
    // without checking them.
    void SetUp() override
    {
        WriteShape("Hold", 4, 4);
        WriteShape("Domino", 2, 1);
        WriteShape("Single", 1, 1);
        // Written out by hand because WriteShape fills whole rectangles. It lists three cells of a
        // 2 x 2 box and has no slot for (1, 1).
        Project.WriteAsset("Data/Shapes/Corner", "/Script/Tidewake.ShapeAsset",
                           R"({"ShapeWidth": 2, "ShapeHeight": 2, "Slots": [{"X": 0, "Y": 0, "bIsActive": true},
                               {"X": 0, "Y": 1, "bIsActive": true}, {"X": 1, "Y": 0, "bIsActive": true}]})");
        WriteReward("Perch", "Domino");
        WriteReward("Crab", "Corner");
        WriteReward("Sardine", "Single");
        Hold = LoadObject<UShapeAsset>(nullptr, TEXT("/Game/Data/Shapes/Hold.Hold"));
        Perch = LoadObject<UFishingRewardDataAsset>(nullptr, TEXT("/Game/Data/Rewards/Perch.Perch"));
        Crab = LoadObject<UFishingRewardDataAsset>(nullptr, TEXT("/Game/Data/Rewards/Crab.Crab"));
        Sardine = LoadObject<UFishingRewardDataAsset>(nullptr, TEXT("/Game/Data/Rewards/Sardine.Sardine"));
        ASSERT_TRUE(Hold && Perch && Crab && Sardine);
    }

    // Builds the slot list as JSON text, putting a comma before each entry but the first. A 2 x 1
    // shape gets the slots (0, 0) and (1, 0), both active.
    void WriteShape(const std::string& Name, int32 Width, int32 Height) const
    {
        std::string Slots;
        for (int32 X = 0; X < Width; ++X)
        {
            for (int32 Y = 0; Y < Height; ++Y)
            {
                Slots += std::string(Slots.empty() ? "" : ", ") + "{\"X\": " + std::to_string(X) +
                         ", \"Y\": " + std::to_string(Y) + ", \"bIsActive\": true}";
            }
        }
        Project.WriteAsset("Data/Shapes/" + Name, "/Script/Tidewake.ShapeAsset",
                           "{\"ShapeWidth\": " + std::to_string(Width) +
                               ", \"ShapeHeight\": " + std::to_string(Height) + ", \"Slots\": [" + Slots + "]}");
    }

    // The reference repeats the shape's name, as package and as object within it, which is the
    // form an Unreal object path takes.
    void WriteReward(const std::string& Name, const std::string& Shape) const
    {
        Project.WriteAsset("Data/Rewards/" + Name, "/Script/Tidewake.FishingRewardDataAsset",
                           "{\"RewardShape\": \"/Game/Data/Shapes/" + Shape + "." + Shape + "\"}");
    }

    UContainerInfo* MakeHold()
    {
        UContainerInfo* Container = MakeRooted<UContainerInfo>();
        Container->InitContainerByShape(Hold);
        return Container;
    }

    // Uses a reward loaded from the project instead of making one, so that the id in a save record
    // leads back to the same asset.
    static FContainerItem Item(UFishingRewardDataAsset* Reward, int32 X, int32 Y,
                               EItemDegreeType Degree = EItemDegreeType::Zero)
    {
        FContainerItem Result;
        Result.ContainerStartPos = FIntPoint(X, Y);
        Result.DegreeType = Degree;
        Result.RewardItem = Reward;
        return Result;
    }

    // Builds a record straight from the text of an id, in the form type:name, so a test can also
    // describe rewards that do not exist.
    static FContainerItemSaveData Record(const TCHAR* RewardId, int32 X, int32 Y,
                                         EItemDegreeType Degree = EItemDegreeType::Zero)
    {
        FContainerItemSaveData Result;
        Result.PosX = X;
        Result.PosY = Y;
        Result.DegreeType = Degree;
        Result.RewardItemAssetId = FPrimaryAssetId::FromString(RewardId);
        return Result;
    }

    static void ExpectSameRecords(const TArray<FContainerItemSaveData>& Actual,
                                  const TArray<FContainerItemSaveData>& Expected)
    {
        // Guards the indexing below. A fatal assertion leaves only this helper, so the calling
        // test carries on after a mismatch in length.
        ASSERT_EQ(Actual.Num(), Expected.Num());
        for (int32 Index = 0; Index < Actual.Num(); ++Index)
        {
            EXPECT_EQ(Actual[Index].PosX, Expected[Index].PosX) << "record " << Index;
            EXPECT_EQ(Actual[Index].PosY, Expected[Index].PosY) << "record " << Index;
            EXPECT_EQ(Actual[Index].DegreeType, Expected[Index].DegreeType) << "record " << Index;
            EXPECT_EQ(Actual[Index].RewardItemAssetId, Expected[Index].RewardItemAssetId) << "record " << Index;
        }
    }

    FTempProject Project;
    UShapeAsset* Hold = nullptr;
    UFishingRewardDataAsset* Perch = nullptr;
    UFishingRewardDataAsset* Crab = nullptr;
    UFishingRewardDataAsset* Sardine = nullptr;
};
} // namespace

TEST_F(ContainerInfoSaveData, ReloadedItemsGetFreshIdsAtTheSameCellsAndTurns)
{
    UContainerInfo* Saved = MakeHold();
    ASSERT_EQ(Saved->AddContainerItem(Item(Sardine, 3, 3)), 0);
    ASSERT_EQ(Saved->AddContainerItem(Item(Perch, 0, 0, EItemDegreeType::Ninety)), 1);
    ASSERT_EQ(Saved->AddContainerItem(Item(Crab, 1, 0, EItemDegreeType::OneEighty)), 2);
    ASSERT_EQ(Saved->AddContainerItem(Item(Perch, 0, 3)), 3);
    // Removing the first item leaves ids 1, 2 and 3 in the saved container. The reloaded one must
    // number them 0, 1 and 2, so ids that were merely copied would be noticed.
    ASSERT_TRUE(Saved->RemoveContainerItem(0));
    const TArray<FContainerItemSaveData> Records = Saved->GetSaveData();
    ASSERT_EQ(Records.Num(), 3);
    EXPECT_EQ(Records[0].RewardItemAssetId.ToString(), TEXT("FishingRewardDataAsset:Perch"));

    // Not initialised beforehand: the shape has to come from the id passed to LoadFromSaveData.
    UContainerInfo* Loaded = MakeRooted<UContainerInfo>();
    ASSERT_TRUE(Loaded->LoadFromSaveData(Hold->GetPrimaryAssetId(), Records));
    EXPECT_EQ(Loaded->ContainerShape, Hold);
    ASSERT_EQ(Loaded->Items.Num(), 3);
    for (int32 ItemID = 0; ItemID < 3; ++ItemID)
    {
        EXPECT_TRUE(Loaded->Items.Contains(ItemID)) << ItemID;
    }
    // Saving the reloaded container must give the same records in the same order, although the ids
    // have changed.
    ExpectSameRecords(Loaded->GetSaveData(), Records);
    EXPECT_EQ(Loaded->Items[1].RewardItem, Crab);

    // The reloaded items hold their cells: the turned domino covers (0, 0) and (0, 1).
    const TSet<int32> Under = Loaded->GetOverlapOtherItem(Item(Sardine, 0, 1));
    EXPECT_EQ(Under.Num(), 1);
    EXPECT_TRUE(Under.Contains(0));
    EXPECT_EQ(Loaded->AddContainerItem(Item(Sardine, 0, 1)), INDEX_NONE);
    EXPECT_EQ(Loaded->AddContainerItem(Item(Sardine, 3, 3)), 3);
}

TEST_F(ContainerInfoSaveData, ReloadDropsRecordsThatNoLongerFit)
{
    // Only the first and the last record can be placed in the 4 x 4 hold. Records are tried in
    // order, so the sardine at (1, 0) loses to the perch that already covers (0, 0) and (1, 0).
    const TArray<FContainerItemSaveData> Records = {
        Record(TEXT("FishingRewardDataAsset:Perch"), 0, 0),
        Record(TEXT("FishingRewardDataAsset:Sardine"), 1, 0), // overlaps the first
        Record(TEXT("FishingRewardDataAsset:Perch"), 3, 0),   // sticks out
        Record(TEXT("FishingRewardDataAsset:Marlin"), 0, 2),  // no such catch
        Record(TEXT(""), 0, 3),                               // no catch at all
        Record(TEXT("ShapeAsset:Single"), 1, 3),              // not a catch
        Record(TEXT("FishingRewardDataAsset:Crab"), 2, 2, EItemDegreeType::TwentySeven),
    };
    UContainerInfo* Loaded = MakeRooted<UContainerInfo>();
    // Dropped records do not make the load fail; it still returns true. They use up no ids either,
    // so the survivors get 0 and 1.
    ASSERT_TRUE(Loaded->LoadFromSaveData(Hold->GetPrimaryAssetId(), Records));
    ASSERT_EQ(Loaded->Items.Num(), 2);
    ExpectSameRecords(Loaded->GetSaveData(), {Records[0], Records[6]});
    EXPECT_TRUE(Loaded->Items.Contains(0));
    EXPECT_TRUE(Loaded->Items.Contains(1));
}

TEST_F(ContainerInfoSaveData, ReloadNumbersOnFromTheContainersCounter)
{
    UContainerInfo* Container = MakeHold();
    for (int32 Index = 0; Index < 5; ++Index)
    {
        // Fills row 0 with ids 0 to 3 and puts id 4 at (0, 1), which leaves the counter at 5.
        ASSERT_EQ(Container->AddContainerItem(Item(Sardine, Index % 4, Index / 4)), Index);
    }
    const TArray<FContainerItemSaveData> Records = {Record(TEXT("FishingRewardDataAsset:Perch"), 2, 2),
                                                    Record(TEXT("FishingRewardDataAsset:Sardine"), 0, 0)};
    // The reload replaces the five items but goes on counting, giving 5 and 6. The sardine's cell
    // (0, 0) was taken before, so the old cells must be free before the records are placed.
    ASSERT_TRUE(Container->LoadFromSaveData(Hold->GetPrimaryAssetId(), Records));
    ASSERT_EQ(Container->Items.Num(), 2);
    EXPECT_TRUE(Container->Items.Contains(5));
    EXPECT_TRUE(Container->Items.Contains(6));
    // The old items' cells were released with them.
    EXPECT_EQ(Container->AddContainerItem(Item(Sardine, 1, 0)), 7);
}

TEST_F(ContainerInfoSaveData, UnknownShapeIdFailsAndLeavesTheContainerAsItWas)
{
    UContainerInfo* Container = MakeHold();
    ASSERT_EQ(Container->AddContainerItem(Item(Sardine, 0, 0)), 0);
    const TArray<FContainerItemSaveData> Records = {Record(TEXT("FishingRewardDataAsset:Perch"), 2, 2)};

    // Three ways to miss: a shape that does not exist, an existing asset of another type, and an
    // empty id.
    const FPrimaryAssetId Unknown[] = {FPrimaryAssetId::FromString(TEXT("ShapeAsset:Nowhere")),
                                       FPrimaryAssetId::FromString(TEXT("FishingRewardDataAsset:Perch")),
                                       FPrimaryAssetId()};
    // The same container goes through all three failures, so each must leave shape, item and
    // occupied cells intact for the next round. The final add gets id 1, showing that the counter
    // did not move either.
    for (const FPrimaryAssetId& ShapeID : Unknown)
    {
        EXPECT_FALSE(Container->LoadFromSaveData(ShapeID, Records)) << *ShapeID.ToString();
        ASSERT_EQ(Container->Items.Num(), 1);
        EXPECT_EQ(Container->ContainerShape, Hold);
        EXPECT_EQ(Container->AddContainerItem(Item(Sardine, 0, 0)), INDEX_NONE);
    }
    EXPECT_EQ(Container->AddContainerItem(Item(Sardine, 1, 0)), 1);
}
