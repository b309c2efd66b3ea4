// The base of the game widgets whose parts a tutorial step can hide. What hiding a part means, and whether and how
// it is shown again, is the widget Blueprint's matter.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "TutorialControlWidget_Base.generated.h"

UCLASS(BlueprintType, Blueprintable)
class TIDEWAKE_API UTutorialControlWidget_Base : public UUserWidget
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintImplementableEvent)
    void TutorialHideUI(const TArray<FName>& UINames);
};
