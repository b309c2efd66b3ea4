// A point of view: where a camera is, where it looks and how wide it sees.
#pragma once

#include "CoreMinimal.h"

struct FMinimalViewInfo
{
    FVector Location = FVector::ZeroVector;
    FRotator Rotation = FRotator(0, 0, 0);
    /** Horizontal field of view, in degrees. */
    float FOV = 90.f;
    float AspectRatio = 1.777778f;
};

enum class ECameraShakePlaySpace : uint8
{
    CameraLocal,
    World,
    UserDefined,
};
