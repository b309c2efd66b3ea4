#include "Gameplay/TutorialSystem/TutorialTask_GamePause.h"

#include "Kismet/GameplayStatics.h"

void UTutorialTask_GamePause::Execute_Implementation(AGameModeBase* GameMode)
{
    Super::Execute_Implementation(GameMode);
    UGameplayStatics::SetGamePaused(this, true);
}

void UTutorialTask_GamePause::BeforTutorialComplete_Implementation()
{
    Super::BeforTutorialComplete_Implementation();
    UGameplayStatics::SetGamePaused(this, false);
}
