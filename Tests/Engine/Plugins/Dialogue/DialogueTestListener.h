// Counts the ends of a dialogue, as the quest asset and the tutorial do when they bind to one.
#pragma once

#include "CoreMinimal.h"
#include "DialogueAsset.h"
#include "UObject/Object.h"
#include "DialogueTestListener.generated.h"

UCLASS()
class UDialogueTestListener : public UObject
{
    GENERATED_BODY()

public:
    int32 FinishedCount = 0;
    /** Whether the dialogue still read as playing while its end was raised. */
    bool bPlayingWhenFinished = false;
    TObjectPtr<UDialogueAsset> Watched = nullptr;

    UFUNCTION()
    void HandleDialogueFinished()
    {
        ++FinishedCount;
        bPlayingWhenFinished = Watched && Watched->IsPlaying();
    }
};
