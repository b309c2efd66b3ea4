// The base of the nine effect kinds. Each firing of the owning skill draws the effect's targets once, writes one
// Warning line naming them, then applies the kind's change to every target of the kind it accepts.
#pragma once

#include "CoreMinimal.h"
#include "Definations.h"
#include "UObject/Object.h"
#include "SkillEffect.generated.h"

class APawnWithSkill;
class USkill;

UCLASS(BlueprintType, NotBlueprintable)
class TIDEWAKE_API USkillEffect : public UObject
{
    GENERATED_BODY()

public:
    void InitEffectData(USkill* InOwnerSkill, FSkillEffectData InEffectData);

    virtual void Execute(const FSkillContext& Context) {}
    /** A hook for undoing an effect; nothing undoes anything yet. */
    virtual void CancelEffect(const FSkillContext& Context) {}

    UFUNCTION(BlueprintCallable, BlueprintPure)
    virtual FString GetSkillEffectDes() { return FString(); }

    const FSkillEffectData& GetEffectData() const { return EffectData; }
    USkill* GetOwnerSkill() const { return OwnerSkill; }
    /** The EnhanceSkill effect changes this copy only; the asset's entry never changes. */
    void SetEffectValue(float NewValue) { EffectData.EffectValue = NewValue; }

    /** How a pawn or skill is named in the effect lines: a pawn by its label (else its object name), a skill by
     *  its asset's name. */
    static FString DescribeTarget(const UObject* Target);

protected:
    /** Draws the targets, writes the Warning line and hands each target of TargetType to Apply; any other kind
     *  gets "skill %s apply target is not a <WrongKind>" at Error. The list is drawn once, so the line names
     *  exactly the targets changed. */
    template <typename TargetType, typename FunctorType>
    void ApplyToTargets(const FSkillContext& Context, const TCHAR* WrongKind, FunctorType&& Apply)
    {
        TArray<UObject*> NestedTargets;
        TArray<UObject*>& Targets = bDrawing ? NestedTargets : DrawnTargets;
        if (!DrawTargetsAndLog(Context, Targets))
        {
            return;
        }
        const bool bWasDrawing = bDrawing;
        bDrawing = true;
        // Applying can fire other skills synchronously; by index, and over this effect's own list.
        for (int32 Index = 0; Index < Targets.Num(); ++Index)
        {
            UObject* Target = Targets[Index];
            if (!Target)
            {
                LogNullTarget();
            }
            else if (TargetType* Typed = Cast<TargetType>(Target))
            {
                Apply(*Typed);
            }
            else
            {
                LogWrongKind(WrongKind);
            }
        }
        bDrawing = bWasDrawing;
        Targets.Reset();
    }

    /** The `%d` of the descriptions: the value truncated toward zero, saturating. */
    int32 GetWholeValue() const;

    // Reflected without specifiers: it keeps the owning skill reachable and nothing else sees it.
    UPROPERTY()
    TObjectPtr<USkill> OwnerSkill = nullptr;

    FSkillEffectData EffectData;

private:
    bool DrawTargetsAndLog(const FSkillContext& Context, TArray<UObject*>& OutTargets);
    void LogNullTarget() const;
    void LogWrongKind(const TCHAR* WrongKind) const;

    // Reused between firings so a firing allocates nothing once the list has grown.
    TArray<UObject*> DrawnTargets;
    bool bDrawing = false;
};
