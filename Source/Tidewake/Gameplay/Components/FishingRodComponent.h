// The fishing rod of the player's battle pawn: its row from a data table, the row's bonuses on the pawn, the rod
// skills, and a hit on the other pawn every DamageCD seconds on its own clock (the battle's gate does not stop it).
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Definations.h"
#include "Engine/DataTable.h"
#include "UObject/WeakObjectPtr.h"
#include "FishingRodComponent.generated.h"

class APawnWithSkill;
class UFishingRodSKill_Base;

UCLASS(ClassGroup = (Custom), Blueprintable, meta = (BlueprintSpawnableComponent))
class TIDEWAKE_API UFishingRodComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UFishingRodComponent();

    /** 鱼竿配置文件 */
    UPROPERTY(EditAnywhere, Category = "FishingRodComponent")
    FDataTableCategoryHandle FishRodDataTable;

    /** 鱼竿数据 */
    UPROPERTY(BlueprintReadWrite, Category = "FishingRodComponent")
    FFishingRod FishRodData;

    /** The rod skill objects made on the frame after begin play. */
    UPROPERTY(BlueprintReadOnly, Category = "FishingRodComponent")
    TArray<TObjectPtr<UFishingRodSKill_Base>> FRSkills;

    /** Raises the damage of every later hit; the EnhanceFishRod effect calls it. */
    void AddFishRodDamage(int32 DamageOffset);

    /** The pawn the rod hits; null before the set-up frame, without another pawn, or once that pawn is gone. */
    APawnWithSkill* GetTargetPawn() const;
    float GetDamageTimer() const { return DamageTimer; }

    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
    /** Copies the first row whose FishingRod_Name is the handle's row contents; false when none matched. */
    bool LookUpRod();
    /** The next frame's set-up: the other battle pawn becomes the target, then the rod skills are made. */
    void SetupRodTargetAndSkills(APawnWithSkill* OwnerPawn);

    // Held weakly: a target destroyed mid-battle reads as null and is no longer hit.
    TWeakObjectPtr<APawnWithSkill> TargetPawn;
    float DamageTimer = 0.f;
};
