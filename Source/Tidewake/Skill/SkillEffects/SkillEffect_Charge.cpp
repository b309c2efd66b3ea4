/*
 * Shifts the remaining time of each target skill by the whole effect value, and prints that same
 * number in the description.
 */
#include "Skill/SkillEffects/SkillEffect_Charge.h"

#include "Skill/Skill.h"

void USkillEffect_Charge::Execute(const FSkillContext& Context)
{
    ApplyToTargets<USkill>(Context, TEXT("skill"),
                           [this](USkill& Skill) { Skill.ApplyRemainingTimeOffset(GetWholeValue()); });
}

FString USkillEffect_Charge::GetSkillEffectDes()
{
    return FString::Printf(TEXT("使指定位置的技能冷却进度加快 %d 秒"), GetWholeValue());
}
