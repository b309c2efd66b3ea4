/*
 * Holds the one application object behind the static functions and passes mouse presses on to its
 * listeners.
 */
#include "Framework/Application/SlateApplication.h"

namespace
{
TUniquePtr<FSlateApplication>& CurrentApplication()
{
    // A function-local static is constructed on first use, so it is ready whenever the first
    // caller comes.
    static TUniquePtr<FSlateApplication> Application;
    return Application;
}
} // namespace

FSlateApplication& FSlateApplication::Create()
{
    CurrentApplication() = MakeUnique<FSlateApplication>();
    return *CurrentApplication();
}

FSlateApplication& FSlateApplication::Get()
{
    return IsInitialized() ? *CurrentApplication() : Create();
}

bool FSlateApplication::IsInitialized()
{
    return CurrentApplication().IsValid();
}

void FSlateApplication::Shutdown()
{
    CurrentApplication().Reset();
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const FPointerEvent& MouseEvent)
{
    // Set before the broadcast, so that listeners reading GetCursorPos get the position of this
    // press.
    CursorPosition = MouseEvent.GetScreenSpacePosition();
    OnApplicationMousePreInputButtonDownListenerEvent.Broadcast(MouseEvent);
    return false;
}
