// The dialogue window's Blueprint: once on screen it plays its dialogue, one line every SecondsPerLine of game
// time, and the dialogue ends after its last line.
#pragma once

#include "CoreMinimal.h"
#include "TimerManager.h"
#include "Widget/DialogueWidget_Base.h"
#include "UMG_DialogueWindow.generated.h"

UCLASS(BlueprintStandIn = "/Game/UI/Dialogue/UMG_DialogueWindow")
class UUMG_DialogueWindow_C : public UDialogueWidget_Base
{
    GENERATED_BODY()

public:
    /** How long each line stays up; 0 or less plays the whole dialogue at once. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue Widget")
    float SecondsPerLine = 1.f;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void ShowNextLine();

    FTimerHandle LineTimer;
};
