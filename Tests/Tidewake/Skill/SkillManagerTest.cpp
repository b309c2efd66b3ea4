// The skill manager: registration order, bag grids, skill indices, every query, the tick gate and order, and
// removal keeping the grids and the tick consistent.
#include "GameFramework/GameModeBase.h"
#include "Kismet/GameplayStatics.h"
#include "Tidewake/Skill/BattleTestFixture.h"

#include <gtest/gtest.h>

namespace
{
// Tests register pawns and bags with the fixture's manager and read back its list of skills and
// its per-pawn grids. The two are tied together: a grid cell stores a position in the one skill
// list shared by all pawns, so adding or removing skills must keep both in step. Some tests call
// Tick directly, which passes by the IsTickable gate, while TickFor and TickFrames let the world
// decide.
class SkillManager : public FBattleTest
{
protected:
    // Gives the skill index at a cell, -1 for a cell that exists but is free, and -2 when the pawn
    // has no grid or the grid has no such cell.
    int32 Cell(APawnWithSkill* Pawn, int32 X, int32 Y) const
    {
        const TMap<FIntPoint, int32>* Grid = Manager->GetBagGrid(Pawn);
        // Find only looks the key up, so the grid is unchanged despite the cast.
        const int32* Value = Grid ? const_cast<TMap<FIntPoint, int32>*>(Grid)->Find(FIntPoint(X, Y)) : nullptr;
        return Value ? *Value : -2;
    }
};

TEST_F(SkillManager, DoesNotTickBeforeTheGateWhilePausedOrAfterTheGameEnds)
{
    // A cooldown of 100 seconds is far longer than the test runs, so the skill cannot fire and
    // restart, and a falling value always means that it was ticked.
    USkill* Skill = AddSide(Player, {{MakeActive(TEXT("技能"), 100.f, -1), 0, 0}})[0];
    EXPECT_FALSE(Manager->IsTickable());
    TickFor(0.3f);
    EXPECT_EQ(Skill->GetRemainingTime(), 100.f) << "within the start delay";
    OpenGate();
    EXPECT_TRUE(Manager->IsTickable());
    // Read after the gate opens, since opening it may already have let some time pass.
    const float Before = Skill->GetRemainingTime();
    TickFrames(6);
    EXPECT_LT(Skill->GetRemainingTime(), Before);

    // Pausing closes the gate for as long as it lasts; it is lifted again so that the next steps
    // test the end of the game alone.
    UGameplayStatics::SetGamePaused(GetWorld(), true);
    EXPECT_FALSE(Manager->IsTickable());
    UGameplayStatics::SetGamePaused(GetWorld(), false);

    Manager->SetGameEnd(true);
    const float AtEnd = Skill->GetRemainingTime();
    TickFrames(10);
    EXPECT_EQ(Skill->GetRemainingTime(), AtEnd);
    Manager->SetGameEnd(false);
    TickFrames(1);
    EXPECT_LT(Skill->GetRemainingTime(), AtEnd) << "setting it back lets the cooldowns run again";
}

TEST_F(SkillManager, WithoutAddPawnItNeverTicks)
{
    // The opened gate is not enough: at least one pawn must have been registered too.
    OpenGate();
    EXPECT_FALSE(Manager->IsTickable());
}

TEST_F(SkillManager, ADestroyedGameModeClosesTheGate)
{
    // Registering a pawn without skills already lets the manager tick, so the destroyed game mode
    // is the one thing that changes below.
    AddSide(Player, {});
    OpenGate();
    ASSERT_TRUE(Manager->IsTickable());
    GetGameMode()->Destroy();
    EXPECT_FALSE(Manager->IsTickable());
}

TEST_F(SkillManager, RegistrationOrderDecidesTheEnemyAndAGridIsResetOnReRegistration)
{
    APawnWithSkill* Third = SpawnPawn(TEXT("Third"), 10.f, 1.f);
    Manager->AddPawn(Player, FIntPoint(2, 2));
    // The enemy is the first registered pawn that is not the one asking. Alone, the player has
    // none; the third pawn gets the player, not the fish.
    EXPECT_EQ(Manager->GetEnemyPawn(Player), nullptr);
    Manager->AddPawn(Fish, FIntPoint(0, 3));
    Manager->AddPawn(Third, FIntPoint(1, 1));
    EXPECT_EQ(Manager->GetAllPawns(), (TArray<APawnWithSkill*>{Player, Fish, Third}));
    EXPECT_EQ(Manager->GetEnemyPawn(Player), Fish);
    EXPECT_EQ(Manager->GetEnemyPawn(Fish), Player);
    EXPECT_EQ(Manager->GetEnemyPawn(Third), Player);
    // A bag with a zero side still gets a grid, which is empty, so the pointer can be used.
    EXPECT_EQ(Manager->GetBagGrid(Fish)->Num(), 0) << "a (0, 3) bag has no cells";

    TArray<USkill*> Made;
    TArray<FIntPoint> Positions;
    Manager->AddBagWithSkills(MakeBag({{MakeActive(TEXT("甲"), 1.f, -1), 0, 0}}), Player, Made, Positions);
    // Registering again rebuilds the grid as 3 x 1 free cells. The skill made before stays in the
    // list but no longer stands in any cell, so a bag has to be added after its pawn's last
    // registration.
    Manager->AddPawn(Player, FIntPoint(3, 1));
    EXPECT_EQ(Manager->GetAllPawns()[0], Player) << "keeps its place";
    EXPECT_EQ(Manager->GetBagGrid(Player)->Num(), 3);
    EXPECT_EQ(Cell(Player, 0, 0), -1);
    EXPECT_EQ(Manager->GetSkillCount(), 1) << "its skills stay";
}

TEST_F(SkillManager, BagGridsHoldTheSkillIndexOfEveryCoveredCell)
{
    USkillAsset* Medium = MakeActive(TEXT("中"), 1.f, -1);
    Medium->SkillSize = ESkillSize::Medium;
    USkillAsset* Small = MakeActive(TEXT("小"), 1.f, -1);
    // The fish's skill is made first and takes index 0, so the player's skills get 1 and 2:
    // indices run through the whole manager, not per pawn.
    AddSide(Fish, {{Small, 0, 0}}, FIntPoint(5, 3));
    const TArray<USkill*> Skills = AddSide(Player, {{Medium, 1, 0}, {Small, 3, 1}}, FIntPoint(5, 3));
    ASSERT_EQ(Skills.Num(), 2);
    EXPECT_EQ(Manager->GetSkillIndex(Skills[0]), 1);

    // Columns 1..3, rows 0..1 for the Medium skill; the later Small one owns the shared cell (3, 1).
    for (const FIntPoint Covered :
         {FIntPoint(1, 0), FIntPoint(1, 1), FIntPoint(2, 0), FIntPoint(2, 1), FIntPoint(3, 0)})
    {
        EXPECT_EQ(Cell(Player, Covered.X, Covered.Y), 1) << Covered.X << "," << Covered.Y;
    }
    EXPECT_EQ(Cell(Player, 3, 1), 2);
    // The small skill at (3, 1) reaches one column right and one row down, to the last cell of a 5
    // x 3 bag. Row 3 is outside, hence the -2 for (4, 3), while the free cell (0, 2) is inside and
    // gives -1.
    EXPECT_EQ(Cell(Player, 4, 2), 2);
    EXPECT_EQ(Cell(Player, 4, 3), -2) << "neither in the bag nor covered";
    EXPECT_EQ(Cell(Player, 0, 2), -1);
}

TEST_F(SkillManager, AnEntryReachingPastTheBagAddsItsCellsAndOutputsAreAppended)
{
    Manager->AddPawn(Player, FIntPoint(2, 2));
    // The arrays start with two entries each to show that results go behind what the caller
    // already has; such a caller must not read its new skill at index 0.
    TArray<USkill*> Made = {nullptr, nullptr};
    TArray<FIntPoint> Positions = {FIntPoint(9, 9), FIntPoint(9, 9)};
    Manager->AddBagWithSkills(MakeBag({{MakeActive(TEXT("甲"), 1.f, -1), 1, 1}}), Player, Made, Positions);
    ASSERT_EQ(Made.Num(), 3);
    EXPECT_EQ(Positions.Last(), FIntPoint(1, 1));
    // The skill at (1, 1) also covers (2, 2), outside the 2 x 2 bag, and the cell is added. A grid
    // can therefore hold more cells than width times height.
    EXPECT_EQ(Cell(Player, 2, 2), 0);
}

TEST_F(SkillManager, BadRegistrationsAreReportedAndChangeNothing)
{
    TArray<USkill*> Made;
    TArray<FIntPoint> Positions;
    // Four bad inputs follow: a null pawn, a bag for a pawn that was never registered, an entry
    // without an asset and a null bag. They give three error lines, so not every one has its own.
    Manager->AddPawn(nullptr, FIntPoint(2, 2));
    Manager->AddBagWithSkills(MakeBag({{MakeActive(TEXT("甲"), 1.f, -1), 0, 0}}), Fish, Made, Positions);
    Manager->AddPawn(Player, FIntPoint(4, 4));
    // The bad entry comes first to show that it is skipped alone: the entry after it is still
    // made, and is the one skill counted at the end.
    Manager->AddBagWithSkills(MakeBag({{nullptr, 0, 0}, {MakeActive(TEXT("乙"), 1.f, -1), 2, 2}}), Player, Made,
                              Positions);
    Manager->AddBagWithSkills(nullptr, Player, Made, Positions);
    EXPECT_EQ(Log().Count(ELogVerbosity::Error), 3);
    EXPECT_EQ(Manager->GetAllPawns().Num(), 1);
    EXPECT_EQ(Made.Num(), 1);
    EXPECT_EQ(Manager->GetSkillCount(), 1);
}

TEST_F(SkillManager, QueriesFindSkillsByOwnerIdAndType)
{
    USkillAsset* Twice = MakeActive(TEXT("两次"), 1.f, -1);
    // The type is listed twice so that a query adding a skill once per matching entry would return
    // it twice.
    Twice->SkillTypes = {ESkillType::Type2, ESkillType::Type2};
    USkillAsset* Plain = MakeActive(TEXT("普通"), 1.f, -1);
    Plain->SkillTypes = {ESkillType::Type1};
    const TArray<USkill*> Mine = AddSide(Player, {{Twice, 0, 0}, {Plain, 2, 0}, {Twice, 4, 0}});
    const TArray<USkill*> Theirs = AddSide(Fish, {{Twice, 0, 0}});

    EXPECT_EQ(Manager->GetSkillsByOwner(Player), Mine);
    // Skills made from one asset share its ID, so the query returns both, in the order they were
    // made.
    EXPECT_EQ(Manager->GetSkillsByOwnerAndID(Player, Twice->SkillID), (TArray<USkill*>{Mine[0], Mine[2]}));
    EXPECT_EQ(Manager->GetSkillsByOwnerAndID(Fish, Plain->SkillID), TArray<USkill*>());
    // A query by type spans all pawns and keeps creation order.
    EXPECT_EQ(Manager->GetSkillsByType(ESkillType::Type2), (TArray<USkill*>{Mine[0], Mine[2], Theirs[0]}));
    EXPECT_EQ(Manager->GetSkillsByType(ESkillType::Type3), TArray<USkill*>());
    EXPECT_EQ(Manager->GetAllSkills().Num(), 4);
    // A skill the manager never made has no index and gives -1.
    EXPECT_EQ(Manager->GetSkillIndex(Keep(NewObject<USkill>(Manager))), -1);
}

TEST_F(SkillManager, TicksSkillsInCreationOrderSoEarlierChangesApplyInTheSameTick)
{
    // The first skill charges the second by -10 s as it fires; the second then fires in the same tick.
    const TArray<USkill*> Skills = AddSide(
        Player,
        {{MakeActive(TEXT("充能"), 1.f, -1, {Effect(ESkillEffectType::Charge, -10.f, EEffectTargetType::SelfSkill)}), 0,
          0},
         {MakeActive(TEXT("慢"), 5.f, -1), 2, 0}});
    // The first skill reaches 0 and fires, which takes the second from 5 to -5, so the second is
    // due when its own turn comes. In the opposite order it would only have counted down to 4 and
    // not fired.
    Manager->Tick(1.f);
    EXPECT_EQ(Skills[0]->GetExecuteCount(), 1);
    EXPECT_EQ(Skills[1]->GetExecuteCount(), 1);
}

TEST_F(SkillManager, RemovingASkillShiftsLaterIndicesAndKeepsTheGridsValid)
{
    USkillAsset* Asset = MakeActive(TEXT("技能"), 100.f, -1);
    const TArray<USkill*> Skills = AddSide(Player, {{Asset, 0, 0}, {Asset, 2, 0}, {Asset, 4, 0}});
    // Removing index 0 moves the others from 1 and 2 to 0 and 1. The stored cell values must move
    // as well, or the cells of the last skill would point past the end of the list.
    Manager->RemoveSkill(Skills[0]);
    EXPECT_EQ(Manager->GetSkillCount(), 2);
    EXPECT_EQ(Manager->GetSkillIndex(Skills[1]), 0);
    EXPECT_EQ(Manager->GetSkillIndex(Skills[2]), 1);
    EXPECT_EQ(Cell(Player, 0, 0), -1);
    EXPECT_EQ(Cell(Player, 2, 0), 0);
    EXPECT_EQ(Cell(Player, 4, 1), 1);
    // The neighbours are looked up through the grid, so this holds only if the cells carry the new
    // indices.
    EXPECT_EQ(Manager->GetSkillsAround(Skills[1]), (TArray<USkill*>{Skills[2]}));

    Manager->Tick(1.f);
    EXPECT_EQ(Skills[0]->GetRemainingTime(), 100.f) << "the removed skill no longer counts down";
    EXPECT_EQ(Skills[1]->GetRemainingTime(), 99.f);
}

TEST_F(SkillManager, ASkillRemovedWhileTheManagerTicksIsNeverReadOutOfRangeAndNoneIsSkipped)
{
    USkillAsset* Asset = MakeActive(TEXT("技能"), 100.f, -1);
    USkillAsset* Remover = MakeActive(TEXT("移除"), 1.f, -1);
    const TArray<USkill*> Skills = AddSide(Player, {{Asset, 0, 0}, {Remover, 2, 0}, {Asset, 4, 0}});
    // What a Blueprint handler of the second skill's event could do: remove the skills before and after it.
    Remover->Endurance = 5;
    // An unlimited skill raises no durability event, so the asset is given a limit first and the
    // offset then lifts the skill from -1 to 4. The handler is added afterwards, because this call
    // raises the event itself and would remove the skills before the tick.
    Skills[1]->ApplyRemainingEnduranceOffset(5);
    Skills[1]->OnRemainingEnduranceChanged.AddLambda(
        [this, &Skills](int32)
        {
            // This runs inside the second skill's own tick, as it wears. Both removals shift the
            // third skill from index 2 to 0, so a loop that simply moved on to the next index
            // would pass it by.
            Manager->RemoveSkill(Skills[0]);
            Manager->RemoveSkill(Skills[1]);
        });
    Manager->Tick(1.f);
    EXPECT_EQ(Manager->GetSkillCount(), 1);
    // 100 - 1 = 99 rules out both errors: 100 would mean skipped, 98 ticked twice.
    EXPECT_EQ(Skills[2]->GetRemainingTime(), 99.f) << "the skill after the removed ones still ticked, once";
}

TEST_F(SkillManager, OnAllSkillAddedGivesPassiveAndAuraSkillsATriggerPerCall)
{
    const TArray<USkill*> Skills = AddSide(
        Player,
        {{MakeActive(TEXT("主动"), 1.f, -1), 0, 0},
         {MakePassive(TEXT("被动"), EPassiveTriggerCondition::ItemTriggered, EEffectTargetType::SelfSkill), 2, 0},
         {MakeAura(TEXT("光环"), EAuraTriggerCondition::None, EEffectTargetType::Self), 4, 0}});
    // Called after the bags are added, since it works on the skills present at that moment.
    Manager->OnAllSkillAdded();
    EXPECT_EQ(Skills[0]->GetSkillTriggers().Num(), 0);
    EXPECT_EQ(Skills[1]->GetSkillTriggers().Num(), 1);
    EXPECT_EQ(Skills[2]->GetExecuteCount(), 1) << "an unconditional aura fires during set-up";
    // The call is not idempotent: it adds a second trigger to the passive skill and fires the
    // unconditional aura again. Set-up code has to call it once.
    Manager->OnAllSkillAdded();
    EXPECT_EQ(Skills[1]->GetSkillTriggers().Num(), 2);
    EXPECT_EQ(Skills[2]->GetExecuteCount(), 2);
}
} // namespace
