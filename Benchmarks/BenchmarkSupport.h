// What every benchmark of the program shares: one engine on a scratch copy of the bundled project, the floor (a
// skill's countdown on plain floats) that figures are read against, and a count of heap allocations.
#pragma once

#include "CoreMinimal.h"
#include "HostEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>

class UGameInstance;
class UWorld;

class FBenchEngine
{
public:
    /** Started on first use with the log muted, so printing is not measured. */
    static FBenchEngine& Get();

    UGameInstance* GetGameInstance() const { return Engine->GetGameInstance(); }
    UWorld* GetWorld() const { return Engine->GetWorld(); }
    FHostEngine& GetHost() const { return *Engine; }

    /** A 20 × 10 container shape, every cell active, among the scratch project's primary assets. */
    static const TCHAR* LargeHoldShapeId() { return TEXT("ShapeAsset:BenchHold"); }

private:
    FBenchEngine();
    TUniquePtr<FHostEngine> Engine;
};

/** Nanoseconds of one skill's countdown tick on plain floats: the fastest of a few short rounds, measured now. The
 *  machine is shared, so each figure is read against the floor measured around it. */
double MeasureFloorNanoseconds();

/** Heap allocations made by this process so far (every operator new). */
int64 GetAllocationCount();

/**
 * Times a benchmark's loop by the wall clock and the heap, and sets its counters when it ends: "ns_per_unit" and
 * "floor_ticks" (the same in floor ticks) for one unit of work, and "allocs_per_iteration".
 */
class FBenchMeasure
{
public:
    FBenchMeasure(benchmark::State& InState, double InUnitsPerIteration)
        : State(InState), UnitsPerIteration(InUnitsPerIteration), FloorBefore(MeasureFloorNanoseconds()),
          AllocationsAtStart(GetAllocationCount()), Start(std::chrono::steady_clock::now())
    {
    }
    /** The time of one unit in nanoseconds, once the counters are set. */
    double Finish();
    /** The floor around this measure, once it is finished. */
    double GetFloor() const { return Floor; }

private:
    benchmark::State& State;
    double UnitsPerIteration;
    double FloorBefore;
    double Floor = 0.0;
    int64 AllocationsAtStart;
    std::chrono::steady_clock::time_point Start;
};
