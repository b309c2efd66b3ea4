// An enemy fish: identity, model, skill bag, endurance and tenacity, stun time and the catches it yields.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/BagConfigAsset.h"
#include "Engine/DataAsset.h"
#include "Engine/SkeletalMesh.h"
#include "FishInfoConfigAsset.generated.h"

/** 敌人 鱼的信息配置 */
UCLASS(BlueprintType)
class TIDEWAKE_API UFishInfoConfigAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    /** 鱼的ID */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "fish")
    int32 FishID = 0;

    /** 鱼的名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "fish")
    FText FishName;

    /** 鱼的模型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "fish")
    TObjectPtr<USkeletalMesh> FishMesh = nullptr;

    /** 鱼的技能背包 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "fish")
    TObjectPtr<UBagConfigAsset> BagConfigAsset = nullptr;

    /** 鱼的最大生命值 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "fish")
    int32 MaxEndurance = 0;

    /** 鱼的最大韧性 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "fish")
    int32 MaxTenacity = 0;

    /** 韧性归零时的眩晕时长 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "fish")
    int32 StunTime = 0;

    /** 击败后的鱼获配置 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "fish",
              meta = (AllowedClasses = "/Script/Tidewake.FishingRewardDataAsset"))
    TArray<FPrimaryAssetId> Rewards;

    /** A copy made in the editor takes the next free id: one above the highest registered. */
    virtual void PostDuplicate(bool bDuplicateForPIE) override;
};
