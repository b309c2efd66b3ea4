/*
 * Returns the player's controller if no world is given or the controller is in that world.
 */
#include "Engine/Player.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

APlayerController* UPlayer::GetPlayerController(const UWorld* InWorld) const
{
    if (!InWorld || (PlayerController && PlayerController->GetWorld() == InWorld))
    {
        return PlayerController;
    }
    return nullptr;
}
