// The rods' skill Blueprints: each acts once, when the rod raises its Init.
#pragma once

#include "CoreMinimal.h"
#include "FishingRodSKill_Base.h"
#include "RodSkills.generated.h"

/** Announces the lure; it changes nothing. */
UCLASS(BlueprintStandIn = "/Game/Blueprints/Battle/BP_RodSkill_Lure")
class UBP_RodSkill_Lure_C : public UFishingRodSKill_Base
{
    GENERATED_BODY()

public:
    void Init_Implementation(APawnWithSkill* Owner) override;
};

/** Steadies the grip: the owner gains tenacity. */
UCLASS(BlueprintStandIn = "/Game/Blueprints/Battle/BP_RodSkill_SteadyGrip")
class UBP_RodSkill_SteadyGrip_C : public UFishingRodSKill_Base
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RodSkill")
    float TenacityBonus = 5.f;

    void Init_Implementation(APawnWithSkill* Owner) override;
};
