/*
 * Tracks the tip on screen and lets a left click complete the tutorial step. Construction
 * registers the tip and, for click tips, a mouse listener; destruction undoes both.
 */
#include "TutorialTips.h"

#include "Engine/GameInstance.h"
#include "Framework/Application/SlateApplication.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "InputCoreTypes.h"

TWeakObjectPtr<UHostTutorialTip> UHostTutorialTip::ShownTip;

void UHostTutorialTip::NativeConstruct()
{
    Super::NativeConstruct();
    ShownTip = this;
    if (Action == ETutorialTipAction::ClickToContinue)
    {
        MouseButtonHandle = FSlateApplication::Get().OnApplicationMousePreInputButtonDownListener().AddUObject(
            this, &UHostTutorialTip::OnMouseButtonDown);
    }
}

void UHostTutorialTip::NativeDestruct()
{
    // Get would create a new application after shutdown, so IsInitialized is asked first.
    if (MouseButtonHandle.IsValid() && FSlateApplication::IsInitialized())
    {
        FSlateApplication::Get().OnApplicationMousePreInputButtonDownListener().Remove(MouseButtonHandle);
    }
    MouseButtonHandle.Reset();
    // A newer tip may already have taken this place and must stay registered.
    if (ShownTip.Get() == this)
    {
        ShownTip.Reset();
    }
    Super::NativeDestruct();
}

void UHostTutorialTip::OnMouseButtonDown(const FPointerEvent& PointerEvent)
{
    // Other buttons leave the step open.
    if (PointerEvent.GetEffectingButton() != EKeys::LeftMouseButton)
    {
        return;
    }
    if (UTutorialManagerSubsystem* Tutorial = UGameInstance::GetSubsystem<UTutorialManagerSubsystem>(GetGameInstance()))
    {
        Tutorial->CompleteTutorialStep();
    }
}
