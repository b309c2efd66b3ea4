// The basic types every engine header relies on.
#pragma once

#include "HAL/Platform.h"
#include "Misc/CoreMiscDefines.h"
#include "Math/NumericLimits.h"
