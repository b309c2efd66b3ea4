/*
 * Stores one visibility value and derives the drawn and hit-test answers from it.
 */
#include "Components/Widget.h"

DEFINE_LOG_CATEGORY(LogUMG);

ESlateVisibility UWidget::GetVisibility() const
{
    return Visibility;
}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
    Visibility = InVisibility;
}

bool UWidget::IsVisible() const
{
    return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden;
}

bool UWidget::IsHitTestVisible() const
{
    return Visibility == ESlateVisibility::Visible;
}

// Does nothing in the base; UUserWidget overrides it to leave the viewport.
void UWidget::RemoveFromParent()
{
}
