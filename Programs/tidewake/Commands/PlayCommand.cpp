// "play": the main job. The whole game on the bundled content, scene after scene, continuing from the save that
// the previous game left; the seed it ran with is the first line, so --seed reproduces it.
#include "HostCommand.h"
#include "Play/PlayFlow.h"

namespace
{
class FPlayCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "play"; }
    const char* GetDescription() const override
    {
        return "Plays the whole game from the save: start, tutorial, harbour, sailing to a bite, the battle, the "
               "catch into the hold, quests, the node map to the boss; exits non-zero on a fault";
    }
    void Configure(CLI::App& Command) override
    {
        Command.add_flag("--log", bLog, "Adds every engine log line to the account (errors are always shown)");
        Command.add_option("--map-config", MapConfig, "Map configuration asset (default: the bundled one)");
    }
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        FPlaySettings Settings;
        Settings.Seed = Options.Seed.IsSet() ? Options.Seed.GetValue() : MakeClockSeed();
        Settings.bLog = bLog;
        if (!MapConfig.empty())
        {
            Settings.MapConfigPath = FString(MapConfig.c_str());
        }
        return RunPlay(Options, Settings, Out);
    }

private:
    bool bLog = false;
    std::string MapConfig;
};

THostCommandRegistration<FPlayCommand> GPlayCommandRegistration;
} // namespace
