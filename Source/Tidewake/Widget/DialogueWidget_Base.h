// The base of the dialogue window: it is handed the dialogue to show before it enters the viewport, and its
// Blueprint plays that dialogue.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "DialogueAsset.h"
#include "DialogueWidget_Base.generated.h"

UCLASS(BlueprintType, Blueprintable)
class TIDEWAKE_API UDialogueWidget_Base : public UUserWidget
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue Widget")
    TObjectPtr<UDialogueAsset> DialogueAsset = nullptr;
};
