/*
 * Replays timed input events into a player controller. Add keeps the events sorted by time,
 * ApplyDue walks them with the persistent NextEvent cursor, and ApplyEvent turns each one into a
 * key, axis, touch or mouse call.
 */
#include "GameFramework/InputScript.h"

#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

void FInputScript::Add(const FInputScriptEvent& Event)
{
    int32 Index = Events.Num();
    // Searching from the back with a strict comparison keeps events of equal time in the order
    // they were added: putting a 2 into times 1, 2, 2, 3 gives index 3, behind both existing 2s.
    while (Index > 0 && Events[Index - 1].Time > Event.Time)
    {
        --Index;
    }
    Events.Insert(Event, Index);
}

int32 FInputScript::ApplyDue(APlayerController& Controller, double Time)
{
    int32 Applied = 0;
    // The bound is inclusive, and one call catches up on everything due since the last, however
    // large the time step was.
    while (NextEvent < Events.Num() && Events[NextEvent].Time <= Time)
    {
        ApplyEvent(Controller, Events[NextEvent++]);
        ++Applied;
    }
    return Applied;
}

void FInputScript::ApplyEvent(APlayerController& Controller, const FInputScriptEvent& Event)
{
    UPlayerInput* PlayerInput = Controller.PlayerInput;
    switch (Event.Type)
    {
    // Mouse moves go to the viewport through the controller, so they are handled before the
    // PlayerInput check and work without one. Coordinates are cut toward zero: 12.9 becomes 12.
    case EInputScriptEventType::MouseMove:
        Controller.SetMouseLocation(FMath::TruncToInt32(Event.Value.X), FMath::TruncToInt32(Event.Value.Y));
        return;
    default:
        break;
    }
    if (!PlayerInput)
    {
        return;
    }
    switch (Event.Type)
    {
    case EInputScriptEventType::KeyDown:
        PlayerInput->InputKey(Event.Key, IE_Pressed);
        break;
    case EInputScriptEventType::KeyUp:
        PlayerInput->InputKey(Event.Key, IE_Released);
        break;
    case EInputScriptEventType::Axis:
        PlayerInput->InputAxis2D(Event.Key, Event.Value);
        break;
    case EInputScriptEventType::TouchBegin:
        PlayerInput->InputTouch(uint32(Event.Finger), ETouchType::Began, Event.Value);
        break;
    case EInputScriptEventType::TouchMove:
        PlayerInput->InputTouch(uint32(Event.Finger), ETouchType::Moved, Event.Value);
        break;
    case EInputScriptEventType::TouchEnd:
        PlayerInput->InputTouch(uint32(Event.Finger), ETouchType::Ended, Event.Value);
        break;
    default:
        break;
    }
}
