// The top-down controller as a Blueprint would set it up: its mapping context, click and touch actions and cursor
// effect, and a game mode that gives it the top-down character.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "TidewakeCharacter.h"
#include "TidewakePlayerController.h"
#include "TopDownTestTypes.generated.h"

UCLASS()
class ATestTopDownController : public ATidewakePlayerController
{
    GENERATED_BODY()

public:
    ATestTopDownController();
};

UCLASS()
class ATestTopDownGameMode : public AGameModeBase
{
    GENERATED_BODY()

public:
    ATestTopDownGameMode();
};
