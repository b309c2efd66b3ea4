// Restores the owner's own endurance; any other pawn among the targets is left alone.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_Heal.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_Heal : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
