// The game's developer settings: the random wait before a fish bites and the start delay of a battle.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"
#include "GameConfigSettings.generated.h"

UCLASS(BlueprintType, Config = GameConfig, defaultconfig)
class TIDEWAKE_API UGameConfigSettings : public UDeveloperSettings
{
    GENERATED_BODY()

public:
    UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "GameConfigSettings")
    float MinWaitingTime = 0.f;

    UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "GameConfigSettings")
    float MaxWaitingTime = 0.f;

    UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "GameConfigSettings")
    float BattaleWatingTime = 1.0f;

    UFUNCTION(BlueprintPure, Category = "GameConfig")
    float GetRandomWaitingTime() const;

    virtual FName GetCategoryName() const override;
};
