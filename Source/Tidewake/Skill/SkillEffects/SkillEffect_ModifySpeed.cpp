/*
 * Applies a speed factor from EffectValue for a duration that is stored as text in ParamAddition.
 */
#include "Skill/SkillEffects/SkillEffect_ModifySpeed.h"

#include "Kismet/KismetStringLibrary.h"
#include "Skill/Skill.h"

void USkillEffect_ModifySpeed::Execute(const FSkillContext& Context)
{
    // Parsed once for all targets. The conversion reads leading digits, so "2.5" gives 2 and text
    // without a number gives 0.
    const float Duration = float(UKismetStringLibrary::Conv_StringToInt(EffectData.ParamAddition));
    ApplyToTargets<USkill>(Context, TEXT("skill"),
                           [this, Duration](USkill& Skill)
                           { Skill.ApplySkillSpeed(EffectData.EffectValue, Duration); });
}

FString USkillEffect_ModifySpeed::GetSkillEffectDes()
{
    return FString::Printf(TEXT("对指定位置的技能冷却进度以 %f 倍率进展，持续 %d 秒"), EffectData.EffectValue,
                           UKismetStringLibrary::Conv_StringToInt(EffectData.ParamAddition));
}
