#include "Play/Playthrough.h"

#include "Misc/OutputDeviceRedirector.h"
#include "SaveGameSystem.h"

#include <ostream>

/** Engine log lines into the account: every line with --log, the errors always. A save that cannot be written is
 *  a fault of the game: the game-information manager only logs it, so the engine's error line is what tells. */
class FPlayLogDevice final : public FOutputDevice
{
public:
    FPlayLogDevice(FPlaythrough& InPlaythrough, bool bInEveryLine)
        : Playthrough(InPlaythrough), bEveryLine(bInEveryLine), bStdErrWasEnabled(FOutputDeviceStdErr::IsEnabled())
    {
        FOutputDeviceStdErr::SetEnabled(false);
        GLog->AddOutputDevice(this);
    }
    ~FPlayLogDevice() override
    {
        GLog->RemoveOutputDevice(this);
        FOutputDeviceStdErr::SetEnabled(bStdErrWasEnabled);
    }

    void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
    {
        const bool bError = Verbosity == ELogVerbosity::Error || Verbosity == ELogVerbosity::Fatal;
        if (bEveryLine || bError)
        {
            Playthrough.Out() << *FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V) << "\n";
        }
        if (bError && Category == LogSaveGame.GetCategoryName() && FCString::Strstr(V, TEXT("SaveGameToSlot")) &&
            !bReporting)
        {
            bReporting = true;
            Playthrough.Fault(TEXT("the save could not be written (above); the slot keeps its previous content"));
            bReporting = false;
        }
    }

private:
    FPlaythrough& Playthrough;
    bool bEveryLine;
    bool bStdErrWasEnabled;
    bool bReporting = false;
};

FPlaythrough::FPlaythrough(const FHostOptions& InOptions, const FPlaySettings& InSettings, std::ostream& InOut)
    : Options(InOptions), Settings(InSettings), Account(InOut)
{
    LogDevice = MakeUnique<FPlayLogDevice>(*this, Settings.bLog);
}

FPlaythrough::~FPlaythrough()
{
    // The engine's shutdown may still log; the account takes it before the device goes.
    Engine.Reset();
    LogDevice.Reset();
}

FHostEngine& FPlaythrough::CreateEngine()
{
    check(!Engine);
    Engine = MakeUnique<FHostEngine>(Options);
    return *Engine;
}

void FPlaythrough::Say(const FString& Line)
{
    Account << *Indent << *Line << "\n";
}

void FPlaythrough::Fault(const FString& What)
{
    ++NumFaults;
    Account << *Indent << "! " << *What << "\n";
}

FAccountIndent::FAccountIndent(FPlaythrough& InPlaythrough) : Playthrough(InPlaythrough)
{
    Playthrough.Indent += TEXT("  ");
}

FAccountIndent::~FAccountIndent()
{
    Playthrough.Indent.LeftChopInline(2);
}
