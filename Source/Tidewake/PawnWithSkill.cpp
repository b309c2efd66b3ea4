#include "PawnWithSkill.h"

APawnWithSkill::APawnWithSkill()
{
    PrimaryActorTick.bCanEverTick = true;
}

void APawnWithSkill::SetDamageReduce(int32 value)
{
    DamageReduce = static_cast<float>(value);
}

void APawnWithSkill::BeginPlay()
{
    // The base begins play of the components first, so the fishing rod's bonuses are already in the maxima.
    Super::BeginPlay();
    CurrentEndurance = MaxEndurance;
    CurrentTenacity = MaxTenacity;
}

void APawnWithSkill::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

void APawnWithSkill::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
}

void APawnWithSkill::ApplyyTenacity_Implementation(float tenacityOffset)
{
    CurrentTenacity += tenacityOffset;
}

void APawnWithSkill::ApplyyEndurance_Implementation(float enduranceOffset, UObject* Source)
{
    if (enduranceOffset >= 0.f)
    {
        CurrentEndurance += enduranceOffset;
    }
    else
    {
        // Every hit costs at least 1 however large the reduction; a reduced offset that is not a number fails the
        // comparison and costs exactly 1, so it never poisons the endurance.
        const float Reduced = enduranceOffset + DamageReduce;
        CurrentEndurance += Reduced < -1.f ? Reduced : -1.f;
        OnDamaged.Broadcast(Source);
    }
    OnEnduranceChanged.Broadcast();
}
