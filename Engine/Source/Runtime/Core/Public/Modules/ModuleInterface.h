#pragma once

#include "CoreTypes.h"

/** What every module implements; the module manager calls it as the module loads and unloads. */
class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;

    virtual void StartupModule() {}
    /** Before any module is shut down, at application exit. */
    virtual void PreUnloadCallback() {}
    virtual void PostLoadCallback() {}
    virtual void ShutdownModule() {}
    virtual bool SupportsDynamicReloading() { return true; }
    virtual bool SupportsAutomaticShutdown() { return true; }
    virtual bool IsGameModule() const { return false; }
};
