/*
 * Sends the effect value to each target pawn as a loss of endurance, naming the owning skill as
 * the source.
 */
#include "Skill/SkillEffects/SkillEffect_Damage.h"

#include "PawnWithSkill.h"
#include "Skill/Skill.h"

void USkillEffect_Damage::Execute(const FSkillContext& Context)
{
    // A value of 5 arrives as -5.
    ApplyToTargets<APawnWithSkill>(Context, TEXT("pawn"),
                                   [this](APawnWithSkill& Pawn)
                                   { Pawn.ApplyyEndurance(-EffectData.EffectValue, OwnerSkill.Get()); });
}

FString USkillEffect_Damage::GetSkillEffectDes()
{
    return FString::Printf(TEXT("对对方耐力造成 %d点损耗"), GetWholeValue());
}
