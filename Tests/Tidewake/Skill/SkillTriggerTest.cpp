// Skill triggers: every passive and aura condition fired and not fired, the selector checks, and firing outside
// the battle clock.
#include "Gameplay/Components/FishingRodComponent.h"
#include "Tidewake/Skill/BattleTestFixture.h"
#include "Skill/SkillTrigger.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// Checks when a skill's trigger runs that skill, by causing an event and reading the watching
// skill's execute count. The fixture puts an active skill and the triggered skill on the player's
// side and one active skill on the fish's, then lets the manager set up the triggers. Events come
// from executing a skill, offsetting its durability or changing a pawn's endurance. Skills added
// after that set-up have their triggers initialised by hand, so the order of adding and
// initialising decides what a trigger sees.
class SkillTriggers : public FBattleTest
{
protected:
    /** The player's side: the given skill after an active one; the fish gets one active skill. */
    USkill* AddSides(USkillAsset* Triggered, USkill** OutActive = nullptr, USkill** OutFishActive = nullptr)
    {
        // The triggered skill comes second here, which is why index 1 is returned and index 0 goes
        // to OutActive. The active skill's 3 is its durability, which the durability tests count
        // down.
        const TArray<USkill*> Mine =
            AddSide(Player, {{MakeActive(TEXT("主动"), 100.f, 3, {Effect(ESkillEffectType::Damage, 1.f)}), 0, 0},
                             {Triggered, 2, 0}});
        const TArray<USkill*> Theirs =
            AddSide(Fish, {{MakeActive(TEXT("鱼主动"), 100.f, -1, {Effect(ESkillEffectType::Damage, 10.f)}), 0, 0}});
        if (OutActive)
        {
            *OutActive = Mine[0];
        }
        if (OutFishActive)
        {
            *OutFishActive = Theirs[0];
        }
        // Runs once both sides are in place, since triggers look up the pawn they watch during
        // this call; with only the player's side added, an enemy-watching trigger reports a null
        // pawn.
        Manager->OnAllSkillAdded();
        return Mine[1];
    }
};

TEST_F(SkillTriggers, ItemTriggeredFiresAfterEachExecutionOfAWatchedSkillButNotItsOwn)
{
    USkill* Active = nullptr;
    USkill* Watcher = AddSides(
        MakePassive(TEXT("被动"), EPassiveTriggerCondition::ItemTriggered, EEffectTargetType::SelfSkill), &Active);
    Active->ExecuteSkill();
    Active->ExecuteSkill();
    EXPECT_EQ(Watcher->GetExecuteCount(), 2);
    // A direct execution adds exactly one to the 2 from the watched skill. If the watcher answered
    // itself, the count would pass 3.
    Watcher->ExecuteSkill();
    EXPECT_EQ(Watcher->GetExecuteCount(), 3) << "its own execution does not set it off";
}

TEST_F(SkillTriggers, DealDamageWithATargetSkillSelectorAnswersOnlyTheEnemysDamage)
{
    USkill* Active = nullptr;
    USkill* FishActive = nullptr;
    USkill* Counter =
        AddSides(MakePassive(TEXT("反击"), EPassiveTriggerCondition::DealDamage, EEffectTargetType::TargetSkill), &Active,
              &FishActive);
    // The hit reaches the player with the fish's skill as its source, so the passive runs once.
    // The calls below fix the amount at -1 and vary only the source, to show that the source
    // decides.
    FishActive->ExecuteSkill();
    EXPECT_EQ(Counter->GetExecuteCount(), 1);
    Player->ApplyyEndurance(-1.f, Active);
    EXPECT_EQ(Counter->GetExecuteCount(), 1) << "own skill's damage";
    Player->ApplyyEndurance(-1.f, Fish);
    EXPECT_EQ(Counter->GetExecuteCount(), 2) << "the enemy pawn itself";
    Player->ApplyyEndurance(-1.f, NewObject<UFishingRodComponent>(Fish));
    EXPECT_EQ(Counter->GetExecuteCount(), 3) << "a rod has no owner here, so its damage counts as the enemy's";
    // A null source cannot be assigned to either side, so the count stays at 3 and a single log
    // line reports it.
    Player->ApplyyEndurance(-1.f, nullptr);
    EXPECT_EQ(Counter->GetExecuteCount(), 3) << "no source";
    EXPECT_EQ(CountLines(TEXT("伤害来源为空")), 1);
}

struct FDurabilityTriggerCase
{
    const char* Name;
    EPassiveTriggerCondition Condition;
    // The signed change asked for; its sign alone selects the condition, not the change that
    // durability can really take.
    int32 Offset;
    int32 ExpectedFirings;
    /** Failing cases print their name. */
    friend void PrintTo(const FDurabilityTriggerCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SkillTriggerDurability : public SkillTriggers, public ::testing::WithParamInterface<FDurabilityTriggerCase>
{
};

TEST_P(SkillTriggerDurability, FiresOnTheSignOfTheRequestedOffset)
{
    const FDurabilityTriggerCase& Case = GetParam();
    USkill* Active = nullptr;
    USkill* Watcher = AddSides(MakePassive(TEXT("耐久"), Case.Condition, EEffectTargetType::SelfSkill), &Active);
    // The offset is applied without executing the skill, so the count reflects one durability
    // notification and nothing else.
    Active->ApplyRemainingEnduranceOffset(Case.Offset);
    EXPECT_EQ(Watcher->GetExecuteCount(), Case.ExpectedFirings);
}

// Restoring 2 on a skill already at its full 3 still fires, because the request is positive. An
// offset of 0 is neither a use nor a restore.
INSTANTIATE_TEST_SUITE_P(
    SkillTriggers, SkillTriggerDurability,
    ::testing::Values(
        FDurabilityTriggerCase{"DecreaseOnUse", EPassiveTriggerCondition::SkillDurabilityDecrease, -1, 1},
        FDurabilityTriggerCase{"DecreaseNotOnRestore", EPassiveTriggerCondition::SkillDurabilityDecrease, 2, 0},
        FDurabilityTriggerCase{"RestoreEvenWhenFull", EPassiveTriggerCondition::SkillDurabilityRestore, 2, 1},
        FDurabilityTriggerCase{"RestoreNotOnZero", EPassiveTriggerCondition::SkillDurabilityRestore, 0, 0}),
    [](const ::testing::TestParamInfo<FDurabilityTriggerCase>& Info) { return Info.param.Name; });

TEST_F(SkillTriggers, DurabilityDecreaseFiresOnTheUseAtTheStartOfEachExecution)
{
    USkill* Active = nullptr;
    USkill* Watcher = AddSides(
        MakePassive(TEXT("耐久"), EPassiveTriggerCondition::SkillDurabilityDecrease, EEffectTargetType::SelfSkill),
        &Active);
    // Durability goes 3, 2, 1, 0 over the first three executions. The fourth has no point left to
    // use, so there is no further decrease to report.
    for (int32 Firing = 0; Firing < 4; ++Firing)
    {
        Active->ExecuteSkill();
    }
    EXPECT_EQ(Watcher->GetExecuteCount(), 3) << "three points of durability, three uses";
}

TEST_F(SkillTriggers, HealthFirstBelowFiresOnceAtTheFirstDamageBelowThePercentage)
{
    USkillAsset* Asset =
        MakePassive(TEXT("低血"), EPassiveTriggerCondition::HealthFirstBelowPercent, EEffectTargetType::Self);
    USkill* Skill = AddSides(Asset);
    // Takes the player from 100 to 50, a ratio of 0.5, and the comparison is strict.
    Player->ApplyyEndurance(-50.f, Fish);
    EXPECT_EQ(Skill->GetExecuteCount(), 0) << "exactly half is not below half";
    Player->ApplyyEndurance(20.f, Fish);
    // Writing the field directly skips the damage notification, so the player drops below half
    // without the trigger being asked. The heal that follows gives 45, still below half, and must
    // not fire it either.
    Player->CurrentEndurance = 40.f;
    Player->ApplyyEndurance(5.f, Fish);
    EXPECT_EQ(Skill->GetExecuteCount(), 0) << "healing never fires it";
    // 45 becomes 44, the first damage seen below half, and fires it. The second hit gives 43 and
    // finds the trigger already spent.
    Player->ApplyyEndurance(-1.f, Fish);
    Player->ApplyyEndurance(-1.f, Fish);
    EXPECT_EQ(Skill->GetExecuteCount(), 1);
}

TEST_F(SkillTriggers, AurasTestAtSetUpAndHealthAurasAgainOnDamageOnceInAll)
{
    // The player is at full health, so the aura is met during set-up. The later hit leaves 99 of
    // 100, still above, yet does not run it a second time.
    USkill* Above = AddSides(MakeAura(TEXT("高血"), EAuraTriggerCondition::HealthAbovePercent, EEffectTargetType::Self));
    EXPECT_EQ(Above->GetExecuteCount(), 1);
    Player->ApplyyEndurance(-1.f, Fish);
    EXPECT_EQ(Above->GetExecuteCount(), 1);

    USkillAsset* BelowAsset =
        MakeAura(TEXT("低血"), EAuraTriggerCondition::HealthBelowPercent, EEffectTargetType::Target);
    USkill* Below = AddSide(Player, {{BelowAsset, 4, 0}})[0];
    // The manager's set-up already ran inside AddSides, so a skill added afterwards is initialised
    // by hand.
    Below->InitSkillTrigger();
    EXPECT_EQ(Below->GetExecuteCount(), 0);
    Fish->ApplyyEndurance(-50.f, Player);
    EXPECT_EQ(Below->GetExecuteCount(), 0) << "0.5 is not below 0.5";
    // The fish goes from 50 to 49 and then 48; the first hit fires the aura and the second does
    // not repeat it.
    Fish->ApplyyEndurance(-1.f, Player);
    Fish->ApplyyEndurance(-1.f, Player);
    EXPECT_EQ(Below->GetExecuteCount(), 1);
}

struct FCountCase
{
    const char* Name;
    EAuraTriggerCondition Condition;
    int32 CountValue;
    int32 ExpectedFirings;
    /** Failing cases print their name. */
    friend void PrintTo(const FCountCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SkillTriggerEquipmentCount : public SkillTriggers, public ::testing::WithParamInterface<FCountCase>
{
};

TEST_P(SkillTriggerEquipmentCount, TestsThePawnsSkillCountAtSetUpOnly)
{
    const FCountCase& Case = GetParam();
    USkillAsset* Asset = MakeAura(TEXT("数量"), Case.Condition, EEffectTargetType::Self);
    // Has to be set before AddSides, because the count is tested during set-up.
    Asset->AuraTriggerConfig.CountValue = Case.CountValue;
    USkill* Skill = AddSides(Asset);
    // Raises the count from 2 to 3 after set-up. The "not less than 3" case would now fire if the
    // count were tested again, so its expected 0 proves it is not.
    AddSide(Player, {{MakeActive(TEXT("后加"), 1.f, -1), 6, 0}});
    EXPECT_EQ(Skill->GetExecuteCount(), Case.ExpectedFirings) << "the player holds 2 skills at set-up";
}

// Both limits are inclusive: with two skills held, a value of 2 meets either condition, while 3 is
// too many to reach and 1 too few to allow.
INSTANTIATE_TEST_SUITE_P(
    SkillTriggers, SkillTriggerEquipmentCount,
    ::testing::Values(FCountCase{"NotLessThanMet", EAuraTriggerCondition::EquipmentCountNotLessThan, 2, 1},
                      FCountCase{"NotLessThanMissed", EAuraTriggerCondition::EquipmentCountNotLessThan, 3, 0},
                      FCountCase{"NotMoreThanMet", EAuraTriggerCondition::EquipmentCountNotMoreThan, 2, 1},
                      FCountCase{"NotMoreThanMissed", EAuraTriggerCondition::EquipmentCountNotMoreThan, 1, 0}),
    [](const ::testing::TestParamInfo<FCountCase>& Info) { return Info.param.Name; });

TEST_F(SkillTriggers, MismatchedSelectorsAreReportedOnceAndNeverFire)
{
    USkill* Active = nullptr;
    USkill* Passive =
        AddSides(MakePassive(TEXT("错"), EPassiveTriggerCondition::ItemTriggered, EEffectTargetType::Self), &Active);
    USkill* Aura = AddSide(
        Player,
        {{MakeAura(TEXT("错光环"), EAuraTriggerCondition::HealthBelowPercent, EEffectTargetType::SelfSkill), 4, 0}})[0];
    Aura->InitSkillTrigger();
    USkill* Health = AddSide(Player, {{MakePassive(TEXT("错血"), EPassiveTriggerCondition::HealthFirstBelowPercent,
                                                   EEffectTargetType::SelfSkill),
                                       6, 0}})[0];
    Health->InitSkillTrigger();
    // One line for each of the three skills: an execution trigger aimed at a pawn, and two health
    // triggers aimed at skills.
    EXPECT_EQ(CountLines(TEXT("Target 与 Condition 不匹配")), 3);
    Active->ExecuteSkill();
    // Leaves 10 of 100 endurance, well under half, so both health conditions would be met if the
    // selectors matched.
    Player->ApplyyEndurance(-90.f, Fish);
    EXPECT_EQ(Passive->GetExecuteCount() + Aura->GetExecuteCount() + Health->GetExecuteCount(), 0);
}

TEST_F(SkillTriggers, APawnWithoutMaximumMeetsNoHealthCondition)
{
    // Zeroed before set-up, when auras are first tested. With no maximum there is no ratio to
    // compare, so neither the above nor the below condition may hold.
    Player->MaxEndurance = 0.f;
    Player->CurrentEndurance = 0.f;
    USkill* Above = AddSides(MakeAura(TEXT("高血"), EAuraTriggerCondition::HealthAbovePercent, EEffectTargetType::Self));
    USkill* Below = AddSide(
        Player,
        {{MakeAura(TEXT("低血"), EAuraTriggerCondition::HealthBelowPercent, EEffectTargetType::Self), 4, 0}})[0];
    Below->InitSkillTrigger();
    Player->ApplyyEndurance(-5.f, Fish);
    EXPECT_EQ(Above->GetExecuteCount() + Below->GetExecuteCount(), 0);
}

TEST_F(SkillTriggers, AMissingWatchedPawnIsReportedAtSetUp)
{
    // Both triggers need the enemy: the aura reads its health, and the passive waits for damage
    // that the player's own skills deal to it. No fish side is added, so each reports once.
    const TArray<USkill*> Mine = AddSide(
        Player,
        {{MakeAura(TEXT("敌低血"), EAuraTriggerCondition::HealthBelowPercent, EEffectTargetType::Target), 0, 0},
         {MakePassive(TEXT("敌伤"), EPassiveTriggerCondition::DealDamage, EEffectTargetType::SelfSkill), 2, 0}});
    Manager->OnAllSkillAdded();
    EXPECT_EQ(CountLines(TEXT("观察的战斗角色为空")), 2);
}

TEST_F(SkillTriggers, NotificationsFireTriggersBeforeTheGateAndAfterTheGameEnds)
{
    USkill* Active = nullptr;
    USkill* Watcher = AddSides(
        MakePassive(TEXT("被动"), EPassiveTriggerCondition::ItemTriggered, EEffectTargetType::SelfSkill), &Active);
    // Confirms the gate is still closed, so the first execution really happens before the battle
    // starts; the second follows the end of the game.
    ASSERT_FALSE(GetGameMode<ATidewakeGameMode>()->IsBattleStarted());
    Active->ExecuteSkill();
    Manager->SetGameEnd(true);
    Active->ExecuteSkill();
    EXPECT_EQ(Watcher->GetExecuteCount(), 2);
}
} // namespace
