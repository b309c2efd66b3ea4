#include "TidewakeGameMode.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Settings/GameConfigSettings.h"
#include "TidewakePlayerController.h"
#include "TimerManager.h"
#include "UObject/ConstructorHelpers.h"

ATidewakeGameMode::ATidewakeGameMode()
{
    PlayerControllerClass = ATidewakePlayerController::StaticClass();

    static ConstructorHelpers::FClassFinder<APawn> PlayerPawnBPClass(
        TEXT("/Game/TopDown/Blueprints/BP_TopDownCharacter"));
    if (PlayerPawnBPClass.Succeeded())
    {
        DefaultPawnClass = PlayerPawnBPClass.Class;
    }

    static ConstructorHelpers::FClassFinder<APlayerController> PlayerControllerBPClass(
        TEXT("/Game/TopDown/Blueprints/BP_TopDownPlayerController"));
    if (PlayerControllerBPClass.Succeeded())
    {
        PlayerControllerClass = PlayerControllerBPClass.Class;
    }
}

void ATidewakeGameMode::BeginPlay()
{
    Super::BeginPlay();

    // A wait of zero or less arms no timer, so the gate stays closed in this level.
    const float BattleWaitingTime = GetDefault<UGameConfigSettings>()->BattaleWatingTime;

    // The timers belong to the game instance and outlive this level, so the lambda is tied to this game mode and
    // lapses with it.
    FTimerHandle BattleStartHandle;
    GetWorldTimerManager().SetTimer(BattleStartHandle,
                                    FTimerDelegate::CreateWeakLambda(this, [this]() { OnBattleStartDelayElapsed(); }),
                                    BattleWaitingTime, false);
}

void ATidewakeGameMode::OnBattleStartDelayElapsed()
{
    bBattleStarted = true;
}
