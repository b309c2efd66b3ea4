// Restores (or, negative, uses up) the target skills' remaining durability.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_SER.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_SER : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
