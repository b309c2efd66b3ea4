/*
 * Carries log text, failed checks and failed ensures to a set of output devices. The entry points
 * turn their printf-style arguments into one finished string and hand it to the redirector, which
 * passes it to the devices registered at that moment: stderr prints it, a capture object stores
 * it. Fatal lines and failed checks take the same route, then flush stderr and abort, while
 * ensures return to the caller. Categories enter themselves in a shared registry when constructed,
 * which is how a verbosity can be changed by name. The redirector, the registry and the stderr
 * device are made on first use and never destroyed.
 */
#include "Logging/LogMacros.h"

#include "Logging/LogCapture.h"
#include "Misc/AssertionMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

DEFINE_LOG_CATEGORY(LogTemp);

namespace
{
// Categories are constructed and destroyed with the other statics, so the registry is made on first use and
// never destroyed.
std::vector<FLogCategoryBase*>& GetCategoryRegistry()
{
    static std::vector<FLogCategoryBase*>* Registry = new std::vector<FLogCategoryBase*>();
    return *Registry;
}

/** A fatal line must be seen even when the standard error device is off. */
void WriteFatal(const FString& Line)
{
    FOutputDeviceRedirector::Get()->Serialize(*Line, ELogVerbosity::Fatal, FName(TEXT("LogCore")));
    // With the device on, the line went out through it above; printing here as well would show it
    // twice.
    if (!FOutputDeviceStdErr::IsEnabled())
    {
        std::fprintf(stderr, "%s\n",
                     *FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Fatal, FName(TEXT("LogCore")), *Line));
    }
    // abort() need not flush open streams, so the text is pushed out before the callers stop the
    // process.
    std::fflush(stderr);
}

// Set once by FailAssertion and never cleared, since the process ends right after.
bool GIsAsserting = false;

// Builds text such as "Assertion failed: Count > 0 [File:A.cpp] [Line: 12]", with the optional
// message on a second line, then reports it through the devices and aborts.
[[noreturn]] void FailAssertion(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FString& Message)
{
    FString Text = FString::Printf(TEXT("Assertion failed: %s [File:%s] [Line: %d]"), Expr, File, Line);
    if (!Message.IsEmpty())
    {
        Text += TEXT("\n");
        Text += Message;
    }
    if (GIsAsserting)
    {
        // A device failed a check while reporting one: print directly and stop.
        std::fprintf(stderr, "%s\n", *Text);
        std::abort();
    }
    // Must be set before WriteFatal, which runs device code: a check failing in there comes back
    // to this function, and without the flag the two would call each other without end.
    GIsAsserting = true;
    WriteFatal(Text);
    std::abort();
}

// Same layout as a failed assertion, but logged as Error and without an abort, so the calling code
// carries on.
void ReportEnsure(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FString& Message)
{
    FString Text = FString::Printf(TEXT("Ensure condition failed: %s [File:%s] [Line: %d]"), Expr, File, Line);
    if (!Message.IsEmpty())
    {
        Text += TEXT("\n");
        Text += Message;
    }
    FOutputDeviceRedirector::Get()->Serialize(*Text, ELogVerbosity::Error, FName(TEXT("LogOutputDevice")));
}
} // namespace

// --- Verbosity -----------------------------------------------------------------------------------------------------

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
    // The mask drops any flag bits combined with the level, so a flagged value still gets the name
    // of its level.
    switch (Verbosity & ELogVerbosity::VerbosityMask)
    {
    case ELogVerbosity::NoLogging:
        return TEXT("NoLogging");
    case ELogVerbosity::Fatal:
        return TEXT("Fatal");
    case ELogVerbosity::Error:
        return TEXT("Error");
    case ELogVerbosity::Warning:
        return TEXT("Warning");
    case ELogVerbosity::Display:
        return TEXT("Display");
    case ELogVerbosity::Log:
        return TEXT("Log");
    case ELogVerbosity::Verbose:
        return TEXT("Verbose");
    case ELogVerbosity::VeryVerbose:
        return TEXT("VeryVerbose");
    default:
        return TEXT("UnknownVerbosity");
    }
}

// Inverts ToString by comparing the text with the name of each level in the table, so a new level
// has to be added both there and in the switch above. Unrecognised text, including an empty
// string, gives Log.
ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString)
{
    static const ELogVerbosity::Type All[] = {ELogVerbosity::NoLogging, ELogVerbosity::Fatal,      ELogVerbosity::Error,
                                              ELogVerbosity::Warning,   ELogVerbosity::Display,    ELogVerbosity::Log,
                                              ELogVerbosity::Verbose,   ELogVerbosity::VeryVerbose};
    for (const ELogVerbosity::Type Verbosity : All)
    {
        if (VerbosityString == ToString(Verbosity))
        {
            return Verbosity;
        }
    }
    // ToString never returns this word, so the loop above cannot match it.
    if (VerbosityString == TEXT("All"))
    {
        return ELogVerbosity::All;
    }
    return ELogVerbosity::Log;
}

// --- Categories ----------------------------------------------------------------------------------------------------

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity,
                                   ELogVerbosity::Type InCompileTimeVerbosity)
    : Verbosity(ELogVerbosity::NoLogging), DefaultVerbosity(InDefaultVerbosity),
      CompileTimeLimit(InCompileTimeVerbosity), CategoryName(InCategoryName)
{
    ResetFromDefault();
    // The registry keeps a raw pointer, so the category must stay at this address until its
    // destructor takes the entry out again.
    GetCategoryRegistry().push_back(this);
}

FLogCategoryBase::~FLogCategoryBase()
{
    std::vector<FLogCategoryBase*>& Registry = GetCategoryRegistry();
    std::erase(Registry, this);
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
    // Flag bits have to go before the comparison below, because they would make the value look
    // larger than the limit.
    const auto Masked = ELogVerbosity::Type(NewVerbosity & ELogVerbosity::VerbosityMask);
    // Smaller values are more severe, so the lower of the two wins. With a limit of Warning,
    // asking for Verbose stores Warning, while asking for Error stores Error.
    Verbosity = Masked < CompileTimeLimit ? Masked : CompileTimeLimit;
}

// Linear search in order of construction; if two categories share a name, the one registered first
// is returned. Null means no match.
FLogCategoryBase* FLogCategoryBase::FindCategory(const FName& Name)
{
    for (FLogCategoryBase* Category : GetCategoryRegistry())
    {
        if (Category->GetCategoryName() == Name)
        {
            return Category;
        }
    }
    return nullptr;
}

// Unlike FindCategory this does not stop at the first match: all categories with the name are
// changed, each capped by its own compile-time limit. The result is the number changed, 0 for an
// unknown name.
int32 FLogCategoryBase::SetVerbosityForCategory(const FName& Name, ELogVerbosity::Type NewVerbosity)
{
    int32 Count = 0;
    for (FLogCategoryBase* Category : GetCategoryRegistry())
    {
        if (Category->GetCategoryName() == Name)
        {
            Category->SetVerbosity(NewVerbosity);
            ++Count;
        }
    }
    return Count;
}

// --- UE_LOG --------------------------------------------------------------------------------------------------------

void UE::Logging::Private::Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File,
                               int32 Line, const TCHAR* Format, ...)
{
    (void)File;
    (void)Line;
    // The text is formatted once here, so the devices receive a finished string and never see the
    // argument list. There is no verbosity test at this point: whatever arrives is sent on.
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    FOutputDeviceRedirector::Get()->Serialize(*Message, Verbosity, Category.GetCategoryName());
}

// Reports like Log at Fatal level and then ends the process. The devices get the message alone;
// the source location goes to stderr only.
void UE::Logging::Private::LogFatal(const FLogCategoryBase& Category, const ANSICHAR* File, int32 Line,
                                    const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    FOutputDeviceRedirector::Get()->Serialize(*Message, ELogVerbosity::Fatal, Category.GetCategoryName());
    // As in WriteFatal, stderr gets the line directly only when its device is switched off.
    if (!FOutputDeviceStdErr::IsEnabled())
    {
        std::fprintf(stderr, "%s\n",
                     *FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Fatal, Category.GetCategoryName(), *Message));
    }
    std::fprintf(stderr, "Fatal error: [File:%s] [Line: %d]\n", File, Line);
    std::fflush(stderr);
    std::abort();
}

// --- Output devices ------------------------------------------------------------------------------------------------

void FOutputDevice::Logf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    // NAME_None makes FormatLogLine leave out the category prefix.
    Serialize(*Message, ELogVerbosity::Log, NAME_None);
}

// Repeats the formatting of the overload above because a C variadic function cannot pass its "..."
// on to another one.
void FOutputDevice::Logf(ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    Serialize(*Message, Verbosity, NAME_None);
}

// Category LogTemp, level Warning and text "Low" give "LogTemp: Warning: Low"; at level Log the
// same call gives "LogTemp: Low".
FString FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message)
{
    FString Line;
    if (!Category.IsNone())
    {
        Line += Category.ToString();
        Line += TEXT(": ");
    }
    const auto Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
    // Relies on the numeric order of the levels: Fatal, Error, Warning and Display are named in
    // the line, the chattier ones are not.
    if (Level >= ELogVerbosity::Fatal && Level <= ELogVerbosity::Display)
    {
        Line += ToString(Level);
        Line += TEXT(": ");
    }
    // A null message counts as empty, leaving just the prefixes.
    Line += Message ? Message : TEXT("");
    return Line;
}

// Null until the statics of this translation unit are initialised; code that may run earlier has
// to call Get(), which works at any time and returns the same object.
FOutputDeviceRedirector* GLog = FOutputDeviceRedirector::Get();

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
    static FOutputDeviceRedirector* Instance = []
    {
        // Never destroyed: lines logged from static destructors still have somewhere to go.
        auto* Redirector = new FOutputDeviceRedirector();
        Redirector->AddOutputDevice(&FOutputDeviceStdErr::Get());
        return Redirector;
    }();
    return Instance;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
    if (OutputDevice)
    {
        // A device registered twice is kept once, so it gets each line once and a single removal
        // is enough.
        OutputDevices.AddUnique(OutputDevice);
    }
}

// Devices are not owned here. One that is about to be destroyed must be removed first, as
// ~FLogCapture does.
void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
    OutputDevices.Remove(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice) const
{
    return OutputDevices.Contains(OutputDevice);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
    // A device may add or remove devices while it writes; the ones removed meanwhile are skipped.
    const TArray<FOutputDevice*> Devices = OutputDevices;
    for (FOutputDevice* Device : Devices)
    {
        // Tested against the live list, since a device that has been removed may already be
        // destroyed. A device added during the loop is not in the copy and starts with the next
        // line.
        if (OutputDevices.Contains(Device))
        {
            Device->Serialize(V, Verbosity, Category);
        }
    }
}

void FOutputDeviceRedirector::Flush()
{
    const TArray<FOutputDevice*> Devices = OutputDevices;
    for (FOutputDevice* Device : Devices)
    {
        Device->Flush();
    }
}

namespace
{
// Initialised with a constant, so it is already true for lines logged by other static
// constructors.
bool GStdErrEnabled = true;
}

FOutputDeviceStdErr& FOutputDeviceStdErr::Get()
{
    static FOutputDeviceStdErr* Instance = new FOutputDeviceStdErr();
    return *Instance;
}

void FOutputDeviceStdErr::SetEnabled(bool bInEnabled)
{
    // Mutes the device without unregistering it. The fatal paths read the same flag to decide
    // whether they must print for themselves.
    GStdErrEnabled = bInEnabled;
}

bool FOutputDeviceStdErr::IsEnabled()
{
    return GStdErrEnabled;
}

void FOutputDeviceStdErr::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
    if (GStdErrEnabled)
    {
        const FString Line = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V);
        std::fprintf(stderr, "%s\n", *Line);
    }
}

void FOutputDeviceStdErr::Flush()
{
    std::fflush(stderr);
}

// --- Capture -------------------------------------------------------------------------------------------------------

FLogCapture::FLogCapture()
{
    // Recording lasts from construction to destruction; lines logged earlier are not seen.
    FOutputDeviceRedirector::Get()->AddOutputDevice(this);
}

FLogCapture::~FLogCapture()
{
    FOutputDeviceRedirector::Get()->RemoveOutputDevice(this);
}

void FLogCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
    // V may point into a string that dies after the call, so the text is copied. Flag bits are
    // stripped here so that Count can compare plain levels.
    CapturedEntries.Add(FEntry{Category, ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask), FString(V)});
}

// Formats the stored entries on request, giving the same text that the stderr device prints.
TArray<FString> FLogCapture::Lines() const
{
    TArray<FString> Result;
    Result.Reserve(CapturedEntries.Num());
    for (const FEntry& Entry : CapturedEntries)
    {
        Result.Add(FOutputDeviceHelper::FormatLogLine(Entry.Verbosity, Entry.Category, *Entry.Message));
    }
    return Result;
}

// Searches the formatted lines, so a search text may include the prefixes, as in "LogTemp:
// Warning". It has to lie within one entry.
bool FLogCapture::Contains(const FString& Substring) const
{
    for (const FString& Line : Lines())
    {
        if (Line.Contains(Substring, ESearchCase::CaseSensitive))
        {
            return true;
        }
    }
    return false;
}

// Counts one exact level, not that level and worse: Count(Warning) leaves out errors.
int32 FLogCapture::Count(ELogVerbosity::Type Verbosity) const
{
    int32 Result = 0;
    for (const FEntry& Entry : CapturedEntries)
    {
        if (Entry.Verbosity == (Verbosity & ELogVerbosity::VerbosityMask))
        {
            ++Result;
        }
    }
    return Result;
}

// --- Assertions ----------------------------------------------------------------------------------------------------

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
    // The empty message keeps the report to one line.
    FailAssertion(Expr, File, Line, FString());
}

// Does not return, because FailAssertion aborts.
void FDebug::AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    FailAssertion(Expr, File, Line, Message);
}

void FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
    // Comes back to the caller after logging, unlike the assert functions above.
    ReportEnsure(Expr, File, Line, FString());
}

void FDebug::EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    ReportEnsure(Expr, File, Line, Message);
}
