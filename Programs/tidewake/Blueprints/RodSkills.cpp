/*
 * Each skill does its work in Init: the lure only logs, the grip adds its bonus to a non-null
 * owner's tenacity.
 */
#include "Blueprints/RodSkills.h"

#include "PawnWithSkill.h"

void UBP_RodSkill_Lure_C::Init_Implementation(APawnWithSkill* Owner)
{
    UE_LOG(LogTemp, Display, TEXT("鱼竿技能: 诱饵 已就绪"));
}

void UBP_RodSkill_SteadyGrip_C::Init_Implementation(APawnWithSkill* Owner)
{
    if (Owner)
    {
        Owner->ApplyyTenacity(TenacityBonus);
        UE_LOG(LogTemp, Display, TEXT("鱼竿技能: 稳握 韧性 +%g"), TenacityBonus);
    }
}
