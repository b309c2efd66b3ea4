#include "Play/PlaySession.h"

#include "Misc/OutputDeviceRedirector.h"
#include "SaveGameSystem.h"

#include <ostream>

/** Engine log lines into the account: every line with --log, the errors always. A save that cannot be written is
 *  a fault of the game: the game-information manager only logs it, so the engine's error line is what tells. */
class FPlayLogDevice final : public FOutputDevice
{
public:
    FPlayLogDevice(FPlaySession& InSession, bool bInEveryLine)
        : Session(InSession), bEveryLine(bInEveryLine), bStdErrWasEnabled(FOutputDeviceStdErr::IsEnabled())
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
            Session.Out() << *FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V) << "\n";
        }
        if (bError && Category == LogSaveGame.GetCategoryName() && FCString::Strstr(V, TEXT("SaveGameToSlot")) &&
            !bReporting)
        {
            bReporting = true;
            Session.Fault(TEXT("the save could not be written (above); the slot keeps its previous content"));
            bReporting = false;
        }
    }

private:
    FPlaySession& Session;
    bool bEveryLine;
    bool bStdErrWasEnabled;
    bool bReporting = false;
};

FPlaySession::FPlaySession(const FHostOptions& InOptions, const FPlaySettings& InSettings, std::ostream& InOut)
    : Options(InOptions), Settings(InSettings), Account(InOut)
{
    LogDevice = MakeUnique<FPlayLogDevice>(*this, Settings.bLog);
}

FPlaySession::~FPlaySession()
{
    // The engine's shutdown may still log; the account takes it before the device goes.
    Engine.Reset();
    LogDevice.Reset();
}

FHostEngine& FPlaySession::CreateEngine()
{
    check(!Engine);
    Engine = MakeUnique<FHostEngine>(Options);
    return *Engine;
}

void FPlaySession::Say(const FString& Line)
{
    Account << *Indent << *Line << "\n";
}

void FPlaySession::Fault(const FString& What)
{
    ++NumFaults;
    Account << *Indent << "! " << *What << "\n";
}

FAccountIndent::FAccountIndent(FPlaySession& InSession) : Session(InSession)
{
    Session.Indent += TEXT("  ");
}

FAccountIndent::~FAccountIndent()
{
    Session.Indent.LeftChopInline(2);
}
