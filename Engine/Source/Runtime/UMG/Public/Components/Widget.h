// The base of every widget: its visibility, and leaving whatever shows it.
#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "UObject/Object.h"
#include "Widget.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogUMG, Log, All);

UCLASS(Abstract, BlueprintType)
class UWidget : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintCallable, Category = "Widget")
    ESlateVisibility GetVisibility() const;

    UFUNCTION(BlueprintCallable, Category = "Widget")
    virtual void SetVisibility(ESlateVisibility InVisibility);

    /** Drawn: every visibility but Collapsed and Hidden. */
    UFUNCTION(BlueprintCallable, Category = "Widget")
    bool IsVisible() const;

    /** Whether the widget itself takes pointer hits, as Slate decides it: only a Visible widget does. */
    bool IsHitTestVisible() const;

    /** Takes the widget out of whatever shows it; a widget shown nowhere is left as it is. */
    UFUNCTION(BlueprintCallable, Category = "Widget")
    virtual void RemoveFromParent();

protected:
    UPROPERTY(EditAnywhere, BlueprintReadWrite, BlueprintSetter = "SetVisibility", Category = "Behavior")
    ESlateVisibility Visibility = ESlateVisibility::Visible;
};
