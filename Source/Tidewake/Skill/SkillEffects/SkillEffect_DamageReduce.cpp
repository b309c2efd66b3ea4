/*
 * Overwrites each target pawn's damage reduction with the whole effect value, so firing twice with
 * one value does not stack it.
 */
#include "Skill/SkillEffects/SkillEffect_DamageReduce.h"

#include "PawnWithSkill.h"

void USkillEffect_DamageReduce::Execute(const FSkillContext& Context)
{
    ApplyToTargets<APawnWithSkill>(Context, TEXT("pawn "),
                                   [this](APawnWithSkill& Pawn) { Pawn.SetDamageReduce(GetWholeValue()); });
}

FString USkillEffect_DamageReduce::GetSkillEffectDes()
{
    return FString::Printf(TEXT("减少目标受到的伤害 %d点"), GetWholeValue());
}
