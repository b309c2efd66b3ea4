// The pawn that fights in a battle, one per side: its endurance (health in the battle), tenacity and damage
// reduction. Skills, bags and targets live in the skill manager; defeat is decided by the battle level.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "PawnWithSkill.generated.h"

class UInputComponent;

/** Raised with the damage source each time damage is applied. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnPawnDamaged, UObject*);
DECLARE_MULTICAST_DELEGATE(FOnPawnEnduranceChanged);

UCLASS(HideCategories = (Navigation))
class TIDEWAKE_API APawnWithSkill : public APawn
{
    GENERATED_BODY()

public:
    APawnWithSkill();

    /** 当前耐久度 */
    UPROPERTY(BlueprintReadWrite, Category = "PawnWithSkill")
    float CurrentEndurance = 0.f;

    /** 减伤值 */
    UPROPERTY(BlueprintReadWrite, Category = "PawnWithSkill")
    float DamageReduce = 0.f;

    /** 最大耐久度 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Default")
    float MaxEndurance = 0.f;

    /** 当前韧性 */
    UPROPERTY(BlueprintReadWrite, Category = "PawnWithSkill")
    float CurrentTenacity = 0.f;

    /** 最大韧性 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Default")
    float MaxTenacity = 0.f;

    /** 韧性归零时眩晕时长 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Default")
    float TenacityStun_Time = 5.f;

    FOnPawnDamaged OnDamaged;
    FOnPawnEnduranceChanged OnEnduranceChanged;

    // A heal when enduranceOffset >= 0, otherwise a hit lessened by DamageReduce that still costs at least 1.
    UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
    void ApplyyEndurance(float enduranceOffset, UObject* Source);

    UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
    void ApplyyTenacity(float tenacityOffset);

    UFUNCTION(BlueprintCallable, BlueprintPure)
    float GetEndurance() const { return CurrentEndurance; }

    UFUNCTION(BlueprintCallable, BlueprintPure)
    float GetMaxEndurance() const { return MaxEndurance; }

    /** Replaces the reduction; it does not add to it. */
    void SetDamageReduce(int32 value);

    void Tick(float DeltaSeconds) override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    virtual void ApplyyTenacity_Implementation(float tenacityOffset);
    virtual void ApplyyEndurance_Implementation(float enduranceOffset, UObject* Source);

protected:
    void BeginPlay() override;
};
