// Slate's pointer event: one mouse button press or release, with the button that caused it.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

// Holds what its maker passes in and has no setters; nothing is checked or derived at
// construction.
class FPointerEvent
{
public:
    // A default event has no pressed buttons, an invalid effecting button, pointer index 0 and no
    // wheel movement.
    FPointerEvent() = default;
    FPointerEvent(uint32 InPointerIndex, const FVector2D& InScreenSpacePosition,
                  const FVector2D& InLastScreenSpacePosition, const TSet<FKey>& InPressedButtons,
                  FKey InEffectingButton, float InWheelDelta)
        : ScreenSpacePosition(InScreenSpacePosition), LastScreenSpacePosition(InLastScreenSpacePosition),
          PressedButtons(InPressedButtons), EffectingButton(InEffectingButton), PointerIndex(InPointerIndex),
          WheelDelta(InWheelDelta)
    {
    }

    const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
    const FVector2D& GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
    // Runs from the last position to the current one: from (10, 10) to (15, 8) it is (5, -2).
    FVector2D GetCursorDelta() const { return ScreenSpacePosition - LastScreenSpacePosition; }
    // Looks only in the set given at construction; the effecting button counts as down only if the
    // maker put it there too.
    bool IsMouseButtonDown(FKey MouseButton) const { return PressedButtons.Contains(MouseButton); }
    const TSet<FKey>& GetPressedButtons() const { return PressedButtons; }
    /** The button whose press or release this event reports. */
    FKey GetEffectingButton() const { return EffectingButton; }
    uint32 GetPointerIndex() const { return PointerIndex; }
    float GetWheelDelta() const { return WheelDelta; }

private:
    FVector2D ScreenSpacePosition;
    FVector2D LastScreenSpacePosition;
    TSet<FKey> PressedButtons;
    FKey EffectingButton;
    uint32 PointerIndex = 0;
    float WheelDelta = 0.f;
};
