// The node map: generating a map, one move, and a full walk from layer 0 to the boss, on the bundled
// configuration, on a large one of 30 layers of 6 nodes, and on 100 and 1,000 layers of the bundled layer sizes
// (per node and connection, to show that generation and moves stay linear).
#include "BenchmarkSupport.h"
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
    Layers100,
    Layers1000,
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
    UMapConfigAsset* Deep100 = nullptr;
    UMapConfigAsset* Deep1000 = nullptr;
    UShapeAsset* RodSlot = nullptr;
    UBagConfigAsset* PlayerBag = nullptr;

    UMapConfigAsset* ConfigFor(EMapSize Size) const
    {
        switch (Size)
        {
        case EMapSize::Bundled:
            return Bundled;
        case EMapSize::Large:
            return Large;
        case EMapSize::Layers100:
            return Deep100;
        default:
            return Deep1000;
        }
    }

    /** A fresh copy of the designer's backpack, so every walk finds the same room for its skills. */
    void ResetBackpack() const { RodConfig->CreateFishingRodInventory(RodSlot, PlayerBag); }

private:
    FMapBench()
    {
        // The battle level exists in the content; a move only asks for the travel, which is never performed here.
        FBenchEngine& Engine = FBenchEngine::Get();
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
        Deep100 = DuplicateObject(Bundled, GetTransientPackage());
        Deep100->TotalLayers = 100;
        Deep1000 = DuplicateObject(Bundled, GetTransientPackage());
        Deep1000->TotalLayers = 1000;
        for (UObject* Object : TArray<UObject*>{Bundled, Large, Deep100, Deep1000, RodSlot, PlayerBag})
        {
            Object->AddToRoot();
        }
    }
};

/** Nodes and connections of the current map: the unit of the per-element figures. */
double MapElements(const UFishingMapSubSystem& Map)
{
    return double(Map.AllNodes.Num() + Map.AllConnections.Num());
}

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
    double Elements = 0.0;
    for (auto _ : State)
    {
        Bench.Map->GenerateMap();
        benchmark::DoNotOptimize(Bench.Map->AllConnections.Num());
        Elements += MapElements(*Bench.Map);
        if (++Iteration % 256 == 0 || Size == EMapSize::Layers1000)
        {
            CollectNow(State);
        }
    }
    State.counters["nodes"] = double(Bench.Map->AllNodes.Num());
    State.counters["connections"] = double(Bench.Map->AllConnections.Num());
    State.counters["ns_per_node_and_connection"] =
        benchmark::Counter(Elements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_GenerateMap, Bundled, EMapSize::Bundled);
BENCHMARK_CAPTURE(BM_GenerateMap, Layers30x6, EMapSize::Large);
BENCHMARK_CAPTURE(BM_GenerateMap, Layers100, EMapSize::Layers100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateMap, Layers1000, EMapSize::Layers1000)->Unit(benchmark::kMicrosecond);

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
    FBenchMeasure Measure(State, MapElements(*Bench.Map));
    for (auto _ : State)
    {
        Bench.Map->MoveToNode(Start->NodeID);
    }
    Measure.Finish();
    State.counters["nodes"] = double(Bench.Map->AllNodes.Num());
    State.counters["connections"] = double(Bench.Map->AllConnections.Num());
}
BENCHMARK_CAPTURE(BM_MoveFromLayerZero, Bundled, EMapSize::Bundled);
BENCHMARK_CAPTURE(BM_MoveFromLayerZero, Layers30x6, EMapSize::Large);
BENCHMARK_CAPTURE(BM_MoveFromLayerZero, Layers1000, EMapSize::Layers1000)->Unit(benchmark::kMicrosecond);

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
