// The quest manager's side of persistence: loading every quest asset, rebuilding the state from save records and
// exporting it as records.
#include "Gameplay/Subsystem/QuestManager.h"

#include "Engine/AssetManager.h"

// Fills QuestAssets once: as soon as the list has an entry, later calls return without touching
// the asset manager. While it is empty, each call queries again.
void UQuestManager::LoadAllQuests()
{
    if (!QuestAssets.IsEmpty())
    {
        return;
    }
    UAssetManager& AssetManager = UAssetManager::Get();
    TArray<FPrimaryAssetId> QuestAssetIds;
    AssetManager.GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("QuestAsset")), QuestAssetIds);
    // There is no handle when there is nothing to load, so the null check must come before the
    // wait.
    const TSharedPtr<FStreamableHandle> Handle = AssetManager.LoadPrimaryAssets(QuestAssetIds);
    if (!Handle)
    {
        return;
    }
    // Blocks without a time limit, because LoadFromSaveData searches QuestAssets right after this
    // returns.
    Handle->WaitUntilComplete(0.f, true);
    TArray<UObject*> LoadedAssets;
    Handle->GetLoadedAssets(LoadedAssets);
    for (UObject* Loaded : LoadedAssets)
    {
        UQuestAsset* QuestAsset = Cast<UQuestAsset>(Loaded);
        if (!QuestAsset)
        {
            // The rest of the manager relies on the list holding quest assets only.
            UE_LOG(LogTemp, Warning, TEXT("QuestAsset 类型的资产不是任务资产，已跳过: %s"),
                   Loaded ? *Loaded->GetPathName() : TEXT("None"));
            continue;
        }
        QuestAsset->Initialize(this);
        QuestAssets.Add(QuestAsset);
    }
    // The handle stops keeping the assets loaded here, so the release comes after they have been
    // added to QuestAssets.
    Handle->ReleaseHandle();
}

// Replaces the current state rather than merging into it. If two in-progress records share an ID,
// the later one's progress wins.
void UQuestManager::LoadFromSaveData(const TArray<FQuestSaveData>& SaveData)
{
    ActiveQuestsMap.Empty();
    CompletedQuestIDs.Empty();
    FollowingQuestIDs.Empty();
    LoadAllQuests();
    for (const FQuestSaveData& Record : SaveData)
    {
        // Needs no asset: the ID of a completed quest survives loading and saving even when its
        // asset is gone.
        if (Record.QuestState == EQuestState::Completed)
        {
            CompletedQuestIDs.Add(Record.QuestID);
            continue;
        }
        // NotStarted and Failed records restore nothing.
        if (Record.QuestState != EQuestState::InProgress)
        {
            continue;
        }
        const TObjectPtr<UQuestAsset>* Found = QuestAssets.FindByPredicate(
            [&Record](const TObjectPtr<UQuestAsset>& Quest) { return Quest->QuestID == Record.QuestID; });
        // An in-progress record without an asset is dropped, so the next export no longer holds
        // it.
        if (!Found)
        {
            continue;
        }
        UQuestAsset* QuestAsset = *Found;
        // The asset decides how many objectives there are. With 1 saved value and 2 objectives,
        // Count is 1 and the second objective keeps its fresh progress.
        FQuestRuntimeData RuntimeData = CreateRuntimeData(QuestAsset);
        // A record that no longer fits its quest (an objective removed since the save) gives what it can: values
        // past the objectives are dropped and a missing completion flag reads false.
        const int32 Count = FMath::Min(Record.ObjectiveProgress.Num(), RuntimeData.ObjectiveProgress.Num());
        for (int32 Index = 0; Index < Count; ++Index)
        {
            FQuestProgress& Progress = RuntimeData.ObjectiveProgress[Index];
            Progress.CurrentProgress = Record.ObjectiveProgress[Index];
            Progress.bCompleted =
                Record.ObjectiveCompleted.IsValidIndex(Index) ? Record.ObjectiveCompleted[Index] : false;
        }
        RuntimeData.State = EQuestState::InProgress;
        ActiveQuestsMap.Add(QuestAsset->QuestID, MoveTemp(RuntimeData));
        if (Record.bFollowing)
        {
            FollowingQuestIDs.Add(QuestAsset->QuestID);
        }
    }
    // Runs after the loop, once the active and completed quests are all back; earlier it would
    // work on a half-restored state.
    CheckAcceptableQuests(true);
}

TArray<FQuestSaveData> UQuestManager::GetQuestSaveData() const
{
    TArray<FQuestSaveData> Records;
    for (const auto& Pair : ActiveQuestsMap)
    {
        FQuestSaveData& Record = Records.AddDefaulted_GetRef();
        Record.QuestID = Pair.Key;
        Record.QuestState = Pair.Value.State;
        for (const FQuestProgress& Progress : Pair.Value.ObjectiveProgress)
        {
            // Both arrays grow together, because loading pairs them by index.
            Record.ObjectiveProgress.Add(Progress.CurrentProgress);
            Record.ObjectiveCompleted.Add(Progress.bCompleted);
        }
        Record.bFollowing = FollowingQuestIDs.Contains(Pair.Key);
    }
    for (const int32 QuestID : CompletedQuestIDs)
    {
        // A quest that is both active and completed is written once, as active, so an ID gives one
        // record.
        if (ActiveQuestsMap.Contains(QuestID))
        {
            continue;
        }
        FQuestSaveData& Record = Records.AddDefaulted_GetRef();
        Record.QuestID = QuestID;
        Record.QuestState = EQuestState::Completed;
        Record.bFollowing = FollowingQuestIDs.Contains(QuestID);
    }
    return Records;
}
