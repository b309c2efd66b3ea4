/*
 * Keeps bDraging in step with the UI manager, which shows the widget and takes it away again.
 */
#include "Widget/DragableUserWidget.h"

#include "Gameplay/Subsystem/UIManagerSubsystem.h"

void UDragableUserWidget::BeginDrag(const FGeometry& InGeometry)
{
    // Set before the lookup, so the flag changes even without a UI manager.
    bDraging = true;
    if (UUIManagerSubsystem* UIManager = UGameInstance::GetSubsystem<UUIManagerSubsystem>(GetGameInstance()))
    {
        UIManager->AddDragWidget(this);
    }
}

void UDragableUserWidget::EndDrag()
{
    bDraging = false;
    if (UUIManagerSubsystem* UIManager = UGameInstance::GetSubsystem<UUIManagerSubsystem>(GetGameInstance()))
    {
        UIManager->RemoveDragWidget();
    }
}

// Only stores the flag; BeginDrag does not consult it.
void UDragableUserWidget::SetWidgetDragable(bool Dragable)
{
    bDragable = Dragable;
}
