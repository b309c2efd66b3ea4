/*
 * Keeps the target name and an exit flag for the process, and reads the clock. Both exit request
 * functions only log and raise the flag; they stop nothing themselves, so running code has to poll
 * IsEngineExitRequested. Nothing lowers the flag again.
 */
#include "GenericPlatform/GenericPlatformMisc.h"

#include "CoreGlobals.h"
#include "HAL/PlatformTime.h"

#include <chrono>
#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogGenericPlatformMisc, Log, All);

namespace
{
// Set from static initialisers of other files, so the storage is made on first use.
std::string& GetTargetNameStorage()
{
    static std::string TargetName;
    return TargetName;
}

bool GIsRequestingExit = false;
} // namespace

void FGenericPlatformMisc::SetUBTTargetName(const TCHAR* InTargetName)
{
    // Null is stored as an empty name, because a std::string cannot be assigned from a null
    // pointer.
    GetTargetNameStorage() = InTargetName ? InTargetName : "";
}

const TCHAR* FGenericPlatformMisc::GetUBTTargetName()
{
    // The pointer can dangle after the next SetUBTTargetName call.
    return GetTargetNameStorage().c_str();
}

void FGenericPlatformMisc::RequestExit(bool bForce, const TCHAR* CallSite)
{
    UE_LOG(LogGenericPlatformMisc, Log, TEXT("FPlatformMisc::RequestExit(%i, %s)"), bForce ? 1 : 0,
           CallSite ? CallSite : TEXT("<NoCallSiteInfo>"));
    GIsRequestingExit = true;
}

bool IsEngineExitRequested()
{
    return GIsRequestingExit;
}

void RequestEngineExit(const TCHAR* ReasonString)
{
    UE_LOG(LogGenericPlatformMisc, Log, TEXT("Engine exit requested (reason: %s)"),
           ReasonString ? ReasonString : TEXT(""));
    GIsRequestingExit = true;
}

double FPlatformTime::Seconds()
{
    using FClock = std::chrono::steady_clock;
    // A steady clock has an arbitrary starting point, so only differences between readings mean
    // anything.
    return std::chrono::duration<double>(FClock::now().time_since_epoch()).count();
}

uint64 FPlatformTime::Cycles64()
{
    using FClock = std::chrono::steady_clock;
    // One cycle is one nanosecond here.
    return uint64(std::chrono::duration_cast<std::chrono::nanoseconds>(FClock::now().time_since_epoch()).count());
}
