// Changes the target skills' shared cooldown, never below one second, and their remaining cooldown.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_ModifyCD.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_ModifyCD : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
