/*
 * Declares the engine-wide query and request for ending the run.
 */
#pragma once

#include "CoreTypes.h"
#include "Logging/LogMacros.h"

/** Set by FPlatformMisc::RequestExit. */
CORE_API bool IsEngineExitRequested();
CORE_API void RequestEngineExit(const TCHAR* ReasonString);
