/*
 * Both hooks do nothing by default, so a task overrides only what it needs.
 */
#include "Gameplay/TutorialSystem/TutorialTask_Base.h"

void UTutorialTask_Base::Execute_Implementation(AGameModeBase* GameMode)
{
}

void UTutorialTask_Base::BeforTutorialComplete_Implementation()
{
}
