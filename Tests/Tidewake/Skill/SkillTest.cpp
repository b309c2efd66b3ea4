// The runtime skill: its countdown at its speed, firing, durability, speed changes and their resets, the events it
// raises, and the cut that ends skills firing each other.
#include "Tidewake/Skill/BattleTestFixture.h"
#include "Tidewake/Skill/SkillEventListener.h"
#include "Skill/SkillTrigger.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// These tests follow one skill's cycle: a tick lowers the remaining time, at zero the skill wears,
// applies its effects and restarts from the asset's cooldown, then reports the execution. The
// manager is mostly ticked by hand for exact times, while speed resets need TickFor, because they
// wait on world time. Speed and cooldown belong to the asset, durability and remaining time to the
// skill.
class RuntimeSkill : public FBattleTest
{
protected:
    /** Ticks the manager directly in steps of Step seconds and records the times at which Skill fired. */
    TArray<float> FiringTimes(USkill* Skill, float Seconds, float Step = 0.5f)
    {
        TArray<float> Times;
        // Counts from the current value, so firings from before the call are not recorded.
        int32 Fired = Skill->GetExecuteCount();
        // The small tolerance keeps the last step when repeated adding of Step drifts slightly
        // above Seconds.
        for (float Time = Step; Time <= Seconds + 1e-4f; Time += Step)
        {
            Manager->Tick(Step);
            // Compares counts once per step, so several firings within one step would be recorded
            // as one.
            if (Skill->GetExecuteCount() != Fired)
            {
                Fired = Skill->GetExecuteCount();
                Times.Add(Time);
            }
        }
        return Times;
    }
};

TEST_F(RuntimeSkill, FiresEveryCooldownUntilItsDurabilityIsUsedUpAndWearsOutBeforeItsEffects)
{
    USkill* Reel =
        AddSide(Player, {{MakeActive(TEXT("收线"), 3.f, 2, {Effect(ESkillEffectType::Damage, 10.f)}), 0, 0}})[0];
    // Registers the fish without skills, so that the damage has an opponent to land on.
    AddSide(Fish, {});
    TArray<float> FishEnduranceAtWear;
    TArray<int32> Offsets;
    Reel->OnRemainingEnduranceChanged.AddLambda(
        [&](int32 Offset)
        {
            Offsets.Add(Offset);
            // Captured inside the event to show the order: the first wear sees 100, the second
            // sees 90, so each firing's 10 damage comes after its wear.
            FishEnduranceAtWear.Add(Fish->CurrentEndurance);
        });

    const TArray<float> Times = FiringTimes(Reel, 12.f);
    EXPECT_EQ(Times, (TArray<float>{3.f, 6.f}));
    EXPECT_EQ(Offsets, (TArray<int32>{-1, -1}));
    EXPECT_EQ(FishEnduranceAtWear, (TArray<float>{100.f, 90.f})) << "the wear comes before the firing's damage";
    EXPECT_EQ(Fish->CurrentEndurance, 80.f);
    EXPECT_EQ(Reel->GetRemainingEndurance(), 0);
    // After firing at 6 the cooldown restarts at 3, reaches 0 at 9 and stays there: the durability
    // is gone, so nothing fires or restarts it.
    EXPECT_EQ(Reel->GetRemainingTime(), 0.f) << "an exhausted skill still counts down";
}

// One row of the durability table: the starting value, and the firings and durability events
// expected within 20 seconds.
struct FDurabilityCase
{
    const char* Name;
    // Written to the asset. Exactly -1 means unlimited; other negative values behave like 0.
    int32 Endurance;
    int32 ExpectedFirings;
    int32 ExpectedEnduranceEvents;
    /** Failing cases print their name. */
    friend void PrintTo(const FDurabilityCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class RuntimeSkillDurability : public RuntimeSkill, public ::testing::WithParamInterface<FDurabilityCase>
{
};

TEST_P(RuntimeSkillDurability, DecidesHowOftenTheSkillFires)
{
    const FDurabilityCase& Case = GetParam();
    USkill* Skill = AddSide(Player, {{MakeActive(TEXT("技能"), 2.f, Case.Endurance), 0, 0}})[0];
    int32 Events = 0;
    Skill->OnRemainingEnduranceChanged.AddLambda([&](int32) { ++Events; });
    // With a cooldown of 2 seconds, 20 seconds leave room for 10 firings, which is what the
    // unlimited row expects.
    EXPECT_EQ(FiringTimes(Skill, 20.f).Num(), Case.ExpectedFirings);
    EXPECT_EQ(Events, Case.ExpectedEnduranceEvents);
}

// An unlimited skill does not wear, so it fires without raising the event. A limited one raises it
// once per firing.
INSTANTIATE_TEST_SUITE_P(RuntimeSkill, RuntimeSkillDurability,
                         ::testing::Values(FDurabilityCase{"Unlimited", -1, 10, 0}, FDurabilityCase{"None", 0, 0, 0},
                                           FDurabilityCase{"Three", 3, 3, 3},
                                           FDurabilityCase{"BelowMinusOne", -2, 0, 0}),
                         [](const ::testing::TestParamInfo<FDurabilityCase>& Info) { return Info.param.Name; });

TEST_F(RuntimeSkill, ZeroCooldownFiresOnEveryTickEvenWithoutTenacityWhileNoTenacityStopsTheCountdown)
{
    // Without tenacity the countdown is frozen. The first skill has nothing to count down and so
    // fires on each of the 5 ticks, while the second keeps its full 3 seconds.
    Player->CurrentTenacity = 0.f;
    const TArray<USkill*> Skills =
        AddSide(Player, {{MakeActive(TEXT("连发"), 0.f, -1), 0, 0}, {MakeActive(TEXT("慢"), 3.f, -1), 2, 0}});
    for (int32 Frame = 0; Frame < 5; ++Frame)
    {
        Manager->Tick(0.5f);
    }
    EXPECT_EQ(Skills[0]->GetExecuteCount(), 5);
    EXPECT_EQ(Skills[1]->GetRemainingTime(), 3.f) << "no tenacity: the countdown stands where it is";
    EXPECT_FALSE(Skills[1]->SkillTickAble());
}

TEST_F(RuntimeSkill, DurabilityOffsetsStayWithinTheAssetAndAlwaysReportTheRequestedOffset)
{
    const TArray<USkill*> Skills =
        AddSide(Player, {{MakeActive(TEXT("有限"), 2.f, 3), 0, 0}, {MakeActive(TEXT("无限"), 2.f, -1), 2, 0}});
    TArray<int32> Offsets;
    Skills[0]->OnRemainingEnduranceChanged.AddLambda([&](int32 Offset) { Offsets.Add(Offset); });
    int32 UnlimitedEvents = 0;
    Skills[1]->OnRemainingEnduranceChanged.AddLambda([&](int32) { ++UnlimitedEvents; });

    // The durability stays between 0 and the asset's 3, but the event passes on the requested 5
    // although nothing changed. A listener that needs the real value has to read
    // GetRemainingEndurance.
    Skills[0]->ApplyRemainingEnduranceOffset(5);
    EXPECT_EQ(Skills[0]->GetRemainingEndurance(), 3) << "already full";
    Skills[0]->ApplyRemainingEnduranceOffset(-10);
    EXPECT_EQ(Skills[0]->GetRemainingEndurance(), 0);
    Skills[0]->ApplyRemainingEnduranceOffset(MAX_int32);
    EXPECT_EQ(Skills[0]->GetRemainingEndurance(), 3) << "no overflow on the way to the bound";
    EXPECT_EQ(Offsets, (TArray<int32>{5, -10, MAX_int32}));

    // With an unlimited asset the call does nothing at all: the value stays -1 and no event is
    // raised.
    Skills[1]->ApplyRemainingEnduranceOffset(-1);
    EXPECT_EQ(Skills[1]->GetRemainingEndurance(), -1);
    EXPECT_EQ(UnlimitedEvents, 0);
}

TEST_F(RuntimeSkill, SpeedChangesAddUpAndTheLatestResetRestoresOneOnItsOwnSkillOnly)
{
    USkillAsset* Shared = MakeActive(TEXT("共享"), 10.f, -1);
    USkillAsset* Other = MakeActive(TEXT("其他"), 10.f, -1);
    const TArray<USkill*> Skills = AddSide(Player, {{Shared, 0, 0}, {Other, 2, 0}});
    USkillEventListener* Listener = Keep(NewObject<USkillEventListener>());
    Skills[0]->OnSkillSpeedChanged.AddDynamic(Listener, &USkillEventListener::OnSpeedChanged);

    Skills[0]->ApplySkillSpeed(0.5f, 1.f);
    // Changes add up, 1 + 0.5 - 0.25 = 1.25, but the resets do not: this call's 2 second reset
    // takes the place of the first one's.
    Skills[0]->ApplySkillSpeed(-0.25f, 2.f);
    EXPECT_FLOAT_EQ(Shared->Speed, 1.25f);
    EXPECT_EQ(Listener->SpeedUps, (TArray<bool>{false, true})) << "true for a change that slows the countdown";
    EXPECT_EQ(Listener->Durations, (TArray<float>{1.f, 2.f}));

    // Another skill's change must not cancel this skill's pending reset.
    Skills[1]->ApplySkillSpeed(1.f, 5.f);
    // Past the first call's 1 second but before the second call's 2.
    TickFor(1.5f);
    EXPECT_FLOAT_EQ(Shared->Speed, 1.25f) << "the first call's reset was replaced by the second's";
    TickFor(0.6f);
    // The reset sets the speed to 1 rather than taking back its own change, so one reset is enough
    // for both calls.
    EXPECT_FLOAT_EQ(Shared->Speed, 1.f);
    EXPECT_FLOAT_EQ(Other->Speed, 2.f);
    EXPECT_TRUE(Log().Contains(TEXT("取消CD充能效果！")));
    // Brings the total to 5.1 seconds, past the other skill's own 5 second reset.
    TickFor(3.f);
    EXPECT_FLOAT_EQ(Other->Speed, 1.f);
}

TEST_F(RuntimeSkill, ADurationOfZeroNeverUndoesTheChangeAndCancelsThePendingReset)
{
    USkillAsset* Asset = MakeActive(TEXT("技能"), 10.f, -1);
    USkill* Skill = AddSide(Player, {{Asset, 0, 0}})[0];
    Skill->ApplySkillSpeed(1.f, 1.f);
    // The speed goes 1, 2, 3. A duration of 0 sets up no reset and also drops the one waiting from
    // the first call; had that survived, the speed would be back at 1 after the wait.
    Skill->ApplySkillSpeed(1.f, 0.f);
    TickFor(3.f);
    EXPECT_FLOAT_EQ(Asset->Speed, 3.f);
}

TEST_F(RuntimeSkill, AResetWhoseSkillIsGoneStillRestoresTheSharedAsset)
{
    USkillAsset* Asset = MakeActive(TEXT("技能"), 10.f, -1);
    USkill* Skill = AddSide(Player, {{Asset, 0, 0}})[0];
    Skill->ApplySkillSpeed(2.f, 1.f);
    // Once the skill is removed and garbage is collected its pointer must not be used again, so
    // the test reads the asset. The pending reset must likewise reach the asset without the skill,
    // or the shared speed would stay at 3.
    Manager->RemoveSkill(Skill);
    CollectGarbage();
    TickFor(1.5f);
    EXPECT_FLOAT_EQ(Asset->Speed, 1.f);
}

TEST_F(RuntimeSkill, AnEffectTypeOutsideTheEnumerationIsReportedAndTheOthersAreBuilt)
{
    FSkillEffectData Bad = Effect(ESkillEffectType::Damage, 1.f);
    // The bad entry stands between two good ones, so the last is built only if the loop goes on
    // after the error. From there on the positions differ: runtime effect 1 comes from asset entry
    // 2.
    Bad.EffectType = ESkillEffectType(9);
    USkill* Skill =
        AddSide(Player, {{MakeActive(TEXT("坏"), 1.f, -1,
                                     {Effect(ESkillEffectType::Heal, 1.f), Bad, Effect(ESkillEffectType::Damage, 2.f)}),
                          0, 0}})[0];
    EXPECT_EQ(Skill->GetSkillEffects().Num(), 2);
    EXPECT_EQ(Log().Count(ELogVerbosity::Error), 1);
    EXPECT_TRUE(Log().Contains(TEXT("类型的Skill Effect")));
}

TEST_F(RuntimeSkill, ThePlacementWithoutAnAssetIsRefusedWithOneErrorLine)
{
    USkill* Skill = Keep(NewObject<USkill>(Manager));
    // Initialised by hand, without the manager's AddBagWithSkills, so that the skill's own check
    // for a missing asset is reached.
    Skill->InitSkill(Player, Manager, FPlacedSkillInfo(nullptr, 1, 1));
    EXPECT_EQ(Skill->GetSkillData(), nullptr);
    EXPECT_EQ(Log().Count(ELogVerbosity::Error), 1);
    // A refused skill can still be called: ticking and executing return without effect instead of
    // reading the missing asset.
    Skill->TickSkill(1.f);
    Skill->ExecuteSkill();
    EXPECT_EQ(Skill->GetExecuteCount(), 0);
}

TEST_F(RuntimeSkill, ExecutionsEndWithOnSkillExecuteAndRestartTheCooldownFromTheAssetAfterTheEffects)
{
    // The first effect raises both the asset's cooldown and the remaining time from 4 to 6, and
    // the charge lifts the remaining time to 11. The restart comes after the effects and writes
    // the asset's 6 over it.
    USkillAsset* Asset = MakeActive(TEXT("冷却"), 4.f, -1,
                                    {Effect(ESkillEffectType::ModifyCooldown, 2.f, EEffectTargetType::SelfSkill),
                                     Effect(ESkillEffectType::Charge, 5.f, EEffectTargetType::SelfSkill)});
    USkill* Skill = AddSide(Player, {{Asset, 0, 0}})[0];
    USkillEventListener* Listener = Keep(NewObject<USkillEventListener>());
    Skill->OnSkillExecute.AddDynamic(Listener, &USkillEventListener::OnExecuted);
    Skill->ExecuteSkill();
    EXPECT_EQ(Listener->Executed, (TArray<FString>{TEXT("冷却")}));
    EXPECT_EQ(Skill->GetRemainingTime(), 6.f) << "the new CD applies at once; the charge is overwritten";
}

TEST_F(RuntimeSkill, PassivesThatFireEachOtherAreCutAndTheBattleGoesOn)
{
    // A and B watch each other's executions; the active skill sets them off.
    USkillAsset* A = MakePassive(TEXT("甲"), EPassiveTriggerCondition::ItemTriggered, EEffectTargetType::SelfSkill,
                                 {Effect(ESkillEffectType::Damage, 1.f)});
    USkillAsset* B = MakePassive(TEXT("乙"), EPassiveTriggerCondition::ItemTriggered, EEffectTargetType::SelfSkill,
                                 {Effect(ESkillEffectType::Damage, 1.f)});
    const TArray<USkill*> Skills = AddSide(Player, {{MakeActive(TEXT("主动"), 1.f, -1), 0, 0}, {A, 2, 0}, {B, 4, 0}});
    AddSide(Fish, {});
    // Creates the triggers, so it has to follow the adding of the skills that watch and are
    // watched.
    Manager->OnAllSkillAdded();

    Skills[0]->ExecuteSkill();
    // The active fires A and B; each then sets the other off once more, which is cut while it still runs.
    EXPECT_EQ(Skills[1]->GetExecuteCount() + Skills[2]->GetExecuteCount(), 4);
    EXPECT_GE(CountLines(TEXT("正在释放中")), 1);
    const float After = Fish->CurrentEndurance;
    // The mark that a skill is running must be cleared after a cut. If it stayed, the passives
    // would refuse this second round and the fish would lose nothing.
    Skills[0]->ExecuteSkill();
    EXPECT_LT(Fish->CurrentEndurance, After) << "the cycle left nothing stuck";
}

TEST_F(RuntimeSkill, TheSkillKeepsItsTriggerAliveThroughGarbageCollection)
{
    USkillAsset* Watcher =
        MakePassive(TEXT("观察"), EPassiveTriggerCondition::ItemTriggered, EEffectTargetType::SelfSkill);
    const TArray<USkill*> Skills = AddSide(Player, {{MakeActive(TEXT("主动"), 1.f, -1), 0, 0}, {Watcher, 2, 0}});
    Manager->OnAllSkillAdded();
    ASSERT_EQ(Skills[1]->GetSkillTriggers().Num(), 1);
    // A weak pointer does not keep the trigger alive, so it is still valid after the collection
    // only if something else refers to it.
    const TWeakObjectPtr<USkillTrigger> Trigger(Skills[1]->GetSkillTriggers()[0]);
    CollectGarbage();
    ASSERT_TRUE(Trigger.IsValid());
    // Being alive is not enough; the trigger must also still react to the active skill's
    // execution.
    Skills[0]->ExecuteSkill();
    EXPECT_EQ(Skills[1]->GetExecuteCount(), 1);
}
} // namespace
