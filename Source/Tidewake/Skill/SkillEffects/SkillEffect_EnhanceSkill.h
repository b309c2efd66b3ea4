// Moves every effect value of the target skills away from zero by whole units (toward it when negative).
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_EnhanceSkill.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_EnhanceSkill : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;

private:
    // Reused between firings so enhancing allocates nothing once it has grown.
    TArray<TObjectPtr<USkillEffect>> TargetEffects;
};
