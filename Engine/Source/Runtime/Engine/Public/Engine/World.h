// A world: its level and actors, the game mode, the player controllers, its clock and one frame of ticking.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/Level.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "World.generated.h"

class AActor;
class APawn;
class AController;
class APlayerController;
class AGameModeBase;
class AWorldSettings;
class UGameInstance;
class ULocalPlayer;
class UPlayer;
class FTimerManager;

struct ENGINE_API FActorSpawnParameters
{
    /** None gives a generated name; a name already used in the level makes the spawn fail. */
    FName Name;
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;
    ULevel* OverrideLevel = nullptr;
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
    /** Stops after the components are registered; FinishSpawning does the rest. */
    bool bDeferConstruction = false;
    bool bNoFail = false;
    EObjectFlags ObjectFlags = RF_Transactional;
};

UCLASS(Transient)
class ENGINE_API UWorld final : public UObject
{
    GENERATED_BODY()

public:
    UWorld();
    ~UWorld() override;

    /** A world with its persistent level and world settings, listed with the engine. Without a game instance it
     *  keeps a timer manager of its own. */
    static UWorld* CreateWorld(UGameInstance* InGameInstance, FName WorldName);
    /** Ends play of every actor, destroys them and leaves the engine's list. */
    void DestroyWorld(EEndPlayReason::Type Reason = EEndPlayReason::Quit);

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

    UPROPERTY(Transient)
    TObjectPtr<ULevel> PersistentLevel;

    /** The URL this world was loaded with. */
    FURL URL;
    /** Where the default pawn of a player is spawned. */
    FTransform PlayerStartTransform;

    ULevel* GetCurrentLevel() const { return PersistentLevel; }
    AWorldSettings* GetWorldSettings() const;
    /** The short name of the level this world was loaded from. */
    FString GetMapName() const { return MapName; }
    void SetMapName(const FString& InMapName) { MapName = InMapName; }

    // Spawning
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    AActor* SpawnActor(UClass* Class, const FTransform* Transform,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <class T> T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FTransform& Transform,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(Class, &Transform, SpawnParameters));
    }
    /** Spawns without construction; call FinishSpawning on the result. */
    template <class T>
    T* SpawnActorDeferred(
        UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
        ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
    {
        FActorSpawnParameters Parameters;
        Parameters.Owner = Owner;
        Parameters.Instigator = Instigator;
        Parameters.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
        Parameters.bDeferConstruction = true;
        return CastChecked<T>(SpawnActor(Class, &Transform, Parameters));
    }
    bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

    // Game
    UGameInstance* GetGameInstance() const { return OwningGameInstance; }
    template <class T> T* GetGameInstance() const { return Cast<T>(GetGameInstance()); }
    void SetGameInstance(UGameInstance* NewGameInstance) { OwningGameInstance = NewGameInstance; }
    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    template <class T> T* GetAuthGameMode() const { return Cast<T>(GetAuthGameMode()); }
    APlayerController* GetFirstPlayerController() const;
    template <class T> T* GetFirstPlayerController() const { return Cast<T>(GetFirstPlayerController()); }
    ULocalPlayer* GetFirstLocalPlayerFromController() const;
    /** Live player controllers, in the order they joined. */
    TArray<APlayerController*> GetPlayerControllers() const;
    int32 GetNumPlayerControllers() const { return GetPlayerControllers().Num(); }
    void AddController(AController* Controller);
    void RemoveController(AController* Controller);

    /** The game instance's timer manager (the world's own without a game instance). */
    FTimerManager& GetTimerManager() const;

    // Time: game time stops while paused; real time does not
    double GetTimeSeconds() const { return TimeSeconds; }
    double GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
    double GetRealTimeSeconds() const { return RealTimeSeconds; }
    /** This frame's delta after the world settings' limits. */
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    /** Someone holds the game mode's pause. */
    bool IsPaused() const;

    // Loading a level, in the order the engine calls these
    /** Spawns the game mode: GameModeClass, else the world settings' override, else the project default. */
    bool SetGameMode(const FURL& InURL, TSubclassOf<AGameModeBase> GameModeClass = nullptr);
    /** InitGame with the URL's options, then the actors' component initialisation in level order. */
    void InitializeActorsForPlay(const FURL& InURL);
    bool AreActorsInitialized() const { return bActorsInitialized; }
    /** Login and PostLogin of a player: spawns its controller, its pawn, and possesses. */
    APlayerController* SpawnPlayActor(UPlayer* NewPlayer, FString& Error, const FURL& InURL);
    /** BeginPlay of every actor in level order. */
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    bool IsTearingDown() const { return bIsTearingDown; }

    /** One frame: actor ticks, then component ticks, per tick group; the timer manager; world tickables. */
    void Tick(ELevelTick TickType, float DeltaSeconds);

private:
    friend class AGameModeBase;

    /** BeginPlay of every actor in level order, including actors that an earlier BeginPlay spawned. */
    void DispatchBeginPlayToActors();
    void TickActorsAndComponents(ELevelTick TickType, bool bPaused, float DeltaSeconds);

    UPROPERTY(Transient)
    TObjectPtr<AGameModeBase> AuthorityGameMode;

    UPROPERTY(Transient)
    TObjectPtr<UGameInstance> OwningGameInstance;

    TUniquePtr<FTimerManager> TimerManager;
    TArray<TWeakObjectPtr<AController>> ControllerList;
    FString MapName;
    double TimeSeconds = 0.0;
    double UnpausedTimeSeconds = 0.0;
    double RealTimeSeconds = 0.0;
    float DeltaTimeSeconds = 0.f;
    bool bActorsInitialized = false;
    bool bBegunPlay = false;
    bool bIsTearingDown = false;
};

/** Engine-wide notifications about worlds. */
struct ENGINE_API FWorldDelegates
{
    DECLARE_MULTICAST_DELEGATE_TwoParams(FOnLevelChanged, ULevel*, UWorld*);
    /** A level leaves a world; a null level means the whole world is about to go, as at level travel, so whatever
     *  shows that world's things lets go of them. */
    static FOnLevelChanged LevelRemovedFromWorld;
};
