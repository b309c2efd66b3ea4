/*
 * Checks where skills can be placed in a bag, how entries are found by cell, and how they are
 * removed. A bag combines a shape with an ordered list of placed skills, each entry a skill asset
 * with a column and a row. The tests mostly fill the list through AddSkill, which applies the same
 * rules as CanPlaceSkill, and some append entries directly to get states that AddSkill would
 * refuse. The expected results rest on a small skill covering 2 x 2 cells and a large one 4 x 2.
 */
#include "DataAsset/BagConfigAsset.h"

#include "Tidewake/DataModelTestFixture.h"

namespace
{
class BagConfigAsset : public FDataModelTest
{
protected:
    UBagConfigAsset* MakeBag(UShapeAsset* Shape)
    {
        UBagConfigAsset* Bag = MakeRooted<UBagConfigAsset>();
        Bag->BagShapeAsset = Shape;
        return Bag;
    }
};
} // namespace

TEST_F(BagConfigAsset, PlacementFollowsShapeAndRectangleRules)
{
    // Each case: a fresh fully active 4 x 2 bag, skills placed first, then the attempt.
    struct FPlaced
    {
        ESkillSize Size;
        int32 X;
        int32 Y;
    };
    struct FCase
    {
        const char* Rule;
        TArray<FPlaced> Before;
        FPlaced Attempt;
        bool bAccepted;
    };
    // In a 4 x 2 bag a small skill at column 0 covers columns 0 and 1, so column 2 is free and
    // column 1 is not. A large skill fills the whole bag and fits at (0, 0) alone. The size value
    // 7 has an empty rectangle, which breaks no rule, so it is accepted and still counted as an
    // entry.
    const FCase Cases[] = {
        {"small at the origin", {}, {ESkillSize::Small, 0, 0}, true},
        {"touching rectangles do not overlap", {{ESkillSize::Small, 0, 0}}, {ESkillSize::Small, 2, 0}, true},
        {"overlapping rectangles are refused", {{ESkillSize::Small, 0, 0}}, {ESkillSize::Small, 1, 0}, false},
        {"large fits only at the origin", {}, {ESkillSize::Large, 0, 0}, true},
        {"large one column right sticks out", {}, {ESkillSize::Large, 1, 0}, false},
        {"one row down sticks out", {}, {ESkillSize::Small, 0, 1}, false},
        {"negative column", {}, {ESkillSize::Small, -1, 0}, false},
        {"negative row", {}, {ESkillSize::Small, 0, -1}, false},
        {"far out of range", {}, {ESkillSize::Small, MAX_int32, MAX_int32}, false},
        {"unknown size covers nothing", {}, {static_cast<ESkillSize>(7), 0, 0}, true},
    };
    for (const FCase& Case : Cases)
    {
        UBagConfigAsset* Bag = MakeBag(MakeShape(4, 2));
        for (const FPlaced& Placed : Case.Before)
        {
            ASSERT_TRUE(Bag->AddSkill(MakeSkill(Placed.Size), Placed.X, Placed.Y)) << Case.Rule;
        }
        USkillAsset* Skill = MakeSkill(Case.Attempt.Size);
        // Asked before adding, since the answer has to match AddSkill on the same state. The count
        // afterwards also shows that asking placed nothing.
        EXPECT_EQ(Bag->CanPlaceSkill(Skill, Case.Attempt.X, Case.Attempt.Y), Case.bAccepted) << Case.Rule;
        EXPECT_EQ(Bag->AddSkill(Skill, Case.Attempt.X, Case.Attempt.Y), Case.bAccepted) << Case.Rule;
        EXPECT_EQ(Bag->GetSkillCount(), Case.Before.Num() + (Case.bAccepted ? 1 : 0)) << Case.Rule;
    }
}

TEST_F(BagConfigAsset, FootprintOnOneInactiveCellIsRefused)
{
    // The inactive cell is (2, 1). A small skill at (1, 0) covers columns 1 and 2 in both rows and
    // hits it; at (0, 0) it stays clear.
    UBagConfigAsset* Bag = MakeBag(MakeShape({"XXXX", "XX.X"}));
    EXPECT_FALSE(Bag->AddSkill(MakeSkill(ESkillSize::Small), 1, 0));
    EXPECT_TRUE(Bag->AddSkill(MakeSkill(ESkillSize::Small), 0, 0));
}

TEST_F(BagConfigAsset, NothingIsPlacedWithoutSkillOrShape)
{
    UBagConfigAsset* WithoutShape = MakeBag(nullptr);
    EXPECT_FALSE(WithoutShape->CanPlaceSkill(MakeSkill(ESkillSize::Small), 0, 0));
    EXPECT_FALSE(WithoutShape->AddSkill(MakeSkill(ESkillSize::Small), 0, 0));

    UBagConfigAsset* WithShape = MakeBag(MakeShape(4, 4));
    EXPECT_FALSE(WithShape->CanPlaceSkill(nullptr, 0, 0));
    EXPECT_FALSE(WithShape->AddSkill(nullptr, 0, 0));
    EXPECT_EQ(WithShape->GetSkillCount(), 0);
}

TEST_F(BagConfigAsset, IgnoreSelfSkipsOnlyEntriesOfTheSameAsset)
{
    UBagConfigAsset* Bag = MakeBag(MakeShape(4, 2));
    USkillAsset* Placed = MakeSkill(ESkillSize::Small);
    USkillAsset* Other = MakeSkill(ESkillSize::Small);
    ASSERT_TRUE(Bag->AddSkill(Placed, 0, 0));

    // Column 1 overlaps the entry at column 0, so the result depends on whether that entry is
    // skipped. Other has the same size but is a different asset, which shows that identity decides
    // and not size.
    EXPECT_TRUE(Bag->CanPlaceSkill(Placed, 1, 0, true));
    EXPECT_FALSE(Bag->CanPlaceSkill(Placed, 1, 0, false));
    EXPECT_FALSE(Bag->CanPlaceSkill(Other, 1, 0, true));
    EXPECT_FALSE(Bag->CanPlaceSkill(Other, 1, 0, false));
    // Moving within the shape still has to stay inside it.
    EXPECT_FALSE(Bag->CanPlaceSkill(Placed, 3, 0, true));
}

TEST_F(BagConfigAsset, SameAssetTwiceMakesTwoEntriesAndRemoveSkillAssetTakesTheFirst)
{
    UBagConfigAsset* Bag = MakeBag(MakeShape(4, 2));
    USkillAsset* Skill = MakeSkill(ESkillSize::Small);
    ASSERT_TRUE(Bag->AddSkill(Skill, 0, 0));
    ASSERT_TRUE(Bag->AddSkill(Skill, 2, 0));

    // Both entries refer to one asset, so only the position tells them apart: the one left is at
    // column 2, hence the earlier entry was removed.
    Bag->RemoveSkillAsset(Skill);
    ASSERT_EQ(Bag->GetSkillCount(), 1);
    EXPECT_EQ(Bag->PlacedSkills[0].PositionX, 2);

    // Removing an asset that was not placed changes nothing, even though it has the same size as
    // the one in the bag.
    Bag->RemoveSkillAsset(MakeSkill(ESkillSize::Small));
    EXPECT_EQ(Bag->GetSkillCount(), 1);
}

TEST_F(BagConfigAsset, GetSkillAtPositionFindsTheFirstCoveringEntryEvenOutsideTheShape)
{
    UBagConfigAsset* Bag = MakeBag(MakeShape(2, 2));
    USkillAsset* Inside = MakeSkill(ESkillSize::Small);
    ASSERT_TRUE(Bag->AddSkill(Inside, 0, 0));
    // Edited into the asset by hand: sticks out of the 2 x 2 shape.
    Bag->PlacedSkills.Emplace(MakeSkill(ESkillSize::Large), 0, 1);
    // An entry without a skill has no size and covers no cell, not even its own position (5, 5).
    Bag->PlacedSkills.Emplace(nullptr, 5, 5);

    struct FCase
    {
        int32 X;
        int32 Y;
        int32 Index;
    };
    // Entry 0 covers (0, 0) to (1, 1), entry 1 covers (0, 1) to (3, 2). Cell (1, 1) lies under
    // both and yields the earlier index 0. Cell (3, 2) is outside the shape yet yields 1, and (4,
    // 2) is one column too far.
    const FCase Cases[] = {{0, 0, 0}, {1, 1, 0}, {3, 2, 1}, {4, 2, -1}, {5, 5, -1}, {-1, 0, -1}};
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Bag->GetSkillAtPosition(Case.X, Case.Y), Case.Index) << "(" << Case.X << ", " << Case.Y << ")";
    }
}

TEST_F(BagConfigAsset, RemoveSkillKeepsTheOrderAndRefusesBadIndices)
{
    UBagConfigAsset* Bag = MakeBag(MakeShape(6, 2));
    USkillAsset* Skills[] = {MakeSkill(ESkillSize::Small), MakeSkill(ESkillSize::Small), MakeSkill(ESkillSize::Small)};
    for (int32 Index = 0; Index < 3; ++Index)
    {
        ASSERT_TRUE(Bag->AddSkill(Skills[Index], Index * 2, 0));
    }

    EXPECT_FALSE(Bag->RemoveSkill(-1));
    // With three entries the last valid index is 2, so 3 is the first one past the end.
    EXPECT_FALSE(Bag->RemoveSkill(3));
    EXPECT_EQ(Bag->GetSkillCount(), 3);

    // Taking out the first of three shows that the rest move up in order. Filling the gap with the
    // last entry would leave them reversed.
    EXPECT_TRUE(Bag->RemoveSkill(0));
    ASSERT_EQ(Bag->GetSkillCount(), 2);
    EXPECT_EQ(Bag->PlacedSkills[0].SkillAsset, Skills[1]);
    EXPECT_EQ(Bag->PlacedSkills[1].SkillAsset, Skills[2]);

    Bag->ClearAllSkills();
    EXPECT_EQ(Bag->GetSkillCount(), 0);
}

TEST_F(BagConfigAsset, EntriesWithoutSkillAreIgnoredByTheOverlapTest)
{
    UBagConfigAsset* Bag = MakeBag(MakeShape(4, 2));
    // Appended directly, because AddSkill refuses a null skill. The entry must not block (0, 0)
    // for a real one.
    Bag->PlacedSkills.Emplace(nullptr, 0, 0);
    EXPECT_TRUE(Bag->AddSkill(MakeSkill(ESkillSize::Small), 0, 0));
}
