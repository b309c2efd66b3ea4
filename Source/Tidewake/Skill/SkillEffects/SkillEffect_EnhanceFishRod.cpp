/*
 * Finds the rod component on each target pawn and adds the whole effect value to its damage.
 */
#include "Skill/SkillEffects/SkillEffect_EnhanceFishRod.h"

#include "Gameplay/Components/FishingRodComponent.h"
#include "PawnWithSkill.h"

void USkillEffect_EnhanceFishRod::Execute(const FSkillContext& Context)
{
    ApplyToTargets<APawnWithSkill>(Context, TEXT("pawn with fish rod"),
                                   [this](APawnWithSkill& Pawn)
                                   {
                                       // GetComponentByClass returns a single component, or null
                                       // when the pawn has none, and Cast passes null on. One test
                                       // therefore covers the pawn without a rod.
                                       if (UFishingRodComponent* Rod = Cast<UFishingRodComponent>(
                                               Pawn.GetComponentByClass(UFishingRodComponent::StaticClass())))
                                       {
                                           Rod->AddFishRodDamage(GetWholeValue());
                                       }
                                   });
}

FString USkillEffect_EnhanceFishRod::GetSkillEffectDes()
{
    return FString::Printf(TEXT("使鱼竿的伤害增加 %d点"), GetWholeValue());
}
