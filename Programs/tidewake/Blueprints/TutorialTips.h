// The tutorial's tip widgets: a line of text telling the player what to do. The one that asks for a click completes
// its step at the next left click anywhere; the others wait for what they ask to be done.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Input/Events.h"
#include "UObject/WeakObjectPtr.h"
#include "TutorialTips.generated.h"

/** What a tip asks the player to do. */
UENUM(BlueprintType)
enum class ETutorialTipAction : uint8
{
    ClickToContinue,
    StowCatches,
    SetSail,
};

UCLASS(Abstract)
class UHostTutorialTip : public UUserWidget
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tip")
    FText TipText;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tip")
    ETutorialTipAction Action = ETutorialTipAction::ClickToContinue;

    /** The tip on screen now, the latest shown; null when none is. */
    static UHostTutorialTip* GetShownTip() { return ShownTip.Get(); }

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void OnMouseButtonDown(const FPointerEvent& PointerEvent);

    FDelegateHandle MouseButtonHandle;
    static TWeakObjectPtr<UHostTutorialTip> ShownTip;
};

UCLASS(BlueprintStandIn = "/Game/UI/Tutorial/UMG_TipContinue")
class UUMG_TipContinue_C : public UHostTutorialTip
{
    GENERATED_BODY()
};

UCLASS(BlueprintStandIn = "/Game/UI/Tutorial/UMG_TipStow")
class UUMG_TipStow_C : public UHostTutorialTip
{
    GENERATED_BODY()
};

UCLASS(BlueprintStandIn = "/Game/UI/Tutorial/UMG_TipSetSail")
class UUMG_TipSetSail_C : public UHostTutorialTip
{
    GENERATED_BODY()
};
