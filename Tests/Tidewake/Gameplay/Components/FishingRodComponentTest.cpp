// The fishing rod component: its row found by the rod's name, the bonuses, the next frame's target and rod skills,
// and hits on its own clock.
#include "Engine/DataTable.h"
#include "Gameplay/Components/FishingRodComponent.h"
#include "Tidewake/Gameplay/Components/RodTestTypes.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "Tidewake/Skill/BattleTestFixture.h"

#include <gtest/gtest.h>

namespace
{
// Writes a small rod table as JSON, loads it as a data table and hangs rod components on the
// battle fixture's pawns. Registering a component is enough to find its row and add the bonuses,
// so those tests read the results at once. The target and the skills appear with the next tick,
// and damage follows from further ticks. Tests therefore differ mainly in how far they advance
// time after AddRod.
class FishingRodComponent : public FBattleTest
{
protected:
    void SetUp() override
    {
        FBattleTest::SetUp();
        // The names collide on purpose. "Bamboo" is the FishingRod_Name of the first row, the key
        // of the second and, in lower case, the name of the third. Damage tells the lookups apart:
        // 5 for the first match by name, 1 for a match by key, 9 for the last match.
        Env().WriteContentFile(TEXT("Data/Rods.json"), TEXT(R"({
            "Class": "/Script/Engine.DataTable", "RowStruct": "/Script/Tidewake.FishingRod",
            "Rows": [
                {"Name": "RowA", "FishingRod_Name": "Bamboo", "DamageCD": 2, "Damage": 5, "Endurance_Add": 20,
                 "Tenacity_Add": 3,
                 "Skills": [{"SkillName": "Hook", "SkillClass": "/Script/TidewakeTests.RecordingRodSkill"},
                            {"SkillName": "Empty"}]},
                {"Name": "Bamboo", "FishingRod_Name": "Carbon", "DamageCD": 0, "Damage": 1},
                {"Name": "RowC", "FishingRod_Name": "bamboo", "DamageCD": 9, "Damage": 9}
            ]})"));
        Table = Keep(LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/Rods.Rods")));
        ASSERT_NE(Table, nullptr) << *FString::Join(Log().Lines(), TEXT("\n"));
    }

    // The table and the row name must be set before RegisterComponent, because registration is
    // what looks the row up. With bWithTable false the component registers with a null table.
    UFishingRodComponent* AddRod(APawnWithSkill* Pawn, const TCHAR* RodName, bool bWithTable = true)
    {
        UFishingRodComponent* Rod = NewObject<UFishingRodComponent>(Pawn);
        Rod->FishRodDataTable.DataTable = bWithTable ? Table : nullptr;
        Rod->FishRodDataTable.RowContents = FName(RodName);
        Rod->RegisterComponent();
        return Rod;
    }

    UDataTable* Table = nullptr;
};

TEST_F(FishingRodComponent, FindsTheFirstRowByTheRodsNameAndAddsItsBonuses)
{
    // The upper-case spelling also shows that the lookup ignores case, since the row says
    // "Bamboo".
    UFishingRodComponent* Rod = AddRod(Player, TEXT("BAMBOO"));
    EXPECT_EQ(Rod->FishRodData.Damage, 5) << "the first row named Bamboo, not the row keyed Bamboo";
    // Endurance_Add 20 on a base of 100 gives 120, and Tenacity_Add 3 gives 13. The current values
    // rise along with the maximums, so the pawn still starts full.
    EXPECT_EQ(Player->MaxEndurance, 120.f);
    EXPECT_EQ(Player->CurrentEndurance, 120.f);
    EXPECT_EQ(Player->MaxTenacity, 13.f);
    EXPECT_EQ(Player->CurrentTenacity, 13.f);

    // An unknown name is no error: the component keeps its default data and logs nothing at Error
    // level.
    UFishingRodComponent* Missing = AddRod(Fish, TEXT("Steel"));
    EXPECT_EQ(Missing->FishRodData.DamageCD, 0) << "no match keeps the previous data";
    EXPECT_EQ(Log().Count(ELogVerbosity::Error), 0) << *FString::Join(Log().Lines(), TEXT("\n"));
}

TEST_F(FishingRodComponent, TakesTheRodBagOfTheConfigurationSubsystem)
{
    UFishingRodConfigSubsystem* RodConfig = GetGameInstance()->GetSubsystem<UFishingRodConfigSubsystem>();
    UBagConfigAsset* RodBag = MakeBag({});
    // Must come before AddRod, as the bag is already expected in the row data right after
    // registration.
    RodConfig->SetFishingRodConfig(RodBag);
    EXPECT_EQ(AddRod(Player, TEXT("Bamboo"))->FishRodData.BagConfig, RodBag);
}

TEST_F(FishingRodComponent, OnTheNextFrameTargetsTheOtherPawnAndMakesTheRodSkills)
{
    UFishingRodComponent* Rod = AddRod(Player, TEXT("Bamboo"));
    // Straight after registration there is neither a target nor a skill; a single tick supplies
    // both.
    EXPECT_EQ(Rod->GetTargetPawn(), nullptr);
    EXPECT_TRUE(Rod->FRSkills.IsEmpty());
    Tick();
    EXPECT_EQ(Rod->GetTargetPawn(), Fish);
    ASSERT_EQ(Rod->FRSkills.Num(), 1) << "the entry without a class is skipped";
    const URecordingRodSkill* Hook = Cast<URecordingRodSkill>(Rod->FRSkills[0]);
    ASSERT_NE(Hook, nullptr);
    EXPECT_EQ(Hook->InitOwners, (TArray<APawnWithSkill*>{Player}));
    EXPECT_EQ(Hook->GetOuter(), Player);
    // The "Empty" entry has no SkillClass. It leaves no null in FRSkills but is reported once in
    // the log.
    EXPECT_EQ(CountLines(TEXT("没有配置技能类")), 1);
}

TEST_F(FishingRodComponent, HitsEveryDamageCDOnItsOwnClockBeforeTheGateOpens)
{
    // A battle wait of 100 seconds, set before the level opens, keeps the gate shut for the
    // roughly 2.1 seconds this test runs. The rod is expected to hit regardless.
    GetMutableDefault<UGameConfigSettings>()->BattaleWatingTime = 100.f;
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("SlowBattle"), ATidewakeGameMode::StaticClass())));
    APawnWithSkill* Angler = SpawnPawn(TEXT("Angler"), 100.f, 1.f);
    APawnWithSkill* Carp = SpawnPawn(TEXT("Carp"), 100.f, 1.f);
    Carp->SetDamageReduce(1);
    UFishingRodComponent* Rod = AddRod(Angler, TEXT("Bamboo"));
    TArray<UObject*> Sources;
    Carp->OnDamaged.AddLambda([&](UObject* Source) { Sources.Add(Source); });

    // DamageCD is 2, so nothing has landed at 1.9 seconds. The next 0.2 reach 2.1 and bring
    // exactly one hit, since a second would be due near 4 seconds.
    TickFor(1.9f);
    EXPECT_EQ(Carp->CurrentEndurance, 100.f);
    TickFor(0.2f);
    EXPECT_EQ(Carp->CurrentEndurance, 96.f) << "5 less the reduction of 1";
    EXPECT_EQ(Sources, (TArray<UObject*>{Rod}));
    // The log gives the rod's damage of 5 before the target's reduction, while the endurance drops
    // by 4.
    EXPECT_EQ(CountLines(TEXT("鱼竿: Bamboo 造成伤害 5")), 1);
    EXPECT_FALSE(GetGameMode<ATidewakeGameMode>()->IsBattleStarted());

    // Added damage accumulates in the component's own row data: 5 + 3 + 3 = 11.
    Rod->AddFishRodDamage(3);
    Rod->AddFishRodDamage(3);
    EXPECT_EQ(Rod->FishRodData.Damage, 11);
}

TEST_F(FishingRodComponent, ADamageCDOfZeroHitsOnEveryTick)
{
    AddRod(Player, TEXT("Carbon"));
    TickFrames(5);
    EXPECT_EQ(Fish->CurrentEndurance, 96.f) << "the target is set on the first frame, then hit on the next four";
    // One log line more than there are hits: the first frame writes its line too, although no
    // endurance is lost on it.
    EXPECT_EQ(CountLines(TEXT("鱼竿: Carbon 造成伤害 1")), 5);
}

TEST_F(FishingRodComponent, ADestroyedTargetIsNoLongerTouched)
{
    UFishingRodComponent* Rod = AddRod(Player, TEXT("Carbon"));
    Tick();
    ASSERT_EQ(Rod->GetTargetPawn(), Fish);
    Fish->Destroy();
    Fish = nullptr;
    // With a DamageCD of 0 the rod is due to hit on these three frames as well, so a stale target
    // would be used straight away.
    TickFrames(3);
    EXPECT_EQ(Rod->GetTargetPawn(), nullptr);
}

TEST_F(FishingRodComponent, WithoutADataTableItReportsItAndKeepsItsData)
{
    UFishingRodComponent* Rod = AddRod(Player, TEXT("Bamboo"), false);
    // Damage stays at its default of 0 and the pawn at its base endurance of 100, so neither a row
    // nor a bonus was applied.
    EXPECT_EQ(Rod->FishRodData.Damage, 0);
    EXPECT_EQ(CountLines(TEXT("没有配置鱼竿数据表")), 1);
    EXPECT_EQ(Player->MaxEndurance, 100.f);
}
} // namespace
