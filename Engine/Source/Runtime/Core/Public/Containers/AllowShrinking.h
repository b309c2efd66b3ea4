/*
 * Names the yes-or-no shrinking choice that TArray's removal and resizing methods accept.
 */
#pragma once

#include "CoreTypes.h"

enum class EAllowShrinking : uint8
{
    No,
    Yes
};
