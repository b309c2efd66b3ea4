// The engine's per-frame paths beside the floor: a frame of the battle level with nothing of the game ticking
// (and what one more idle ticking actor or component adds), dynamic and native multicast broadcasts per bound
// handler, and a timer firing.
#include "BenchmarkSupport.h"

#include "Components/ActorComponent.h"
#include "DataAsset/QuestAsset.h"
#include "DialogueAsset.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

namespace
{
const TCHAR* const BattleLevel = TEXT("Doreve");

/** The battle level as the game opens it, its actors begun; travels there when another level is open. */
UWorld* OpenBattleLevel()
{
    FBenchEngine& Bench = FBenchEngine::Get();
    if (Bench.GetWorld()->GetMapName() != BattleLevel)
    {
        UGameplayStatics::OpenLevel(Bench.GetWorld(), FName(BattleLevel));
        Bench.GetHost().Tick();
    }
    UWorld* World = Bench.GetWorld();
    checkf(World && World->GetMapName() == BattleLevel && World->HasBegunPlay(), TEXT("The battle level did not open"));
    return World;
}

enum class EIdleTicker : uint8
{
    Actor,
    Component,
};

/** Idle ticking actors (or components on one actor) added to the level; they do nothing when they tick. */
TArray<UObject*> AddIdleTickers(UWorld& World, EIdleTicker Kind, int32 Count)
{
    TArray<UObject*> Added;
    AActor* Holder = nullptr;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        if (Kind == EIdleTicker::Actor || !Holder)
        {
            AActor* Actor = World.SpawnActorDeferred<AActor>(AActor::StaticClass(), FTransform());
            Actor->PrimaryActorTick.bCanEverTick = Kind == EIdleTicker::Actor;
            Actor->FinishSpawning(FTransform());
            Added.Add(Actor);
            Holder = Actor;
            if (Kind == EIdleTicker::Actor)
            {
                continue;
            }
        }
        UActorComponent* Component = NewObject<UActorComponent>(Holder);
        Component->PrimaryComponentTick.bCanEverTick = true;
        Component->RegisterComponent();
        Added.Add(Component);
    }
    return Added;
}

void RemoveIdleTickers(UWorld& World, const TArray<UObject*>& Added)
{
    for (UObject* Object : Added)
    {
        if (AActor* Actor = Cast<AActor>(Object))
        {
            World.DestroyActor(Actor);
        }
    }
    CollectGarbage();
}

/** The frame with no extra tickers in floor ticks, read by the runs with extras to give the cost of one more. */
double GBareFrameFloorTicks = 0.0;

void RunFrames(benchmark::State& State, EIdleTicker Kind)
{
    UWorld* World = OpenBattleLevel();
    const int32 Extra = int32(State.range(0));
    const TArray<UObject*> Added = AddIdleTickers(*World, Kind, Extra);
    FHostEngine& Host = FBenchEngine::Get().GetHost();
    for (int32 Warm = 0; Warm < 120; ++Warm)
    {
        Host.Tick(); // past the level's first frames (start delays, next-tick set-up)
    }
    FBenchMeasure Measure(State, 1.0);
    for (auto _ : State)
    {
        Host.Tick();
    }
    const double Frame = Measure.Finish();
    State.counters["tick_functions"] = double(World->GetCurrentLevel()->GetTickTaskLevel().NumListed());
    State.counters["actors"] = double(World->GetCurrentLevel()->Actors.Num());
    // Read in floor ticks, so a change in the machine's load between the two runs does not show as cost.
    const double FrameTicks = Frame / Measure.GetFloor();
    if (Extra == 0)
    {
        GBareFrameFloorTicks = FrameTicks;
    }
    else if (GBareFrameFloorTicks > 0.0)
    {
        const double PerExtraTicks = (FrameTicks - GBareFrameFloorTicks) / double(Extra);
        State.counters["floor_ticks_per_extra"] = PerExtraTicks;
        State.counters["ns_per_extra"] = PerExtraTicks * Measure.GetFloor();
    }
    RemoveIdleTickers(*World, Added);
}

void BM_EngineFrame_BattleLevel_ExtraIdleActors(benchmark::State& State)
{
    RunFrames(State, EIdleTicker::Actor);
}
BENCHMARK(BM_EngineFrame_BattleLevel_ExtraIdleActors)->Arg(0)->Arg(1000);

void BM_EngineFrame_BattleLevel_ExtraIdleComponents(benchmark::State& State)
{
    RunFrames(State, EIdleTicker::Component);
}
BENCHMARK(BM_EngineFrame_BattleLevel_ExtraIdleComponents)->Arg(0)->Arg(1000);

/** Listeners whose handler only sets a flag: a quest asset waiting for its dialogue, without a quest manager. */
TArray<UQuestAsset*> MakeListeners(int32 Count)
{
    TArray<UQuestAsset*> Listeners;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        UQuestAsset* Listener = NewObject<UQuestAsset>(GetTransientPackage());
        Listener->AddToRoot();
        Listeners.Add(Listener);
    }
    return Listeners;
}

void ReleaseListeners(const TArray<UQuestAsset*>& Listeners)
{
    for (UQuestAsset* Listener : Listeners)
    {
        Listener->RemoveFromRoot();
    }
    CollectGarbage();
}

void BM_DynamicMulticast_PerHandler(benchmark::State& State)
{
    const TArray<UQuestAsset*> Listeners = MakeListeners(int32(State.range(0)));
    FOnDialogueFinished Signal;
    for (UQuestAsset* Listener : Listeners)
    {
        Signal.AddDynamic(Listener, &UQuestAsset::OnDialogueComplete);
    }
    FBenchMeasure Measure(State, double(Listeners.Num()));
    for (auto _ : State)
    {
        Signal.Broadcast();
    }
    Measure.Finish();
    ReleaseListeners(Listeners);
}
BENCHMARK(BM_DynamicMulticast_PerHandler)->Arg(1)->Arg(10)->Arg(100);

void BM_NativeMulticast_PerHandler(benchmark::State& State)
{
    const TArray<UQuestAsset*> Listeners = MakeListeners(int32(State.range(0)));
    TMulticastDelegate<void()> Signal;
    for (UQuestAsset* Listener : Listeners)
    {
        Signal.AddUObject(Listener, &UQuestAsset::OnDialogueComplete);
    }
    FBenchMeasure Measure(State, double(Listeners.Num()));
    for (auto _ : State)
    {
        Signal.Broadcast();
    }
    Measure.Finish();
    ReleaseListeners(Listeners);
}
BENCHMARK(BM_NativeMulticast_PerHandler)->Arg(1)->Arg(10)->Arg(100);

/** Looping timers bound to objects, all due every frame; the figure is per firing. */
void BM_TimerFiring(benchmark::State& State)
{
    const TArray<UQuestAsset*> Listeners = MakeListeners(int32(State.range(0)));
    FTimerManager Manager;
    constexpr float Rate = 1.f / 64.f; // exact in binary, so every frame fires each timer once
    for (UQuestAsset* Listener : Listeners)
    {
        FTimerHandle Handle;
        Manager.SetTimer(Handle, Listener, &UQuestAsset::OnDialogueComplete, Rate, true);
    }
    Manager.Tick(0.f);
    ++GFrameCounter;
    FBenchMeasure Measure(State, double(Listeners.Num()));
    for (auto _ : State)
    {
        Manager.Tick(Rate);
        ++GFrameCounter;
    }
    Measure.Finish();
    ReleaseListeners(Listeners);
}
BENCHMARK(BM_TimerFiring)->Arg(1)->Arg(10)->Arg(100);
} // namespace
