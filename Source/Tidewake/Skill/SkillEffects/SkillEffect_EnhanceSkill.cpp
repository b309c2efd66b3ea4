/*
 * Rewrites the effect values of each target skill in place, so the change stays for that skill's
 * later firings.
 */
#include "Skill/SkillEffects/SkillEffect_EnhanceSkill.h"

#include "Skill/Skill.h"
#include "Skill/SkillValueMath.h"

void USkillEffect_EnhanceSkill::Execute(const FSkillContext& Context)
{
    ApplyToTargets<USkill>(Context, TEXT("skill"),
                           [this](USkill& Skill)
                           {
                               // Over a copy: the amount is read afresh for every effect, this one included.
                               TargetEffects = Skill.GetSkillEffects();
                               // If this effect is in the list, it grows too and the effects after
                               // it get the larger amount: with 3, this one at 2, then 4, the
                               // results are 5, 4 and 8.
                               for (USkillEffect* Effect : TargetEffects)
                               {
                                   if (!Effect)
                                   {
                                       continue;
                                   }
                                   const float Value = Effect->GetEffectData().EffectValue;
                                   Effect->SetEffectValue(Value +
                                                          float(GetWholeValue()) * SkillValueMath::SignOf(Value));
                               }
                               // Drops the pointers but keeps the allocation for the next skill.
                               TargetEffects.Reset();
                           });
}

FString USkillEffect_EnhanceSkill::GetSkillEffectDes()
{
    return FString::Printf(TEXT("增强目标技能 %d点"), GetWholeValue());
}
