/*
 * Adjusts two separate things for each target skill: the cooldown stored in its asset and the time
 * it still has to wait.
 */
#include "Skill/SkillEffects/SkillEffect_ModifyCD.h"

#include "DataAsset/SkillAsset.h"
#include "Skill/Skill.h"
#include "Skill/SkillValueMath.h"

void USkillEffect_ModifyCD::Execute(const FSkillContext& Context)
{
    ApplyToTargets<USkill>(Context, TEXT("skill"),
                           [this](USkill& Skill)
                           {
                               if (USkillAsset* Asset = Skill.GetSkillData())
                               {
                                   // Not at least 1.0 (below it, or NaN) becomes 1.0; the shared asset keeps it.
                                   const float NewCD = Asset->CD + EffectData.EffectValue;
                                   // A cooldown of 3 with a value of -5 gives -2 and is stored as
                                   // 1.
                                   Asset->CD = NewCD >= 1.0f ? NewCD : 1.0f;
                               }
                               // Runs even for a skill without an asset, and passes the whole
                               // effect value, not the clamped change.
                               Skill.ApplyRemainingTimeOffset(GetWholeValue());
                           });
}

FString USkillEffect_ModifyCD::GetSkillEffectDes()
{
    return FString::Printf(TEXT("对指定位置的技能冷却时间在正常战斗中增加 %d秒"), GetWholeValue());
}
