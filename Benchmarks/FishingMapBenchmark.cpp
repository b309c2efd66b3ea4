// The node map: generating a map, one move, and a full walk from layer 0 to the boss, on the bundled
// configuration and on a large one of 30 layers of 6 nodes.
#include "BenchmarkEngine.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/MapConfigAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/FishingMapSubSystem.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

namespace
{
enum class EMapSize : uint8
{
    Bundled,
    Large,
};

/** The bundled map content, loaded once for the whole program. */
class FMapBench
{
public:
    static FMapBench& Get()
    {
        static FMapBench Bench;
        return Bench;
    }

    UFishingMapSubSystem* Map = nullptr;
    UFishingRodConfigSubsystem* RodConfig = nullptr;
    UMapConfigAsset* Bundled = nullptr;
    UMapConfigAsset* Large = nullptr;
    UShapeAsset* RodSlot = nullptr;
    UBagConfigAsset* PlayerBag = nullptr;

    UMapConfigAsset* ConfigFor(EMapSize Size) const { return Size == EMapSize::Bundled ? Bundled : Large; }

    /** A fresh copy of the designer's backpack, so every walk finds the same room for its skills. */
    void ResetBackpack() const { RodConfig->CreateFishingRodInventory(RodSlot, PlayerBag); }

private:
    FMapBench()
    {
        // The battle level exists in the content; a move only asks for the travel, which is never performed here.
        FHostEngine& Engine = GetBenchmarkEngine();
        UGameInstance* GameInstance = Engine.GetGameInstance();
        Map = GameInstance->GetSubsystem<UFishingMapSubSystem>();
        RodConfig = GameInstance->GetSubsystem<UFishingRodConfigSubsystem>();
        Bundled = LoadObject<UMapConfigAsset>(nullptr, TEXT("/Game/Data/Map/DA_MapConfig.DA_MapConfig"));
        RodSlot = LoadObject<UShapeAsset>(nullptr, TEXT("/Game/Data/Shapes/RodSlot.RodSlot"));
        PlayerBag = LoadObject<UBagConfigAsset>(nullptr, TEXT("/Game/Data/Bags/PlayerBag.PlayerBag"));
        checkf(Map && RodConfig && Bundled && PlayerBag, TEXT("The bundled map content did not load"));

        Large = DuplicateObject(Bundled, GetTransientPackage());
        Large->TotalLayers = 31; // 30 layers of 6, then the boss
        Large->Layer_MinNodes = 6;
        Large->Layer_MaxNodes = 6;
        for (UObject* Object : TArray<UObject*>{Bundled, Large, RodSlot, PlayerBag})
        {
            Object->AddToRoot();
        }
    }
};

/** Enters one node of every layer, each a connection of the one before, as a player clicking along would. */
void WalkToTheBoss(UFishingMapSubSystem& Map)
{
    const UFishingMapNode* Current = Map.AllLayers[0].Nodes[FMath::RandRange(0, Map.AllLayers[0].Nodes.Num() - 1)];
    while (Current)
    {
        Map.MoveToNode(Current->NodeID);
        const TArray<FGuid>& Next = Current->ConnectedNodes;
        Current = Next.IsEmpty() ? nullptr : Map.GetNode(Next[FMath::RandRange(0, Next.Num() - 1)]);
        if (Current && !Map.MoveToAble(Current->NodeID))
        {
            Current = nullptr;
        }
    }
}

void CollectNow(benchmark::State& State)
{
    State.PauseTiming();
    CollectGarbage();
    State.ResumeTiming();
}

void BM_GenerateMap(benchmark::State& State, EMapSize Size)
{
    FMapBench& Bench = FMapBench::Get();
    Bench.Map->MapConfig = Bench.ConfigFor(Size);
    int64 Iteration = 0;
    for (auto _ : State)
    {
        Bench.Map->GenerateMap();
        benchmark::DoNotOptimize(Bench.Map->AllConnections.Num());
        if (++Iteration % 256 == 0)
        {
            CollectNow(State);
        }
    }
    State.counters["nodes"] = double(Bench.Map->AllNodes.Num());
    State.counters["connections"] = double(Bench.Map->AllConnections.Num());
}
BENCHMARK_CAPTURE(BM_GenerateMap, Bundled, EMapSize::Bundled);
BENCHMARK_CAPTURE(BM_GenerateMap, Layers30x6, EMapSize::Large);

/** One move from layer 0: the reachability of the whole map and one broadcast per node. */
void BM_MoveFromLayerZero(benchmark::State& State, EMapSize Size)
{
    FMapBench& Bench = FMapBench::Get();
    Bench.Map->MapConfig = Bench.ConfigFor(Size);
    Bench.ResetBackpack();
    // A battle node, so that every move opens a level rather than filling the backpack once and then failing.
    const UFishingMapNode* Start = nullptr;
    for (int32 Attempt = 0; Attempt < 100 && !Start; ++Attempt)
    {
        Bench.Map->GenerateMap();
        for (const UFishingMapNode* Node : Bench.Map->AllLayers[0].Nodes)
        {
            Start = Node->NodeType == EMapNodeType::Battle ? Node : Start;
        }
    }
    if (!Start)
    {
        State.SkipWithError("no map with a battle node in layer 0");
        return;
    }
    for (auto _ : State)
    {
        Bench.Map->MoveToNode(Start->NodeID);
    }
}
BENCHMARK_CAPTURE(BM_MoveFromLayerZero, Bundled, EMapSize::Bundled);
BENCHMARK_CAPTURE(BM_MoveFromLayerZero, Layers30x6, EMapSize::Large);

/** A full walk to the boss on a new map, entering every node's content on the way. */
void BM_WalkToTheBoss(benchmark::State& State, EMapSize Size)
{
    FMapBench& Bench = FMapBench::Get();
    Bench.Map->MapConfig = Bench.ConfigFor(Size);
    int64 Iteration = 0;
    for (auto _ : State)
    {
        State.PauseTiming();
        Bench.Map->GenerateMap();
        Bench.ResetBackpack();
        if (++Iteration % 256 == 0)
        {
            CollectGarbage();
        }
        State.ResumeTiming();
        WalkToTheBoss(*Bench.Map);
    }
}
BENCHMARK_CAPTURE(BM_WalkToTheBoss, Bundled, EMapSize::Bundled);
BENCHMARK_CAPTURE(BM_WalkToTheBoss, Layers30x6, EMapSize::Large);
} // namespace
