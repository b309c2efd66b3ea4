/*
 * Holds what outlives a single map: the local players, the subsystems, the timers and a pointer to
 * the current world. InitializeStandalone supplies a placeholder world and starts the subsystems,
 * StartGameInstance asks the owning engine to load the first map, and the engine swaps the world
 * through SetWorld on each load. Shutdown undoes this when the game ends.
 */
#include "Engine/GameInstance.h"

#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameInstance, Log, All);

UGameInstance::UGameInstance() : TimerManager(MakeUnique<FTimerManager>(this))
{
}

UGameInstance::~UGameInstance() = default;

// The world is set before Init so that GetWorld already has an answer while subsystems initialize.
void UGameInstance::InitializeStandalone()
{
    SetWorld(UWorld::CreateWorld(this, FName(TEXT("GameInstanceWorld"))));
    Init();
}

void UGameInstance::Init()
{
    SubsystemCollection.Initialize(this);
}

// Players are told of their removal while the subsystems are still running, and the player list is
// emptied afterwards.
void UGameInstance::Shutdown()
{
    for (ULocalPlayer* LocalPlayer : LocalPlayers)
    {
        if (LocalPlayer)
        {
            LocalPlayer->PlayerRemoved();
        }
    }
    SubsystemCollection.Deinitialize();
    LocalPlayers.Empty();
    // Timers of the ended game must not run against a later one.
    TimerManager = MakeUnique<FTimerManager>(this);
}

// An explicit URL wins over the configured map. The instance counts as started and OnStart runs
// even if no map was named or the load failed.
void UGameInstance::StartGameInstance(const FString& URL)
{
    const FString Target = URL.IsEmpty() ? UEngine::GetDefaultMapFromConfig() : URL;
    if (Target.IsEmpty())
    {
        UE_LOG(LogGameInstance, Warning, TEXT("No level to start with: no URL and no GameDefaultMap"));
    }
    else if (UEngine* Engine = GetEngine())
    {
        FString Error;
        Engine->LoadMap(this, FURL(nullptr, *Target, TRAVEL_Absolute), Error);
    }
    bStarted = true;
    OnStart();
}

UWorld* UGameInstance::GetWorld() const
{
    return World;
}

void UGameInstance::SetWorld(UWorld* InWorld)
{
    World = InWorld;
}

UEngine* UGameInstance::GetEngine() const
{
    // The engine creates the instance with itself as outer; with any other outer this is null.
    return Cast<UEngine>(GetOuter());
}

// Calling this again returns the first player instead of adding another.
ULocalPlayer* UGameInstance::CreateInitialPlayer(FString& OutError)
{
    if (ULocalPlayer* Existing = GetFirstGamePlayer())
    {
        return Existing;
    }
    ULocalPlayer* LocalPlayer = NewObject<ULocalPlayer>(this, FName(TEXT("LocalPlayer_0")));
    if (!LocalPlayer)
    {
        OutError = TEXT("Failed to create the local player");
        return nullptr;
    }
    LocalPlayers.Add(LocalPlayer);
    LocalPlayer->PlayerAdded(0);
    return LocalPlayer;
}

ULocalPlayer* UGameInstance::GetFirstGamePlayer() const
{
    return LocalPlayers.Num() > 0 ? LocalPlayers[0].Get() : nullptr;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* InWorld) const
{
    for (ULocalPlayer* LocalPlayer : LocalPlayers)
    {
        if (!LocalPlayer)
        {
            continue;
        }
        APlayerController* PlayerController = LocalPlayer->PlayerController;
        // A null InWorld accepts a controller from any world; otherwise controllers of other
        // worlds are passed over.
        if (IsValid(PlayerController) && (!InWorld || PlayerController->GetWorld() == InWorld))
        {
            return PlayerController;
        }
    }
    return nullptr;
}

void UGameInstance::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(InThis, Collector);
    // The collection reports the objects it holds itself, which keeps them alive through garbage
    // collection.
    static_cast<UGameInstance*>(InThis)->SubsystemCollection.AddReferencedObjects(Collector);
}
