// Content and save figures: a container of 200 items loaded from its save records (each item's asset resolved
// through the asset manager), and the game's save and load with 100 quests and two containers of 200 items each.
#include "BenchmarkSupport.h"

#include "Data/ContainerInfo.h"
#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

namespace
{
// One item for each cell of the 20 × 10 hold. A larger number would give positions outside it, and
// the count check in MakeFullContainer guards the result.
constexpr int32 ItemCount = 200;

// The name must match the BenchHold.json that MakeScratchProject writes, and the asset named by
// FBenchEngine::LargeHoldShapeId.
FPrimaryAssetId LargeHold()
{
    return FPrimaryAssetId(FPrimaryAssetType(TEXT("ShapeAsset")), FName(TEXT("BenchHold")));
}

/** 200 one-cell rewards filling the 20 × 10 hold. */
TArray<FContainerItemSaveData> MakeItemRecords()
{
    TArray<FContainerItemSaveData> Records;
    const FPrimaryAssetId Sardine(FPrimaryAssetType(TEXT("FishingRewardDataAsset")), FName(TEXT("Sardine")));
    for (int32 Index = 0; Index < ItemCount; ++Index)
    {
        FContainerItemSaveData& Record = Records.AddDefaulted_GetRef();
        // Fills row by row so that no two records share a cell: index 45 goes to (5, 2) and the
        // last, 199, to (19, 9).
        Record.PosX = Index % 20;
        Record.PosY = Index / 20;
        Record.RewardItemAssetId = Sardine;
    }
    return Records;
}

// Returns the container rooted, so a collection cannot take it while only a local pointer holds
// it; the caller must call RemoveFromRoot. Both checks run before any timing, so a hold that is
// only partly filled is never measured.
UContainerInfo* MakeFullContainer(const TArray<FContainerItemSaveData>& Records)
{
    UContainerInfo* Container = NewObject<UContainerInfo>(GetTransientPackage());
    Container->AddToRoot();
    checkf(Container->LoadFromSaveData(LargeHold(), Records), TEXT("The benchmark hold did not load"));
    checkf(Container->Items.Num() == ItemCount, TEXT("%d of %d items were placed"), Container->Items.Num(), ItemCount);
    return Container;
}

void BM_ContainerLoadFromSaveData_200Items(benchmark::State& State)
{
    // Starts the engine before any object is made, and keeps its start-up out of the measure.
    FBenchEngine::Get();
    const TArray<FContainerItemSaveData> Records = MakeItemRecords();
    UContainerInfo* Container = MakeFullContainer(Records);
    FBenchMeasure Measure(State, 1.0);
    for (auto _ : State)
    {
        // The container is already full from MakeFullContainer, so each pass loads over 200
        // existing items rather than into an empty hold.
        Container->LoadFromSaveData(LargeHold(), Records);
    }
    Measure.Finish();
    State.counters["items"] = double(Container->Items.Num());
    Container->RemoveFromRoot();
}
BENCHMARK(BM_ContainerLoadFromSaveData_200Items)->Unit(benchmark::kMicrosecond);

/** The game information with 100 completed quests and a ship and a warehouse of 200 items each. */
UGameInfoManager* PrepareGameInfo()
{
    UGameInstance* GameInstance = FBenchEngine::Get().GetGameInstance();
    UQuestManager* Quests = GameInstance->GetSubsystem<UQuestManager>();
    TArray<FQuestSaveData> QuestRecords;
    for (int32 Index = 0; Index < 100; ++Index)
    {
        FQuestSaveData& Record = QuestRecords.AddDefaulted_GetRef();
        // Gives the quests distinct IDs, 10000 to 10099.
        Record.QuestID = 10000 + Index;
        Record.QuestState = EQuestState::Completed;
    }
    Quests->LoadFromSaveData(QuestRecords);
    const TArray<FContainerItemSaveData> Records = MakeItemRecords();
    UContainerInfo* Ship = MakeFullContainer(Records);
    UContainerInfo* Warehouse = MakeFullContainer(Records);
    UGameInfoManager* GameInfo = GameInstance->GetSubsystem<UGameInfoManager>();
    GameInfo->CreateGameInfo(Ship, Warehouse);
    // The roots are dropped only once the game information has been created from both containers,
    // so neither can be collected before that.
    Ship->RemoveFromRoot();
    Warehouse->RemoveFromRoot();
    // At least 100 rather than exactly 100, which leaves room for quests the manager holds besides
    // these.
    checkf(Quests->GetQuestSaveData().Num() >= 100, TEXT("The quest records did not load"));
    return GameInfo;
}

// One unit is one whole save. The library may call this function several times while it settles
// the iteration count, and the preparation then runs again, outside the measure.
void BM_SaveGameInfo_100Quests_2x200Items(benchmark::State& State)
{
    UGameInfoManager* GameInfo = PrepareGameInfo();
    FBenchMeasure Measure(State, 1.0);
    for (auto _ : State)
    {
        GameInfo->SaveGameInfo();
    }
    Measure.Finish();
}
BENCHMARK(BM_SaveGameInfo_100Quests_2x200Items)->Unit(benchmark::kMicrosecond);

void BM_LoadGameInfo_100Quests_2x200Items(benchmark::State& State)
{
    UGameInfoManager* GameInfo = PrepareGameInfo();
    FBenchMeasure Measure(State, 1.0);
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(GameInfo->LoadGameInfo());
    }
    Measure.Finish();
    // Runs after Finish, so the cost of collecting is not part of the load figure.
    CollectGarbage(); // the replaced save objects
    // Read back from the player information after the loads, so the report shows how much data the
    // timed work handled.
    State.counters["ship_items"] = double(GameInfo->GetPlayerInfo()->ShipContainerItems.Num());
    State.counters["quests"] = double(GameInfo->GetPlayerInfo()->QuestSaveData.Num());
}
BENCHMARK(BM_LoadGameInfo_100Quests_2x200Items)->Unit(benchmark::kMicrosecond);
} // namespace
