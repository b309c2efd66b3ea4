// The engine's statistics ids and cycle-counter macros. Statistics are not gathered here, so an id carries
// nothing and the counters compile to nothing; code written against them still reads as engine code.
#pragma once

#include "CoreTypes.h"

struct TStatId
{
    bool IsValidStat() const { return false; }
};

#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatId, GroupId) return TStatId()
#define DECLARE_CYCLE_STAT(CounterName, StatId, GroupId)
#define QUICK_SCOPE_CYCLE_COUNTER(Stat)
#define SCOPE_CYCLE_COUNTER(Stat)
