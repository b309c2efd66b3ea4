// Where a widget was laid out on the screen; a headless viewport lays nothing out, so geometries are what their
// maker says.
#pragma once

#include "CoreMinimal.h"

struct FGeometry
{
    FGeometry() = default;
    FGeometry(const FVector2D& InAbsolutePosition, const FVector2D& InLocalSize)
        : AbsolutePosition(InAbsolutePosition), LocalSize(InLocalSize)
    {
    }

    const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
    const FVector2D& GetLocalSize() const { return LocalSize; }

private:
    FVector2D AbsolutePosition;
    FVector2D LocalSize;
};
