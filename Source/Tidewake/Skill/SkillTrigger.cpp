/*
 * Turns a skill's configured condition into event subscriptions or a check at setup, and executes
 * the skill when the condition is met. Init stores the context and both configurations, then
 * InitConditionTriggers takes the passive or the aura path according to the skill's asset. The
 * handlers subscribed there lead to OnTrigger, which sets bTriggered and calls ExecuteSkill. The
 * health handlers do nothing once bTriggered is set, while the execution, damage and durability
 * handlers can fire repeatedly.
 */
#include "Skill/SkillTrigger.h"

#include "DataAsset/SkillAsset.h"
#include "PawnWithSkill.h"
#include "Skill/Skill.h"
#include "Skill/SkillManager.h"

namespace
{
// Separates selectors that yield pawns from those that yield skills. The setup code uses it to
// refuse a condition whose watched object would be of the wrong kind.
bool IsPawnSelector(EEffectTargetType Type)
{
    return Type == EEffectTargetType::Target || Type == EEffectTargetType::Self;
}

/** Endurance over maximum; a pawn with no maximum has no ratio, so it meets no health condition. */
bool GetHealthRatio(const APawnWithSkill* Pawn, float& OutRatio)
{
    if (!Pawn || Pawn->MaxEndurance == 0.f)
    {
        return false;
    }
    OutRatio = Pawn->CurrentEndurance / Pawn->MaxEndurance;
    return true;
}

bool IsHealthBelow(const APawnWithSkill* Pawn, float Percentage)
{
    float Ratio = 0.f;
    // Written as a negated >= so that a NaN ratio counts as below, whereas the test in
    // IsHealthAbove rejects NaN. Equality satisfies neither: 50 of 200 against 0.25 is not below
    // and not above.
    return GetHealthRatio(Pawn, Ratio) && !(Ratio >= Percentage);
}

bool IsHealthAbove(const APawnWithSkill* Pawn, float Percentage)
{
    float Ratio = 0.f;
    return GetHealthRatio(Pawn, Ratio) && Ratio > Percentage;
}
} // namespace

// The three copies have to be in place before the last call, which reads them. An aura whose
// condition already holds executes the skill inside this call.
void USkillTrigger::Init_Implementation(FSkillContext context, const FPassiveTriggerConfig& InPassiveTriggerConfig,
                                        const FAuraTriggerConfig& InAuraTriggerConfig)
{
    SkillContext = context;
    PassiveTriggerConfig = InPassiveTriggerConfig;
    AuraTriggerConfig = InAuraTriggerConfig;
    InitConditionTriggers();
}

void USkillTrigger::OnTrigger()
{
    // Set before the skill runs: if its execution damages a watched pawn, the health handler
    // called from within already sees the flag and does not fire again.
    bTriggered = true;
    if (!SkillContext.OwnerSkill)
    {
        UE_LOG(LogTemp, Error, TEXT("触发器 %s 没有所属的技能"), *GetName());
        return;
    }
    SkillContext.OwnerSkill->ExecuteSkill();
}

void USkillTrigger::OnSkillExecute(const FString& SkillName)
{
    OnTrigger();
}

APawnWithSkill* USkillTrigger::GetOwnerPawn() const
{
    return SkillContext.OwnerSkill ? SkillContext.OwnerSkill->GetOwner() : nullptr;
}

void USkillTrigger::LogMismatch() const
{
    UE_LOG(LogTemp, Error, TEXT("Target 与 Condition 不匹配"));
}

void USkillTrigger::InitConditionTriggers()
{
    const USkillAsset* Asset = SkillContext.OwnerSkill ? SkillContext.OwnerSkill->GetSkillData().Get() : nullptr;
    // After this check the two setup paths can use the owning skill and the manager without
    // testing them again.
    if (!Asset || !SkillContext.SkillManager)
    {
        UE_LOG(LogTemp, Error, TEXT("触发器 %s 缺少%s，未设置"), *GetName(),
               Asset ? TEXT("技能管理器") : TEXT("技能或技能资源"));
        return;
    }
    // A trigger type other than PassiveSkill takes the aura path.
    if (Asset->triggerType == ESkillTriggerType::PassiveSkill)
    {
        InitPassiveConditionTriggers();
    }
    else
    {
        InitAuraConditionTriggers();
    }
}

void USkillTrigger::WatchPawnHealth(APawnWithSkill* Pawn, void (USkillTrigger::*Handler)(UObject*, APawnWithSkill*))
{
    if (!Pawn)
    {
        UE_LOG(LogTemp, Error, TEXT("触发器 %s: 观察的战斗角色为空，不会触发"), *GetName());
        return;
    }
    // The pawn is bound as an extra argument after the damage source, which tells the handler
    // whose health to check. AddUObject holds this trigger weakly, so the subscription does not
    // keep it alive.
    Pawn->OnDamaged.AddUObject(this, Handler, Pawn);
}

void USkillTrigger::InitPassiveConditionTriggers()
{
    USkillManager* Manager = SkillContext.SkillManager;
    USkill* OwnerSkill = SkillContext.OwnerSkill;
    const FTargetSelector& Selector = PassiveTriggerConfig.Target;
    const bool bPawnSelector = IsPawnSelector(Selector.SelecterType);

    switch (PassiveTriggerConfig.Condition)
    {
    case EPassiveTriggerCondition::ItemTriggered:
    {
        if (bPawnSelector)
        {
            LogMismatch();
            return;
        }
        // Targets are resolved once, at setup. A random selector keeps the skills it drew then,
        // and skills added afterwards are not watched.
        for (UObject* Target : Manager->GetTargetsBySelector(OwnerSkill, Selector))
        {
            USkill* Watched = Cast<USkill>(Target);
            // The owning skill is left out, so its own execution cannot set off this trigger
            // again.
            if (Watched && Watched != OwnerSkill)
            {
                Watched->OnSkillExecute.AddDynamic(this, &USkillTrigger::OnSkillExecute);
            }
        }
        return;
    }
    case EPassiveTriggerCondition::DealDamage:
    {
        if (bPawnSelector)
        {
            LogMismatch();
            return;
        }
        // Damage is observed on the pawn that receives it. A selector for the enemy's skills
        // therefore watches the owner's pawn, and the remaining skill selectors watch the enemy's.
        const bool bWatchOwnPawn = Selector.SelecterType == EEffectTargetType::TargetSkill ||
                                   Selector.SelecterType == EEffectTargetType::TargetSkillType;
        APawnWithSkill* OwnerPawn = GetOwnerPawn();
        APawnWithSkill* Watched = bWatchOwnPawn ? OwnerPawn : Manager->GetEnemyPawn(OwnerPawn);
        if (!Watched)
        {
            UE_LOG(LogTemp, Error, TEXT("触发器 %s: 观察的战斗角色为空，不会触发"), *GetName());
            return;
        }
        Watched->OnDamaged.AddUObject(this, &USkillTrigger::OnWatchedPawnDamaged);
        return;
    }
    case EPassiveTriggerCondition::SkillDurabilityDecrease:
    case EPassiveTriggerCondition::SkillDurabilityRestore:
    {
        if (bPawnSelector)
        {
            LogMismatch();
            return;
        }
        const bool bDecrease = PassiveTriggerConfig.Condition == EPassiveTriggerCondition::SkillDurabilityDecrease;
        for (UObject* Target : Manager->GetTargetsBySelector(OwnerSkill, Selector))
        {
            if (USkill* Watched = Cast<USkill>(Target))
            {
                // One event reports both directions as a signed offset; the handler chosen here
                // decides by the sign.
                Watched->OnRemainingEnduranceChanged.AddUObject(
                    this, bDecrease ? &USkillTrigger::OnWatchedDurabilityDecreased
                                    : &USkillTrigger::OnWatchedDurabilityRestored);
            }
        }
        return;
    }
    case EPassiveTriggerCondition::HealthFirstBelowPercent:
    {
        if (!bPawnSelector)
        {
            LogMismatch();
            return;
        }
        for (UObject* Target : Manager->GetTargetsBySelector(OwnerSkill, Selector))
        {
            // Subscribes without checking the present health, unlike the aura path: a pawn already
            // below the threshold sets this off at its next damage event.
            WatchPawnHealth(Cast<APawnWithSkill>(Target), &USkillTrigger::OnHealthFirstBelowCheck);
        }
        return;
    }
    }
}

void USkillTrigger::InitAuraConditionTriggers()
{
    const EAuraTriggerCondition Condition = AuraTriggerConfig.Condition;
    // An aura without a condition executes its skill once during setup and subscribes to nothing.
    if (Condition == EAuraTriggerCondition::None)
    {
        OnTrigger();
        return;
    }
    // Depends on the order of the enumeration: conditions declared after EquipmentCountNotLessThan
    // leave here without a log entry, so a new one needs this bound moved as well as a case below.
    if (Condition > EAuraTriggerCondition::EquipmentCountNotLessThan)
    {
        return;
    }
    if (!IsPawnSelector(AuraTriggerConfig.Target))
    {
        LogMismatch();
        return;
    }
    APawnWithSkill* OwnerPawn = GetOwnerPawn();
    APawnWithSkill* Watched = AuraTriggerConfig.Target == EEffectTargetType::Self
                                  ? OwnerPawn
                                  : SkillContext.SkillManager->GetEnemyPawn(OwnerPawn);
    if (!Watched)
    {
        UE_LOG(LogTemp, Error, TEXT("触发器 %s: 观察的战斗角色为空，不会触发"), *GetName());
        return;
    }

    switch (Condition)
    {
    case EAuraTriggerCondition::HealthBelowPercent:
        // The present state is tested first, so a condition that already holds fires at once and
        // does not wait for damage. The subscription is made either way; after a firing its
        // handler finds bTriggered set and does nothing.
        if (!bTriggered && IsHealthBelow(Watched, AuraTriggerConfig.PercentageValue))
        {
            OnTrigger();
        }
        WatchPawnHealth(Watched, &USkillTrigger::OnAuraHealthBelowCheck);
        return;
    case EAuraTriggerCondition::HealthAbovePercent:
        if (!bTriggered && IsHealthAbove(Watched, AuraTriggerConfig.PercentageValue))
        {
            OnTrigger();
        }
        WatchPawnHealth(Watched, &USkillTrigger::OnAuraHealthAboveCheck);
        return;
    case EAuraTriggerCondition::EquipmentCountNotMoreThan:
    case EAuraTriggerCondition::EquipmentCountNotLessThan:
    {
        // Counted once at setup and not again when skills come or go. With a CountValue of 3, a
        // pawn holding exactly three skills satisfies both conditions.
        const int32 Count = SkillContext.SkillManager->GetSkillsByOwner(Watched).Num();
        const bool bHolds = Condition == EAuraTriggerCondition::EquipmentCountNotMoreThan
                                ? Count <= AuraTriggerConfig.CountValue
                                : Count >= AuraTriggerConfig.CountValue;
        if (!bTriggered && bHolds)
        {
            OnTrigger();
        }
        return;
    }
    default:
        return;
    }
}

// Fires for damage that does not come from the owner's side, after working out which pawn stands
// behind the source.
void USkillTrigger::OnWatchedPawnDamaged(UObject* Source)
{
    if (!Source)
    {
        UE_LOG(LogTemp, Error, TEXT("触发器 %s: 伤害来源为空，不触发"), *GetName());
        return;
    }
    // Exact classes only: a derived pawn class and the rod component have no owner here.
    const APawnWithSkill* SourceOwner = nullptr;
    if (Source->GetClass() == USkill::StaticClass())
    {
        SourceOwner = static_cast<USkill*>(Source)->GetOwner();
    }
    else if (Source->GetClass() == APawnWithSkill::StaticClass())
    {
        SourceOwner = static_cast<APawnWithSkill*>(Source);
    }
    // A source of another class leaves SourceOwner null, so with an owner pawn present it counts
    // as foreign and fires.
    if (Source == SkillContext.OwnerSkill || SourceOwner == GetOwnerPawn())
    {
        return;
    }
    OnTrigger();
}

void USkillTrigger::OnHealthFirstBelowCheck(UObject* Source, APawnWithSkill* WatchedPawn)
{
    // The flag limits this to the first drop: health that recovers and falls again does not fire
    // while bTriggered stays set.
    if (!bTriggered && IsHealthBelow(WatchedPawn, PassiveTriggerConfig.PercentageValue))
    {
        OnTrigger();
    }
}

void USkillTrigger::OnAuraHealthBelowCheck(UObject* Source, APawnWithSkill* WatchedPawn)
{
    if (!bTriggered && IsHealthBelow(WatchedPawn, AuraTriggerConfig.PercentageValue))
    {
        OnTrigger();
    }
}

void USkillTrigger::OnAuraHealthAboveCheck(UObject* Source, APawnWithSkill* WatchedPawn)
{
    // Strictly above, so a ratio equal to the threshold does not fire.
    if (!bTriggered && IsHealthAbove(WatchedPawn, AuraTriggerConfig.PercentageValue))
    {
        OnTrigger();
    }
}

void USkillTrigger::OnWatchedDurabilityDecreased(int32 Offset)
{
    // An offset of -2 fires; zero fires neither this handler nor its counterpart for restored
    // durability.
    if (Offset < 0)
    {
        OnTrigger();
    }
}

void USkillTrigger::OnWatchedDurabilityRestored(int32 Offset)
{
    if (Offset > 0)
    {
        OnTrigger();
    }
}
