// The skill battle: the manager's tick over skills that only count down, beside the bare countdown arithmetic;
// a whole three-minute battle of the bundled content in engine frames and with only the manager and the rod
// ticked; and a cascade of six passive skills that watch each other. The battle log is filtered out at its
// category, so its lines are neither formatted nor printed.
#include "BenchmarkSupport.h"
#include "Blueprints/DoreveScript.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Engine/World.h"
#include "Engine/GameInstance.h"
#include "Gameplay/Components/FishingRodComponent.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "Kismet/GameplayStatics.h"
#include "PawnWithSkill.h"
#include "Skill/Skill.h"
#include "Skill/SkillManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Times skill ticking at three scales on the single engine that FBenchEngine hands out. The
// synthetic benchmarks build their own pawns, bag and manager around MakeAsset, root what the
// world does not hold and tear it all down afterwards. The two battle benchmarks instead share one
// FBundledBattle, whose Open resets the shared assets and reloads the level before each iteration
// while the clock is paused. Results leave as counters: per_skill is time per skill and tick,
// x_real_time is battle seconds per measured second.
constexpr float FrameSeconds = 1.f / 60.f;
// 180 seconds at 60 frames each, 10800 frames. The 180.0 in the x_real_time counters must change
// with it.
constexpr int32 BattleFrames = 180 * 60;

/** Filters the battle's lines at LogTemp while it lives. */
class FQuietBattleLog
{
public:
    // The initializer reads the old verbosity before the body lowers it; errors still get through.
    FQuietBattleLog() : Previous(LogTemp.GetVerbosity()) { LogTemp.SetVerbosity(ELogVerbosity::Error); }
    ~FQuietBattleLog() { LogTemp.SetVerbosity(Previous); }

private:
    ELogVerbosity::Type Previous;
};

// The asset comes back unrooted, so the caller must root it before garbage is next collected.
USkillAsset* MakeAsset(const TCHAR* Name, ESkillTriggerType Trigger, float CD)
{
    USkillAsset* Asset = NewObject<USkillAsset>(GetTransientPackage());
    Asset->SkillName = FText::FromString(Name);
    Asset->triggerType = Trigger;
    Asset->CD = CD;
    Asset->Endurance = -1;
    return Asset;
}

/** Two pawns with Count skills each in the current world, registered with a manager; all rooted. */
struct FCountdownBattle
{
    // One asset serves all skills of both sides. Each pawn is added to the manager before its bag,
    // which is added for that pawn.
    explicit FCountdownBattle(int32 Count)
    {
        UWorld* World = FBenchEngine::Get().GetWorld();
        Manager = NewObject<USkillManager>(World);
        // The world as outer does not keep the manager alive, and a plain struct's pointer is
        // invisible to the collector, so only the root set holds it.
        Manager->AddToRoot();
        // A cooldown that never runs out: the tick only counts down.
        USkillAsset* Asset = MakeAsset(TEXT("倒计时"), ESkillTriggerType::ActiveSkill, 1e30f);
        Asset->AddToRoot();
        Rooted.Add(Asset);
        for (int32 Side = 0; Side < 2; ++Side)
        {
            APawnWithSkill* Pawn = World->SpawnActor<APawnWithSkill>();
            Pawn->MaxTenacity = Pawn->CurrentTenacity = 10.f;
            UBagConfigAsset* Bag = NewObject<UBagConfigAsset>(GetTransientPackage());
            Bag->AddToRoot();
            Rooted.Add(Bag);
            for (int32 Index = 0; Index < Count; ++Index)
            {
                // Five skills to a row, two cells apart: index 7 lands at (4, 2).
                Bag->PlacedSkills.Add(FPlacedSkillInfo(Asset, (Index % 5) * 2, (Index / 5) * 2));
            }
            // The height rounds up to whole rows of two cells: 10 skills give 14 / 5 * 2 = 4, and
            // 40 give 16.
            Manager->AddPawn(Pawn, FIntPoint(10, (Count + 4) / 5 * 2));
            TArray<USkill*> Skills;
            TArray<FIntPoint> Positions;
            Manager->AddBagWithSkills(Bag, Pawn, Skills, Positions);
            Pawns.Add(Pawn);
        }
    }

    ~FCountdownBattle()
    {
        // Unrooting has to precede CollectGarbage, or these objects would survive into the next
        // benchmark.
        Manager->RemoveFromRoot();
        for (UObject* Object : Rooted)
        {
            Object->RemoveFromRoot();
        }
        for (APawnWithSkill* Pawn : Pawns)
        {
            Pawn->Destroy();
        }
        CollectGarbage();
    }

    USkillManager* Manager = nullptr;
    // Raw pointers that the collector does not follow. The pawns stay alive through the world that
    // spawned them, the other objects through the root set.
    TArray<APawnWithSkill*> Pawns;
    TArray<UObject*> Rooted;
};

void BM_ManagerTickCountdown(benchmark::State& State)
{
    const int32 PerSide = int32(State.range(0));
    FCountdownBattle Battle(PerSide);
    for (auto _ : State)
    {
        Battle.Manager->Tick(FrameSeconds);
    }
    State.counters["skills"] = double(2 * PerSide);
    // An inverted rate is elapsed time divided by the count. With 20 skills, a tick of 200 ns
    // reads as 10 ns per skill.
    State.counters["per_skill"] = benchmark::Counter(double(2 * PerSide) * double(State.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The argument counts one side, so these runs tick 20 and 80 skills.
BENCHMARK(BM_ManagerTickCountdown)->Arg(10)->Arg(40);

/** The countdown arithmetic alone on plain floats: the floor for a skill's tick. */
void BM_CountdownLoopPlainFloats(benchmark::State& State)
{
    // Doubled to match the two sides of BM_ManagerTickCountdown at the same argument.
    const int32 Skills = int32(2 * State.range(0));
    struct FPlainSkill
    {
        float RemainingTime = 1e30f;
        float Speed = 1.f;
        int32 RemainingEndurance = -1;
        float OwnerTenacity = 10.f;
        bool bActive = true;
    };
    std::vector<FPlainSkill> Plain(static_cast<size_t>(Skills));
    int32 Fired = 0;
    for (auto _ : State)
    {
        for (FPlainSkill& Skill : Plain)
        {
            // An endurance of 0 still counts down here, but the firing test below rejects it; -1
            // passes both.
            if (Skill.RemainingEndurance >= -1 && Skill.OwnerTenacity > 0.f && Skill.bActive)
            {
                // Near 1e30 neighbouring floats lie about 7.6e22 apart, so subtracting 1/60 rounds
                // back to 1e30. However many iterations run, the clamp is not reached and Fired
                // stays 0.
                Skill.RemainingTime -= FrameSeconds * Skill.Speed;
                if (Skill.RemainingTime <= 0.f)
                {
                    Skill.RemainingTime = 0.f;
                }
            }
            Fired += (Skill.RemainingEndurance == -1 || Skill.RemainingEndurance > 0) && Skill.RemainingTime <= 0.f;
        }
        // Together these two calls make the stores observable, so the compiler can neither drop
        // the loop nor fold iterations together.
        benchmark::DoNotOptimize(Plain.data());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(Fired);
    State.counters["skills"] = double(Skills);
    State.counters["per_skill"] = benchmark::Counter(double(Skills) * double(State.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CountdownLoopPlainFloats)->Arg(10)->Arg(40);

/** The bundled battle level, opened afresh; the shared skill assets start every battle from their first values. */
class FBundledBattle
{
public:
    /** Opens the battle level and runs its first frame, which sets the skills up; the level script, or null. */
    ABP_DoreveScript_C* Open()
    {
        FHostEngine& Engine = FBenchEngine::Get().GetHost();
        // Does nothing on the first call, when Timings is still empty. Later calls must write the
        // values back before the level opens, because its skills are set up from these assets.
        for (const FAssetTiming& Timing : Timings)
        {
            Timing.Asset->CD = Timing.CD;
            Timing.Asset->Speed = Timing.Speed;
        }
        // The same seed for each battle makes the random draws repeat, so iterations can be
        // compared.
        FMath::RandInit(1);
        // Without a rod slot of the player's, the rod fights with its own row's bag, whatever ran before.
        Engine.GetGameInstance()->GetSubsystem<UFishingRodConfigSubsystem>()->SetFishingRodConfig(nullptr);
        UGameplayStatics::OpenLevel(Engine.GetWorld(), FName(TEXT("Doreve")));
        // OpenLevel only requests the travel, and engine frames carry it out. The script is
        // therefore looked up after both frames, through a fresh GetWorld.
        Engine.Tick();
        Engine.Tick();
        ABP_DoreveScript_C* Script = ABP_DoreveScript_C::Find(Engine.GetWorld());
        if (!Script || !Script->GetSkillManager())
        {
            return nullptr;
        }
        // Nobody may fall: the battle runs its whole three minutes.
        for (APawnWithSkill* Pawn : {Script->GetPlayerPawn(), Script->GetFishPawn()})
        {
            Pawn->MaxEndurance = Pawn->CurrentEndurance = 1e12f;
        }
        // Far beyond the 180 seconds played, so the time limit does not cut the battle short.
        Script->TimeLimit = 1e9f;
        // Captured once, before any measured frame has run. An asset used by several skills is
        // entered several times with equal values, which restores it to the same state.
        if (Timings.IsEmpty())
        {
            for (USkill* Skill : Script->GetSkillManager()->GetAllSkills())
            {
                USkillAsset* Asset = Skill->GetSkillData();
                // Timings keeps raw pointers across level loads; rooting keeps the assets behind
                // them alive.
                Asset->AddToRoot();
                Timings.Add({Asset, Asset->CD, Asset->Speed});
            }
        }
        return Script;
    }

    // Call it before the next Open, which replaces the level that the script belongs to.
    static int32 CountFirings(const ABP_DoreveScript_C& Script)
    {
        int32 Firings = 0;
        for (const USkill* Skill : Script.GetSkillManager()->GetAllSkills())
        {
            Firings += Skill->GetExecuteCount();
        }
        return Firings;
    }

private:
    struct FAssetTiming
    {
        USkillAsset* Asset;
        float CD;
        float Speed;
    };
    TArray<FAssetTiming> Timings;
};

FBundledBattle& GetBundledBattle()
{
    // Built on first use and shared by both battle benchmarks. A second instance would capture its
    // timings from assets that an earlier battle may have changed.
    static FBundledBattle Battle;
    return Battle;
}

void BM_BundledBattleInEngineFrames(benchmark::State& State)
{
    FQuietBattleLog Quiet;
    FHostEngine& Engine = FBenchEngine::Get().GetHost();
    int32 Firings = 0;
    for (auto _ : State)
    {
        State.PauseTiming();
        const ABP_DoreveScript_C* Script = GetBundledBattle().Open();
        if (!Script)
        {
            // Google Benchmark permits leaving the loop early only after an error is set. The
            // destructor of Quiet still restores the log level on this path.
            State.SkipWithError("the battle level did not set its battle up");
            return;
        }
        State.ResumeTiming();
        for (int32 Frame = 0; Frame < BattleFrames; ++Frame)
        {
            Engine.Tick();
        }
        State.PauseTiming();
        Firings = FBundledBattle::CountFirings(*Script);
        // The clock must run again before the iteration ends, since the next PauseTiming expects a
        // running timer.
        State.ResumeTiming();
    }
    // Overwritten on each pass, so this reports the last battle and not a sum.
    State.counters["firings"] = double(Firings);
    // A battle that takes 90 ms reads as 180 / 0.09 = 2000 times real time.
    State.counters["x_real_time"] = benchmark::Counter(180.0 * double(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BundledBattleInEngineFrames)->Unit(benchmark::kMillisecond);

void BM_BundledBattleTickedDirectly(benchmark::State& State)
{
    FQuietBattleLog Quiet;
    int32 Firings = 0;
    for (auto _ : State)
    {
        State.PauseTiming();
        const ABP_DoreveScript_C* Script = GetBundledBattle().Open();
        if (!Script)
        {
            State.SkipWithError("the battle level did not set its battle up");
            return;
        }
        // Fetched anew after each Open, because the manager and the rod belong to the battle just
        // loaded.
        USkillManager* Manager = Script->GetSkillManager();
        UFishingRodComponent* Rod = Script->GetPlayerPawn()->FindComponentByClass<UFishingRodComponent>();
        State.ResumeTiming();
        for (int32 Frame = 0; Frame < BattleFrames; ++Frame)
        {
            // Only these two calls are timed, manager first, so the difference from the
            // engine-frame benchmark is the cost of everything else in a frame.
            Manager->Tick(FrameSeconds);
            Rod->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
        }
        State.PauseTiming();
        Firings = FBundledBattle::CountFirings(*Script);
        State.ResumeTiming();
    }
    State.counters["firings"] = double(Firings);
    State.counters["x_real_time"] = benchmark::Counter(180.0 * double(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BundledBattleTickedDirectly)->Unit(benchmark::kMillisecond);

/** Six passive skills, each watching the executions of all the others; one cascade from the first. */
void BM_TriggerCascadeOfSixPassives(benchmark::State& State)
{
    FQuietBattleLog Quiet;
    UWorld* World = FBenchEngine::Get().GetWorld();
    USkillManager* Manager = NewObject<USkillManager>(World);
    Manager->AddToRoot();
    TArray<UObject*> Rooted;
    UBagConfigAsset* Bag = NewObject<UBagConfigAsset>(GetTransientPackage());
    Bag->AddToRoot();
    Rooted.Add(Bag);
    for (int32 Index = 0; Index < 6; ++Index)
    {
        USkillAsset* Asset = MakeAsset(TEXT("被动"), ESkillTriggerType::PassiveSkill, 0.f);
        Asset->PassiveTriggerConfig.Condition = EPassiveTriggerCondition::ItemTriggered;
        Asset->PassiveTriggerConfig.Target.SelecterType = EEffectTargetType::SelfSkill;
        FSkillEffectData Damage;
        Damage.EffectValue = 1.f;
        Asset->SkillEffects.Add(Damage);
        Asset->AddToRoot();
        Rooted.Add(Asset);
        // Slots run from (0, 0) to (10, 0), which fits the 12 by 2 grid given to the owner below.
        Bag->PlacedSkills.Add(FPlacedSkillInfo(Asset, Index * 2, 0));
    }
    APawnWithSkill* Owner = World->SpawnActor<APawnWithSkill>();
    APawnWithSkill* Enemy = World->SpawnActor<APawnWithSkill>();
    // Effects are worth 1 each, so 1e12 outlasts any realistic number of iterations.
    Enemy->MaxEndurance = Enemy->CurrentEndurance = 1e12f;
    Manager->AddPawn(Owner, FIntPoint(12, 2));
    // The opponent carries no skills, so its grid is empty.
    Manager->AddPawn(Enemy, FIntPoint(0, 0));
    TArray<USkill*> Skills;
    TArray<FIntPoint> Positions;
    Manager->AddBagWithSkills(Bag, Owner, Skills, Positions);
    // Called once the whole bag is in, since each passive watches the other five.
    Manager->OnAllSkillAdded();

    int64 Executions = 0;
    for (auto _ : State)
    {
        Skills[0]->ExecuteSkill();
    }
    for (const USkill* Skill : Skills)
    {
        Executions += Skill->GetExecuteCount();
    }
    // Reads 6 if each skill executes once per cascade. The sum is taken after the loop, outside
    // the timing, and the Max guards against dividing by zero iterations.
    State.counters["executions_per_cascade"] = double(Executions) / double(FMath::Max<int64>(State.iterations(), 1));

    Manager->RemoveFromRoot();
    for (UObject* Object : Rooted)
    {
        Object->RemoveFromRoot();
    }
    Owner->Destroy();
    Enemy->Destroy();
    CollectGarbage();
}
BENCHMARK(BM_TriggerCascadeOfSixPassives);
} // namespace
