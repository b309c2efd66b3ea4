// The base of a tutorial step's task: started once when its step is applied, told once just before the step
// completes. Its outer is always the tutorial manager, which a task calls to complete its step.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TutorialTask_Base.generated.h"

class AGameModeBase;

UCLASS(BlueprintType, Blueprintable)
class TIDEWAKE_API UTutorialTask_Base : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintNativeEvent, Category = "TutorialTask")
    void Execute(AGameModeBase* GameMode);
    virtual void Execute_Implementation(AGameModeBase* GameMode);

    UFUNCTION(BlueprintNativeEvent, Category = "TutorialTask")
    void BeforTutorialComplete();
    virtual void BeforTutorialComplete_Implementation();
};
