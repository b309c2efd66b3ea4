// "run": starts the game on a level and steps it for a while at the fixed frame rate, printing the log.
#include "Engine/World.h"
#include "HostCommand.h"
#include "HostEngine.h"

#include <iostream>
#include <ostream>

namespace
{
class FRunCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "run"; }
    const char* GetDescription() const override
    {
        return "Starts the game on a level and runs it for the given game time";
    }
    void Configure(CLI::App& Command) override
    {
        // Parenthesised, so the engine's check macro leaves the member call alone.
        (Command.add_option("--level", Level, "Level name or /Game path (default: the project's default map)")->check)(
            UE::Host::NonEmpty());
        (Command.add_option("--seconds", Seconds, "Game time to run, in seconds: 0 to 3600")->check)(
            UE::Host::FiniteRange(0.0, MaxSeconds));
    }
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        FHostEngine Engine(Options);
        if (!Engine.Start(FString(Level)))
        {
            std::cerr << "tidewake run: the level '" << (Level.empty() ? "(default map)" : Level)
                      << "' could not be opened\n";
            return 1;
        }
        Engine.RunFor(Seconds);
        const UWorld* World = Engine.GetWorld();
        Out << "Ran " << *(World ? World->GetMapName() : FString(TEXT("no level"))) << " for " << Engine.GetFramesRun()
            << " frames at " << Engine.GetFps() << " fps\n";
        return 0;
    }

private:
    /** An hour of game time: at the highest frame rate a few million frames, so every run ends. */
    static constexpr double MaxSeconds = 3600.0;
    std::string Level;
    double Seconds = 10.0;
};

THostCommandRegistration<FRunCommand> GRunCommandRegistration;
} // namespace
