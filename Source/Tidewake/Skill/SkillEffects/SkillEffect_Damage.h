// Takes endurance from each target pawn; the pawn's reduction and minimum hit apply.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_Damage.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_Damage : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
