/*
 * Keeps the pawns, the skills and the bag grids of a battle consistent with each other. AddPawn
 * has to come first because it creates the grid that AddBagWithSkills fills; OnAllSkillAdded
 * follows once the bags are in. Grid cells store positions in Skills, so taking a skill out must
 * go through RemoveSkill, which renumbers the cells and moves the tick cursor. Tick then drives
 * the skills for as long as IsTickable lets it.
 */
#include "Skill/SkillManager.h"

#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Kismet/GameplayStatics.h"
#include "PawnWithSkill.h"
#include "Skill/Skill.h"
#include "TidewakeGameMode.h"

USkillManager::~USkillManager() = default;

void USkillManager::AddPawn(APawnWithSkill* Pawn, FIntPoint BagSize)
{
    if (!Pawn)
    {
        UE_LOG(LogTemp, Error, TEXT("SkillManager::AddPawn: 战斗角色为空"));
        return;
    }
    // The game mode is looked up here and nowhere else in the class, so IsTickable stays false
    // until a pawn has been added while a game mode exists.
    if (!CachedGameMode.IsValid())
    {
        CachedGameMode = Cast<ATidewakeGameMode>(UGameplayStatics::GetGameMode(this));
    }

    // Add replaces the value of a key already present: registering a pawn again takes the new size
    // and, further down, a grid of empty cells.
    PawnInfo.Add(Pawn, BagSize);
    TMap<FIntPoint, int32> Grid;
    // A size of (3, 2) gives six cells, (0, 0) to (2, 1). A zero or negative side gives an empty
    // grid, but the pawn still counts as registered.
    for (int32 Y = 0; Y < BagSize.Y; ++Y)
    {
        for (int32 X = 0; X < BagSize.X; ++X)
        {
            Grid.Add(FIntPoint(X, Y), INDEX_NONE);
        }
    }
    BagGrids.Add(Pawn, MoveTemp(Grid));
}

// Appends to both output arrays without clearing them. A placement without an asset adds to
// neither, so the entries added here stay paired by index.
void USkillManager::AddBagWithSkills(UBagConfigAsset* Bag, APawnWithSkill* Pawn, TArray<USkill*>& SkillObjects,
                                     TArray<FIntPoint>& BagPositions)
{
    if (!IsValid(Bag))
    {
        return;
    }
    TMap<FIntPoint, int32>* Grid = Pawn ? BagGrids.Find(Pawn) : nullptr;
    if (!Grid)
    {
        UE_LOG(LogTemp, Error, TEXT("SkillManager::AddBagWithSkills: 背包 %s 的战斗角色%s"), *Bag->GetName(),
               Pawn ? TEXT("没有通过 AddPawn 注册") : TEXT("为空"));
        return;
    }
    for (const FPlacedSkillInfo& Placement : Bag->PlacedSkills)
    {
        if (!Placement.SkillAsset)
        {
            UE_LOG(LogTemp, Error, TEXT("SkillManager::AddBagWithSkills: 背包 %s 在 (%d, %d) 的技能资源为空"),
                   *Bag->GetName(), Placement.PositionX, Placement.PositionY);
            continue;
        }
        USkill* Skill = NewObject<USkill>(this);
        Skill->InitSkill(Pawn, this, Placement);
        SkillObjects.Add(Skill);
        BagPositions.Add(FIntPoint(Placement.PositionX, Placement.PositionY));
        // Has to precede the index lookup below: a skill not yet listed would yield INDEX_NONE and
        // its cells would be marked empty.
        Skills.Add(Skill);

        // Later placements own the cells they share with earlier ones; cells past the bag size are added too.
        const int32 SkillIndex = GetSkillIndex(Skill);
        const FIntPoint Footprint = SkillSizeToFootprint(Placement.SkillAsset->SkillSize);
        // A skill at (1, 0) with a footprint of 2 by 1 claims (1, 0) and (2, 0).
        for (int32 X = Placement.PositionX; X < Placement.PositionX + Footprint.X; ++X)
        {
            for (int32 Y = Placement.PositionY; Y < Placement.PositionY + Footprint.Y; ++Y)
            {
                Grid->Add(FIntPoint(X, Y), SkillIndex);
            }
        }
    }
}

// Call this after the last bag has been added. Trigger setup picks its targets and counts
// equipment from Skills at that moment, so skills added later would be missed.
void USkillManager::OnAllSkillAdded()
{
    // By index: an aura firing here may run Blueprint handlers that add skills.
    for (int32 Index = 0; Index < Skills.Num(); ++Index)
    {
        if (USkill* Skill = Skills[Index])
        {
            Skill->InitSkillTrigger();
        }
    }
}

void USkillManager::RemoveSkill(USkill* Skill)
{
    if (!Skill)
    {
        UE_LOG(LogTemp, Error, TEXT("SkillManager::RemoveSkill: 技能为空"));
        return;
    }
    TArray<int32> RemovedIndices;
    // Going downwards keeps the positions still to be visited unchanged by RemoveAt. It also means
    // RemovedIndices holds positions as they were before the call, which RemapBagGrids relies on.
    for (int32 Index = Skills.Num() - 1; Index >= 0; --Index)
    {
        if (Skills[Index].Get() == Skill)
        {
            RemovedIndices.Add(Index);
            Skills.RemoveAt(Index);
            // While skill 3 ticks, removing skill 1 moves it to 2, and the cursor follows.
            // Removing 3 itself also steps back, so the loop's increment lands on its successor.
            // Outside a tick the cursor is -1 and no index reaches this branch.
            if (Index <= TickCursor)
            {
                --TickCursor;
            }
        }
    }
    if (!RemovedIndices.IsEmpty())
    {
        RemapBagGrids(RemovedIndices);
    }
}

void USkillManager::RemapBagGrids(const TArray<int32>& RemovedIndices)
{
    // The grids of all pawns are visited, because they share one numbering of Skills.
    for (auto& GridPair : BagGrids)
    {
        for (auto& Cell : GridPair.Value)
        {
            const int32 OldIndex = Cell.Value;
            if (OldIndex == INDEX_NONE)
            {
                continue;
            }
            // Counts how many removed positions lay before the old one. With 4 and 1 removed, a
            // cell holding 3 becomes 2, one holding 6 becomes 4, and one holding 4 becomes empty.
            int32 Below = 0;
            bool bRemoved = false;
            for (const int32 Removed : RemovedIndices)
            {
                bRemoved |= Removed == OldIndex;
                Below += Removed < OldIndex ? 1 : 0;
            }
            Cell.Value = bRemoved ? INDEX_NONE : OldIndex - Below;
        }
    }
}

TArray<APawnWithSkill*> USkillManager::GetAllPawns()
{
    TArray<APawnWithSkill*> Result;
    for (const auto& Pair : PawnInfo)
    {
        Result.Add(Pair.Key);
    }
    return Result;
}

TArray<USkill*> USkillManager::GetAllSkills()
{
    TArray<USkill*> Result;
    for (USkill* Skill : Skills)
    {
        Result.Add(Skill);
    }
    return Result;
}

int32 USkillManager::GetSkillCount() const
{
    return Skills.Num();
}

// Returns the first registered pawn that differs from the argument: with two pawns, the other one.
// If SelfPawn is the only one registered the result is null, so callers have to test it.
APawnWithSkill* USkillManager::GetEnemyPawn(const APawnWithSkill* SelfPawn)
{
    for (const auto& Pair : PawnInfo)
    {
        if (Pair.Key != SelfPawn)
        {
            return Pair.Key;
        }
    }
    return nullptr;
}

TArray<USkill*> USkillManager::GetSkillsByOwner(APawnWithSkill* Pawn)
{
    TArray<USkill*> Result;
    for (USkill* Skill : Skills)
    {
        if (Skill && Skill->GetOwner() == Pawn)
        {
            Result.Add(Skill);
        }
    }
    return Result;
}

TArray<USkill*> USkillManager::GetSkillsByOwnerAndID(APawnWithSkill* Pawn, FGuid SkillID)
{
    TArray<USkill*> Result;
    for (USkill* Skill : Skills)
    {
        const USkillAsset* Asset = Skill ? Skill->GetSkillData().Get() : nullptr;
        if (Asset && Skill->GetOwner() == Pawn && Asset->SkillID == SkillID)
        {
            Result.Add(Skill);
        }
    }
    return Result;
}

TArray<USkill*> USkillManager::GetSkillsByType(ESkillType SkillType) const
{
    TArray<USkill*> Result;
    for (USkill* Skill : Skills)
    {
        const USkillAsset* Asset = Skill ? Skill->GetSkillData().Get() : nullptr;
        if (Asset && Asset->SkillTypes.Contains(SkillType))
        {
            Result.Add(Skill);
        }
    }
    return Result;
}

int32 USkillManager::GetSkillIndex(const USkill* Skill) const
{
    for (int32 Index = 0; Index < Skills.Num(); ++Index)
    {
        if (Skills[Index].Get() == Skill)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

// Compares the keys one by one, since Pawn is const and the map's key type is not. The result
// points into BagGrids, so do not keep it across a later AddPawn.
const TMap<FIntPoint, int32>* USkillManager::GetBagGrid(const APawnWithSkill* Pawn) const
{
    for (const auto& Pair : BagGrids)
    {
        if (Pair.Key == Pawn)
        {
            return &Pair.Value;
        }
    }
    return nullptr;
}

void USkillManager::Tick(float DeltaTime)
{
    // By a cursor that RemoveSkill moves: skills removed from inside a tick are not ticked again and none is
    // skipped; skills added from inside it are ticked in this tick.
    for (TickCursor = 0; TickCursor < Skills.Num(); ++TickCursor)
    {
        if (USkill* Skill = Skills[TickCursor])
        {
            Skill->TickSkill(DeltaTime);
        }
    }
    // Back to "no tick running", which keeps RemoveSkill from moving the cursor between ticks.
    TickCursor = INDEX_NONE;
}

bool USkillManager::IsTickable() const
{
    if (bGameEnd)
    {
        return false;
    }
    const ATidewakeGameMode* GameMode = CachedGameMode.Get();
    return GameMode && GameMode->IsBattleStarted() && !GameMode->IsPaused();
}

TStatId USkillManager::GetStatId() const
{
    // GetStatID, with a capital D, is the one inherited from UObject; it answers the similarly
    // named function that the tickable interface requires.
    return GetStatID();
}
