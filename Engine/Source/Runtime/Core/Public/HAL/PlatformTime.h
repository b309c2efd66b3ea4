#pragma once

#include "CoreTypes.h"

struct FPlatformTime
{
    /** Seconds on a monotonic clock, from an arbitrary start. */
    CORE_API static double Seconds();
    CORE_API static uint64 Cycles64();
    static double GetSecondsPerCycle64() { return 1e-9; }
};
