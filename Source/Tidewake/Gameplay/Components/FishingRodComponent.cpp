/*
 * Copies the rod's row into the component, adds its bonuses to the owning pawn and then drains the
 * opponent's endurance on a repeating timer. Begin play does the lookup first, since the bonuses,
 * skills and hits all read that copy. Finding the target and creating the skills wait until the
 * next frame. From then on each tick advances the timer and strikes through the weakly held
 * target, so rod hits have no effect while there is none.
 */
#include "Gameplay/Components/FishingRodComponent.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "FishingRodSKill_Base.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "PawnWithSkill.h"
#include "TimerManager.h"

UFishingRodComponent::UFishingRodComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UFishingRodComponent::AddFishRodDamage(int32 DamageOffset)
{
    // Saturating: a designer's huge bonus must not wrap the damage round to a heal.
    FishRodData.Damage = int32(FMath::Clamp<int64>(int64(FishRodData.Damage) + DamageOffset, MIN_int32, MAX_int32));
}

APawnWithSkill* UFishingRodComponent::GetTargetPawn() const
{
    return TargetPawn.Get();
}

// Failure leaves FishRodData as it was, and BeginPlay carries on with those values. A missing
// table or a wrong row type is logged; a name without a match just returns false.
bool UFishingRodComponent::LookUpRod()
{
    const UDataTable* Table = FishRodDataTable.DataTable;
    if (!Table)
    {
        UE_LOG(LogTemp, Error, TEXT("鱼竿组件 %s 没有配置鱼竿数据表"), *GetName());
        return false;
    }
    const UScriptStruct* RowStruct = Table->GetRowStruct();
    // Rows are stored as untyped memory, so this test must come before the cast below. A structure
    // derived from FFishingRod also passes, because it begins with the same fields.
    if (!RowStruct || !RowStruct->IsChildOf(FFishingRod::StaticStruct()))
    {
        UE_LOG(LogTemp, Error, TEXT("鱼竿组件 %s: 数据表 %s 的行不是 FishingRod"), *GetName(), *Table->GetName());
        return false;
    }
    // Matched by the rod's own name, not by the row key.
    for (const auto& [RowKey, RowData] : Table->GetRowMap())
    {
        const FFishingRod* Rod = reinterpret_cast<const FFishingRod*>(RowData);
        if (Rod->FishingRod_Name == FishRodDataTable.RowContents)
        {
            // A full copy: later changes to the damage or the bag stay in this component and do
            // not alter the shared table.
            FishRodData = *Rod;
            return true;
        }
    }
    return false;
}

void UFishingRodComponent::BeginPlay()
{
    LookUpRod();

    if (APawnWithSkill* OwnerPawn = Cast<APawnWithSkill>(GetOwner()))
    {
        // Current and maximum rise together, so the missing amount is unchanged: 80 of 100 with a
        // bonus of 20 becomes 100 of 120.
        OwnerPawn->CurrentEndurance += float(FishRodData.Endurance_Add);
        OwnerPawn->MaxEndurance += float(FishRodData.Endurance_Add);
        OwnerPawn->CurrentTenacity += float(FishRodData.Tenacity_Add);
        OwnerPawn->MaxTenacity += float(FishRodData.Tenacity_Add);

        // Tied to this component and to the pawn weakly: if either is gone by the next frame, nothing is set up.
        if (UWorld* World = GetWorld())
        {
            TWeakObjectPtr<APawnWithSkill> WeakOwner(OwnerPawn);
            World->GetTimerManager().SetTimerForNextTick(
                FTimerDelegate::CreateWeakLambda(this,
                                                 [this, WeakOwner]()
                                                 {
                                                     if (APawnWithSkill* Pawn = WeakOwner.Get())
                                                     {
                                                         SetupRodTargetAndSkills(Pawn);
                                                     }
                                                 }));
        }
    }

    if (const UWorld* World = GetWorld())
    {
        if (UGameInstance* GameInstance = World->GetGameInstance())
        {
            if (UFishingRodConfigSubsystem* RodConfig = GameInstance->GetSubsystem<UFishingRodConfigSubsystem>())
            {
                UBagConfigAsset* RodBag = RodConfig->GetFishingRodInventory();
                if (IsValid(RodBag))
                {
                    // Must follow LookUpRod, whose row copy would overwrite it. Without a valid
                    // bag the row's own BagConfig stays.
                    FishRodData.BagConfig = RodBag;
                }
            }
        }
    }

    // Called last, so the Blueprint begin-play event already sees the rod data and the raised pawn
    // values, though not yet the target or the skills.
    Super::BeginPlay();
}

void UFishingRodComponent::SetupRodTargetAndSkills(APawnWithSkill* OwnerPawn)
{
    // The last other pawn the iterator yields wins; with the two battle pawns it is the opponent.
    for (APawnWithSkill* Pawn : TActorRange<APawnWithSkill>(GetWorld()))
    {
        if (Pawn != OwnerPawn)
        {
            TargetPawn = Pawn;
        }
    }

    for (const FFishingRodSkill& Entry : FishRodData.Skills)
    {
        UClass* SkillClass = Entry.SkillClass.Get();
        if (!SkillClass)
        {
            UE_LOG(LogTemp, Error, TEXT("鱼竿 %s 的技能 %s 没有配置技能类"), *FishRodData.FishingRod_Name.ToString(),
                   *Entry.SkillName.ToString());
            continue;
        }
        UFishingRodSKill_Base* RodSkill = NewObject<UFishingRodSKill_Base>(OwnerPawn, SkillClass);
        if (RodSkill)
        {
            // Stored before Init runs, so the list already holds the skill against garbage
            // collection and Blueprint code can find it there.
            FRSkills.Add(RodSkill);
            RodSkill->Init(OwnerPawn);
        }
    }
}

void UFishingRodComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                         FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

    DamageTimer += DeltaTime;
    if (DamageTimer < float(FishRodData.DamageCD))
    {
        return;
    }
    // The overshoot is dropped: with DamageCD 2 and frames of 0.3 seconds, the hit comes at 2.1
    // and counting restarts from 0. The timer also runs and resets without a target.
    DamageTimer = 0.f;
    UE_LOG(LogTemp, Warning, TEXT("鱼竿: %s 造成伤害 %d"), *FishRodData.FishingRod_Name.ToString(), FishRodData.Damage);
    if (APawnWithSkill* Target = TargetPawn.Get())
    {
        // Converted to float before the sign is changed, because negating the lowest int32, which
        // AddFishRodDamage can produce, would overflow.
        Target->ApplyyEndurance(-float(FishRodData.Damage), this);
    }
}
