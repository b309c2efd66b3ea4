// Fires a passive or aura skill: at set-up it reads the skill's trigger configuration and either fires at once,
// tests a condition once, or binds handlers to the notifications of skills and pawns, firing the skill
// synchronously inside the notification that meets the condition.
#pragma once

#include "CoreMinimal.h"
#include "Definations.h"
#include "UObject/Object.h"
#include "SkillTrigger.generated.h"

class APawnWithSkill;
class USkill;

UCLASS(BlueprintType, Blueprintable)
class TIDEWAKE_API USkillTrigger : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintNativeEvent)
    void Init(FSkillContext context, const FPassiveTriggerConfig& InPassiveTriggerConfig,
              const FAuraTriggerConfig& InAuraTriggerConfig);

    /** Marks the trigger as fired, then fires its skill. */
    UFUNCTION(BlueprintCallable)
    void OnTrigger();

    virtual void Init_Implementation(FSkillContext context, const FPassiveTriggerConfig& InPassiveTriggerConfig,
                                     const FAuraTriggerConfig& InAuraTriggerConfig);

    bool HasTriggered() const { return bTriggered; }

protected:
    UPROPERTY(BlueprintReadOnly, Category = "SkillTrigger")
    FSkillContext SkillContext;

    UPROPERTY(BlueprintReadOnly, Category = "SkillTrigger")
    FPassiveTriggerConfig PassiveTriggerConfig;

    UPROPERTY(BlueprintReadOnly, Category = "SkillTrigger")
    FAuraTriggerConfig AuraTriggerConfig;

    UFUNCTION()
    void OnSkillExecute(const FString& SkillName);

    void InitConditionTriggers();
    void InitPassiveConditionTriggers();
    void InitAuraConditionTriggers();

    void OnWatchedPawnDamaged(UObject* Source);
    void OnHealthFirstBelowCheck(UObject* Source, APawnWithSkill* WatchedPawn);
    void OnAuraHealthBelowCheck(UObject* Source, APawnWithSkill* WatchedPawn);
    void OnAuraHealthAboveCheck(UObject* Source, APawnWithSkill* WatchedPawn);
    void OnWatchedDurabilityDecreased(int32 Offset);
    void OnWatchedDurabilityRestored(int32 Offset);

private:
    APawnWithSkill* GetOwnerPawn() const;
    /** Binds Handler to the pawn's damage notification; a null pawn gets one Error line and no binding. */
    void WatchPawnHealth(APawnWithSkill* Pawn, void (USkillTrigger::*Handler)(UObject*, APawnWithSkill*));
    void LogMismatch() const;

    /** Set by every firing, never cleared: ends the health conditions and blocks the equipment counts. */
    bool bTriggered = false;
};
