/*
 * Gives the effect value as endurance to the pawn that owns this effect's skill, and only if the
 * selector put that pawn among the targets.
 */
#include "Skill/SkillEffects/SkillEffect_Heal.h"

#include "PawnWithSkill.h"
#include "Skill/Skill.h"

void USkillEffect_Heal::Execute(const FSkillContext& Context)
{
    // Without an owning skill this is null, which equals the address of no target, so nobody is
    // healed.
    APawnWithSkill* OwnerPawn = OwnerSkill ? OwnerSkill->GetOwner() : nullptr;
    ApplyToTargets<APawnWithSkill>(Context, TEXT("pawn"),
                                   [this, OwnerPawn](APawnWithSkill& Pawn)
                                   {
                                       if (&Pawn == OwnerPawn)
                                       {
                                           Pawn.ApplyyEndurance(EffectData.EffectValue, OwnerSkill.Get());
                                       }
                                   });
}

FString USkillEffect_Heal::GetSkillEffectDes()
{
    return FString::Printf(TEXT("对我方耐力造成 %d点恢复"), GetWholeValue());
}
