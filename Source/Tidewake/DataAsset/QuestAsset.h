// One quest as a designer makes it, with the run-time hooks the quest manager uses (the trigger dialogue and the
// acceptability test) and the editor hooks that keep quest ids unique.
#pragma once

#include "CoreMinimal.h"
#include "DialogueAsset.h"
#include "Engine/DataAsset.h"
#include "Quest/QuestTypes.h"
#include "QuestAsset.generated.h"

class UQuestManager;

/**
 * 任务数据资产
 * 在编辑器中创建并配置任务内容
 */
UCLASS(BlueprintType)
class TIDEWAKE_API UQuestAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    /** 任务编号ID */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Basic")
    int32 QuestID = 0;

    /** 任务名称 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Basic")
    FText QuestName;

    /** 当满足所有条件时，是否可接受 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Basic")
    bool AcceptAble = true;

    /** 任务描述 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Basic", meta = (MultiLine = true))
    FText QuestDescription;

    /** 完成这些任务后才能触发当前任务, 不填写默认激活接受 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Trigger")
    TArray<int32> PrerequisiteQuestIDs;

    /** 对话完成后触发 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Trigger")
    TObjectPtr<UDialogueAsset> DialogueTrigger = nullptr;

    /** 任务目标列表 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Objectives")
    TArray<FQuestObjective> Objectives;

    /** 任务奖励列表 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Rewards")
    TArray<FQuestReward> Rewards;

    /** 任务完成条件描述（预留，可在蓝图中实现） */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Quest|Completion")
    FString CompletionCondition;

    /** Called once by the manager that loads the asset: remembers the manager and listens for the trigger
     *  dialogue's end. */
    void Initialize(UQuestManager* InQuestManager);

    /** Whether the guarded acceptance may pass: the trigger dialogue has ended, or else AcceptAble. */
    bool Acceptable();

    UFUNCTION()
    void OnDialogueComplete();

    /** A copy made in the editor takes the next free id: one above the highest registered. */
    virtual void PostDuplicate(bool bDuplicateForPIE) override;
#if WITH_EDITOR
    /** Warns, by dialog and log line, when an edited QuestID is already used by another quest asset. */
    virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
#endif

private:
    UPROPERTY()
    TObjectPtr<UQuestManager> QuestManager = nullptr;

    /** The trigger dialogue has ended since the last Initialize. */
    bool bDialogueCompleted = false;
};
