// The Slate application of a headless game: no windows and no widget routing, only the application-wide
// notifications that game code listens to, raised by the host or a test injecting input.
#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"

class FSlateApplication
{
public:
    /** Raised for every mouse button press, before any widget sees it. */
    DECLARE_EVENT_OneParam(FSlateApplication, FOnApplicationMousePreInputButtonDownListener, const FPointerEvent&);

    /** Makes the application (dropping any earlier one and its listeners). */
    static FSlateApplication& Create();
    /** A game process always has an application: the first use makes it. */
    static FSlateApplication& Get();
    static bool IsInitialized();
    /** Drops the application and every listener bound to it. */
    static void Shutdown();

    FOnApplicationMousePreInputButtonDownListener& OnApplicationMousePreInputButtonDownListener()
    {
        return OnApplicationMousePreInputButtonDownListenerEvent;
    }

    /** Delivers one mouse button press: the listeners hear it first. Headless, no widget is under the cursor, so
     *  nothing handles it and the result is false. */
    bool ProcessMouseButtonDownEvent(const FPointerEvent& MouseEvent);

    /** The cursor position of the last pointer event delivered. */
    FVector2D GetCursorPos() const { return CursorPosition; }

private:
    FOnApplicationMousePreInputButtonDownListener OnApplicationMousePreInputButtonDownListenerEvent;
    FVector2D CursorPosition;
};
