/*
 * Runs the engine's frame and its map changes. SetClientTravel only stores a URL; the next Tick
 * hands it to LoadMap before anything else, then ticks the worlds, then the tickable objects, and
 * collects garbage if that was requested. LoadMap finds the level asset, destroys the old world,
 * builds and fills a new one, logs the local players in and starts play. The Worlds list is shared
 * with UWorld, which adds and removes its own entries, so loops that can create or destroy worlds
 * walk a copy.
 */
#include "Engine/Engine.h"

#include "Engine/GameInstance.h"
#include "Engine/LevelAsset.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Tickable.h"
#include "TimerManager.h"
#include "UObject/CoreUObjectDelegatesEngine.h"
#include "UObject/GarbageCollection.h"

UEngine* GEngine = nullptr;

DEFINE_LOG_CATEGORY_STATIC(LogLoad, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogScript, Log, All);

namespace
{
const TCHAR* const GameMapsSettingsSection = TEXT("/Script/EngineSettings.GameMapsSettings");

// Looks a class up in the engine ini. A missing, empty, unknown or unrelated entry falls back to
// BaseClass, so callers get BaseClass or a child of it and need no null check.
UClass* FindConfiguredClass(const TCHAR* Key, UClass* BaseClass)
{
    FString ClassPath;
    if (!GConfig || !GConfig->GetString(GameMapsSettingsSection, Key, ClassPath, GEngineIni) || ClassPath.IsEmpty())
    {
        return BaseClass;
    }
    UClass* Class = FindClassByPath(ClassPath);
    if (!Class)
    {
        UE_LOG(LogLoad, Warning, TEXT("%s '%s' names no class; using %s"), Key, *ClassPath, *BaseClass->GetName());
        return BaseClass;
    }
    if (!Class->IsChildOf(BaseClass))
    {
        UE_LOG(LogLoad, Warning, TEXT("%s '%s' is not a %s; using %s"), Key, *ClassPath, *BaseClass->GetName(),
               *BaseClass->GetName());
        return BaseClass;
    }
    return Class;
}

/** "/Game/Maps/Startup.Startup" → "<content root>/Maps/Startup.json", as content files are laid out. */
FString ContentFileForObjectPath(const FString& ObjectPath)
{
    FString PackageName = ObjectPath;
    const int32 Dot = ObjectPath.Find(TEXT("."), ESearchCase::CaseSensitive);
    if (Dot != INDEX_NONE)
    {
        PackageName = ObjectPath.Left(Dot);
    }
    // Other roots have no place under the content directory. The empty result makes FindLevelAsset
    // report the level as missing.
    if (!PackageName.StartsWith(TEXT("/Game/")))
    {
        return FString();
    }
    // The 6 characters dropped are "/Game/", so "/Game/Maps/Startup" leaves "Maps/Startup" before
    // the extension is added.
    return FPaths::Combine(FPaths::ProjectContentDir(), PackageName.RightChop(6) + TEXT(".json"));
}
} // namespace

void UEngine::PreExit()
{
    // The instance shuts down while its world still exists; the pointer is cleared only after the
    // worlds are gone, because DestroyWorld may still reach the instance.
    if (GameInstance)
    {
        GameInstance->Shutdown();
    }
    // Walks a copy, since DestroyWorld removes the world from Worlds.
    for (UWorld* World : TArray<TObjectPtr<UWorld>>(Worlds))
    {
        if (World)
        {
            World->DestroyWorld(EEndPlayReason::Quit);
        }
    }
    Worlds.Empty();
    if (GameInstance)
    {
        GameInstance->MarkAsGarbage();
        GameInstance = nullptr;
    }
    TravelURL.Empty();
}

// ErrorMode decides only how a failure is reported. Where execution continues, a null object or an
// object without a world gives null in every mode.
UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
    if (!Object)
    {
        switch (ErrorMode)
        {
        case EGetWorldErrorMode::Assert:
            checkf(false, TEXT("A null object was passed as a world context object to "
                               "UEngine::GetWorldFromContextObject()."));
            break;
        case EGetWorldErrorMode::LogAndReturnNull:
            UE_LOG(LogScript, Warning,
                   TEXT("A null object was passed as a world context object to UEngine::GetWorldFromContextObject()."));
            break;
        default:
            break;
        }
        return nullptr;
    }
    UWorld* World = Object->GetWorld();
    if (!World)
    {
        switch (ErrorMode)
        {
        case EGetWorldErrorMode::Assert:
            checkf(false, TEXT("No world was found for object (%s) passed in to UEngine::GetWorldFromContextObject()."),
                   *Object->GetPathName());
            break;
        case EGetWorldErrorMode::LogAndReturnNull:
            UE_LOG(LogScript, Warning,
                   TEXT("No world was found for object (%s) passed in to UEngine::GetWorldFromContextObject()."),
                   *Object->GetPathName());
            break;
        default:
            break;
        }
    }
    return World;
}

UGameInstance* UEngine::CreateGameInstance(TSubclassOf<UGameInstance> Class)
{
    // A null class means the plain UGameInstance.
    UClass* InstanceClass = Class.Get() ? Class.Get() : UGameInstance::StaticClass();
    GameInstance = NewObject<UGameInstance>(this, InstanceClass);
    GameInstance->InitializeStandalone();
    FString Error;
    GameInstance->CreateInitialPlayer(Error);
    return GameInstance;
}

UClass* UEngine::GetGameInstanceClassFromConfig()
{
    return FindConfiguredClass(TEXT("GameInstanceClass"), UGameInstance::StaticClass());
}

FString UEngine::GetDefaultMapFromConfig()
{
    FString Map;
    if (GConfig)
    {
        GConfig->GetString(GameMapsSettingsSection, TEXT("GameDefaultMap"), Map, GEngineIni);
    }
    return Map;
}

UClass* UEngine::GetGlobalDefaultGameModeFromConfig()
{
    return FindConfiguredClass(TEXT("GlobalDefaultGameMode"), AGameModeBase::StaticClass());
}

// Returns the level asset from memory or loads it from its content file. Null means that the name
// does not resolve, the file is missing, or the object is not a level asset.
ULevelAsset* UEngine::FindLevelAsset(const FString& MapName)
{
    const FString ObjectPath = ULevelAsset::ResolveLevelPath(MapName);
    if (ObjectPath.IsEmpty())
    {
        return nullptr;
    }
    if (UObject* Existing = StaticFindObjectByPath(ObjectPath))
    {
        return Cast<ULevelAsset>(Existing);
    }
    // Only a level file that exists is loaded, so a missing level is a warning rather than a load error.
    const FString File = ContentFileForObjectPath(ObjectPath);
    if (File.IsEmpty() || !FPaths::FileExists(File))
    {
        return nullptr;
    }
    return LoadObject<ULevelAsset>(nullptr, *ObjectPath);
}

bool UEngine::MakeSureMapNameIsValid(const FString& MapName)
{
    // A successful check leaves the level loaded, so a LoadMap that follows can find it in memory.
    return FindLevelAsset(MapName) != nullptr;
}

// Replaces the instance's world with a new one built from the level named in the URL. Both failure
// returns come before the old world is touched, so false means the current world is unchanged and
// Error says why. Past that point the load goes through, even if single actors or players fail.
bool UEngine::LoadMap(UGameInstance* InGameInstance, const FURL& URL, FString& Error)
{
    Error.Empty();
    if (!InGameInstance)
    {
        Error = TEXT("no game instance");
        return false;
    }
    ULevelAsset* Level = FindLevelAsset(URL.Map);
    if (!Level)
    {
        Error = FString::Printf(TEXT("The map '%s' (%s) does not exist"), *URL.Map,
                                *ULevelAsset::ResolveLevelPath(URL.Map));
        UE_LOG(LogLoad, Warning, TEXT("%s; the game stays in the current world."), *Error);
        return false;
    }

    // The level asset must outlive the collection below, whoever else holds it.
    const bool bLevelWasRooted = Level->IsRooted();
    // The earlier root state is kept in bLevelWasRooted, so the matching RemoveFromRoot below does
    // not undo a root set by someone else.
    Level->AddToRoot();

    if (UWorld* OldWorld = InGameInstance->GetWorld())
    {
        // Before anything of the old world ends: the viewport drops what it shows of it.
        FWorldDelegates::LevelRemovedFromWorld.Broadcast(nullptr, OldWorld);
        for (ULocalPlayer* LocalPlayer : InGameInstance->GetLocalPlayers())
        {
            if (LocalPlayer)
            {
                // These controllers belong to the world about to be destroyed; the players must
                // not keep pointing at them.
                LocalPlayer->PlayerController = nullptr;
            }
        }
        OldWorld->DestroyWorld(EEndPlayReason::LevelTransition);
    }
    InGameInstance->SetWorld(nullptr);
    // The old world is now out of Worlds and out of the instance, so this collection can free it
    // before the new one is built.
    CollectGarbage();

    // "/Game/Maps/Startup.Startup" gives the world name "Startup".
    const FString MapName = FPaths::GetBaseFilename(ULevelAsset::ResolveLevelPath(URL.Map));
    UWorld* NewWorld = UWorld::CreateWorld(InGameInstance, FName(*MapName));
    NewWorld->URL = URL;
    NewWorld->PlayerStartTransform =
        FTransform(Level->PlayerStartRotation, Level->PlayerStartLocation, FVector(1, 1, 1));
    InGameInstance->SetWorld(NewWorld);
    if (AWorldSettings* Settings = NewWorld->GetWorldSettings())
    {
        // Must be set before SetGameMode, which reads it. Null there leads on to the configured
        // default.
        Settings->DefaultGameMode = Level->GameModeOverride;
    }

    for (int32 Index = 0; Index < Level->Actors.Num(); ++Index)
    {
        const FLevelActorPlacement& Placement = Level->Actors[Index];
        if (!Placement.Class.Get())
        {
            UE_LOG(LogLoad, Warning, TEXT("%s: actor %d has no actor class and is skipped"), *Level->GetPathName(),
                   Index);
            continue;
        }
        FActorSpawnParameters Parameters;
        // SpawnActor refuses a name already used in the level, so the second of two placements
        // with one name is logged and left out while the rest still load.
        Parameters.Name = Placement.Name;
        if (AActor* Actor =
                NewWorld->SpawnActor(Placement.Class.Get(), &Placement.Location, &Placement.Rotation, Parameters))
        {
            // Tags arrive after the actor is constructed but before InitializeActorsForPlay, so
            // they are in place when that call initializes it.
            Actor->Tags.Append(Placement.Tags);
        }
    }

    // The order matters: InitializeActorsForPlay calls InitGame on the mode spawned here, and
    // SpawnPlayActor fails without a mode. BeginPlay waits until the players have been logged in.
    NewWorld->SetGameMode(URL);
    NewWorld->InitializeActorsForPlay(URL);
    for (ULocalPlayer* LocalPlayer : TArray<TObjectPtr<ULocalPlayer>>(InGameInstance->GetLocalPlayers()))
    {
        FString LoginError;
        // A failed login is logged and does not fail the load.
        if (LocalPlayer && !NewWorld->SpawnPlayActor(LocalPlayer, LoginError, URL))
        {
            UE_LOG(LogLoad, Warning, TEXT("%s: no player controller for %s: %s"), *MapName, *LocalPlayer->GetName(),
                   *LoginError);
        }
    }
    if (!bLevelWasRooted)
    {
        Level->RemoveFromRoot();
    }
    NewWorld->BeginPlay();
    FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(NewWorld);
    return true;
}

// Records the travel for the next Tick. A later call replaces an earlier one, and a null or empty
// URL cancels what was pending.
void UEngine::SetClientTravel(UWorld* InWorld, const TCHAR* NextURL, ETravelType InTravelType)
{
    TravelURL = NextURL ? NextURL : TEXT("");
    TravelType = InTravelType;
}

void UEngine::TickWorldTravel()
{
    if (TravelURL.IsEmpty() || !GameInstance)
    {
        return;
    }
    const FString PendingURL = TravelURL;
    // Cleared before LoadMap, so a travel requested during the load, say from an actor's
    // BeginPlay, stays pending for the next tick instead of being wiped.
    TravelURL.Empty();
    const UWorld* Current = GameInstance->GetWorld();
    // Relative travel starts from the current world's URL; without a world there is no base and
    // the text stands alone.
    const FURL NewURL(Current ? &Current->URL : nullptr, *PendingURL, TravelType);
    FString Error;
    LoadMap(GameInstance, NewURL, Error);
}

void UEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
    // Travel comes before the world list is taken, so a newly loaded world already ticks in this
    // frame.
    TickWorldTravel();
    // The worlds as the frame began, in a list kept between frames: a world made or destroyed meanwhile does not
    // disturb the walk, and a steady frame allocates nothing.
    TickingWorlds.Reset();
    for (UWorld* World : Worlds)
    {
        TickingWorlds.Add(World);
    }
    for (UWorld* World : TickingWorlds)
    {
        // An earlier world's tick may have destroyed this one, which marks it as garbage.
        if (IsValid(World))
        {
            World->Tick(LEVELTICK_All, DeltaSeconds);
        }
    }
    TickingWorlds.Reset();
    const UWorld* GameWorld = GameInstance ? GameInstance->GetWorld() : nullptr;
    // World ticks pass themselves to TickObjects; this call passes null and takes the pause state
    // from the instance's world.
    FTickableGameObject::TickObjects(nullptr, LEVELTICK_All, GameWorld && GameWorld->IsPaused(), DeltaSeconds);
    if (bGarbageCollectionRequested)
    {
        // Cleared first, so a request made during the collection is kept for the next tick.
        // Collecting here means that no world tick is still running.
        bGarbageCollectionRequested = false;
        CollectGarbage();
    }
    ++GFrameCounter;
}
