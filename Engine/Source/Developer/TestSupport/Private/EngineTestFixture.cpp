/*
 * Gives each test its own engine and takes it down afterwards. SetUp prepares the environment, the
 * global GEngine and a hook that records raised events; TearDown releases them so that the
 * environment's final collection can reclaim the objects. The game instance appears on demand: the
 * first OpenLevel starts it, and later ones load maps through the engine. The getters walk from
 * engine to instance to world and return null where a link is absent. GEngine and Current are
 * global, so only one fixture can be active at a time.
 */
#include "TestSupport/EngineTestFixture.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/CodeGen.h"
#include "UObject/CoreUObjectDelegatesEngine.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

// The hook is a static function without a context argument, so this pointer leads it to the
// running test's fixture.
FEngineTestFixture* FEngineTestFixture::Current = nullptr;

void FEngineTestFixture::SetUp()
{
    // Comes first, so the engine is created with the test's own folders and configuration already
    // in place.
    Environment = MakeUnique<FTestEnvironment>();
    checkf(!GEngine, TEXT("An engine is still running from an earlier test"));
    GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("GameEngine")));
    GEngine->AddToRoot();
    Current = this;
    UE::CodeGen::AddEventRaisedHook(&FEngineTestFixture::RecordRaisedEvent);
}

void FEngineTestFixture::TearDown()
{
    // Removed before the engine shuts down, so events raised during PreExit are not recorded.
    UE::CodeGen::RemoveEventRaisedHook(&FEngineTestFixture::RecordRaisedEvent);
    Current = nullptr;
    if (GEngine)
    {
        // The engine shuts down while still rooted; only then is it released to the collector.
        GEngine->PreExit();
        GEngine->RemoveFromRoot();
        GEngine->MarkAsGarbage();
        GEngine = nullptr;
    }
    // Lambdas bound by a test would otherwise outlive it.
    FCoreUObjectDelegates::PostLoadMapWithWorld.Clear();
    FWorldDelegates::LevelRemovedFromWorld.Clear();
    for (UObject* Level : RootedLevels)
    {
        Level->RemoveFromRoot();
        Level->MarkAsGarbage();
    }
    RootedLevels.Empty();
    RaisedEvents.Empty();
    // Last, because its destructor collects garbage: the engine and the levels must be unrooted
    // and marked by now.
    Environment.Reset();
}

UGameInstance* FEngineTestFixture::CreateGameInstance(TSubclassOf<UGameInstance> Class)
{
    return GEngine->CreateGameInstance(Class);
}

ULevelAsset* FEngineTestFixture::MakeLevel(const FString& Name, TSubclassOf<AGameModeBase> GameMode)
{
    const FString ObjectPath = ULevelAsset::ResolveLevelPath(Name);
    // Cuts at the first dot: /Game/Maps/Arena.Arena gives the package /Game/Maps/Arena, whose base
    // name Arena names the asset.
    const FString PackageName = ObjectPath.Left(ObjectPath.Find(TEXT("."), ESearchCase::CaseSensitive));
    const FString AssetName = FPaths::GetBaseFilename(PackageName);
    UPackage* Package = CreatePackage(*PackageName);
    ULevelAsset* Level = NewObject<ULevelAsset>(Package, ULevelAsset::StaticClass(), FName(*AssetName));
    Level->GameModeOverride = GameMode;
    Level->AddToRoot();
    RootedLevels.Add(Level);
    return Level;
}

bool FEngineTestFixture::OpenLevel(const FString& NameOrPath, const FString& Options)
{
    UGameInstance* GameInstance = GetGameInstance();
    if (!GameInstance)
    {
        GameInstance = CreateGameInstance();
    }
    FString URL = NameOrPath;
    if (!Options.IsEmpty())
    {
        // Both "Key=1" and "?Key=1" end up as Name?Key=1.
        URL += Options.StartsWith(TEXT("?")) ? Options : TEXT("?") + Options;
    }
    if (!GameInstance->HasStarted())
    {
        GameInstance->StartGameInstance(URL);
        // The result of starting is read from the world: it must exist and have begun play.
        return GetWorld() && GetWorld()->HasBegunPlay();
    }
    FString Error;
    return GEngine->LoadMap(GameInstance, FURL(nullptr, *URL, TRAVEL_Absolute), Error);
}

bool FEngineTestFixture::OpenLevel(const ULevelAsset* Level, const FString& Options)
{
    // A null level returns false before any game instance is created.
    return Level && OpenLevel(Level->GetPathName(), Options);
}

void FEngineTestFixture::Tick(float DeltaSeconds)
{
    GEngine->Tick(DeltaSeconds);
}

void FEngineTestFixture::TickFrames(int32 Frames, float DeltaSeconds)
{
    for (int32 Frame = 0; Frame < Frames; ++Frame)
    {
        Tick(DeltaSeconds);
    }
}

void FEngineTestFixture::TickFor(float Seconds, float DeltaSeconds)
{
    // The world counts a frame's delta within its world settings' limits (0.4 s at most), so that is what covers
    // the game time. A small allowance, so 1.0 s in frames of 0.1 s is ten frames however the division rounds.
    const UWorld* World = GetWorld();
    const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
    const float Counted = Settings ? Settings->FixupDeltaSeconds(DeltaSeconds, DeltaSeconds) : DeltaSeconds;
    // With a delta of 1 s counted as 0.4 s, covering 2 s takes 5 frames, not 2. Without a world
    // the delta counts in full.
    const int32 Frames = FMath::CeilToInt(Seconds / Counted - 1e-4f);
    TickFrames(Frames, DeltaSeconds);
}

UWorld* FEngineTestFixture::GetWorld() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance ? GameInstance->GetWorld() : nullptr;
}

AGameModeBase* FEngineTestFixture::GetGameMode() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* FEngineTestFixture::GetPlayerController() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance ? GameInstance->GetFirstLocalPlayerController(GetWorld()) : nullptr;
}

APawn* FEngineTestFixture::GetPlayerPawn() const
{
    const APlayerController* PlayerController = GetPlayerController();
    return PlayerController ? PlayerController->GetPawn() : nullptr;
}

int32 FEngineTestFixture::CountRaisedEvents(const UObject* Object, const FString& EventName) const
{
    int32 Count = 0;
    for (const FRaisedEvent& Event : RaisedEvents)
    {
        // Objects are matched by pointer, so a null Object counts the events raised without one.
        Count += (Event.Object == Object && Event.EventName == EventName) ? 1 : 0;
    }
    return Count;
}

void FEngineTestFixture::RecordRaisedEvent(const UObject* Object, const TCHAR* EventName)
{
    if (Current)
    {
        // The name is copied at once, so it stays readable even if the object is later destroyed.
        Current->RaisedEvents.Add(FRaisedEvent{Object, Object ? Object->GetName() : FString(), FString(EventName)});
    }
}
