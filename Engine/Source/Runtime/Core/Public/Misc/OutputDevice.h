#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** Something log lines are written to. */
class FOutputDevice
{
public:
    FOutputDevice() = default;
    FOutputDevice(const FOutputDevice&) = delete;
    FOutputDevice& operator=(const FOutputDevice&) = delete;
    virtual ~FOutputDevice() = default;

    virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
    virtual void Flush() {}

    void Log(const TCHAR* S) { Serialize(S, ELogVerbosity::Log, NAME_None); }
    void Log(const FString& S) { Serialize(*S, ELogVerbosity::Log, NAME_None); }
    void Log(ELogVerbosity::Type Verbosity, const TCHAR* S) { Serialize(S, Verbosity, NAME_None); }
    void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* S)
    {
        Serialize(S, Verbosity, Category);
    }
    CORE_API void Logf(const TCHAR* Format, ...) __attribute__((format(printf, 2, 3)));
    CORE_API void Logf(ELogVerbosity::Type Verbosity, const TCHAR* Format, ...) __attribute__((format(printf, 3, 4)));
};

struct FOutputDeviceHelper
{
    /**
     * The engine's line form: "Category: Verbosity: Message" for Fatal, Error, Warning and Display, and
     * "Category: Message" for Log and quieter; no category prefix for NAME_None.
     */
    CORE_API static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message);
};
