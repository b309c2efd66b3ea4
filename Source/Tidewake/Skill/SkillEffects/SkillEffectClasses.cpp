/*
 * Maps an effect type to the UClass of the USkillEffect subclass that carries it out, so callers
 * need this one function and not the concrete effect headers. It holds no state and builds nothing
 * itself.
 */
#include "Skill/SkillEffects/SkillEffectClasses.h"

#include "Skill/SkillEffects/SkillEffect_Charge.h"
#include "Skill/SkillEffects/SkillEffect_Damage.h"
#include "Skill/SkillEffects/SkillEffect_DamageReduce.h"
#include "Skill/SkillEffects/SkillEffect_EnhanceFishRod.h"
#include "Skill/SkillEffects/SkillEffect_EnhanceSkill.h"
#include "Skill/SkillEffects/SkillEffect_Heal.h"
#include "Skill/SkillEffects/SkillEffect_ModifyCD.h"
#include "Skill/SkillEffects/SkillEffect_ModifySpeed.h"
#include "Skill/SkillEffects/SkillEffect_SER.h"

UClass* GetSkillEffectClass(ESkillEffectType EffectType)
{
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point at a type added without a case here.
    switch (EffectType)
    {
    case ESkillEffectType::Damage:
        return USkillEffect_Damage::StaticClass();
    case ESkillEffectType::Heal:
        return USkillEffect_Heal::StaticClass();
    case ESkillEffectType::ModifyCooldown:
        return USkillEffect_ModifyCD::StaticClass();
    case ESkillEffectType::Charge:
        return USkillEffect_Charge::StaticClass();
    case ESkillEffectType::ModifySpeed:
        return USkillEffect_ModifySpeed::StaticClass();
    case ESkillEffectType::SkillEnduranceRestore:
        return USkillEffect_SER::StaticClass();
    case ESkillEffectType::EnhanceFishRod:
        return USkillEffect_EnhanceFishRod::StaticClass();
    case ESkillEffectType::EnhanceSkill:
        return USkillEffect_EnhanceSkill::StaticClass();
    case ESkillEffectType::DamageReduce:
        return USkillEffect_DamageReduce::StaticClass();
    }
    // Reached when no case matches, for instance by an integer cast to the enum. Callers have to
    // test for null before they construct an object from the result.
    return nullptr;
}
