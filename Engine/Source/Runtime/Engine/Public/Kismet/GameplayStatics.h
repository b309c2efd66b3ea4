// Static gameplay helpers reached from any object with a world: game mode, players, pause, level travel and its
// options, actor queries, save slots.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "GameplayStatics.generated.h"

class AActor;
class APawn;
class APlayerController;
class AGameModeBase;
class UGameInstance;
class USaveGame;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);

    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static AGameModeBase* GetGameMode(const UObject* WorldContextObject);

    /** The PlayerIndex-th player controller of the world, in joining order. */
    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);

    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);

    /** Through the first local player controller and the game mode; false when nothing changes. */
    UFUNCTION(BlueprintCallable, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static bool SetGamePaused(const UObject* WorldContextObject, bool bPaused);

    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static bool IsGamePaused(const UObject* WorldContextObject);

    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static double GetTimeSeconds(const UObject* WorldContextObject);

    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static double GetWorldDeltaSeconds(const UObject* WorldContextObject);

    // Levels
    /** Travels to LevelName with "?" and Options appended when Options is not empty. The travel happens at the
     *  start of the next frame; a level that does not exist only logs a warning. */
    UFUNCTION(BlueprintCallable, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true,
                          FString Options = FString(TEXT("")));

    UFUNCTION(BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
    static FString GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString = true);

    // Options strings: "?Key=Value?Flag", split on '?' then on the first '='; keys ignore letter case
    UFUNCTION(BlueprintPure, Category = "Game Options")
    static FString ParseOption(FString Options, const FString& Key);

    UFUNCTION(BlueprintPure, Category = "Game Options")
    static bool HasOption(FString Options, const FString& InKey);

    UFUNCTION(BlueprintPure, Category = "Game Options")
    static int32 GetIntOption(const FString& Options, const FString& Key, int32 DefaultValue);

    UFUNCTION(BlueprintPure, Category = "Game Options")
    static void GetKeyValue(const FString& Pair, FString& Key, FString& Value);

    /** Takes the first option off the front of Options; false when Options does not start with '?'. */
    static bool GrabOption(FString& Options, FString& Result);

    // Actors
    /** Every actor of the class in the world's level, subclasses included, skipping those being destroyed. */
    UFUNCTION(BlueprintCallable, Category = "Actor", meta = (WorldContext = "WorldContextObject"))
    static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                    TArray<AActor*>& OutActors);

    UFUNCTION(BlueprintCallable, Category = "Actor", meta = (WorldContext = "WorldContextObject"))
    static AActor* GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass);

    UFUNCTION(BlueprintCallable, Category = "Actor", meta = (WorldContext = "WorldContextObject"))
    static void GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors);

    // Save games (defined with the save-game files)
    UFUNCTION(BlueprintCallable, Category = "Game")
    static bool SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex);

    UFUNCTION(BlueprintCallable, Category = "Game")
    static USaveGame* LoadGameFromSlot(const FString& SlotName, const int32 UserIndex);

    UFUNCTION(BlueprintCallable, Category = "Game")
    static bool DoesSaveGameExist(const FString& SlotName, const int32 UserIndex);

    UFUNCTION(BlueprintCallable, Category = "Game")
    static bool DeleteGameInSlot(const FString& SlotName, const int32 UserIndex);

    UFUNCTION(BlueprintCallable, Category = "Game")
    static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);
};
