// The module's game mode: the default pawn and controller classes, and the battle's start gate, which opens
// once BattaleWatingTime has passed after begin play. The skill manager lets skills tick only behind the gate.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "TidewakeGameMode.generated.h"

UCLASS()
class TIDEWAKE_API ATidewakeGameMode : public AGameModeBase
{
    GENERATED_BODY()

public:
    ATidewakeGameMode();

    bool IsBattleStarted() const { return bBattleStarted; }

protected:
    void BeginPlay() override;

private:
    void OnBattleStartDelayElapsed();

    /** Never reset: a new level brings a new game mode that waits again. */
    bool bBattleStarted = false;
};
