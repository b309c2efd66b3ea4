// Sets (not adds to) the damage reduction of each target pawn.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_DamageReduce.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_DamageReduce : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
