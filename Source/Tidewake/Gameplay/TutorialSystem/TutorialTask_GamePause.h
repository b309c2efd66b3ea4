// A tutorial task that keeps the game paused while its step runs; the pause ends before the step's completion is
// announced, whichever ending completes it.
#pragma once

#include "CoreMinimal.h"
#include "Gameplay/TutorialSystem/TutorialTask_Base.h"
#include "TutorialTask_GamePause.generated.h"

UCLASS()
class TIDEWAKE_API UTutorialTask_GamePause : public UTutorialTask_Base
{
    GENERATED_BODY()

public:
    void Execute_Implementation(AGameModeBase* GameMode) override;
    void BeforTutorialComplete_Implementation() override;
};
