// Moves the target skills' remaining cooldown by whole seconds: positive later, negative sooner.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_Charge.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_Charge : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
