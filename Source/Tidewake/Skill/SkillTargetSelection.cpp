// The skill manager's target selection: what a selector picks for a selecting skill, and a skill's neighbours in
// its owner's bag.
#include "DataAsset/SkillAsset.h"
#include "PawnWithSkill.h"
#include "Skill/Skill.h"
#include "Skill/SkillManager.h"

TArray<UObject*> USkillManager::GetTargetsBySelector(USkill* Skill, FTargetSelector Selector)
{
    TArray<UObject*> Targets;
    GetTargetsBySelector(Skill, Selector, Targets);
    return Targets;
}

// Works in two stages. Target, Self and AroundSkill are answered inside the switch and ignore
// bIncludeSelf, bAll and MaxEffectTargetNum. The four other selectors only choose a side there;
// the code after the switch collects that side's skills, filters them and then takes all or a
// random part.
void USkillManager::GetTargetsBySelector(USkill* Skill, const FTargetSelector& Selector, TArray<UObject*>& OutTargets)
{
    // Cleared before the null check, so a failed call leaves an empty list and not the previous
    // result.
    OutTargets.Reset();
    if (!Skill)
    {
        UE_LOG(LogTemp, Error, TEXT("SkillManager::GetTargetsBySelector: 技能为空"));
        return;
    }
    APawnWithSkill* OwnerPawn = Skill->GetOwner();
    APawnWithSkill* EnemyPawn = GetEnemyPawn(OwnerPawn);

    const APawnWithSkill* Side = nullptr;
    bool bFilterByType = false;
    switch (Selector.SelecterType)
    {
    case EEffectTargetType::Target:
        // Added even when null, so the list can hold one null entry that the caller has to test
        // for.
        OutTargets.Add(EnemyPawn);
        return;
    case EEffectTargetType::Self:
        OutTargets.Add(OwnerPawn);
        return;
    case EEffectTargetType::AroundSkill:
        CollectSkillsAround(Skill, OutTargets);
        return;
    case EEffectTargetType::TargetSkill:
        Side = EnemyPawn;
        break;
    case EEffectTargetType::SelfSkill:
        Side = OwnerPawn;
        break;
    case EEffectTargetType::SelfSkillType:
        Side = OwnerPawn;
        bFilterByType = true;
        break;
    case EEffectTargetType::TargetSkillType:
        Side = EnemyPawn;
        bFilterByType = true;
        break;
    default:
        return;
    }

    TArray<UObject*>& Candidates = CandidateScratch;
    Candidates.Reset();
    // With no pawn on the chosen side there are no candidates; collecting for null would match
    // skills that have no owner.
    if (Side)
    {
        CollectSkillsOf(Side, Candidates);
    }
    // Matters for the owner's side only: the enemy's list cannot contain the selecting skill.
    if (!Selector.bIncludeSelf)
    {
        Candidates.Remove(Skill);
    }
    if (bFilterByType)
    {
        // Downwards, so that RemoveAt shifts only entries already checked. The cast holds because
        // CollectSkillsOf adds nothing but USkill objects.
        for (int32 Index = Candidates.Num() - 1; Index >= 0; --Index)
        {
            const USkillAsset* Asset = static_cast<USkill*>(Candidates[Index])->GetSkillData();
            if (!Asset || !Asset->SkillTypes.Contains(Selector.SkillType))
            {
                Candidates.RemoveAt(Index);
            }
        }
    }

    if (Selector.bAll)
    {
        OutTargets.Append(Candidates);
    }
    else
    {
        // The number of picks is fixed before the first; each pick draws one unit value.
        const int32 Picks = FMath::Min(Selector.MaxEffectTargetNum, Candidates.Num());
        // A limit of 3 with two candidates makes two picks, and a limit of zero or less makes
        // none.
        for (int32 Pick = 0; Pick < Picks; ++Pick)
        {
            const int32 Index = FMath::RandHelper(Candidates.Num());
            OutTargets.Add(Candidates[Index]);
            // Taking the pick out of the pool keeps it from being drawn a second time.
            Candidates.RemoveAt(Index);
        }
    }
    // The scratch list is a member for the sake of its allocation; emptying it leaves no object
    // pointers behind between calls.
    Candidates.Reset();
}

void USkillManager::CollectSkillsOf(const APawnWithSkill* Pawn, TArray<UObject*>& OutSkills) const
{
    for (USkill* Skill : Skills)
    {
        if (Skill && Skill->GetOwner() == Pawn)
        {
            OutSkills.Add(Skill);
        }
    }
}

TArray<USkill*> USkillManager::GetSkillsAround(USkill* TargetSkill)
{
    TArray<UObject*> Found;
    CollectSkillsAround(TargetSkill, Found);
    TArray<USkill*> Result;
    for (UObject* Object : Found)
    {
        Result.Add(static_cast<USkill*>(Object));
    }
    return Result;
}

// Looks at the rectangle one cell larger than the skill on each side, corners included, and
// translates the cells it finds into skills through the owner's grid.
void USkillManager::CollectSkillsAround(USkill* TargetSkill, TArray<UObject*>& OutSkills) const
{
    if (!TargetSkill)
    {
        UE_LOG(LogTemp, Error, TEXT("SkillManager::GetSkillsAround: 技能为空"));
        return;
    }
    const APawnWithSkill* OwnerPawn = TargetSkill->GetOwner();
    const FIntPoint* BagSize = nullptr;
    for (const auto& Pair : PawnInfo)
    {
        if (Pair.Key == OwnerPawn)
        {
            BagSize = &Pair.Value;
        }
    }
    const TMap<FIntPoint, int32>* Grid = GetBagGrid(OwnerPawn);
    // An owner that was never registered has no bag to look around in.
    if (!BagSize || !Grid)
    {
        return;
    }
    const FIntPoint Position = TargetSkill->GetBagPos();
    const FIntPoint Footprint = TargetSkill->GetSkillSize();
    const int32 SelfIndex = GetSkillIndex(TargetSkill);
    // Clamped to the bag. A 2 by 1 skill at (1, 1) in a 4 by 3 bag scans X from 0 to 3 and Y from
    // 0 to 2. Its own cells lie inside that range and are passed over by the SelfIndex test.
    const int32 MinX = FMath::Max(Position.X - 1, 0);
    const int32 MaxX = FMath::Min(Position.X + Footprint.X, BagSize->X - 1);
    const int32 MinY = FMath::Max(Position.Y - 1, 0);
    const int32 MaxY = FMath::Min(Position.Y + Footprint.Y, BagSize->Y - 1);
    for (int32 X = MinX; X <= MaxX; ++X)
    {
        for (int32 Y = MinY; Y <= MaxY; ++Y)
        {
            const int32* Value = const_cast<TMap<FIntPoint, int32>*>(Grid)->Find(FIntPoint(X, Y));
            // Never read out of range, whatever a cell holds.
            if (!Value || *Value == INDEX_NONE || *Value == SelfIndex || !Skills.IsValidIndex(*Value))
            {
                continue;
            }
            if (USkill* Neighbour = Skills[*Value])
            {
                // A neighbour that covers several scanned cells is listed once.
                OutSkills.AddUnique(Neighbour);
            }
        }
    }
}
