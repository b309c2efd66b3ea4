/*
 * Owns the global engine for the life of one FHostEngine: the constructor starts the modules and
 * creates GEngine with its game instance, and the destructor undoes this in reverse. Between the
 * two, Start opens a level and Tick or RunFor advance game time in fixed steps, independent of the
 * real clock.
 */
#include "HostEngine.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LevelAsset.h"
#include "Engine/World.h"
#include "Modules/ModuleManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <cmath>

namespace
{
/** The default map when the project names none. */
const TCHAR* const FallbackLevel = TEXT("/Game/Maps/Startup");
} // namespace

FHostEngine::FHostEngine(const FHostOptions& Options) : Fps(Options.Fps)
{
    checkf(!GEngine, TEXT("The host runs one engine at a time"));
    FModuleManager::Get().StartupModules();
    GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("GameEngine")));
    // Nothing else is sure to reference the engine, so the root set keeps it from being collected.
    GEngine->AddToRoot();
    GEngine->CreateGameInstance(UEngine::GetGameInstanceClassFromConfig());
}

FHostEngine::~FHostEngine()
{
    // The game shuts down while GEngine is still valid; collection waits until the root and the
    // global pointer are gone, and modules go last because objects may still need their code.
    GEngine->PreExit();
    GEngine->RemoveFromRoot();
    GEngine->MarkAsGarbage();
    GEngine = nullptr;
    CollectGarbage();
    FModuleManager::Get().ShutdownModules();
}

bool FHostEngine::Start(const FString& Level)
{
    FString Target = Level;
    if (Target.IsEmpty())
    {
        Target = UEngine::GetDefaultMapFromConfig();
    }
    if (Target.IsEmpty())
    {
        Target = FallbackLevel;
    }
    GetGameInstance()->StartGameInstance(Target);
    const UWorld* World = GetWorld();
    // Parsed as a URL so that options after the map's name do not take part in the comparison
    // below.
    const FURL Requested(nullptr, *Target, TRAVEL_Absolute);
    return World && World->HasBegunPlay() &&
           World->GetMapName() == FPaths::GetBaseFilename(ULevelAsset::ResolveLevelPath(Requested.Map));
}

void FHostEngine::Tick()
{
    GEngine->Tick(1.f / float(Fps));
    ++FramesRun;
}

// Rounds up to whole frames: 1.01 seconds at 60 frames per second is 60.6, so 61 run. The small
// subtraction keeps a product such as 6.0000000001 at 6 frames instead of 7.
void FHostEngine::RunFor(double Seconds)
{
    // The command line keeps Seconds finite and bounded; anything else runs no frame rather than an undefined count.
    const double FrameCount = std::ceil(Seconds * double(Fps) - 1e-6);
    if (!(FrameCount > 0.0 && FrameCount < 1e12))
    {
        return;
    }
    const int64 Frames = int64(FrameCount);
    for (int64 Frame = 0; Frame < Frames; ++Frame)
    {
        Tick();
    }
}

UGameInstance* FHostEngine::GetGameInstance() const
{
    return GEngine ? GEngine->GameInstance.Get() : nullptr;
}

UWorld* FHostEngine::GetWorld() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance ? GameInstance->GetWorld() : nullptr;
}
