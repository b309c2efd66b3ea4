// An input action as a content asset: what kind of value it delivers and whether its keys are consumed.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "InputActionValue.h"
#include "InputAction.generated.h"

UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputAction : public UDataAsset
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Action")
    EInputActionValueType ValueType = EInputActionValueType::Boolean;

    /** A key mapped to this action in a context is hidden from contexts of lower priority. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input Consumption")
    bool bConsumeInput = true;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Action")
    bool bTriggerWhenPaused = false;
};

/** One evaluation of an action: its event this frame, its value, and how long it has been going. */
struct ENHANCEDINPUT_API FInputActionInstance
{
    const UInputAction* SourceAction = nullptr;
    FInputActionValue Value;
    float ElapsedProcessedTime = 0.f;
    float ElapsedTriggeredTime = 0.f;

    FInputActionValue GetValue() const { return Value; }
    const UInputAction* GetSourceAction() const { return SourceAction; }
    float GetElapsedTime() const { return ElapsedProcessedTime; }
    float GetTriggeredTime() const { return ElapsedTriggeredTime; }
};
