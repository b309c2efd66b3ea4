// A designer's description of one skill: identity, footprint, how it fires, and the effects it applies.
#pragma once

#include "CoreMinimal.h"
#include "Definations.h"
#include "Engine/DataAsset.h"
#include "SkillAsset.generated.h"

// triggerType decides which settings the details panel shows: Endurance and CD for ActiveSkill,
// PassiveTriggerConfig for PassiveSkill, AuraTriggerConfig for AuraSkill. Hiding a field does not
// reset it, so a value entered before the type was switched is still stored; code has to look at
// triggerType before relying on one of them.
UCLASS(BlueprintType)
class TIDEWAKE_API USkillAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    // Draws a new GUID for the constructed object. Loading a saved asset or duplicating one then
    // overwrites it, so a duplicate shares its source's SkillID.
    USkillAsset();

    /** 技能ID */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    FGuid SkillID;

    /** 技能名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    FText SkillName;

    /** 技能描述 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    FText SkillDescription;

    /** 技能分类Tag */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    TArray<ESkillType> SkillTypes;

    /** 技能图片 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset",
              meta = (AllowedClasses = "/Script/Engine.Texture2D"))
    FSoftObjectPath SkillTexture;

    /** 技能效果组 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    TArray<FSkillEffectData> SkillEffects;

    /** 技能尺寸 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    ESkillSize SkillSize = ESkillSize::Small;

    /** 卡牌稀有度 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    ERarityType RarityType = ERarityType::Common;

    /** 技能触发类型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset")
    ESkillTriggerType triggerType = ESkillTriggerType::ActiveSkill;

    /** 技能耐久度 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset",
              meta = (EditCondition = "triggerType == ESkillTriggerType::ActiveSkill", EditConditionHides))
    int32 Endurance = 0;

    /** 技能CD */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset",
              meta = (EditCondition = "triggerType == ESkillTriggerType::ActiveSkill", EditConditionHides))
    float CD = 0.0f;

    /** 技能CD速度 */
    UPROPERTY(BlueprintReadWrite, Category = "SkillAsset")
    float Speed = 1.0f;

    /** 被动技能触发条件配置 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset",
              meta = (EditCondition = "triggerType == ESkillTriggerType::PassiveSkill", EditConditionHides))
    FPassiveTriggerConfig PassiveTriggerConfig;

    /** 光环技能触发条件配置 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillAsset",
              meta = (EditCondition = "triggerType == ESkillTriggerType::AuraSkill", EditConditionHides))
    FAuraTriggerConfig AuraTriggerConfig;

    // Derived from SkillSize on each call instead of being stored, so a changed size shows at
    // once; Medium gives (3, 2).
    UFUNCTION(BlueprintPure)
    FIntPoint GetSkillSize();

    // Runs after the constructor and property initialisation, which is why the id is tested again
    // here.
    virtual void PostInitProperties() override;
};
