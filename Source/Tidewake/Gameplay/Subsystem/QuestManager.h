// The quest state of the running game:
// - accepts quests, guarded by the acceptance rule or unguarded, and follows or abandons them;
// - advances objectives by gameplay tag and completes a quest once all its objectives are done;
// - raises the quest-state and objective events and has the game saved through the game-information manager;
// - loads every quest asset once, rebuilds its state from the save records and exports it as records.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/QuestAsset.h"
#include "GameplayTagContainer.h"
#include "Quest/QuestTypes.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "QuestManager.generated.h"

/** 任务运行时数据 */
USTRUCT(BlueprintType)
struct FQuestRuntimeData
{
    GENERATED_BODY()

    /** 任务资产引用 */
    UPROPERTY(BlueprintReadOnly, Category = "QuestRuntimeData")
    TObjectPtr<UQuestAsset> QuestAsset = nullptr;

    /** 任务状态 */
    UPROPERTY(BlueprintReadWrite, Category = "QuestRuntimeData")
    EQuestState State = EQuestState::NotStarted;

    /** 目标进度 */
    UPROPERTY(BlueprintReadWrite, Category = "QuestRuntimeData")
    TArray<FQuestProgress> ObjectiveProgress;
};

/** 任务事件委托 */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuestStateChanged, int32, QuestID, EQuestState, QuestState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuestObjectiveUpdated, int32, QuestID, int32, ObjectiveIndex);

/**
 * 任务管理器子系统
 * 负责管理所有任务的状态、进度和存档
 */
UCLASS()
class TIDEWAKE_API UQuestManager : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    /** 任务状态改变事件 */
    UPROPERTY(BlueprintAssignable, Category = "Quest|Events")
    FOnQuestStateChanged OnQuestStateChanged;

    /** 任务目标更新事件 */
    UPROPERTY(BlueprintAssignable, Category = "Quest|Events")
    FOnQuestObjectiveUpdated OnQuestObjectiveUpdated;

    // USubsystem
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;

    /** 检测并接受任务 */
    UFUNCTION(BlueprintCallable, Category = "Quest")
    bool AcceptQuest(UQuestAsset* QuestAsset, bool bSaveGameInfo = false);

    UFUNCTION(BlueprintCallable, Category = "Quest")
    void AcceptQuestInternal(UQuestAsset* QuestAsset);

    /** 检查是否可以接受任务（前置任务检查） */
    UFUNCTION(BlueprintPure, Category = "Quest")
    bool CanAcceptQuest(UQuestAsset* QuestAsset) const;

    /** 检测所有可接收的任务 */
    UFUNCTION(BlueprintCallable, Category = "Quest")
    void CheckAcceptableQuests(bool bSaveGameInfo = false);

    /** 通过目标ID更新进度（自动查找对应目标） */
    UFUNCTION(BlueprintCallable, Category = "Quest")
    void UpdateObjectiveByTargetID(FGameplayTag TargetTag, int32 ProgressDelta = 1);

    /** 完成任务 */
    UFUNCTION(BlueprintCallable, Category = "Quest")
    bool CompleteQuest(int32 QuestID);

    /** 放弃任务 */
    UFUNCTION(BlueprintCallable, Category = "Quest")
    bool AbandonQuest(int32 QuestID);

    /** 接受任务 */
    UFUNCTION(BlueprintCallable, Category = "Quest")
    bool FollowQuest(int32 QuestID, bool Follow);

    /** 任务是否正在被追踪 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    bool IsQuestFollowing(int32 QuestID) const;

    /** 获取任务状态 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    EQuestState GetQuestState(int32 QuestID) const;

    /** 获取任务进度 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    bool GetQuestProgress(int32 QuestID, TArray<FQuestProgress>& OutProgress) const;

    /** 获取任务进度 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    bool GetQuestRuntimeData(int32 QuestID, FQuestRuntimeData& OutData) const;

    /** 获取所有进行中的任务 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    TArray<UQuestAsset*> GetActiveQuests() const;

    /** 获取所有已完成的任务 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    TArray<UQuestAsset*> GetCompletedQuests() const;

    /** 获取所有追踪的任务 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    TArray<UQuestAsset*> GetFollowingQuests() const;

    /** 获取指定任务的任务目标 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    TArray<FQuestTargetInfo> GetQuestTargets(int32 QuestID) const;

    /** Loads and initialises every quest asset, once per manager. */
    void LoadAllQuests();

    /** 从存档数据加载任务 */
    UFUNCTION(BlueprintCallable, Category = "Quest")
    void LoadFromSaveData(const TArray<FQuestSaveData>& SaveData);

    /** 获取所有任务的存档数据 */
    UFUNCTION(BlueprintPure, Category = "Quest")
    TArray<FQuestSaveData> GetQuestSaveData() const;

    /** Writes an objective's progress, clamped to [0, RequiredAmount], then checks the quest for completion. */
    void UpdateObjectiveProgress(int32 QuestID, int32 ObjectiveIndex, int32 NewProgress);

protected:
    void CheckQuestCompletion(int32 QuestID);

    /** A NotStarted record with zero progress for each objective of the asset (not null). */
    FQuestRuntimeData CreateRuntimeData(UQuestAsset* QuestAsset);

private:
    /** The one way this manager writes the save slot: the game-information manager's SaveGameInfo. */
    void SaveGameInfo();

    /** 运行时任务数据映射 (QuestID -> RuntimeData) */
    UPROPERTY()
    TMap<int32, FQuestRuntimeData> ActiveQuestsMap;

    /** 正在追踪的任务列表 */
    UPROPERTY(BlueprintReadOnly, Category = "QuestManager", meta = (AllowPrivateAccess = "true"))
    TSet<int32> FollowingQuestIDs;

    /** 已完成的任务ID列表 */
    UPROPERTY()
    TSet<int32> CompletedQuestIDs;

    UPROPERTY()
    TArray<TObjectPtr<UQuestAsset>> QuestAssets;
};
