#include "Skill/Skill.h"

#include "DataAsset/SkillAsset.h"
#include "Engine/World.h"
#include "PawnWithSkill.h"
#include "Skill/SkillEffect.h"
#include "Skill/SkillEffects/SkillEffectClasses.h"
#include "Skill/SkillManager.h"
#include "Skill/SkillTrigger.h"
#include "TimerManager.h"

USkill::~USkill() = default;

void USkill::InitSkill(APawnWithSkill* InOwner, USkillManager* InManager, const FPlacedSkillInfo& Placement)
{
    if (!InOwner || !Placement.SkillAsset)
    {
        UE_LOG(LogTemp, Error, TEXT("技能 %s 初始化失败: %s为空"), *GetName(),
               InOwner ? TEXT("技能资源") : TEXT("所有者"));
        return;
    }
    Owner = InOwner;
    SkillManager = InManager;
    SkillData = Placement.SkillAsset;
    BagPosition = FIntPoint(Placement.PositionX, Placement.PositionY);
    RemainingTime = SkillData->CD;
    RemainingEndurance = SkillData->Endurance;

    for (const FSkillEffectData& Entry : SkillData->SkillEffects)
    {
        UClass* EffectClass = GetSkillEffectClass(Entry.EffectType);
        if (!EffectClass)
        {
            UE_LOG(LogTemp, Error, TEXT("没有配置 %s类型的Skill Effect"),
                   *StaticEnum<ESkillEffectType>()->GetNameStringByValue(int64(Entry.EffectType)));
            continue;
        }
        USkillEffect* Effect = NewObject<USkillEffect>(this, EffectClass);
        Effect->InitEffectData(this, Entry);
        SkillEffects.Add(Effect);
    }
}

void USkill::InitSkillTrigger()
{
    if (!SkillData)
    {
        UE_LOG(LogTemp, Error, TEXT("技能 %s 没有技能资源，无法创建触发器"), *GetName());
        return;
    }
    if (SkillData->triggerType != ESkillTriggerType::PassiveSkill &&
        SkillData->triggerType != ESkillTriggerType::AuraSkill)
    {
        return;
    }
    USkillTrigger* Trigger = NewObject<USkillTrigger>(this);
    // Kept before Init: an aura that fires during Init must not find its trigger unreferenced.
    SkillTriggers.Add(Trigger);
    FSkillContext Context;
    Context.SkillManager = SkillManager;
    Context.OwnerSkill = this;
    Trigger->Init(Context, SkillData->PassiveTriggerConfig, SkillData->AuraTriggerConfig);
}

FIntPoint USkill::GetSkillSize()
{
    return SkillData ? SkillSizeToFootprint(SkillData->SkillSize) : FIntPoint(0, 0);
}

bool USkill::SkillTickAble()
{
    return RemainingEndurance >= -1 && Owner && Owner->CurrentTenacity > 0.f && SkillData &&
           SkillData->triggerType == ESkillTriggerType::ActiveSkill;
}

bool USkill::SkillExecuteAble()
{
    return (RemainingEndurance == -1 || RemainingEndurance > 0) && RemainingTime <= 0.f;
}

void USkill::ExecuteSkill()
{
    if (!SkillData)
    {
        UE_LOG(LogTemp, Error, TEXT("技能 %s 没有技能资源，无法释放"), *GetName());
        return;
    }
    // Passive skills that fire each other would recurse without end; a skill already firing is not fired again
    // from inside its own firing, so every cycle ends and the battle goes on.
    if (bExecuting)
    {
        UE_LOG(LogTemp, Log, TEXT("技能 %s 正在释放中，本次触发被忽略"), *SkillData->SkillName.ToString());
        return;
    }
    bExecuting = true;
    ++ExecuteCount;

    RemainingTime = 0.f;
    if (RemainingEndurance > 0)
    {
        ApplyRemainingEnduranceOffset(-1);
    }

    FSkillContext Context;
    Context.SkillManager = SkillManager;
    Context.OwnerSkill = this;
    // By index: a nested firing may not change this list, but an effect must not hold an iterator across it.
    for (int32 Index = 0; Index < SkillEffects.Num(); ++Index)
    {
        if (USkillEffect* Effect = SkillEffects[Index])
        {
            Effect->Execute(Context);
        }
    }

    RemainingTime = SkillData->CD;
    // Still marked as firing while its watchers run, so a pair of skills watching each other ends here too.
    OnSkillExecute.Broadcast(SkillData->SkillName.ToString());
    bExecuting = false;
}

void USkill::ApplyRemainingEnduranceOffset(int32 Offset)
{
    if (!SkillData || SkillData->Endurance == -1)
    {
        return;
    }
    // In 64 bits, so an offset near the int32 limits cannot overflow before the bounds apply.
    int64 Wanted = int64(RemainingEndurance) + int64(Offset);
    if (Wanted > SkillData->Endurance)
    {
        Wanted = SkillData->Endurance;
    }
    RemainingEndurance = Wanted <= 0 ? 0 : int32(Wanted);
    OnRemainingEnduranceChanged.Broadcast(Offset);
}

void USkill::ApplyRemainingTimeOffset(int32 timeOffset)
{
    RemainingTime += float(timeOffset);
}

void USkill::ApplySkillSpeed(float SpeedChange, float Duration)
{
    if (!SkillData)
    {
        UE_LOG(LogTemp, Error, TEXT("技能 %s 没有技能资源，无法修改速度"), *GetName());
        return;
    }
    const bool bSpeedUp = !(SpeedChange >= 0.f);
    OnSkillSpeedChanged.Broadcast(bSpeedUp, Duration);
    SkillData->Speed += SpeedChange;

    UWorld* World = GetWorld();
    if (!World)
    {
        UE_LOG(LogTemp, Error, TEXT("技能 %s 不在任何世界中，速度不会恢复"), *GetName());
        return;
    }
    // Bound to the asset, not the skill: a reset whose skill is gone still restores the shared asset.
    TWeakObjectPtr<USkill> WeakSkill(this);
    USkillAsset* ArmedAsset = SkillData;
    auto ResetSpeed = [WeakSkill, ArmedAsset]()
    {
        if (USkill* Skill = WeakSkill.Get())
        {
            Skill->OnSpeedTimerExpired();
            return;
        }
        UE_LOG(LogTemp, Log, TEXT("取消CD充能效果！"));
        ArmedAsset->Speed = 1.0f;
    };
    World->GetTimerManager().SetTimer(SpeedResetHandle, FTimerDelegate::CreateWeakLambda(ArmedAsset, ResetSpeed),
                                      Duration, false);
}

void USkill::OnSpeedTimerExpired()
{
    UE_LOG(LogTemp, Log, TEXT("取消CD充能效果！"));
    if (SkillData)
    {
        SkillData->Speed = 1.0f;
    }
}

void USkill::CancelSkill()
{
    FSkillContext Context;
    Context.SkillManager = SkillManager;
    Context.OwnerSkill = this;
    for (int32 Index = 0; Index < SkillEffects.Num(); ++Index)
    {
        if (USkillEffect* Effect = SkillEffects[Index])
        {
            Effect->CancelEffect(Context);
        }
    }
}

void USkill::SetSkillData(TObjectPtr<USkillAsset> InSkillData)
{
    SkillData = InSkillData;
    OnSkillUpdate.Broadcast();
}

FString USkill::GetSkillName() const
{
    return SkillData ? SkillData->SkillName.ToString() : FString();
}
