/*
 * Keeps a runtime entry per accepted quest, keyed by quest id, and a separate set of completed ids
 * that prerequisites are tested against. Progress arrives by tag in UpdateObjectiveByTargetID,
 * goes through UpdateObjectiveProgress to CheckQuestCompletion, and ends in CompleteQuest once
 * every objective is done. A completed quest keeps its entry, so the list getters filter by state.
 * Events run listeners that may change the map, so pointers into it must not be used after a
 * broadcast. Saving calls the game-information manager, which calls back for the quest records.
 */
#include "Gameplay/Subsystem/QuestManager.h"

#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/GameInfoManager.h"

void UQuestManager::Initialize(FSubsystemCollectionBase& Collection)
{
    // The game-information manager triggers the rebuild once it has read the save.
}

void UQuestManager::Deinitialize()
{
    ActiveQuestsMap.Empty();
    CompletedQuestIDs.Empty();
}

bool UQuestManager::AcceptQuest(UQuestAsset* QuestAsset, bool bSaveGameInfo)
{
    // The null test has to come first, as the others read the asset. An active or completed id is
    // refused, so a quest is not accepted twice this way; AcceptQuestInternal skips these tests.
    if (!QuestAsset || ActiveQuestsMap.Contains(QuestAsset->QuestID) ||
        CompletedQuestIDs.Contains(QuestAsset->QuestID) || !CanAcceptQuest(QuestAsset))
    {
        return false;
    }
    AcceptQuestInternal(QuestAsset);
    if (bSaveGameInfo)
    {
        SaveGameInfo();
    }
    return true;
}

void UQuestManager::AcceptQuestInternal(UQuestAsset* QuestAsset)
{
    if (!QuestAsset)
    {
        return;
    }
    FQuestRuntimeData RuntimeData = CreateRuntimeData(QuestAsset);
    RuntimeData.State = EQuestState::InProgress;
    const int32 QuestID = QuestAsset->QuestID;
    // Add replaces an entry with the same id, so calling this directly for an active quest starts
    // its progress over. The entry is stored before the broadcast, so listeners already find the
    // quest in progress.
    ActiveQuestsMap.Add(QuestID, MoveTemp(RuntimeData));
    OnQuestStateChanged.Broadcast(QuestID, EQuestState::InProgress);
    UE_LOG(LogTemp, Warning, TEXT("Quest %s Accepted"), *QuestAsset->QuestName.ToString());
}

bool UQuestManager::CanAcceptQuest(UQuestAsset* QuestAsset) const
{
    if (!QuestAsset)
    {
        return false;
    }
    // Prerequisites are read only when this flag is set, and a single one missing from
    // CompletedQuestIDs refuses the quest. In either case the asset's own Acceptable() decides
    // last.
    if (QuestAsset->AcceptAble)
    {
        for (const int32 PrerequisiteID : QuestAsset->PrerequisiteQuestIDs)
        {
            if (!CompletedQuestIDs.Contains(PrerequisiteID))
            {
                return false;
            }
        }
    }
    return QuestAsset->Acceptable();
}

void UQuestManager::CheckAcceptableQuests(bool bSaveGameInfo)
{
    // A copy, so that listeners of the acceptance cannot change the list under the walk.
    const TArray<TObjectPtr<UQuestAsset>> Assets = QuestAssets;
    for (UQuestAsset* QuestAsset : Assets)
    {
        if (QuestAsset && !ActiveQuestsMap.Contains(QuestAsset->QuestID) &&
            !CompletedQuestIDs.Contains(QuestAsset->QuestID))
        {
            // With bSaveGameInfo set, every accepted quest writes the slot by itself: three
            // acceptances mean three saves.
            AcceptQuest(QuestAsset, bSaveGameInfo);
        }
    }
}

void UQuestManager::UpdateObjectiveByTargetID(FGameplayTag TargetTag, int32 ProgressDelta)
{
    // Walks a copy of the ids and looks each entry up again before every write, so listeners may accept, abandon
    // or restore quests meanwhile.
    TArray<int32> QuestIDs;
    ActiveQuestsMap.GetKeys(QuestIDs);
    for (const int32 QuestID : QuestIDs)
    {
        const FQuestRuntimeData* Entry = ActiveQuestsMap.Find(QuestID);
        // A quest completed in this run takes no more progress, so it is not completed (and saved) once more.
        if (!Entry || !Entry->QuestAsset || Entry->State == EQuestState::Completed)
        {
            continue;
        }
        const UQuestAsset* QuestAsset = Entry->QuestAsset;
        for (int32 Index = 0; Index < QuestAsset->Objectives.Num(); ++Index)
        {
            if (QuestAsset->Objectives[Index].TargetID.TargetTag != TargetTag)
            {
                continue;
            }
            // The previous round may have run listeners, which can move or remove map entries, so
            // the old pointer is not reused.
            Entry = ActiveQuestsMap.Find(QuestID);
            if (!Entry || Entry->QuestAsset != QuestAsset)
            {
                break;
            }
            if (!Entry->ObjectiveProgress.IsValidIndex(Index))
            {
                continue;
            }
            // Every objective with the tag receives the full delta. With progress 2, delta 3 and a
            // required amount of 4, this passes 5, which is stored as 4 and completes the
            // objective.
            UpdateObjectiveProgress(QuestID, Index, Entry->ObjectiveProgress[Index].CurrentProgress + ProgressDelta);
        }
    }
    // Runs after the walk, so quests whose prerequisites were completed in it can be accepted now.
    // These acceptances are not saved here; they reach the slot with the next save.
    CheckAcceptableQuests(false);
}

void UQuestManager::UpdateObjectiveProgress(int32 QuestID, int32 ObjectiveIndex, int32 NewProgress)
{
    FQuestRuntimeData* Entry = ActiveQuestsMap.Find(QuestID);
    if (!Entry || !Entry->QuestAsset || !Entry->ObjectiveProgress.IsValidIndex(ObjectiveIndex) ||
        !Entry->QuestAsset->Objectives.IsValidIndex(ObjectiveIndex))
    {
        return;
    }
    const int32 RequiredAmount = Entry->QuestAsset->Objectives[ObjectiveIndex].RequiredAmount;
    // The minimum first: with a negative required amount the value is 0.
    const int32 Value = FMath::Max(FMath::Min(NewProgress, RequiredAmount), 0);
    FQuestProgress& Progress = Entry->ObjectiveProgress[ObjectiveIndex];
    Progress.CurrentProgress = Value;
    // The flag is set here but not cleared: a later negative delta lowers CurrentProgress and
    // leaves the objective completed. With a required amount of 0, the first update completes it,
    // whatever the delta.
    if (Value >= RequiredAmount)
    {
        Progress.bCompleted = true;
    }
    // Entry and Progress may dangle after this broadcast, which is why the completion check gets
    // the id and looks the quest up again.
    OnQuestObjectiveUpdated.Broadcast(QuestID, ObjectiveIndex);
    CheckQuestCompletion(QuestID);
}

void UQuestManager::CheckQuestCompletion(int32 QuestID)
{
    const FQuestRuntimeData* Entry = ActiveQuestsMap.Find(QuestID);
    if (!Entry)
    {
        return;
    }
    for (const FQuestProgress& Progress : Entry->ObjectiveProgress)
    {
        if (!Progress.bCompleted)
        {
            return;
        }
    }
    CompleteQuest(QuestID);
}

bool UQuestManager::CompleteQuest(int32 QuestID)
{
    FQuestRuntimeData* Entry = ActiveQuestsMap.Find(QuestID);
    if (!Entry)
    {
        return false;
    }
    // Repeats the test of CheckQuestCompletion because Blueprints can call this directly. An
    // active quest without objectives passes the loop and completes at once.
    for (const FQuestProgress& Progress : Entry->ObjectiveProgress)
    {
        if (!Progress.bCompleted)
        {
            return false;
        }
    }
    // State and id are both recorded before the broadcast, so listeners see the quest as completed
    // and its dependants as unlocked. The save comes last and so includes what the listeners
    // changed.
    Entry->State = EQuestState::Completed;
    CompletedQuestIDs.Add(QuestID);
    OnQuestStateChanged.Broadcast(QuestID, EQuestState::Completed);
    UE_LOG(LogTemp, Warning, TEXT("Quest id = %d Complete"), QuestID);
    SaveGameInfo();
    return true;
}

bool UQuestManager::AbandonQuest(int32 QuestID)
{
    if (ActiveQuestsMap.Remove(QuestID) == 0)
    {
        return false;
    }
    // Failed appears only in this event. The entry is already gone, so GetQuestState gives
    // NotStarted unless the id is in CompletedQuestIDs. Nothing is saved here.
    OnQuestStateChanged.Broadcast(QuestID, EQuestState::Failed);
    return true;
}

bool UQuestManager::FollowQuest(int32 QuestID, bool Follow)
{
    // Any quest with an entry can be followed, completed ones included; an id without one returns
    // false and saves nothing.
    if (!ActiveQuestsMap.Contains(QuestID))
    {
        return false;
    }
    if (Follow)
    {
        FollowingQuestIDs.Add(QuestID);
    }
    else
    {
        FollowingQuestIDs.Remove(QuestID);
    }
    SaveGameInfo();
    return true;
}

bool UQuestManager::IsQuestFollowing(int32 QuestID) const
{
    return FollowingQuestIDs.Contains(QuestID);
}

EQuestState UQuestManager::GetQuestState(int32 QuestID) const
{
    // Asked first, so an id in the completed set reports Completed even without a runtime entry.
    if (CompletedQuestIDs.Contains(QuestID))
    {
        return EQuestState::Completed;
    }
    const FQuestRuntimeData* Entry = ActiveQuestsMap.Find(QuestID);
    return Entry ? Entry->State : EQuestState::NotStarted;
}

bool UQuestManager::GetQuestProgress(int32 QuestID, TArray<FQuestProgress>& OutProgress) const
{
    const FQuestRuntimeData* Entry = ActiveQuestsMap.Find(QuestID);
    if (!Entry)
    {
        return false;
    }
    // A copy, so changing it does not touch the quest. When the method returns false, OutProgress
    // keeps what the caller had in it.
    OutProgress = Entry->ObjectiveProgress;
    return true;
}

bool UQuestManager::GetQuestRuntimeData(int32 QuestID, FQuestRuntimeData& OutData) const
{
    const FQuestRuntimeData* Entry = ActiveQuestsMap.Find(QuestID);
    if (!Entry)
    {
        return false;
    }
    OutData = *Entry;
    return true;
}

TArray<UQuestAsset*> UQuestManager::GetActiveQuests() const
{
    TArray<UQuestAsset*> Result;
    for (const auto& Pair : ActiveQuestsMap)
    {
        if (Pair.Value.State == EQuestState::InProgress && IsValid(Pair.Value.QuestAsset))
        {
            Result.Add(Pair.Value.QuestAsset);
        }
    }
    return Result;
}

TArray<UQuestAsset*> UQuestManager::GetCompletedQuests() const
{
    TArray<UQuestAsset*> Result;
    // Walks the entries, not CompletedQuestIDs, because the set holds no assets; a completed id
    // without an entry is therefore not listed.
    for (const auto& Pair : ActiveQuestsMap)
    {
        if (Pair.Value.State == EQuestState::Completed && IsValid(Pair.Value.QuestAsset))
        {
            Result.Add(Pair.Value.QuestAsset);
        }
    }
    return Result;
}

TArray<UQuestAsset*> UQuestManager::GetFollowingQuests() const
{
    TArray<UQuestAsset*> Result;
    for (const auto& Pair : ActiveQuestsMap)
    {
        // An entry whose asset is gone is skipped here too, so the list never holds null.
        if (FollowingQuestIDs.Contains(Pair.Key) && IsValid(Pair.Value.QuestAsset))
        {
            Result.Add(Pair.Value.QuestAsset);
        }
    }
    return Result;
}

TArray<FQuestTargetInfo> UQuestManager::GetQuestTargets(int32 QuestID) const
{
    TArray<FQuestTargetInfo> Targets;
    // Searches the loaded assets, not the active quests, so targets can be read before a quest is
    // accepted. The first asset with the id wins, and an unknown id gives an empty array.
    for (const UQuestAsset* QuestAsset : QuestAssets)
    {
        if (QuestAsset->QuestID == QuestID)
        {
            for (const FQuestObjective& Objective : QuestAsset->Objectives)
            {
                Targets.Add(Objective.TargetID);
            }
            break;
        }
    }
    return Targets;
}

FQuestRuntimeData UQuestManager::CreateRuntimeData(UQuestAsset* QuestAsset)
{
    FQuestRuntimeData RuntimeData;
    RuntimeData.QuestAsset = QuestAsset;
    RuntimeData.State = EQuestState::NotStarted;
    // Progress and objectives are paired by index: ObjectiveProgress[2] belongs to Objectives[2],
    // and the update methods rely on it.
    RuntimeData.ObjectiveProgress.SetNum(QuestAsset->Objectives.Num());
    return RuntimeData;
}

void UQuestManager::SaveGameInfo()
{
    // The quest state must be up to date before this call, since the other manager reads it back
    // through GetQuestSaveData. If that manager is not found, nothing is written and no error is
    // raised.
    if (UGameInfoManager* GameInfoManager = UGameInstance::GetSubsystem<UGameInfoManager>(GetGameInstance()))
    {
        GameInfoManager->SaveGameInfo();
    }
}
