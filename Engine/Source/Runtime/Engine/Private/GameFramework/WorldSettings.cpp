/*
 * Clamps a frame's delta time between the minimum and maximum undilated frame times.
 */
#include "GameFramework/WorldSettings.h"

AWorldSettings::AWorldSettings()
{
}

float AWorldSettings::FixupDeltaSeconds(float DeltaSeconds, float RealDeltaSeconds) const
{
    return FMath::Clamp(DeltaSeconds, MinUndilatedFrameTime, MaxUndilatedFrameTime);
}
