// The harbour level's HUD placement: shows the HUD when the level begins play.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BP_HarbourHud.generated.h"

UCLASS(BlueprintStandIn = "/Game/Blueprints/BP_HarbourHud")
class ABP_HarbourHud_C : public AActor
{
    GENERATED_BODY()

protected:
    void BeginPlay() override;
};
