/*
 * Brings joining players into play and keeps the list of pause requests. Login spawns a
 * controller; PostLogin then passes it through HandleStartingNewPlayer and RestartPlayer to
 * RestartPlayerAtTransform, which spawns a pawn if the controller has none and lets the controller
 * possess it. Pausing is tracked in Pausers: SetPause adds a delegate, and ClearPause drops the
 * entries that agree to end the pause.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

AGameModeBase::AGameModeBase()
{
    DefaultPawnClass = APawn::StaticClass();
    PlayerControllerClass = APlayerController::StaticClass();
}

void AGameModeBase::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
    OptionsString = Options;
}

void AGameModeBase::StartPlay()
{
    // Set before the dispatch, so an actor that asks HasMatchStarted during its BeginPlay already
    // gets true.
    bMatchStarted = true;
    if (UWorld* World = GetWorld())
    {
        World->DispatchBeginPlayToActors();
    }
}

bool AGameModeBase::HasMatchStarted() const
{
    return bMatchStarted;
}

APlayerController* AGameModeBase::Login(UPlayer* NewPlayer, const FString& Portal, const FString& Options,
                                        FString& ErrorMessage)
{
    APlayerController* NewPlayerController = SpawnPlayerController(FVector(0, 0, 0), FRotator(0, 0, 0));
    if (!NewPlayerController)
    {
        ErrorMessage = FString::Printf(TEXT("Failed to spawn player controller %s"),
                                       PlayerControllerClass ? *PlayerControllerClass->GetName() : TEXT("None"));
        UE_LOG(LogTemp, Error, TEXT("Login: %s"), *ErrorMessage);
    }
    return NewPlayerController;
}

APlayerController* AGameModeBase::SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation)
{
    UWorld* World = GetWorld();
    // An unset class falls back to the plain APlayerController instead of failing the login.
    UClass* Class = PlayerControllerClass.Get() ? PlayerControllerClass.Get() : APlayerController::StaticClass();
    if (!World)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Instigator = GetInstigator();
    // RF_Transient keeps the spawned controller from being saved with the level.
    SpawnInfo.ObjectFlags = SpawnInfo.ObjectFlags | RF_Transient;
    return Cast<APlayerController>(World->SpawnActor(Class, &SpawnLocation, &SpawnRotation, SpawnInfo));
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
    if (NewPlayer)
    {
        HandleStartingNewPlayer(NewPlayer);
    }
}

void AGameModeBase::HandleStartingNewPlayer(APlayerController* NewPlayer)
{
    RestartPlayer(NewPlayer);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    const UWorld* World = GetWorld();
    RestartPlayerAtTransform(NewPlayer, World ? World->PlayerStartTransform : FTransform());
}

void AGameModeBase::RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
    if (!NewPlayer || NewPlayer->IsPendingKillPending())
    {
        return;
    }
    // A pawn the controller already has is kept where it stands; SpawnTransform counts only for a
    // new one.
    if (!NewPlayer->GetPawn())
    {
        NewPlayer->SetPawn(SpawnDefaultPawnAtTransform(NewPlayer, SpawnTransform));
    }
    // Read again because the spawn may have returned null, in which case there is nothing to
    // possess.
    if (APawn* NewPawn = NewPlayer->GetPawn())
    {
        NewPlayer->Possess(NewPawn);
    }
}

APawn* AGameModeBase::SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
    UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
    UWorld* World = GetWorld();
    if (!PawnClass || !World)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Instigator = GetInstigator();
    SpawnInfo.ObjectFlags = SpawnInfo.ObjectFlags | RF_Transient;
    APawn* ResultPawn = Cast<APawn>(World->SpawnActor(PawnClass, &SpawnTransform, SpawnInfo));
    if (!ResultPawn)
    {
        UE_LOG(LogTemp, Warning, TEXT("SpawnDefaultPawnAtTransform: couldn't spawn pawn of type %s"),
               *PawnClass->GetName());
    }
    return ResultPawn;
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController)
{
    return DefaultPawnClass.Get();
}

int32 AGameModeBase::GetNumPlayers() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetNumPlayerControllers() : 0;
}

bool AGameModeBase::SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate)
{
    if (!AllowPausing(PC))
    {
        return false;
    }
    Pausers.Add(CanUnpauseDelegate);
    return true;
}

bool AGameModeBase::ClearPause()
{
    // Where pausing is not allowed, the requests are dropped without asking their delegates.
    if (!AllowPausing() && Pausers.Num() > 0)
    {
        Pausers.Reset();
        return true;
    }
    // Runs backwards so that RemoveAt shifts only entries already visited: removing index 1 of
    // three moves index 2, which is done.
    for (int32 Index = Pausers.Num() - 1; Index >= 0; --Index)
    {
        const FCanUnpause& CanUnpause = Pausers[Index];
        // An unbound delegate counts as consent; a bound one keeps its entry until it returns
        // true.
        if (!CanUnpause.IsBound() || CanUnpause.Execute())
        {
            Pausers.RemoveAt(Index);
        }
    }
    // True also when there was no request to begin with; one remaining entry is enough for false.
    return Pausers.Num() == 0;
}
