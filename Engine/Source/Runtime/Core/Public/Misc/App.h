#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct FApp
{
    /** The game name of the primary game module, or "None" when no primary game module is registered. */
    CORE_API static FString GetProjectName();
    CORE_API static bool HasProjectName();
};
