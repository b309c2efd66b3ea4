// The designers' configuration of the node map: layer sizes, layout spacing, the battle level and what the
// battle, boss and skill nodes hold.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/SkillAsset.h"
#include "Engine/DataAsset.h"
#include "UObject/SoftObjectPath.h"
#include "MapConfigAsset.generated.h"

UCLASS()
class TIDEWAKE_API UMapConfigAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    /** 每层最少节点数 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layer")
    int32 Layer_MinNodes = 1;

    /** 每层最多节点数 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layer")
    int32 Layer_MaxNodes = 4;

    /** 总层数 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapConfig", meta = (ClampMin = 2))
    int32 TotalLayers = 4;

    /** 节点水平间距 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapConfig")
    int32 NodeOffsetX = 100;

    /** 节点垂直间距 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapConfig")
    int32 NodeOffsetY = 300;

    /** 战斗节点名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapConfig")
    FName BattleMapName = FName(TEXT("Doreve"));

    /** 道具节点提供的技能 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapConfig")
    TArray<TObjectPtr<USkillAsset>> RandomSkills;

    /** Boss的配置信息 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapConfig", meta = (AllowedClasses = "FishInfoConfigAsset"))
    FSoftObjectPath BossConfigAsset;

    /** 普通怪物节点的配置信息 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapConfig", meta = (AllowedClasses = "FishInfoConfigAsset"))
    TArray<FSoftObjectPath> FishConfigAssets;
};
