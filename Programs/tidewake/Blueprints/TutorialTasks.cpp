/*
 * The task's outer must be the tutorial manager; with any other outer, only the base task runs.
 */
#include "TutorialTasks.h"

#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"

void UBP_Task_SetSail_C::Execute_Implementation(AGameModeBase* GameMode)
{
    Super::Execute_Implementation(GameMode);
    if (UTutorialManagerSubsystem* Tutorial = Cast<UTutorialManagerSubsystem>(GetOuter()))
    {
        Tutorial->SetTutorialCompleteOnLevelLoaded();
    }
}
