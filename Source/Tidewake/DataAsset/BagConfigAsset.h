// A skill bag: a shape and the skills placed in it, each covering the never-rotated rectangle of its footprint.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/ShapeAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Engine/DataAsset.h"
#include "BagConfigAsset.generated.h"

/** 背包中摆放的技能信息 */
USTRUCT(BlueprintType)
struct FPlacedSkillInfo
{
    GENERATED_BODY()

    FPlacedSkillInfo() = default;
    FPlacedSkillInfo(USkillAsset* InSkillAsset, int32 InPositionX, int32 InPositionY)
        : SkillAsset(InSkillAsset), PositionX(InPositionX), PositionY(InPositionY)
    {
    }

    /** 技能对象引用 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Placed Skill")
    TObjectPtr<USkillAsset> SkillAsset = nullptr;

    /** 技能在背包中的位置X */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Placed Skill Position")
    int32 PositionX = 0;

    /** 技能在背包中的位置Y */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Placed Skill Position")
    int32 PositionY = 0;

    /** Whether the footprint rectangle covers the cell; an entry without a skill covers nothing. */
    bool ContainsPosition(int32 X, int32 Y) const;
};

UCLASS(BlueprintType)
class TIDEWAKE_API UBagConfigAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    /** 背包形状资源引用 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BagConfig")
    TObjectPtr<UShapeAsset> BagShapeAsset = nullptr;

    /** 背包中放置的技能列表 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "BagConfig")
    TArray<FPlacedSkillInfo> PlacedSkills;

    /** 添加技能到背包 */
    UFUNCTION(BlueprintCallable, Category = "BagConfig")
    bool AddSkill(USkillAsset* SkillObject, int32 PositionX, int32 PositionY);

    /** 检查技能是否可以放置在指定位置 */
    UFUNCTION(BlueprintPure, Category = "BagConfig")
    bool CanPlaceSkill(USkillAsset* SkillObject, int32 PositionX, int32 PositionY, bool IgnoreSelf = false) const;

    /** 清除所有技能 */
    UFUNCTION(BlueprintCallable, Category = "BagConfig")
    void ClearAllSkills();

    /** 获取指定位置的技能索引 */
    UFUNCTION(BlueprintPure, Category = "BagConfig")
    int32 GetSkillAtPosition(int32 X, int32 Y) const;

    /** 获取技能总数 */
    UFUNCTION(BlueprintPure, Category = "BagConfig")
    int32 GetSkillCount() const;

    /** 移除技能 */
    UFUNCTION(BlueprintCallable, Category = "BagConfig")
    bool RemoveSkill(int32 SkillIndex);

    UFUNCTION(BlueprintCallable, Category = "BagConfig")
    void RemoveSkillAsset(USkillAsset* SkillAsset);

private:
    bool IsSkillWithinBagShape(USkillAsset* SkillObject, int32 PositionX, int32 PositionY) const;

    /** True when the footprint rectangle overlaps an entry's; with IgnoreSelf, entries of the same asset do not count.
     */
    bool CheckSkillOverlap(USkillAsset* SkillObject, int32 PositionX, int32 PositionY, bool IgnoreSelf) const;
};
