// The game's lifetime object: outlives every level, owns the game-instance subsystems, the timer manager and the
// local players.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class UEngine;
class UWorld;
class ULocalPlayer;
class APlayerController;
class FTimerManager;
class FReferenceCollector;

UCLASS(BlueprintType, Blueprintable, Transient)
class ENGINE_API UGameInstance : public UObject
{
    GENERATED_BODY()

public:
    UGameInstance();
    ~UGameInstance() override;

    /** Makes the placeholder world of a game that has not loaded a level yet, then Init. */
    void InitializeStandalone();
    /** Creates the subsystems, as its last step; overrides call the base first. */
    virtual void Init();
    /** Deinitializes the subsystems in creation order and removes the local players. */
    virtual void Shutdown();
    /** Loads the first level (the default map when URL is empty) and then calls OnStart. */
    virtual void StartGameInstance(const FString& URL = FString());
    bool HasStarted() const { return bStarted; }

    /** The current world, which follows level travel. */
    UWorld* GetWorld() const override;
    void SetWorld(UWorld* InWorld);
    UEngine* GetEngine() const;
    FTimerManager& GetTimerManager() const { return *TimerManager; }

    template <typename TSubsystemClass> TSubsystemClass* GetSubsystem() const
    {
        return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
    }
    template <typename TSubsystemClass> static TSubsystemClass* GetSubsystem(const UGameInstance* GameInstance)
    {
        return GameInstance ? GameInstance->GetSubsystem<TSubsystemClass>() : nullptr;
    }
    UGameInstanceSubsystem* GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const
    {
        return SubsystemCollection.GetSubsystem<UGameInstanceSubsystem>(SubsystemClass);
    }
    template <typename TSubsystemClass> TArray<TSubsystemClass*> GetSubsystemArray() const
    {
        return SubsystemCollection.GetSubsystemArray<TSubsystemClass>(TSubsystemClass::StaticClass());
    }

    // Local players
    ULocalPlayer* CreateInitialPlayer(FString& OutError);
    ULocalPlayer* GetFirstGamePlayer() const;
    const TArray<TObjectPtr<ULocalPlayer>>& GetLocalPlayers() const { return LocalPlayers; }
    int32 GetNumLocalPlayers() const { return LocalPlayers.Num(); }
    APlayerController* GetFirstLocalPlayerController(const UWorld* World = nullptr) const;

    static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
    /** Once, after the first level has loaded and begun play. */
    virtual void OnStart() {}

private:
    FSubsystemCollection<UGameInstanceSubsystem> SubsystemCollection;
    TUniquePtr<FTimerManager> TimerManager;

    UPROPERTY(Transient)
    TObjectPtr<UWorld> World;

    UPROPERTY(Transient)
    TArray<TObjectPtr<ULocalPlayer>> LocalPlayers;

    bool bStarted = false;
};
