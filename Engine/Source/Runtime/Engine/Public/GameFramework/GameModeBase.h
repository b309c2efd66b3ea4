// The rules of a level: which controller and pawn a player gets, the options the level was opened with, and
// who holds the pause.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class APawn;
class AController;
class APlayerController;
class UPlayer;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AGameModeBase : public AInfo
{
    GENERATED_BODY()

public:
    AGameModeBase();

    UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
    TSubclassOf<APawn> DefaultPawnClass;

    UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
    TSubclassOf<APlayerController> PlayerControllerClass;

    /** The options of the URL this level was opened with ("?Key=Value?..."). */
    UPROPERTY(BlueprintReadOnly, Category = "GameMode")
    FString OptionsString;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameMode")
    bool bPauseable = true;

    /** Before any actor is initialised; keeps Options in OptionsString. */
    virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
    /** Begins play of the world. */
    virtual void StartPlay();
    virtual bool HasMatchStarted() const;

    // Players
    /** Spawns the player's controller; null with ErrorMessage set when that fails. */
    virtual APlayerController* Login(UPlayer* NewPlayer, const FString& Portal, const FString& Options,
                                     FString& ErrorMessage);
    /** A player has joined: starts it (default pawn, possession). */
    virtual void PostLogin(APlayerController* NewPlayer);
    virtual void Logout(AController* Exiting) {}
    virtual APlayerController* SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation);
    virtual void HandleStartingNewPlayer(APlayerController* NewPlayer);
    virtual void RestartPlayer(AController* NewPlayer);
    virtual void RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
    virtual APawn* SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
    virtual UClass* GetDefaultPawnClassForController(AController* InController);
    int32 GetNumPlayers() const;

    // Pause
    /** Adds a pause holder; false when pausing is not allowed. */
    virtual bool SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate = FCanUnpause());
    /** Lets go of every holder that agrees; true when no holder is left. */
    virtual bool ClearPause();
    /** Someone holds the pause. */
    virtual bool IsPaused() const { return Pausers.Num() > 0; }
    virtual bool AllowPausing(APlayerController* PC = nullptr) { return bPauseable; }

protected:
    TArray<FCanUnpause> Pausers;

private:
    bool bMatchStarted = false;
};
