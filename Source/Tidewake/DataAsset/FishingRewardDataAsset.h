// A kind of catch: a shaped item that goes into grid containers and counts toward quest objectives.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/ShapeAsset.h"
#include "Engine/DataAsset.h"
#include "Engine/Texture2D.h"
#include "Quest/QuestTypes.h"
#include "FishingRewardDataAsset.generated.h"

// Rarity grade of a catch; the display names are what designers see in the editor.
UENUM(BlueprintType)
enum class ERewardRarityType : uint8
{
    // A new catch asset starts with this grade.
    Common UMETA(DisplayName = "普通"),
    UnCommon UMETA(DisplayName = "精良"),
    Rare UMETA(DisplayName = "稀有"),
};

/** 鱼获配置 */
UCLASS(BlueprintType)
class TIDEWAKE_API UFishingRewardDataAsset : public UPrimaryDataAsset
{
    // As a UPrimaryDataAsset each catch has a primary asset id, the form in which container save
    // records and a fish's Rewards refer to it. That id is built from the asset's name, so
    // renaming an asset changes the id and older records no longer match it directly. RewardShape
    // may stay null, but an item of that catch then has width and height 0 in a container.
    GENERATED_BODY()

public:
    /** 鱼获名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    FText RewardName;

    /** 鱼获描述 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    FText RewardDes;

    /** 鱼获图片 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    TObjectPtr<UTexture2D> RewardTexture = nullptr;

    /** 鱼获重量 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    float RewardWeight = 0.0f;

    /** 鱼获形状 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    TObjectPtr<UShapeAsset> RewardShape = nullptr;

    /** 鱼获稀有度 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    ERewardRarityType RewardRarityType = ERewardRarityType::Common;

    /** 鱼获对应的任务信息 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    FQuestTargetInfo QuestTargetInfo;

    /** 价格 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fishing Reward Data")
    float RewardPrice = 0.0f;
};
