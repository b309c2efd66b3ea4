// The quest types shared by quest assets, catch items, the quest manager and the save game: states, objective kinds,
// targets, objectives, rewards, the run-time progress of one objective and the saved record of one quest.
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/ObjectMacros.h"
#include "UObject/PrimaryAssetId.h"
#include "QuestTypes.generated.h"

/** 任务状态 */
UENUM(BlueprintType)
enum class EQuestState : uint8
{
    NotStarted UMETA(DisplayName = "未开始"),
    InProgress UMETA(DisplayName = "进行中"),
    Completed UMETA(DisplayName = "已完成"),
    Failed UMETA(DisplayName = "失败"),
};

/** 任务目标类型 */
UENUM(BlueprintType)
enum class EQuestObjectiveType : uint8
{
    CollectItem UMETA(DisplayName = "收集物品并交付"),
    DefeatEnemy UMETA(DisplayName = "战胜指定的敌人"),
    ReachLocation UMETA(DisplayName = "到达指定地点"),
};

/** 任务目标数据 */
USTRUCT(BlueprintType)
struct FQuestTargetInfo
{
    GENERATED_BODY()

    /** 目标名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    FText QuestTargetName;

    /** 目标ID */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    FGameplayTag TargetTag;
};

/** 任务目标数据 */
USTRUCT(BlueprintType)
struct FQuestObjective
{
    GENERATED_BODY()

    /** 目标类型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    EQuestObjectiveType ObjectiveType = EQuestObjectiveType::CollectItem;

    /** 目标描述 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    FText ObjectiveDescription;

    /** 目标ID（物品ID、敌人ID、地点Tag等） */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    FQuestTargetInfo TargetID;

    /** 需要完成的数量 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    int32 RequiredAmount = 1;
};

/** 任务奖励数据 */
USTRUCT(BlueprintType)
struct FQuestReward
{
    GENERATED_BODY()

    /** 奖励物品资产ID */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    FPrimaryAssetId RewardItemAssetId;

    /** 奖励数量 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    int32 Amount = 1;

    /** 奖励金币 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quest")
    int32 GoldAmount = 0;
};

/** 任务进度数据（运行时） */
USTRUCT(BlueprintType)
struct FQuestProgress
{
    GENERATED_BODY()

    /** 当前进度 */
    UPROPERTY(BlueprintReadWrite, Category = "Quest")
    int32 CurrentProgress = 0;

    /** 是否已完成 */
    UPROPERTY(BlueprintReadWrite, Category = "Quest")
    bool bCompleted = false;

    bool operator==(const FQuestProgress& Other) const = default;
};

/** 任务存档数据 */
USTRUCT(BlueprintType)
struct FQuestSaveData
{
    GENERATED_BODY()

    /** 任务ID */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "QuestSaveData")
    int32 QuestID = 0;

    /** 是否正在追踪 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "QuestSaveData")
    bool bFollowing = false;

    /** 任务状态 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "QuestSaveData")
    EQuestState QuestState = EQuestState::NotStarted;

    /** 目标进度列表 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "QuestSaveData")
    TArray<int32> ObjectiveProgress;

    /** 目标完成状态列表 */
    UPROPERTY(SaveGame, BlueprintReadWrite, Category = "QuestSaveData")
    TArray<bool> ObjectiveCompleted;
};
