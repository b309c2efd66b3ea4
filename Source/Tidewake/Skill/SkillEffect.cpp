/*
 * Holds the parts of a firing that do not depend on the target's type, leaving the typed loop to
 * the ApplyToTargets template. InitEffectData must come first, because the selector and the value
 * are read from the entry it stores. DrawTargetsAndLog fills the caller's list and logs it before
 * this effect changes any target; the two error helpers then report entries the loop cannot apply.
 */
#include "Skill/SkillEffect.h"

#include "DataAsset/SkillAsset.h"
#include "PawnWithSkill.h"
#include "Skill/Skill.h"
#include "Skill/SkillManager.h"
#include "Skill/SkillValueMath.h"

void USkillEffect::InitEffectData(USkill* InOwnerSkill, FSkillEffectData InEffectData)
{
    OwnerSkill = InOwnerSkill;
    EffectData = MoveTemp(InEffectData);
}

int32 USkillEffect::GetWholeValue() const
{
    return SkillValueMath::TruncToInt32(EffectData.EffectValue);
}

FString USkillEffect::DescribeTarget(const UObject* Target)
{
    if (!Target)
    {
        return TEXT("None");
    }
    if (const APawnWithSkill* Pawn = Cast<APawnWithSkill>(Target))
    {
#if WITH_EDITOR
        // Actor labels exist only in editor builds; elsewhere the object name is used.
        if (!Pawn->GetActorLabel().IsEmpty())
        {
            return Pawn->GetActorLabel();
        }
#endif
        return Pawn->GetName();
    }
    if (const USkill* Skill = Cast<USkill>(Target))
    {
        return Skill->GetSkillName();
    }
    return Target->GetName();
}

bool USkillEffect::DrawTargetsAndLog(const FSkillContext& Context, TArray<UObject*>& OutTargets)
{
    // Cleared before the checks, so a failed draw leaves no targets from an earlier firing.
    OutTargets.Reset();
    if (!Context.SkillManager || !Context.OwnerSkill)
    {
        // Names one missing part only; with both absent, the manager is reported.
        UE_LOG(LogTemp, Error, TEXT("技能效果 %s 缺少%s，未执行"), *GetName(),
               Context.SkillManager ? TEXT("所属的技能") : TEXT("技能管理器"));
        return false;
    }
    Context.SkillManager->GetTargetsBySelector(Context.OwnerSkill, EffectData.SkillSelecter, OutTargets);

    // Built only when the line is let through, so a filtered log costs nothing.
    if (UE_LOG_ACTIVE(LogTemp, Warning))
    {
        FString TargetText;
        for (const UObject* Target : OutTargets)
        {
            // A null target shows as "None" here, and the apply loop reports it separately.
            TargetText += DescribeTarget(Target);
            TargetText += TEXT("|");
        }
        UE_LOG(LogTemp, Warning, TEXT("技能：%s 拥有者: %s  目标:  %s  效果： %s"), *Context.OwnerSkill->GetSkillName(),
               *DescribeTarget(Context.OwnerSkill->GetOwner()), *TargetText, *GetSkillEffectDes());
    }
    return true;
}

void USkillEffect::LogNullTarget() const
{
    UE_LOG(LogTemp, Error, TEXT("skill %s apply target is null"),
           OwnerSkill ? *OwnerSkill->GetSkillName() : TEXT("None"));
}

void USkillEffect::LogWrongKind(const TCHAR* WrongKind) const
{
    UE_LOG(LogTemp, Error, TEXT("skill %s apply target is not a %s"),
           OwnerSkill ? *OwnerSkill->GetSkillName() : TEXT("None"), WrongKind);
}
