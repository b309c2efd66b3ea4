// The nine skill effects: their Warning line, what each applies to which kind of target, their descriptions, and
// the error line for a target of the wrong kind.
#include "Gameplay/Components/FishingRodComponent.h"
#include "Logging/LogCategory.h"
#include "Tidewake/Skill/BattleTestFixture.h"
#include "Skill/SkillEffects/SkillEffect_EnhanceSkill.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace
{
// Tests build a battle from hand-made assets, fire a skill through ExecuteSkill rather than
// waiting for its countdown, and then read pawns, runtime skills, shared assets and the captured
// log. PlayerSkill sets up both sides, so the player's skill has the fish as its opponent and one
// fish skill to aim at. A change may land on the runtime skill or on the asset behind it, and an
// asset can be shared by several skills, so the checks look at the place that was written.
class SkillEffects : public FBattleTest
{
protected:
    /** A player skill with the given effects and a fish with one plain skill; the player's skill. */
    USkill* PlayerSkill(std::initializer_list<FSkillEffectData> Effects, float CD = 5.f)
    {
        // A durability of -1 means unlimited, so the skill under test never wears out. Both sides
        // start at cell (0, 0) of their own bag.
        USkill* Skill = AddSide(Player, {{MakeActive(TEXT("测试"), CD, -1, Effects), 0, 0}})[0];
        FishSkills = AddSide(Fish, {{MakeActive(TEXT("鱼技能"), 8.f, 3), 0, 0}});
        return Skill;
    }

    // The fish's skill starts with a cooldown of 8 and a durability of 3; the expected numbers in
    // the tests below start from these.
    TArray<USkill*> FishSkills;
};

TEST_F(SkillEffects, DamageHandsTheNegatedValueToThePawnAndWritesTheWarningLine)
{
    // The fraction counts for the pawn but not for the text: endurance drops by 3.7 to 96.3, while
    // the line reports 3.
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::Damage, 3.7f)});
    TArray<UObject*> Sources;
    Fish->OnDamaged.AddLambda([&](UObject* Source) { Sources.Add(Source); });
    Skill->ExecuteSkill();
    EXPECT_FLOAT_EQ(Fish->CurrentEndurance, 100.f - 3.7f);
    // The event hands over the skill itself as the source, not the pawn that owns it, and is
    // raised once per hit.
    EXPECT_EQ(Sources, (TArray<UObject*>{Skill}));
    EXPECT_TRUE(Log().Contains(
        TEXT("LogTemp: Warning: 技能：测试 拥有者: Player  目标:  Fish|  效果： 对对方耐力造成 3点损耗")))
        << *FString::Join(Log().Lines(), TEXT("\n"));
}

TEST_F(SkillEffects, HealRestoresOnlyTheOwnersPawn)
{
    // One effect for each kind of target: the owner is healed, the opponent is left alone without
    // a message, and a skill as target gives the single error line.
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::Heal, 4.5f, EEffectTargetType::Self),
                                 Effect(ESkillEffectType::Heal, 4.5f, EEffectTargetType::Target),
                                 Effect(ESkillEffectType::Heal, 1.f, EEffectTargetType::TargetSkill)});
    Player->CurrentEndurance = 50.f;
    Skill->ExecuteSkill();
    // 50 + 4.5: the heal keeps its fraction, unlike the whole number its description shows.
    EXPECT_FLOAT_EQ(Player->CurrentEndurance, 54.5f);
    EXPECT_FLOAT_EQ(Fish->CurrentEndurance, 100.f);
    EXPECT_EQ(CountLines(TEXT("LogTemp: Error: skill 测试 apply target is not a pawn")), 1);
}

TEST_F(SkillEffects, ModifyCDRewritesTheSharedAssetWithAFloorOfOneSecondAndMovesTheRemainingTime)
{
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::ModifyCooldown, -10.f, EEffectTargetType::TargetSkill)});
    USkillAsset* FishAsset = FishSkills[0]->GetSkillData();
    // The twin shares the asset but has its own countdown, so it can show which part of the change
    // is shared.
    USkill* Twin = AddSide(Fish, {{FishAsset, 0, 0}})[0];
    Skill->ExecuteSkill();
    // The floor holds for the asset only: 8 - 10 = -2 is raised to 1 there, while the remaining
    // time in the next check takes the full -10 and goes below zero.
    EXPECT_EQ(FishAsset->CD, 1.f);
    EXPECT_EQ(FishSkills[0]->GetRemainingTime(), -2.f);
    Twin->ExecuteSkill();
    EXPECT_EQ(Twin->GetRemainingTime(), 1.f) << "a skill of the same asset restarts from the new CD";
    EXPECT_TRUE(Log().Contains(TEXT("对指定位置的技能冷却时间在正常战斗中增加 -10秒")));

    // Even a change of 0 runs through the floor: 0.5 + 0 is below 1, so the asset ends at 1.
    FishAsset->CD = 0.5f;
    USkill* Zero =
        AddSide(Player, {{MakeActive(TEXT("零"), 1.f, -1,
                                     {Effect(ESkillEffectType::ModifyCooldown, 0.f, EEffectTargetType::TargetSkill)}),
                          0, 0}})[0];
    Zero->ExecuteSkill();
    EXPECT_EQ(FishAsset->CD, 1.f);
}

TEST_F(SkillEffects, ChargeMovesTheRemainingTimeByWholeSecondsEitherWay)
{
    // The value is cut towards zero before use: 2.9 moves the remaining time from 8 to 10, and
    // -2.9 moves it back by 2 to 8. Rounding down would give -3 and end at 7.
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::Charge, 2.9f, EEffectTargetType::TargetSkill)});
    Skill->ExecuteSkill();
    EXPECT_EQ(FishSkills[0]->GetRemainingTime(), 10.f);
    USkill* Back = AddSide(
        Player,
        {{MakeActive(TEXT("回"), 1.f, -1, {Effect(ESkillEffectType::Charge, -2.9f, EEffectTargetType::TargetSkill)}), 2,
          0}})[0];
    Back->ExecuteSkill();
    EXPECT_EQ(FishSkills[0]->GetRemainingTime(), 8.f);
    EXPECT_TRUE(Log().Contains(TEXT("使指定位置的技能冷却进度加快 -2 秒")));
}

TEST_F(SkillEffects, ModifySpeedReadsTheDurationFromParamAddition)
{
    // The value is added to the speed, not multiplied with it: 1 + 0.5 = 1.5. The duration comes
    // as text and is parsed to 4 seconds.
    USkill* Skill =
        PlayerSkill({Effect(ESkillEffectType::ModifySpeed, 0.5f, EEffectTargetType::TargetSkill, TEXT("4"))});
    // An ended game keeps the manager from ticking skills while the speed reset still runs on
    // time. Without this, the skill with a cooldown of 1 second below could fire again during the
    // 2 second wait and add to the speed once more.
    Manager->SetGameEnd(true);
    Skill->ExecuteSkill();
    EXPECT_FLOAT_EQ(FishSkills[0]->GetSkillData()->Speed, 1.5f);
    EXPECT_TRUE(Log().Contains(TEXT("对指定位置的技能冷却进度以 0.500000 倍率进展，持续 4 秒")));
    // Slightly more than the 4 seconds, so the reset is due whatever the frame boundaries.
    TickFor(4.1f);
    EXPECT_FLOAT_EQ(FishSkills[0]->GetSkillData()->Speed, 1.f);

    // No fourth argument here, so the duration text is empty. The speed goes from 1 to 2 and no
    // reset is set up, which is why it still reads 2 after the wait.
    USkill* Forever =
        AddSide(Player, {{MakeActive(TEXT("永久"), 1.f, -1,
                                     {Effect(ESkillEffectType::ModifySpeed, 1.f, EEffectTargetType::TargetSkill)}),
                          2, 0}})[0];
    Forever->ExecuteSkill();
    TickFor(2.f);
    EXPECT_FLOAT_EQ(FishSkills[0]->GetSkillData()->Speed, 2.f) << "an empty ParamAddition is a duration of 0";
}

TEST_F(SkillEffects, SERMovesTheRemainingDurabilityAndRaisesItsEvent)
{
    // -2.5 is cut to -2, so the durability goes from 3 to 1, and the event carries the same whole
    // number.
    USkill* Skill =
        PlayerSkill({Effect(ESkillEffectType::SkillEnduranceRestore, -2.5f, EEffectTargetType::TargetSkill)});
    TArray<int32> Offsets;
    FishSkills[0]->OnRemainingEnduranceChanged.AddLambda([&](int32 Offset) { Offsets.Add(Offset); });
    Skill->ExecuteSkill();
    EXPECT_EQ(FishSkills[0]->GetRemainingEndurance(), 1);
    EXPECT_EQ(Offsets, (TArray<int32>{-2}));
    EXPECT_TRUE(Log().Contains(TEXT("使指定位置的技能耐久度回复 -2点耐久度 ")));
}

TEST_F(SkillEffects, EnhanceFishRodRaisesTheRodOfPawnsThatHaveOne)
{
    // Making the player the outer is all this test does to give the pawn a rod; the effect has to
    // find the component from the pawn.
    UFishingRodComponent* Rod = NewObject<UFishingRodComponent>(Player);
    Rod->FishRodData.Damage = 5;
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::EnhanceFishRod, 3.f, EEffectTargetType::Self),
                                 Effect(ESkillEffectType::EnhanceFishRod, 3.f, EEffectTargetType::Target),
                                 Effect(ESkillEffectType::EnhanceFishRod, 3.f, EEffectTargetType::SelfSkill)});
    Skill->ExecuteSkill();
    EXPECT_EQ(Rod->FishRodData.Damage, 8) << "the fish has no rod and is skipped silently";
    // Three effects but one error line: it belongs to the skill target. A pawn without a rod is a
    // normal case and must not log.
    EXPECT_EQ(CountLines(TEXT("skill 测试 apply target is not a pawn with fish rod")), 1);
    EXPECT_TRUE(Log().Contains(TEXT("使鱼竿的伤害增加 3点")));
}

TEST_F(SkillEffects, EnhanceSkillAimedAtItsOwnSkillEnhancesItselfFirst)
{
    // The enhancing effect is part of the skill it enhances and stands first, so it changes its
    // own value before the others: 2 + 2 = 4. The rest are then moved by 4, away from zero: 5
    // becomes 9 and -3 becomes -7. Reading the value once at the start would give 7 and -5.
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::EnhanceSkill, 2.f, EEffectTargetType::SelfSkill),
                                 Effect(ESkillEffectType::Damage, 5.f), Effect(ESkillEffectType::Damage, -3.f),
                                 Effect(ESkillEffectType::Damage, 0.f)});
    Skill->ExecuteSkill();
    TArray<float> Values;
    for (const USkillEffect* Each : Skill->GetSkillEffects())
    {
        Values.Add(Each->GetEffectData().EffectValue);
    }
    EXPECT_EQ(Values, (TArray<float>{4.f, 9.f, -7.f, 0.f})) << "0 has no sign and stays 0";
    // Each runtime effect works on its own copy of the data, so an enhancement stays with this
    // skill, unlike cooldown and speed, which are written to the shared asset.
    EXPECT_EQ(Skill->GetSkillData()->SkillEffects[1].EffectValue, 5.f) << "the asset never changes";
    // The line still says 2 although the effect's value ends at 4: its text is made before the
    // effect enhances itself.
    EXPECT_TRUE(Log().Contains(TEXT("增强目标技能 2点")));
}

TEST_F(SkillEffects, DamageReduceSetsTheReduction)
{
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::DamageReduce, 2.9f, EEffectTargetType::Self),
                                 Effect(ESkillEffectType::DamageReduce, 1.f, EEffectTargetType::SelfSkill)});
    // A value already in place shows that the effect replaces the reduction: 2.9 is cut to 2 and
    // the 7 is gone, where adding would give 9.
    Player->SetDamageReduce(7);
    Skill->ExecuteSkill();
    EXPECT_EQ(Player->DamageReduce, 2.f);
    // The space at the end belongs to the logged text and to the match.
    EXPECT_EQ(CountLines(TEXT("skill 测试 apply target is not a pawn ")), 1);
    EXPECT_TRUE(Log().Contains(TEXT("减少目标受到的伤害 2点")));
}

TEST_F(SkillEffects, ARandomSelectorNamesExactlyTheTargetsItChanges)
{
    USkillAsset* Asset = MakeActive(TEXT("鱼"), 8.f, -1);
    Asset->SkillName = FText::FromString(TEXT("鱼"));
    FSkillEffectData Charge = Effect(ESkillEffectType::Charge, 1.f, EEffectTargetType::TargetSkill);
    // With bAll off the selector draws from the candidates instead of taking them all, so the
    // outcome depends on the random numbers.
    Charge.SkillSelecter.bAll = false;
    USkill* Skill = AddSide(Player, {{MakeActive(TEXT("测试"), 5.f, -1, {Charge}), 0, 0}})[0];
    USkillAsset* Other = MakeActive(TEXT("另一"), 8.f, -1);
    const TArray<USkill*> Theirs = AddSide(Fish, {{Asset, 0, 0}, {Other, 2, 0}});
    // This scripted number makes the draw pick the second fish skill. The log line and the change
    // must use the same draw: drawing again for the text could name one skill while the other is
    // charged.
    ScriptRandom({32767});
    Skill->ExecuteSkill();
    EXPECT_EQ(Theirs[0]->GetRemainingTime(), 8.f);
    EXPECT_EQ(Theirs[1]->GetRemainingTime(), 9.f);
    EXPECT_TRUE(Log().Contains(TEXT("目标:  另一|  效果")));
}

TEST_F(SkillEffects, AnEmptyOrNullTargetListChangesNothing)
{
    // The fish is never registered here, so the player has no opponent. The pawn effect then gets
    // a list holding one null, and the skill effect gets an empty list.
    USkill* Skill =
        AddSide(Player, {{MakeActive(TEXT("独"), 5.f, -1,
                                     {Effect(ESkillEffectType::Damage, 5.f),
                                      Effect(ESkillEffectType::Charge, 1.f, EEffectTargetType::TargetSkill)}),
                          0, 0}})[0];
    Skill->ExecuteSkill();
    // The two lines tell the cases apart: a null entry is printed as None, an empty list prints no
    // name at all. The null alone leads to the error counted below.
    EXPECT_TRUE(Log().Contains(TEXT("目标:  None|  效果")));
    EXPECT_TRUE(Log().Contains(TEXT("目标:    效果")));
    EXPECT_EQ(CountLines(TEXT("apply target is null")), 1);
}

TEST_F(SkillEffects, AFilteredWarningLineIsNotWrittenButTheEffectStillApplies)
{
    USkill* Skill = PlayerSkill({Effect(ESkillEffectType::Damage, 5.f)});
    // The verbosity of LogTemp is global to the process. It is put back before the checks, so a
    // failure here cannot silence the lines that other tests look for.
    const ELogVerbosity::Type Previous = LogTemp.GetVerbosity();
    LogTemp.SetVerbosity(ELogVerbosity::Error);
    Skill->ExecuteSkill();
    LogTemp.SetVerbosity(Previous);
    EXPECT_FALSE(Log().Contains(TEXT("技能：测试"))) << *FString::Join(Log().Lines(), TEXT("\n"));
    EXPECT_EQ(Fish->CurrentEndurance, 95.f);
}

// One row of the table below: an effect and the exact text it must produce.
struct FDescriptionCase
{
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits or underscores.
    const char* Name;
    ESkillEffectType Type;
    float Value;
    // Passed on as the effect's ParamAddition; of the rows below, the speed row alone fills it.
    const char* Param;
    const TCHAR* Expected;
    /** Failing cases print their name. */
    friend void PrintTo(const FDescriptionCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SkillEffectDescriptions : public SkillEffects, public ::testing::WithParamInterface<FDescriptionCase>
{
};

// The effect is built through a real skill but never fired, so the text comes from its data alone.
TEST_P(SkillEffectDescriptions, FormatTheValueTheirOwnWay)
{
    const FDescriptionCase& Case = GetParam();
    USkill* Skill = PlayerSkill({Effect(Case.Type, Case.Value, EEffectTargetType::Target, FString(Case.Param))});
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(Skill->GetSkillEffects().Num(), 1);
    EXPECT_EQ(Skill->GetSkillEffects()[0]->GetSkillEffectDes(), FString(Case.Expected));
}

// Values are printed as whole numbers cut towards zero, except the speed factor, which has six
// decimals; its duration text of 2.5 shows as 2. The last three rows cover what a plain cast from
// float to int32 leaves undefined in C++: NaN must give 0, and values beyond the range must stop
// at the int32 limits.
INSTANTIATE_TEST_SUITE_P(
    SkillEffects, SkillEffectDescriptions,
    ::testing::Values(
        FDescriptionCase{"Damage", ESkillEffectType::Damage, 2.9f, "", TEXT("对对方耐力造成 2点损耗")},
        FDescriptionCase{"HealNegative", ESkillEffectType::Heal, -2.9f, "", TEXT("对我方耐力造成 -2点恢复")},
        FDescriptionCase{"ModifyCD", ESkillEffectType::ModifyCooldown, 3.f, "",
                         TEXT("对指定位置的技能冷却时间在正常战斗中增加 3秒")},
        FDescriptionCase{"Charge", ESkillEffectType::Charge, -1.f, "", TEXT("使指定位置的技能冷却进度加快 -1 秒")},
        FDescriptionCase{"ModifySpeed", ESkillEffectType::ModifySpeed, 0.5f, "2.5",
                         TEXT("对指定位置的技能冷却进度以 0.500000 倍率进展，持续 2 秒")},
        FDescriptionCase{"SER", ESkillEffectType::SkillEnduranceRestore, 1.f, "",
                         TEXT("使指定位置的技能耐久度回复 1点耐久度 ")},
        FDescriptionCase{"EnhanceFishRod", ESkillEffectType::EnhanceFishRod, 4.f, "", TEXT("使鱼竿的伤害增加 4点")},
        FDescriptionCase{"EnhanceSkill", ESkillEffectType::EnhanceSkill, 1.f, "", TEXT("增强目标技能 1点")},
        FDescriptionCase{"DamageReduce", ESkillEffectType::DamageReduce, 3.f, "", TEXT("减少目标受到的伤害 3点")},
        FDescriptionCase{"NaNIsZero", ESkillEffectType::Damage, std::numeric_limits<float>::quiet_NaN(), "",
                         TEXT("对对方耐力造成 0点损耗")},
        FDescriptionCase{"InfinitySaturates", ESkillEffectType::Damage, INFINITY, "",
                         TEXT("对对方耐力造成 2147483647点损耗")},
        FDescriptionCase{"HugeNegativeSaturates", ESkillEffectType::Charge, -1e20f, "",
                         TEXT("使指定位置的技能冷却进度加快 -2147483648 秒")}),
    [](const ::testing::TestParamInfo<FDescriptionCase>& Info) { return Info.param.Name; });
} // namespace
