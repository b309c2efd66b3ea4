// What the tutorial command hears of the tutorial manager: each completed step, in order.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TutorialRunListener.generated.h"

class UTutorialManagerSubsystem;

UCLASS()
class UTutorialRunListener : public UObject
{
    GENERATED_BODY()

public:
    /** Binds to the manager's step-completion event, as a Blueprint binds to an assignable event; false when the
     *  manager has no such event. */
    bool Listen(UTutorialManagerSubsystem& Tutorial);
    /** Whether the manager is running a step, read as a Blueprint reads it. */
    static bool IsTutorialRunning(const UTutorialManagerSubsystem& Tutorial);

    UFUNCTION()
    void OnStepComplete(int32 CompleteIndex);

    TArray<int32> CompletedSteps;
};
