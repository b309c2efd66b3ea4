#include "Gameplay/Subsystem/UIManagerSubsystem.h"

#include "Framework/Application/SlateApplication.h"
#include "Widget/DragableUserWidget.h"

void UUIManagerSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    Super::Initialize(Collection);
    // Bound to this object, so the listener falls silent once the subsystem is gone; the handle is not needed.
    FSlateApplication::Get().OnApplicationMousePreInputButtonDownListener().AddUObject(
        this, &UUIManagerSubsystem::OnMouseButtonDown);
}

void UUIManagerSubsystem::OnMouseButtonDown(const FPointerEvent& PointerEvent)
{
    UDragableUserWidget* Widget = DragWidget.Get();
    if (!Widget)
    {
        return;
    }
    if (PointerEvent.GetEffectingButton() == EKeys::RightMouseButton)
    {
        Widget->OnMouseButtonDownWhenDragging(PointerEvent);
    }
}

void UUIManagerSubsystem::AddDragWidget(UDragableUserWidget* UserWidget)
{
    // Callers always pass a widget; a null one leaves the drag as it is.
    if (!UserWidget)
    {
        return;
    }
    UserWidget->AddToViewport(0);
    UserWidget->SetVisibility(ESlateVisibility::HitTestInvisible);
    DragWidget = UserWidget;
}

void UUIManagerSubsystem::RemoveDragWidget()
{
    if (UDragableUserWidget* Widget = DragWidget.Get())
    {
        Widget->RemoveFromViewport();
    }
    DragWidget.Reset();
}

UDragableUserWidget* UUIManagerSubsystem::GetDragWidget()
{
    return DragWidget.Get();
}
