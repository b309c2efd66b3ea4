// One skill in a running battle: the runtime instance of a skill asset placed in a pawn's bag. It counts its
// cooldown down, fires its effects against the targets they select, wears out its durability, and raises the
// events that triggers and widgets listen to.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Definations.h"
#include "PawnWithSkill.h"
#include "Engine/TimerHandle.h"
#include "UObject/Object.h"
#include "Skill.generated.h"

class USkillEffect;
class USkillManager;
class USkillTrigger;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSkillUpdate);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FSkillExecute, const FString&, SkillName);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FSkillSpeedChanged, bool, bSpeedUp, const float&, DurationTime);
/** Carries the durability offset that was asked for, whatever the actual change. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnRemainingEnduranceChanged, int32);

UCLASS(BlueprintType)
class TIDEWAKE_API USkill : public UObject
{
    GENERATED_BODY()

public:
    ~USkill() override;

    UPROPERTY(BlueprintAssignable)
    FSkillUpdate OnSkillUpdate;

    UPROPERTY(BlueprintAssignable)
    FSkillExecute OnSkillExecute;

    UPROPERTY(BlueprintAssignable)
    FSkillSpeedChanged OnSkillSpeedChanged;

    FOnRemainingEnduranceChanged OnRemainingEnduranceChanged;

    UFUNCTION(BlueprintCallable)
    void ApplyRemainingEnduranceOffset(int32 Offset);

    UFUNCTION(BlueprintCallable)
    void ApplyRemainingTimeOffset(int32 timeOffset);

    UFUNCTION(BlueprintPure)
    FIntPoint GetSkillSize();

    UFUNCTION(BlueprintPure)
    bool SkillExecuteAble();

    UFUNCTION(BlueprintPure)
    bool SkillTickAble();

    void InitSkill(APawnWithSkill* InOwner, USkillManager* InManager, const FPlacedSkillInfo& Placement);
    void InitSkillTrigger();
    /** Counts down at the asset's speed while SkillTickAble, then fires when SkillExecuteAble. Inline: it runs for
     *  every skill on every frame. */
    void TickSkill(float DeltaSeconds)
    {
        const USkillAsset* Asset = SkillData;
        if (Asset && RemainingEndurance >= -1 && Asset->triggerType == ESkillTriggerType::ActiveSkill && Owner &&
            Owner->CurrentTenacity > 0.f)
        {
            const float Remaining = RemainingTime - DeltaSeconds * Asset->Speed;
            RemainingTime = Remaining <= 0.f ? 0.f : Remaining;
        }
        if ((RemainingEndurance == -1 || RemainingEndurance > 0) && RemainingTime <= 0.f)
        {
            ExecuteSkill();
        }
    }
    void ExecuteSkill();
    void ApplySkillSpeed(float SpeedChange, float Duration);
    void CancelSkill();
    void SetSkillData(TObjectPtr<USkillAsset> InSkillData);
    TObjectPtr<USkillAsset> GetSkillData() { return SkillData; }
    APawnWithSkill* GetOwner() { return Owner; }
    USkillManager* GetSkillManager() const { return SkillManager; }
    FIntPoint GetBagPos() { return BagPosition; }
    FString GetSkillName() const;
    TArray<TObjectPtr<USkillEffect>> GetAllSkillEffects() { return SkillEffects; }

    /** True while the skill runs its firing; a trigger that would fire it again then is cut off. */
    bool IsExecuting() const { return bExecuting; }
    /** The triggers the skill keeps alive: one per InitSkillTrigger of a passive or aura skill. */
    const TArray<TObjectPtr<USkillTrigger>>& GetSkillTriggers() const { return SkillTriggers; }
    const TArray<TObjectPtr<USkillEffect>>& GetSkillEffects() const { return SkillEffects; }
    float GetRemainingTime() const { return RemainingTime; }
    int32 GetRemainingEndurance() const { return RemainingEndurance; }
    /** How often the skill has fired, for the battle's summary. */
    int32 GetExecuteCount() const { return ExecuteCount; }

protected:
    /** 技能效果 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skill")
    TObjectPtr<USkillAsset> SkillData = nullptr;

    /** 技能效果 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skill")
    TObjectPtr<USkillManager> SkillManager = nullptr;

    /** 技能效果 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skill")
    TArray<TObjectPtr<USkillEffect>> SkillEffects;

    /** 技能所有者 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skill")
    TObjectPtr<APawnWithSkill> Owner = nullptr;

    /** 剩余冷却时间 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skill")
    float RemainingTime = 0.f;

    /** 剩余耐久度 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skill")
    int32 RemainingEndurance = 0;

    /** 背包位置 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skill")
    FIntPoint BagPosition = FIntPoint(0, 0);

private:
    void OnSpeedTimerExpired();

    // Nothing else holds a trigger; without this reference the first collection would take it.
    UPROPERTY()
    TArray<TObjectPtr<USkillTrigger>> SkillTriggers;

    // One reset per skill, so one skill's speed change never cancels another skill's pending reset.
    FTimerHandle SpeedResetHandle;
    bool bExecuting = false;
    int32 ExecuteCount = 0;
};
