/*
 * Pauses and unpauses with the task itself as world context, so its outer must lead to a world.
 */
#include "Gameplay/TutorialSystem/TutorialTask_GamePause.h"

#include "Kismet/GameplayStatics.h"

void UTutorialTask_GamePause::Execute_Implementation(AGameModeBase* GameMode)
{
    Super::Execute_Implementation(GameMode);
    // The pause goes through player 0; without one the step runs unpaused.
    if (!UGameplayStatics::GetPlayerController(this, 0))
    {
        UE_LOG(LogTemp, Error, TEXT("暂停教程任务：没有玩家控制器，游戏无法暂停"));
        return;
    }
    UGameplayStatics::SetGamePaused(this, true);
}

void UTutorialTask_GamePause::BeforTutorialComplete_Implementation()
{
    Super::BeforTutorialComplete_Implementation();
    // Unconditional, since the task keeps no record of whether its own pause took effect.
    UGameplayStatics::SetGamePaused(this, false);
}
