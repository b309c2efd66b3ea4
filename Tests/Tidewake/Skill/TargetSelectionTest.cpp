// Target selection: every selector kind, the category filter, random picks with scripted draws, and the
// neighbourhood scan of a skill's bag.
#include "Math/RandomSeam.h"
#include "Tidewake/Skill/BattleTestFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// Asks the manager for a skill's targets and compares the returned arrays element by element, so
// order matters as much as content. Skills are first placed in a side's bag; a selector is then
// filled in and resolved from the point of view of one of them. Expected arrays are written as
// indexes into the placed skills. Random picks take their draws from a script in shared static
// state, which has to be set after the skills exist and before the selection.
class TargetSelection : public FBattleTest
{
protected:
    // The defaults select everything with the selecting skill included; Max only matters once bAll
    // is false.
    TArray<UObject*> Select(USkill* Skill, EEffectTargetType Type, bool bAll = true, int32 Max = 1,
                            bool bIncludeSelf = true, ESkillType SkillType = ESkillType::Type1)
    {
        FTargetSelector Selector;
        Selector.SelecterType = Type;
        Selector.bAll = bAll;
        Selector.MaxEffectTargetNum = Max;
        Selector.bIncludeSelf = bIncludeSelf;
        Selector.SkillType = SkillType;
        return Manager->GetTargetsBySelector(Skill, Selector);
    }

    // Builds an array of UObject pointers so it can be compared directly with the selector's
    // result, which has that element type.
    static TArray<UObject*> Objects(const TArray<USkill*>& Skills, std::initializer_list<int32> Indices)
    {
        TArray<UObject*> Result;
        for (const int32 Index : Indices)
        {
            Result.Add(Skills[Index]);
        }
        return Result;
    }

    TArray<USkill*> FiveSkills()
    {
        // Each small skill covers 2 x 2 cells, so steps of two fill the 10 x 2 bag exactly, with
        // no overlap.
        USkillAsset* Asset = MakeActive(TEXT("技能"), 1.f, -1);
        return AddSide(Player, {{Asset, 0, 0}, {Asset, 2, 0}, {Asset, 4, 0}, {Asset, 6, 0}, {Asset, 8, 0}},
                       FIntPoint(10, 2));
    }
};

TEST_F(TargetSelection, PawnKindsGiveOneElementWhateverTheOtherFieldsSay)
{
    USkill* Skill = AddSide(Player, {{MakeActive(TEXT("技能"), 1.f, -1), 0, 0}})[0];
    // A missing enemy gives one null element, not an empty array, while asking for the enemy's
    // skills gives an empty one. Callers of the pawn kinds must expect the null.
    EXPECT_EQ(Select(Skill, EEffectTargetType::Target), (TArray<UObject*>{nullptr})) << "no enemy yet";
    EXPECT_TRUE(Select(Skill, EEffectTargetType::TargetSkill).IsEmpty());
    // A side without skills is enough to register the fish as the enemy.
    AddSide(Fish, {});
    EXPECT_EQ(Select(Skill, EEffectTargetType::Target), (TArray<UObject*>{Fish}));
    // Neither bAll being false nor a limit of 0 removes the pawn.
    EXPECT_EQ(Select(Skill, EEffectTargetType::Self, false, 0), (TArray<UObject*>{Player}));
    EXPECT_TRUE(Select(Skill, EEffectTargetType(7)).IsEmpty());
}

TEST_F(TargetSelection, SideKindsTakeTheSidesSkillsAndCanLeaveTheSelectingSkillOut)
{
    USkillAsset* Asset = MakeActive(TEXT("技能"), 1.f, -1);
    const TArray<USkill*> Mine = AddSide(Player, {{Asset, 0, 0}, {Asset, 2, 0}, {Asset, 4, 0}});
    const TArray<USkill*> Theirs = AddSide(Fish, {{Asset, 0, 0}, {Asset, 2, 0}});
    EXPECT_EQ(Select(Mine[1], EEffectTargetType::SelfSkill, true, 1, false), Objects(Mine, {0, 2}));
    EXPECT_EQ(Select(Mine[1], EEffectTargetType::SelfSkill), Objects(Mine, {0, 1, 2}));
    // Leaving the selecting skill out changes nothing here, as it is not among the enemy's skills.
    EXPECT_EQ(Select(Mine[1], EEffectTargetType::TargetSkill, true, 1, false), Objects(Theirs, {0, 1}));
}

TEST_F(TargetSelection, TypeKindsKeepTheCandidatesOfTheCategoryInOrder)
{
    USkillAsset* One = MakeActive(TEXT("一"), 1.f, -1);
    One->SkillTypes = {ESkillType::Type1};
    USkillAsset* Two = MakeActive(TEXT("二"), 1.f, -1);
    Two->SkillTypes = {ESkillType::Type2};
    USkillAsset* Both = MakeActive(TEXT("二一"), 1.f, -1);
    // Type1 stands second on purpose: a filter that read just the first category would miss this
    // skill.
    Both->SkillTypes = {ESkillType::Type2, ESkillType::Type1};
    const TArray<USkill*> Mine = AddSide(Player, {{One, 0, 0}, {Two, 2, 0}, {Both, 4, 0}});
    const TArray<USkill*> Theirs = AddSide(Fish, {{Two, 0, 0}, {Both, 2, 0}});
    // The selecting skill has only Type2, so the filter drops it even though bIncludeSelf is true.
    EXPECT_EQ(Select(Mine[1], EEffectTargetType::SelfSkillType), Objects(Mine, {0, 2}));
    EXPECT_EQ(Select(Mine[0], EEffectTargetType::SelfSkillType, true, 1, false), Objects(Mine, {2}));
    EXPECT_EQ(Select(Mine[0], EEffectTargetType::TargetSkillType, true, 1, true, ESkillType::Type2),
              Objects(Theirs, {0, 1}));
}

struct FPickCase
{
    const char* Name;
    int32 Max;
    TArray<int32> Draws;
    // Indexes into the five skills, in the order they are picked.
    TArray<int32> Expected;
    /** Failing cases print their name. */
    friend void PrintTo(const FPickCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class TargetSelectionPicks : public TargetSelection, public ::testing::WithParamInterface<FPickCase>
{
};

TEST_P(TargetSelectionPicks, DrawOneUnitValuePerPickInPickOrder)
{
    const FPickCase& Case = GetParam();
    const TArray<USkill*> Skills = FiveSkills();
    FRandomSeam::Reset();
    // Together with the count of draws checked below, this holds the selection to one draw per
    // pick, with none made when nothing is to be picked.
    FRandomSeam::SetStrict(true);
    FRandomSeam::Script(Case.Draws);
    TArray<UObject*> Expected;
    for (const int32 Index : Case.Expected)
    {
        Expected.Add(Skills[Index]);
    }
    EXPECT_EQ(Select(Skills[0], EEffectTargetType::SelfSkill, false, Case.Max), Expected);
    EXPECT_EQ(FRandomSeam::NumDrawn(), Case.Draws.Num());
    // The script and the strict flag are static and would otherwise carry over into the next test.
    FRandomSeam::Reset();
}

// A draw of 0 takes the first remaining candidate and 32767 the last. In the last case 4 goes,
// then 3 as the new last, and three zeros take 0, 1, 2: picked skills leave the pool and the rest
// keep their order. A limit of 10 stops at five.
INSTANTIATE_TEST_SUITE_P(
    TargetSelection, TargetSelectionPicks,
    ::testing::Values(FPickCase{"FirstThenClampedLast", 2, {0, 32767}, {0, 4}},
                      FPickCase{"HalfOfFivePicksTheMiddle", 1, {16384}, {2}}, FPickCase{"ZeroDrawsNothing", 0, {}, {}},
                      FPickCase{"NegativeDrawsNothing", -3, {}, {}},
                      FPickCase{
                          "MoreThanCandidatesTakesAllInRandomOrder", 10, {32767, 32767, 0, 0, 0}, {4, 3, 0, 1, 2}}),
    [](const ::testing::TestParamInfo<FPickCase>& Info) { return Info.param.Name; });

TEST_F(TargetSelection, AHalfDrawOverThreeCandidatesPicksIndexOne)
{
    USkillAsset* Asset = MakeActive(TEXT("技能"), 1.f, -1);
    const TArray<USkill*> Skills = AddSide(Player, {{Asset, 0, 0}, {Asset, 2, 0}, {Asset, 4, 0}});
    ScriptRandom({16384});
    // Half of three is 1.5, which must come down to index 1 and not up to 2.
    EXPECT_EQ(Select(Skills[0], EEffectTargetType::SelfSkill, false, 1), Objects(Skills, {1}));
}

TEST_F(TargetSelection, AroundSkillScansTheRingCutToTheBagColumnByColumn)
{
    USkillAsset* Small = MakeActive(TEXT("小"), 1.f, -1);
    USkillAsset* Large = MakeActive(TEXT("大"), 1.f, -1);
    Large->SkillSize = ESkillSize::Large;
    // Bag 5 x 3: Large at (1, 1) covers x 1..4, y 1..2; Small skills at (0, 0)... placed around it.
    const TArray<USkill*> Skills = AddSide(Player, {{Large, 1, 1}, {Small, 3, 0}, {Small, 0, 0}}, FIntPoint(5, 3));
    // The later Small at (3, 0) overlaps the Large one's cells (3, 1) and (4, 1): those now hold its index.
    EXPECT_EQ(Manager->GetSkillsAround(Skills[0]), (TArray<USkill*>{Skills[2], Skills[1]}));
    // The limit of 0 is ignored for this kind. Column 0 is scanned before column 3, so the skill
    // at (0, 0) comes first although it was added last.
    EXPECT_EQ(Select(Skills[0], EEffectTargetType::AroundSkill, false, 0), Objects(Skills, {2, 1}));
    // This skill covers x 0..1, y 0..1. Its ring meets the large skill at (1, 2), (2, 1) and (2,
    // 2), yet the result names it once.
    EXPECT_EQ(Manager->GetSkillsAround(Skills[2]), (TArray<USkill*>{Skills[0]})) << "a corner or an edge is a "
                                                                                    "neighbour, listed once";
}

TEST_F(TargetSelection, ASkillWithAnEmptyRingOrAnUnregisteredOwnerHasNoNeighbours)
{
    USkillAsset* Small = MakeActive(TEXT("小"), 1.f, -1);
    // The skills cover x 0..1 and x 4..5, so the ring of the first, column 2, holds nothing.
    const TArray<USkill*> Skills = AddSide(Player, {{Small, 0, 0}, {Small, 4, 0}}, FIntPoint(6, 2));
    EXPECT_TRUE(Manager->GetSkillsAround(Skills[0]).IsEmpty());
    USkill* Stray = Keep(NewObject<USkill>(Manager));
    // Initialised directly for the fish, whose side was never added, so the manager has no bag to
    // scan for it.
    Stray->InitSkill(Fish, Manager, FPlacedSkillInfo(Small, 0, 0));
    EXPECT_TRUE(Manager->GetSkillsAround(Stray).IsEmpty());
}
} // namespace
