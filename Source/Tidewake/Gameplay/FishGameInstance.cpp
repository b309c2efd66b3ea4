/*
 * Starts the tutorial setup after the engine's own start handling.
 */
#include "Gameplay/FishGameInstance.h"

void UFishGameInstance::OnStart()
{
    Super::OnStart();
    InitTutorialSteps();
}
