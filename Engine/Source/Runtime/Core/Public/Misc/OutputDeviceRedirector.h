#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/OutputDevice.h"

/** The global log: passes every line to each of its devices. It starts with the standard error device. */
class FOutputDeviceRedirector : public FOutputDevice
{
public:
    CORE_API static FOutputDeviceRedirector* Get();

    /** Adding a device twice adds it once. */
    CORE_API void AddOutputDevice(FOutputDevice* OutputDevice);
    CORE_API void RemoveOutputDevice(FOutputDevice* OutputDevice);
    CORE_API bool IsRedirectingTo(FOutputDevice* OutputDevice) const;

    CORE_API void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
    CORE_API void Flush() override;

private:
    TArray<FOutputDevice*> OutputDevices;
};

/** Writes each line to standard error in the engine's form; switched off by tests and hosts that print themselves. */
class FOutputDeviceStdErr : public FOutputDevice
{
public:
    CORE_API static FOutputDeviceStdErr& Get();
    CORE_API static void SetEnabled(bool bInEnabled);
    CORE_API static bool IsEnabled();

    CORE_API void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
    CORE_API void Flush() override;
};

extern CORE_API FOutputDeviceRedirector* GLog;
