/*
 * Tests how the two runtime bags, the rod's and the player's backpack, are created, filled and
 * replaced. CreateFishingRodInventory builds the rod bag from a shape and the backpack as a copy
 * of a designer bag, and has to run before a skill can be added to the backpack. Skills then go in
 * either by a first-fit search or at a cell the caller names. The tests read the results back
 * through the subsystem's getters.
 */
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"

#include "Tidewake/DataModelTestFixture.h"

namespace
{
class FishingRodConfigSubsystem : public FDataModelTest
{
protected:
    void SetUp() override { Subsystem = MakeRooted<UFishingRodConfigSubsystem>(); }

    // Makes a bag with a shape but no skills, to serve as the template that is copied or as a bag
    // used directly.
    UBagConfigAsset* MakeDesignerBag(int32 Width, int32 Height)
    {
        UBagConfigAsset* Bag = MakeRooted<UBagConfigAsset>();
        Bag->BagShapeAsset = MakeShape(Width, Height);
        return Bag;
    }

    UFishingRodConfigSubsystem* Subsystem = nullptr;
};
} // namespace

TEST_F(FishingRodConfigSubsystem, FirstFitFillsTheLeftmostColumnTopRowFirst)
{
    Subsystem->CreateFishingRodInventory(MakeShape(2, 1), MakeDesignerBag(4, 4));
    UBagConfigAsset* Backpack = Subsystem->GetPlayerInventory();
    ASSERT_NE(Backpack, nullptr);

    // The search tries every row of a column before moving right. A small skill covers 2 x 2
    // cells, so after (0, 0) the next free place is (0, 2), and column 2 is the next with room.
    const FIntPoint Expected[] = {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
    for (const FIntPoint& Position : Expected)
    {
        ASSERT_TRUE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Small)));
        const FPlacedSkillInfo& Placed = Backpack->PlacedSkills.Last();
        EXPECT_EQ(Placed.PositionX, Position.X);
        EXPECT_EQ(Placed.PositionY, Position.Y);
    }
    // Four skills of four cells fill all 16 cells, so a fifth is refused and the count stays at 4.
    EXPECT_FALSE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Small)));
    EXPECT_EQ(Backpack->GetSkillCount(), 4);
}

TEST_F(FishingRodConfigSubsystem, FirstFitSkipsPlacesTheFootprintCannotTake)
{
    // A null rod shape does not keep the backpack from being created.
    Subsystem->CreateFishingRodInventory(nullptr, MakeDesignerBag(4, 4));
    ASSERT_TRUE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Small)));
    // In column 0 the rows 0 and 1 overlap the small skill; row 2 is the first that takes a 3 x 2 footprint.
    ASSERT_TRUE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Medium)));
    const FPlacedSkillInfo& Medium = Subsystem->GetPlayerInventory()->PlacedSkills.Last();
    EXPECT_EQ(Medium.PositionX, 0);
    EXPECT_EQ(Medium.PositionY, 2);
    // A large skill no longer fits anywhere in the 4 x 4 bag.
    EXPECT_FALSE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Large)));
}

TEST_F(FishingRodConfigSubsystem, BackpackIsACopyAndARecreationDiscardsItsPlacements)
{
    UBagConfigAsset* Designer = MakeDesignerBag(4, 4);
    USkillAsset* Preset = MakeSkill(ESkillSize::Small);
    // Placed in the template before the copy is made, to show that existing placements are copied
    // too.
    ASSERT_TRUE(Designer->AddSkill(Preset, 0, 0));
    UShapeAsset* RodShape = MakeShape(2, 2);

    Subsystem->CreateFishingRodInventory(RodShape, Designer);
    UBagConfigAsset* Backpack = Subsystem->GetPlayerInventory();
    ASSERT_NE(Backpack, nullptr);
    EXPECT_NE(Backpack, Designer);
    EXPECT_EQ(Backpack->GetOuter(), Subsystem);
    // The copy is shallow: shape and skill assets are shared with the template, and only the list
    // of placements is separate.
    EXPECT_EQ(Backpack->BagShapeAsset, Designer->BagShapeAsset);
    ASSERT_EQ(Backpack->GetSkillCount(), 1);
    EXPECT_EQ(Backpack->PlacedSkills[0].SkillAsset, Preset);

    ASSERT_TRUE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Small)));
    EXPECT_EQ(Backpack->GetSkillCount(), 2);
    EXPECT_EQ(Designer->GetSkillCount(), 1);

    UBagConfigAsset* Rod = Subsystem->GetFishingRodInventory();
    ASSERT_NE(Rod, nullptr);
    EXPECT_EQ(Rod->BagShapeAsset, RodShape);
    EXPECT_EQ(Rod->GetSkillCount(), 0);

    Subsystem->CreateFishingRodInventory(RodShape, Designer);
    EXPECT_NE(Subsystem->GetPlayerInventory(), Backpack);
    // The count is back to 1, the preset alone, because the new backpack starts from the template
    // and not from the old backpack.
    EXPECT_EQ(Subsystem->GetPlayerInventory()->GetSkillCount(), 1);
    EXPECT_NE(Subsystem->GetFishingRodInventory(), Rod);
}

TEST_F(FishingRodConfigSubsystem, RuntimeBagsLiveAsLongAsTheSubsystem)
{
    Subsystem->CreateFishingRodInventory(MakeShape(2, 2), MakeDesignerBag(4, 4));
    // Weak pointers do not keep the bags alive, so surviving the collection shows that the rooted
    // subsystem holds them.
    const TWeakObjectPtr<UBagConfigAsset> Backpack = Subsystem->GetPlayerInventory();
    const TWeakObjectPtr<UBagConfigAsset> Rod = Subsystem->GetFishingRodInventory();
    CollectGarbage();
    EXPECT_TRUE(Backpack.IsValid());
    EXPECT_TRUE(Rod.IsValid());

    // Creating again lets go of both old bags: the rod is replaced, and the backpack becomes null
    // for lack of a template.
    Subsystem->CreateFishingRodInventory(MakeShape(2, 2), nullptr);
    CollectGarbage();
    EXPECT_FALSE(Backpack.IsValid());
    EXPECT_FALSE(Rod.IsValid());
}

TEST_F(FishingRodConfigSubsystem, WithoutABackpackNothingIsPlaced)
{
    // Three separate causes are tried: nothing created yet, created without a template, and a
    // backpack that has no shape.
    EXPECT_FALSE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Small)));

    Subsystem->CreateFishingRodInventory(MakeShape(2, 2), nullptr);
    EXPECT_EQ(Subsystem->GetPlayerInventory(), nullptr);
    EXPECT_FALSE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Small)));

    UBagConfigAsset* Shapeless = MakeRooted<UBagConfigAsset>();
    Subsystem->CreateFishingRodInventory(nullptr, Shapeless);
    EXPECT_FALSE(Subsystem->AddSkillToPlayerInventory(MakeSkill(ESkillSize::Small)));
}

TEST_F(FishingRodConfigSubsystem, SetFishingRodConfigHandsOverTheObjectItself)
{
    UBagConfigAsset* Rod = MakeDesignerBag(2, 2);
    // Unlike CreateFishingRodInventory this makes no copy, so later changes to Rod also show in
    // the subsystem. Null removes the rod bag.
    Subsystem->SetFishingRodConfig(Rod);
    EXPECT_EQ(Subsystem->GetFishingRodInventory(), Rod);
    Subsystem->SetFishingRodConfig(nullptr);
    EXPECT_EQ(Subsystem->GetFishingRodInventory(), nullptr);
}

TEST_F(FishingRodConfigSubsystem, AddSkillByConfigPlacesAtTheGivenCellOfTheGivenBag)
{
    UBagConfigAsset* Bag = MakeDesignerBag(4, 2);
    EXPECT_TRUE(Subsystem->AddSkillByConfig(MakeSkill(ESkillSize::Small), Bag, FIntPoint(2, 0)));
    // A small skill at column 3 would need column 4, which a bag four cells wide lacks, and it
    // would also overlap the skill at column 2.
    EXPECT_FALSE(Subsystem->AddSkillByConfig(MakeSkill(ESkillSize::Small), Bag, FIntPoint(3, 0)));
    EXPECT_FALSE(Subsystem->AddSkillByConfig(MakeSkill(ESkillSize::Small), nullptr, FIntPoint(0, 0)));
    EXPECT_EQ(Bag->GetSkillCount(), 1);
}
