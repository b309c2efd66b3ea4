/*
 * Offsets the remaining endurance of each target skill by the whole effect value, which the
 * description prints as well.
 */
#include "Skill/SkillEffects/SkillEffect_SER.h"

#include "Skill/Skill.h"

void USkillEffect_SER::Execute(const FSkillContext& Context)
{
    ApplyToTargets<USkill>(Context, TEXT("skill"),
                           [this](USkill& Skill) { Skill.ApplyRemainingEnduranceOffset(GetWholeValue()); });
}

FString USkillEffect_SER::GetSkillEffectDes()
{
    return FString::Printf(TEXT("使指定位置的技能耐久度回复 %d点耐久度 "), GetWholeValue());
}
