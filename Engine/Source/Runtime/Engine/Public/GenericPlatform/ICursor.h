// Mouse cursor shapes a player controller can ask for.
#pragma once

#include "CoreMinimal.h"

namespace EMouseCursor
{
enum Type : int
{
    None,
    Default,
    TextEditBeam,
    ResizeLeftRight,
    ResizeUpDown,
    ResizeSouthEast,
    ResizeSouthWest,
    CardinalCross,
    Crosshairs,
    Hand,
    GrabHand,
    GrabHandClosed,
    SlashedCircle,
    EyeDropper,
    Custom,
    TotalCursorCount,
};
}
