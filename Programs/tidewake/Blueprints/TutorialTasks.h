// The tutorial's Blueprint tasks: stowing two catches in the ship's hold, and setting sail to the next level.
#pragma once

#include "CoreMinimal.h"
#include "Gameplay/TutorialSystem/TutorialTask_CheckShipContainer.h"
#include "TutorialTasks.generated.h"

UCLASS(BlueprintStandIn = "/Game/Blueprints/Tutorial/BP_Task_StowCatches")
class UBP_Task_StowCatches_C : public UTutorialTask_CheckShipContainer
{
    GENERATED_BODY()
};

/** Completes its step at the next level load. */
UCLASS(BlueprintStandIn = "/Game/Blueprints/Tutorial/BP_Task_SetSail")
class UBP_Task_SetSail_C : public UTutorialTask_Base
{
    GENERATED_BODY()

public:
    void Execute_Implementation(AGameModeBase* GameMode) override;
};
