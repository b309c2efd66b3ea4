/*
 * Supplies what the benchmarks measure with: a heap counter, a scalar floor, the closing
 * arithmetic of a measure and the shared engine. The replaced global allocation operators add to
 * one process-wide tally, which FBenchMeasure reads at its start and again in Finish. The floor is
 * timed before and after a benchmark's loop, and the lower reading becomes the divisor for its
 * figures. The engine is built on the first call of Get, after a scratch project has been written
 * for it to read.
 */
#include "BenchmarkSupport.h"

#include "Engine/GameInstance.h"
#include "HostCommand.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/GarbageCollection.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <vector>

namespace fs = std::filesystem;

// --- Counting allocator hook
// ------------------------------------------------------------------------------------------

namespace
{
// Relaxed order is enough, as this is a plain tally and no other data is published through it. It
// is constant-initialised, so allocations made by other static initialisers are counted too.
std::atomic<int64> GAllocations{0};

// Both branches return memory that std::free accepts, which lets each delete below be a plain
// free. aligned_alloc is given a size rounded up to a multiple of the alignment: 100 bytes at 64
// become (100 + 63) / 64 * 64 = 128.
void* CountedAllocate(std::size_t Size, std::size_t Alignment)
{
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure below, so an empty request
    // asks for one byte.
    const std::size_t Bytes = Size == 0 ? 1 : Size;
    void* Memory = Alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(Alignment, (Bytes + Alignment - 1) / Alignment * Alignment)
                       : std::malloc(Bytes);
    if (!Memory)
    {
        throw std::bad_alloc();
    }
    return Memory;
}
} // namespace

void* operator new(std::size_t Size)
{
    return CountedAllocate(Size, alignof(std::max_align_t));
}
void* operator new[](std::size_t Size)
{
    return CountedAllocate(Size, alignof(std::max_align_t));
}
void* operator new(std::size_t Size, std::align_val_t Alignment)
{
    return CountedAllocate(Size, std::size_t(Alignment));
}
void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
    return CountedAllocate(Size, std::size_t(Alignment));
}
// The nothrow forms count for themselves instead of calling CountedAllocate, since its bad_alloc
// would end the program on leaving a noexcept function. Here a failure is returned as null.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(Size == 0 ? 1 : Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(Size == 0 ? 1 : Size);
}
void operator delete(void* Memory) noexcept
{
    std::free(Memory);
}
void operator delete[](void* Memory) noexcept
{
    std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
    std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
    std::free(Memory);
}
void operator delete(void* Memory, std::align_val_t) noexcept
{
    std::free(Memory);
}
void operator delete[](void* Memory, std::align_val_t) noexcept
{
    std::free(Memory);
}
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
    std::free(Memory);
}
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept
{
    std::free(Memory);
}

// The tally only rises and frees do not lower it, so a reading has meaning as the difference from
// an earlier one.
int64 GetAllocationCount()
{
    return GAllocations.load(std::memory_order_relaxed);
}

// --- The floor -------------------------------------------------------------------------------------------------------

namespace
{
struct FBareSkill
{
    float Remaining = 0.f;
    float Speed = 1.f;
    float CoolDown = 1.f;
    int32 Fired = 0;
};

// The floor must stay scalar, as a skill's tick is; each compiler is told so in its own words.
#if defined(__clang__)
#define BENCH_SCALAR_FUNCTION __attribute__((noinline))
#define BENCH_SCALAR_LOOP _Pragma("clang loop vectorize(disable) interleave(disable)")
#else
#define BENCH_SCALAR_FUNCTION __attribute__((noinline, optimize("no-tree-vectorize")))
#define BENCH_SCALAR_LOOP
#endif

/** A skill's countdown as the game ticks one skill after another: scalar, as a tick is. */
BENCH_SCALAR_FUNCTION void TickBareSkills(FBareSkill* Skills, int32 Num, float DeltaSeconds)
{
    BENCH_SCALAR_LOOP
    for (int32 Index = 0; Index < Num; ++Index)
    {
        FBareSkill& Skill = Skills[Index];
        Skill.Remaining -= DeltaSeconds * Skill.Speed;
        if (Skill.Remaining <= 0.f)
        {
            // Adding the cooldown rather than assigning it keeps the overshoot: with 0.01 left, a
            // step of 1/60 at speed 1 gives about -0.0067, and a cooldown of 0.5 then restarts at
            // about 0.4933.
            Skill.Remaining += Skill.CoolDown;
            ++Skill.Fired;
        }
    }
}

constexpr int32 FloorSkills = 20;

void MakeBareSkills(FBareSkill (&Skills)[FloorSkills])
{
    for (int32 Index = 0; Index < FloorSkills; ++Index)
    {
        // Cooldowns run from 0.5 to 2.0 and speeds from 1.0 to 1.2, so the skills do not all fire
        // on the same tick. Index 8, for example, gets 0.75 and 1.2.
        Skills[Index].CoolDown = 0.5f + 0.25f * float(Index % 7);
        Skills[Index].Remaining = Skills[Index].CoolDown;
        Skills[Index].Speed = 1.f + 0.1f * float(Index % 3);
    }
}

} // namespace

// Each round times 20,000 ticks of 20 skills, 400,000 countdowns, and divides by that number. The
// fastest round is kept because interruptions can only lengthen a round. The skills carry their
// state from round to round.
double MeasureFloorNanoseconds()
{
    FBareSkill Skills[FloorSkills];
    MakeBareSkills(Skills);
    double Best = 1e9;
    for (int32 Round = 0; Round < 9; ++Round)
    {
        constexpr int32 Ticks = 20000;
        const auto Start = std::chrono::steady_clock::now();
        for (int32 Tick = 0; Tick < Ticks; ++Tick)
        {
            TickBareSkills(Skills, FloorSkills, 1.f / 60.f);
            benchmark::ClobberMemory();
        }
        const double Elapsed =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count();
        Best = std::min(Best, Elapsed / (double(Ticks) * FloorSkills));
    }
    return Best;
}

// Call it directly after the loop, as the clock and the tally have run since construction and
// include whatever lies between. Pausing the State's own timer does not pause this clock.
double FBenchMeasure::Finish()
{
    const double Elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count();
    const double Allocations = double(GetAllocationCount() - AllocationsAtStart);
    // Taken after the time and the tally are read, so that the second floor run counts in neither.
    Floor = std::min(FloorBefore, MeasureFloorNanoseconds());
    const double Iterations = double(std::max<benchmark::IterationCount>(State.iterations(), 1));
    const double PerUnit = Elapsed / (Iterations * UnitsPerIteration);
    State.counters["ns_per_unit"] = PerUnit;
    State.counters["floor_ns"] = Floor;
    // A unit of 30 ns over a floor of 1.5 ns reads as 20 floor ticks.
    State.counters["floor_ticks"] = PerUnit / Floor;
    State.counters["allocs_per_iteration"] = Allocations / Iterations;
    return PerUnit;
}

/** The minimal loop every figure is read against: one skill's countdown tick. */
static void BM_Floor_SkillCountdown(benchmark::State& State)
{
    FBareSkill Skills[FloorSkills];
    MakeBareSkills(Skills);
    // One iteration ticks all the skills, so the unit is a single skill and floor_ticks should
    // come out near 1.
    FBenchMeasure Measure(State, FloorSkills);
    for (auto _ : State)
    {
        TickBareSkills(Skills, FloorSkills, 1.f / 60.f);
        benchmark::ClobberMemory();
    }
    Measure.Finish();
}
BENCHMARK(BM_Floor_SkillCountdown);

// --- The engine ------------------------------------------------------------------------------------------------------

namespace
{
/** The bundled project copied to a scratch folder, with one large container shape added for the content figures. */
fs::path MakeScratchProject()
{
    const fs::path Source(TIDEWAKE_SOURCE_DIR);
    const fs::path Root = fs::temp_directory_path() / "tidewake-benchmarks";
    std::error_code Error;
    // The copies below have no overwrite option and would throw on files left by an earlier run.
    // Saves from that run go as well, since the Saved folder lies under the same root.
    fs::remove_all(Root, Error);
    fs::create_directories(Root);
    fs::copy(Source / "Content", Root / "Content", fs::copy_options::recursive);
    fs::copy(Source / "Config", Root / "Config", fs::copy_options::recursive);

    std::ofstream Shape(Root / "Content" / "Data" / "Shapes" / "BenchHold.json");
    Shape
        << R"({"Class": "/Script/Tidewake.ShapeAsset", "Properties": {"ShapeWidth": 20, "ShapeHeight": 10, "Slots": [)";
    for (int32 X = 0; X < 20; ++X)
    {
        for (int32 Y = 0; Y < 10; ++Y)
        {
            // The comma is left out only before cell (0, 0), which keeps the list of 200 slots
            // valid JSON.
            Shape << (X + Y > 0 ? "," : "") << R"({"X": )" << X << R"(, "Y": )" << Y << R"(, "bIsActive": true})";
        }
    }
    Shape << "]}}\n";
    return Root;
}

} // namespace

FBenchEngine& FBenchEngine::Get()
{
    static FBenchEngine Bench;
    return Bench;
}

// The scratch project must be complete before the engine starts, because the content and config
// folders point into it. The options are applied and the log muted before the engine is
// constructed.
FBenchEngine::FBenchEngine()
{
    const fs::path Root = MakeScratchProject();
    FHostOptions Options;
    Options.ContentDir = FString((Root / "Content/").string().c_str());
    Options.ConfigDir = FString((Root / "Config/").string().c_str());
    Options.SavedDir = FString((Root / "Saved/").string().c_str());
    ApplyHostOptions(Options);
    FOutputDeviceStdErr::SetEnabled(false);
    Engine = MakeUnique<FHostEngine>(Options);
    checkf(Engine->Start(), TEXT("The default level did not open"));
}
