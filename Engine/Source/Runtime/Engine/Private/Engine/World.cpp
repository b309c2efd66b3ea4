/*
 * Builds, fills, runs and destroys a world. CreateWorld makes the persistent level and the
 * settings actor and enters the world in GEngine's list. Startup then has a fixed order:
 * SetGameMode, InitializeActorsForPlay, SpawnPlayActor for the players, BeginPlay. After that Tick
 * advances the clocks, actors, timers and tickable objects, with the game mode deciding whether
 * the world is paused. DestroyWorld ends play, marks the contents as garbage and unhooks the world
 * from the engine and the game instance; its bIsTearingDown flag also stops further spawning and
 * ticking.
 */
#include "Engine/World.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/Player.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/Paths.h"
#include "Tickable.h"
#include "TimerManager.h"
#include "UObject/Package.h"

FWorldDelegates::FOnLevelChanged FWorldDelegates::LevelRemovedFromWorld;

DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Log, All);

UWorld::UWorld() : TimerManager(MakeUnique<FTimerManager>())
{
}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(UGameInstance* InGameInstance, FName WorldName)
{
    UPackage* Package = GetTransientPackage();
    // A world of the same name may still await collection; the new one takes a free name.
    FName Name = WorldName.IsNone() ? FName(TEXT("World")) : WorldName;
    if (StaticFindObject(nullptr, Package, *Name.ToString()))
    {
        Name = MakeUniqueObjectName(Package, UWorld::StaticClass(), Name);
    }
    UWorld* NewWorld = NewObject<UWorld>(Package, UWorld::StaticClass(), Name, RF_Transient);
    NewWorld->OwningGameInstance = InGameInstance;
    // Keeps the requested name even if the object itself had to take another one.
    NewWorld->MapName = WorldName.IsNone() ? FString() : WorldName.ToString();

    ULevel* Level = NewObject<ULevel>(NewWorld, ULevel::StaticClass(), FName(TEXT("PersistentLevel")), RF_Transient);
    Level->OwningWorld = NewWorld;
    // Must be set before the spawn below, since SpawnActor puts actors into PersistentLevel by
    // default.
    NewWorld->PersistentLevel = Level;
    if (GEngine)
    {
        GEngine->Worlds.Add(NewWorld);
    }

    FActorSpawnParameters Parameters;
    // The fixed name is taken from here on, so a later spawn asking for "WorldSettings" in this
    // level is refused.
    Parameters.Name = FName(TEXT("WorldSettings"));
    Level->WorldSettings = NewWorld->SpawnActor<AWorldSettings>(Parameters);
    return NewWorld;
}

void UWorld::DestroyWorld(EEndPlayReason::Type Reason)
{
    if (bIsTearingDown)
    {
        return;
    }
    // Raised before any actor code runs: an EndPlay that calls DestroyWorld again returns at once,
    // and one that tries to spawn gets null.
    bIsTearingDown = true;
    // A copy, because EndPlay may destroy actors and so change the level's list.
    const TArray<TObjectPtr<AActor>> Actors = PersistentLevel ? PersistentLevel->Actors : TArray<TObjectPtr<AActor>>();
    for (AActor* Actor : Actors)
    {
        if (IsValid(Actor))
        {
            Actor->RouteEndPlay(Reason);
        }
    }
    // A second pass, so that no actor is marked by this method before the others have had their
    // EndPlay.
    for (AActor* Actor : Actors)
    {
        if (!Actor)
        {
            continue;
        }
        Actor->bActorIsBeingDestroyed = true;
        for (UActorComponent* Component : Actor->OwnedComponents)
        {
            if (Component)
            {
                Component->MarkAsGarbage();
            }
        }
        Actor->MarkAsGarbage();
    }
    if (PersistentLevel)
    {
        PersistentLevel->Actors.Empty();
        PersistentLevel->WorldSettings = nullptr;
        PersistentLevel->MarkAsGarbage();
    }
    ControllerList.Empty();
    AuthorityGameMode = nullptr;
    if (GEngine)
    {
        GEngine->Worlds.Remove(this);
    }
    // The instance may already point at another world, which must not be cleared.
    if (OwningGameInstance && OwningGameInstance->GetWorld() == this)
    {
        OwningGameInstance->SetWorld(nullptr);
    }
    MarkAsGarbage();
}

AWorldSettings* UWorld::GetWorldSettings() const
{
    return PersistentLevel ? PersistentLevel->WorldSettings.Get() : nullptr;
}

// A null location means the origin and a null rotation means none; scale is 1.
AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                           const FActorSpawnParameters& SpawnParameters)
{
    const FTransform Transform(Rotation ? *Rotation : FRotator(0, 0, 0), Location ? *Location : FVector(0, 0, 0),
                               FVector(1, 1, 1));
    return SpawnActor(Class, &Transform, SpawnParameters);
}

// Creates an actor in the override level or, by default, the persistent one. Null comes back for a
// missing, abstract or non-actor class, a world being torn down, no level, a taken name, or an
// actor that was destroyed while being initialized.
AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
    if (!Class)
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
        return nullptr;
    }
    if (!Class->IsChildOf(AActor::StaticClass()))
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
        return nullptr;
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
        return nullptr;
    }
    if (bIsTearingDown)
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the world %s is being torn down"), *GetName());
        return nullptr;
    }
    ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel.Get();
    if (!Level)
    {
        return nullptr;
    }
    // Only an explicit name is checked; with None, NewObject picks a free one.
    if (!SpawnParameters.Name.IsNone() && StaticFindObject(nullptr, Level, *SpawnParameters.Name.ToString()))
    {
        UE_LOG(LogSpawn, Error, TEXT("An actor of name '%s' already exists in level '%s'."),
               *SpawnParameters.Name.ToString(), *Level->GetPathName());
        return nullptr;
    }

    AActor* Actor = NewObject<AActor>(Level, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
    if (!Actor)
    {
        return nullptr;
    }
    // Listed before initialization, so code run by PostSpawnInitialize already finds the actor in
    // its level, and a DestroyActor call from there can take it out again.
    Level->Actors.Add(Actor);
    Actor->PostSpawnInitialize(Transform ? *Transform : FTransform(), SpawnParameters.Owner, SpawnParameters.Instigator,
                               SpawnParameters.bDeferConstruction);
    // The actor may have destroyed itself during initialization. With bNoFail the caller gets it
    // even so.
    if (Actor->IsPendingKillPending() && !SpawnParameters.bNoFail)
    {
        UE_LOG(LogSpawn, Log, TEXT("SpawnActor failed because the spawned actor %s IsPendingKillPending"),
               *Actor->GetName());
        return nullptr;
    }
    return Actor;
}

// Returns true for an actor already being destroyed, so repeated calls do no harm; only null gives
// false.
bool UWorld::DestroyActor(AActor* ThisActor, bool bNetForce, bool bShouldModifyLevel)
{
    if (!ThisActor)
    {
        return false;
    }
    if (ThisActor->IsPendingKillPending())
    {
        return true;
    }
    // Set before Destroyed runs actor code, so a nested call for the same actor ends at the check
    // above.
    ThisActor->bActorIsBeingDestroyed = true;
    ThisActor->Destroyed();
    ThisActor->SetOwner(nullptr);
    ThisActor->UnregisterAllComponents();
    if (ULevel* Level = ThisActor->GetLevel())
    {
        Level->Actors.Remove(ThisActor);
    }
    for (UActorComponent* Component : ThisActor->OwnedComponents)
    {
        if (Component)
        {
            Component->MarkAsGarbage();
        }
    }
    ThisActor->MarkAsGarbage();
    return true;
}

// The list holds weak references in the order of adding; dead entries and controllers that are not
// player controllers are passed over.
APlayerController* UWorld::GetFirstPlayerController() const
{
    for (const TWeakObjectPtr<AController>& Controller : ControllerList)
    {
        if (APlayerController* PlayerController = Cast<APlayerController>(Controller.Get()))
        {
            return PlayerController;
        }
    }
    return nullptr;
}

ULocalPlayer* UWorld::GetFirstLocalPlayerFromController() const
{
    for (APlayerController* PlayerController : GetPlayerControllers())
    {
        if (ULocalPlayer* LocalPlayer = PlayerController->GetLocalPlayer())
        {
            return LocalPlayer;
        }
    }
    return nullptr;
}

TArray<APlayerController*> UWorld::GetPlayerControllers() const
{
    TArray<APlayerController*> Result;
    for (const TWeakObjectPtr<AController>& Controller : ControllerList)
    {
        if (APlayerController* PlayerController = Cast<APlayerController>(Controller.Get()))
        {
            Result.Add(PlayerController);
        }
    }
    return Result;
}

void UWorld::AddController(AController* Controller)
{
    if (Controller && !ControllerList.Contains(Controller))
    {
        ControllerList.Add(Controller);
    }
}

void UWorld::RemoveController(AController* Controller)
{
    // Also sweeps out entries whose controller is gone, so stale references do not pile up.
    ControllerList.RemoveAll([Controller](const TWeakObjectPtr<AController>& Entry)
                             { return !Entry.IsValid() || Entry.Get() == Controller; });
}

// With a game instance its manager is used, so timers are not tied to one world's lifetime. The
// world's own manager serves worlds without an instance.
FTimerManager& UWorld::GetTimerManager() const
{
    return OwningGameInstance ? OwningGameInstance->GetTimerManager() : *TimerManager;
}

bool UWorld::IsPaused() const
{
    return AuthorityGameMode && AuthorityGameMode->IsPaused();
}

// A mode already in place is kept and counts as success. Otherwise the class comes from the
// argument, then the world settings, then the engine ini.
bool UWorld::SetGameMode(const FURL& InURL, TSubclassOf<AGameModeBase> GameModeClass)
{
    if (AuthorityGameMode)
    {
        return true;
    }
    UClass* Class = GameModeClass.Get();
    if (!Class)
    {
        const AWorldSettings* Settings = GetWorldSettings();
        Class = Settings && Settings->DefaultGameMode.Get() ? Settings->DefaultGameMode.Get()
                                                            : UEngine::GetGlobalDefaultGameModeFromConfig();
    }
    FActorSpawnParameters Parameters;
    Parameters.ObjectFlags = Parameters.ObjectFlags | RF_Transient;
    AuthorityGameMode = Cast<AGameModeBase>(SpawnActor(Class, nullptr, nullptr, Parameters));
    return AuthorityGameMode != nullptr;
}

// Takes effect once. InitGame runs before any actor is initialized here, so actors can rely on the
// mode being set up; an error it reports is logged but stops nothing.
void UWorld::InitializeActorsForPlay(const FURL& InURL)
{
    if (bActorsInitialized)
    {
        return;
    }
    if (AuthorityGameMode)
    {
        FString Error;
        AuthorityGameMode->InitGame(FPaths::GetBaseFilename(InURL.Map), InURL.OptionsToString(), Error);
        if (!Error.IsEmpty())
        {
            UE_LOG(LogSpawn, Warning, TEXT("InitGame of %s: %s"), *AuthorityGameMode->GetName(), *Error);
        }
    }
    bActorsInitialized = true;
    // Walks a copy, as initialization may spawn actors. Those whose spawning is not finished, or
    // that are already initialized, are skipped.
    for (AActor* Actor : TArray<TObjectPtr<AActor>>(PersistentLevel->Actors))
    {
        if (IsValid(Actor) && !Actor->IsPendingKillPending() && Actor->bHasFinishedSpawning &&
            !Actor->IsActorInitialized())
        {
            // One actor goes through all three steps before the next one starts.
            Actor->PreInitializeComponents();
            Actor->InitializeComponents();
            Actor->PostInitializeComponents();
        }
    }
}

// Logs a player in through the game mode. Null means there is no mode or the login was refused,
// with Error passed back to the caller.
APlayerController* UWorld::SpawnPlayActor(UPlayer* NewPlayer, FString& Error, const FURL& InURL)
{
    Error.Empty();
    if (!AuthorityGameMode)
    {
        Error = TEXT("the world has no game mode");
        return nullptr;
    }
    APlayerController* PlayerController =
        AuthorityGameMode->Login(NewPlayer, FString(), InURL.OptionsToString(), Error);
    if (!PlayerController)
    {
        UE_LOG(LogSpawn, Warning, TEXT("Login failed: %s"), *Error);
        return nullptr;
    }
    // The player is attached first, so PostLogin sees a controller that already has it.
    PlayerController->SetPlayer(NewPlayer);
    AuthorityGameMode->PostLogin(PlayerController);
    return PlayerController;
}

// With a game mode the start is left to its StartPlay; without one the actors are started
// directly.
void UWorld::BeginPlay()
{
    if (AuthorityGameMode)
    {
        AuthorityGameMode->StartPlay();
    }
    else
    {
        DispatchBeginPlayToActors();
    }
}

void UWorld::DispatchBeginPlayToActors()
{
    if (bBegunPlay || !PersistentLevel)
    {
        return;
    }
    // Passes repeat until one finds nothing new, which catches actors spawned by another's
    // BeginPlay. If A and B are listed and A spawns C, pass one starts A and B, pass two starts C
    // unless it has already begun, and pass three ends the loop. Dispatched stops an actor that
    // still reports not having begun from being started again and again.
    TArray<AActor*> Dispatched;
    for (bool bDispatchedAny = true; bDispatchedAny;)
    {
        bDispatchedAny = false;
        for (AActor* Actor : TArray<TObjectPtr<AActor>>(PersistentLevel->Actors))
        {
            if (IsValid(Actor) && !Actor->IsPendingKillPending() && Actor->IsActorInitialized() &&
                !Actor->HasActorBegunPlay() && !Dispatched.Contains(Actor))
            {
                Dispatched.Add(Actor);
                Actor->DispatchBeginPlay();
                bDispatchedAny = true;
            }
        }
    }
    // Set last, so Tick does not run actor ticks until this dispatch is complete.
    bBegunPlay = true;
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
    if (bIsTearingDown)
    {
        return;
    }
    const float RealDeltaSeconds = DeltaSeconds;
    if (const AWorldSettings* Settings = GetWorldSettings())
    {
        // The settings may change the step. If 0.1 becomes 0.05, RealTimeSeconds grows by 0.1 and
        // UnpausedTimeSeconds by 0.05; TimeSeconds grows by 0.05 too, or not at all while paused.
        DeltaSeconds = Settings->FixupDeltaSeconds(DeltaSeconds, RealDeltaSeconds);
    }
    DeltaTimeSeconds = DeltaSeconds;
    RealTimeSeconds += RealDeltaSeconds;
    UnpausedTimeSeconds += DeltaSeconds;

    // Read once, so a pause that begins during an actor's tick does not affect the timers until
    // the next frame.
    const bool bPaused = IsPaused();
    if (!bPaused)
    {
        TimeSeconds += DeltaSeconds;
    }
    const ELevelTick EffectiveTickType = bPaused ? LEVELTICK_PauseTick : TickType;
    // Before play has begun the clocks and timers run but the actors do not tick.
    if (bBegunPlay)
    {
        TickActorsAndComponents(EffectiveTickType, bPaused, DeltaSeconds);
    }
    if (!bPaused)
    {
        GetTimerManager().Tick(DeltaSeconds);
    }
    FTickableGameObject::TickObjects(this, EffectiveTickType, bPaused, DeltaSeconds);
}

// Runs the groups from TG_PrePhysics through TG_LastDemotable. PersistentLevel must be set; Tick
// gets here only when bBegunPlay is true, and DispatchBeginPlayToActors does not set that without
// a level.
void UWorld::TickActorsAndComponents(ELevelTick TickType, bool bPaused, float DeltaSeconds)
{
    // The level's kept tick lists, walked in place: nothing is copied or allocated in a steady frame.
    PersistentLevel->GetTickTaskLevel().RunTickGroups(TG_PrePhysics, TG_LastDemotable, DeltaSeconds, TickType, bPaused);
}
