/*
 * Links a player to its controller and handles input setup, pause requests and pawn restarts.
 * SetPlayer stores the link on both sides, and a ULocalPlayer also makes the controller local and
 * gives it an input component. Pausing is handed to the game mode.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"

APlayerController::APlayerController()
{
    PrimaryActorTick.TickGroup = TG_PrePhysics;
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
    if (!InPlayer)
    {
        return;
    }
    Player = InPlayer;
    InPlayer->PlayerController = this;
    if (Cast<ULocalPlayer>(InPlayer))
    {
        InitInputSystem();
    }
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
    return Cast<ULocalPlayer>(Player.Get());
}

bool APlayerController::IsLocalController() const
{
    return GetLocalPlayer() != nullptr;
}

void APlayerController::InitInputSystem()
{
    SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
    // Keeps the existing component if SetPlayer runs again.
    if (!InputComponent)
    {
        InputComponent = NewObject<UInputComponent>(this, UInputComponent::GetDefaultInputComponentClass(),
                                                    FName(TEXT("PC_InputComponent0")));
        InputComponent->RegisterComponent();
    }
}

bool APlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
    UWorld* World = GetWorld();
    AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
    // Network clients have no game mode, so their request ends here.
    if (!GameMode)
    {
        return false;
    }
    const bool bCurrentPauseState = IsPaused();
    if (bPause && !bCurrentPauseState)
    {
        return GameMode->SetPause(this, CanUnpauseDelegate);
    }
    if (!bPause && bCurrentPauseState)
    {
        return GameMode->ClearPause();
    }
    // Asking for the state already in force changes nothing and returns false.
    return false;
}

bool APlayerController::IsPaused() const
{
    const UWorld* World = GetWorld();
    return World && World->IsPaused();
}

void APlayerController::OnPossess(APawn* InPawn)
{
    Super::OnPossess(InPawn);
    // Restarts the pawn only if the base class really took it over.
    if (InPawn && GetPawn() == InPawn)
    {
        InPawn->DispatchRestart(true);
    }
}

void APlayerController::Destroyed()
{
    // Another controller may have taken over the player since; its link must stay.
    if (Player && Player->PlayerController.Get() == this)
    {
        Player->PlayerController = nullptr;
    }
    Super::Destroyed();
}
