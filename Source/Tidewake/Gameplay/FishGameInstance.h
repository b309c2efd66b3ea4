// The game's game instance. When it starts it raises InitTutorialSteps, whose Blueprint implementation hands the
// tutorial steps to the tutorial manager's InitSteps: the only way the tutorial receives them.
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "FishGameInstance.generated.h"

UCLASS(BlueprintType, Blueprintable)
class TIDEWAKE_API UFishGameInstance : public UGameInstance
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintImplementableEvent)
    void InitTutorialSteps();

protected:
    void OnStart() override;
};
