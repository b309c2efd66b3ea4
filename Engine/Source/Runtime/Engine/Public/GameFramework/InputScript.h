// A headless input source: timed key, axis, mouse and touch events that are fed to a player controller as the game
// clock reaches them, as a keyboard, a mouse and a touch screen would.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class APlayerController;

enum class EInputScriptEventType : uint8
{
    KeyDown,
    KeyUp,
    /** Holds an analog key at Value.X, or a two-axis key at Value, until changed. */
    Axis,
    /** Places the mouse cursor at Value, in viewport pixels. */
    MouseMove,
    TouchBegin,
    TouchMove,
    TouchEnd,
};

struct FInputScriptEvent
{
    /** Game time in seconds from the start of the script. */
    double Time = 0.0;
    EInputScriptEventType Type = EInputScriptEventType::KeyDown;
    FKey Key;
    FVector2D Value = FVector2D(0, 0);
    int32 Finger = 0;
};

class ENGINE_API FInputScript
{
public:
    /** Keeps events in time order; events of the same time keep the order they were added in. */
    void Add(const FInputScriptEvent& Event);
    const TArray<FInputScriptEvent>& GetEvents() const { return Events; }
    bool IsEmpty() const { return Events.IsEmpty(); }
    /** The time of the last event. */
    double GetDuration() const { return Events.IsEmpty() ? 0.0 : Events.Last().Time; }

    /** Feeds the controller every event not yet fed whose time is at or before Time; returns how many. */
    int32 ApplyDue(APlayerController& Controller, double Time);
    bool IsFinished() const { return NextEvent >= Events.Num(); }
    void Rewind() { NextEvent = 0; }

    static void ApplyEvent(APlayerController& Controller, const FInputScriptEvent& Event);

private:
    TArray<FInputScriptEvent> Events;
    int32 NextEvent = 0;
};
