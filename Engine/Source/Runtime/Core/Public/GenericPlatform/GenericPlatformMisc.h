#pragma once

#include "CoreTypes.h"

struct FGenericPlatformMisc
{
    /** Called by the game's module while it loads, from a static initialiser. */
    CORE_API static void SetUBTTargetName(const TCHAR* InTargetName);
    /** Empty until set. */
    CORE_API static const TCHAR* GetUBTTargetName();
    /** Asks the host to end the application at the end of its frame. */
    CORE_API static void RequestExit(bool bForce, const TCHAR* CallSite = nullptr);
    static const TCHAR* GetPlatformName() { return TEXT("Linux"); }
};
