// Raises the damage of the rod on each target pawn; a pawn without a rod is skipped.
#pragma once

#include "CoreMinimal.h"
#include "Skill/SkillEffect.h"
#include "SkillEffect_EnhanceFishRod.generated.h"

UCLASS()
class TIDEWAKE_API USkillEffect_EnhanceFishRod : public USkillEffect
{
    GENERATED_BODY()

public:
    void Execute(const FSkillContext& Context) override;
    FString GetSkillEffectDes() override;
};
