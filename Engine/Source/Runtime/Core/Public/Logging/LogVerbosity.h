#pragma once

#include "CoreTypes.h"

class FString;

namespace ELogVerbosity
{
enum Type : uint8
{
    NoLogging = 0,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
    All = VeryVerbose,
    NumVerbosity,
    VerbosityMask = 0xf,
    SetColor = 0x40,
    BreakOnLog = 0x80
};
}

/** The verbosity's word: "Error", "Warning", "Display", "Log", ... */
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);
/** The verbosity named by its word, ignoring case; Log for an unknown word. */
CORE_API ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString);
