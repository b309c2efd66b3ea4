// Changes the target skills' cooldown speed for the number of seconds that ParamAddition holds.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_ModifySpeed.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_ModifySpeed : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
