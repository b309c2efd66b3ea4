// A tutorial task that completes its step when the ship container of the save game holds exactly a required
// number of items. It listens to the save object the game-information manager holds when the task starts.
#pragma once

#include "CoreMinimal.h"
#include "Gameplay/TutorialSystem/TutorialTask_Base.h"
#include "TutorialTask_CheckShipContainer.generated.h"

UCLASS()
class TIDEWAKE_API UTutorialTask_CheckShipContainer : public UTutorialTask_Base
{
    GENERATED_BODY()

public:
    void Execute_Implementation(AGameModeBase* GameMode) override;
    void BeforTutorialComplete_Implementation() override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TutorialTask_CheckShipContainer")
    int32 ReqItemsCount = 0;

private:
    UFUNCTION()
    void OnShipContainerUpdate();
};
