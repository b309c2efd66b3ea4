// Records what a skill's Blueprint events carry, as a widget bound to them would see it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkillEventListener.generated.h"

UCLASS()
class USkillEventListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void OnExecuted(const FString& SkillName) { Executed.Add(SkillName); }

    UFUNCTION()
    void OnSpeedChanged(bool bSpeedUp, const float& DurationTime)
    {
        SpeedUps.Add(bSpeedUp);
        Durations.Add(DurationTime);
    }

    TArray<FString> Executed;
    TArray<bool> SpeedUps;
    TArray<float> Durations;
};
