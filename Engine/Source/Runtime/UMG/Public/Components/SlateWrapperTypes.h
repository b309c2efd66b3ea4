// Types that widgets share with Slate.
#pragma once

#include "CoreMinimal.h"
#include "SlateWrapperTypes.generated.h"

/** Whether a widget is drawn, takes space, and takes pointer hits itself and in its children. */
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
    Visible UMETA(ToolTip = "Visible and hit-testable (can interact with cursor)."),
    Collapsed UMETA(ToolTip = "Not visible and takes up no space in the layout."),
    Hidden UMETA(ToolTip = "Not visible but occupies layout space."),
    HitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self & All Children)",
                           ToolTip = "Visible but not hit-testable (cannot interact with cursor) and children "
                                     "in the hierarchy (if any) are also not hit-testable."),
    SelfHitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self Only)",
                               ToolTip = "Visible and not hit-testable (cannot interact with cursor), but "
                                         "children are hit-testable."),
};
