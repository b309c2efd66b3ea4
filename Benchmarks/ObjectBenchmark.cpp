// Objects and names beside the floor: making and collecting small unnamed objects (flat from 1,000 to 100,000), an
// idle collection after 100,000 objects were made and freed against one in the fresh engine, and FName lookups.
#include "BenchmarkSupport.h"

#include "DataAsset/QuestAsset.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <algorithm>
#include <vector>

namespace
{
/** NewObject of N small unnamed objects (plain UObjects), then the collection that frees them all; per object. */
void BM_NewObjectAndCollect(benchmark::State& State)
{
    FBenchEngine::Get();
    const int32 Count = int32(State.range(0));
    UPackage* Outer = GetTransientPackage();
    FBenchMeasure Measure(State, double(Count));
    for (auto _ : State)
    {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            benchmark::DoNotOptimize(NewObject<UObject>(Outer));
        }
        CollectGarbage();
    }
    Measure.Finish();
    State.counters["name_table"] = double(FName::GetNameTableSize());
}
BENCHMARK(BM_NewObjectAndCollect)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/** The median of a few idle collections, in microseconds. */
double MedianIdleCollectMicroseconds()
{
    std::vector<double> Times;
    for (int32 Round = 0; Round < 201; ++Round)
    {
        const auto Start = std::chrono::steady_clock::now();
        CollectGarbage();
        Times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count());
    }
    std::sort(Times.begin(), Times.end());
    return Times[Times.size() / 2];
}

/** An idle collection once 100,000 objects have been alive at once and were freed, against one with the same live
 *  objects before that (the engine as it was fresh: no slot used beyond what is alive). */
void BM_IdleCollect_After100kMadeAndFreed(benchmark::State& State)
{
    FBenchEngine::Get();
    CollectGarbage();
    const double Fresh = MedianIdleCollectMicroseconds();
    const int32 LiveBefore = GetNumLiveObjects();
    {
        TArray<UQuestAsset*> Made;
        for (int32 Index = 0; Index < 100000; ++Index)
        {
            Made.Add(NewObject<UQuestAsset>(GetTransientPackage()));
        }
        CollectGarbage();
    }
    for (auto _ : State)
    {
        CollectGarbage();
    }
    const double After = MedianIdleCollectMicroseconds();
    State.counters["fresh_us"] = Fresh;
    State.counters["after_us"] = After;
    State.counters["ratio_to_fresh"] = After / Fresh;
    State.counters["live_objects"] = double(GetNumLiveObjects());
    State.counters["live_objects_before"] = double(LiveBefore);
}
BENCHMARK(BM_IdleCollect_After100kMadeAndFreed)->Unit(benchmark::kMicrosecond);

/** FName of a text already in the table (the name lookup every FName(TEXT(...)) does). */
void BM_FName_OfExistingText(benchmark::State& State)
{
    const TCHAR* const Texts[] = {TEXT("ShapeAsset"), TEXT("FishingRewardDataAsset"), TEXT("Quest.Target.Fish"),
                                  TEXT("PrimaryAssetTypesToScan")};
    for (const TCHAR* Text : Texts)
    {
        FName Registered(Text);
    }
    FBenchMeasure Measure(State, 4.0);
    for (auto _ : State)
    {
        for (const TCHAR* Text : Texts)
        {
            benchmark::DoNotOptimize(FName(Text));
        }
    }
    Measure.Finish();
}
BENCHMARK(BM_FName_OfExistingText);

void BM_FName_EqualsText(benchmark::State& State)
{
    const FName Name(TEXT("FishingRewardDataAsset"));
    const TCHAR* const Same = TEXT("fishingrewarddataasset");
    FBenchMeasure Measure(State, 1.0);
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Name == Same);
    }
    Measure.Finish();
}
BENCHMARK(BM_FName_EqualsText);
} // namespace
