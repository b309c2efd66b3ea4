// "play": the main job. Runs what the game can do on the bundled content, one part after another, each through
// its own command, and fails when any part fails.
#include "HostCommand.h"

#include <ostream>

namespace
{
class FPlayCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "play"; }
    const char* GetDescription() const override
    {
        return "Runs the game's parts in turn: the start level, a battle, the node map walked to the boss, the "
               "tutorial, a content check";
    }
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        // Each row starts with the name of a command, followed by that command's own options. The
        // name also labels the part in the output.
        const TArray<TArray<std::string>> Parts = {
            {"run", "--seconds", "3"}, {"battle"}, {"map", "--walk"}, {"tutorial"}, {"content", "check"},
        };
        for (const TArray<std::string>& Part : Parts)
        {
            // Built afresh for each part, with the common options ahead of the command name, for
            // example: tidewake --content C --config G --saved S --fps F map --walk.
            TArray<std::string> Arguments = CommonArguments(Options);
            Arguments.Append(Part);
            // ArgV only borrows the characters held by Arguments, so Arguments must be complete
            // before it is filled and unchanged until the command returns.
            TArray<const char*> ArgV;
            for (const std::string& Argument : Arguments)
            {
                ArgV.Add(Argument.c_str());
            }
            Out << "== tidewake " << Part[0] << "\n";
            // Both stream arguments are Out, so what a part writes through them lands under its
            // heading. The first nonzero result stops the sequence and becomes the exit code of
            // "play".
            if (const int32 Result = RunHostCommandLine(ArgV.Num(), ArgV.GetData(), Out, Out); Result != 0)
            {
                Out << "tidewake play: " << Part[0] << " failed with exit code " << Result << "\n";
                return Result;
            }
        }
        return 0;
    }

private:
    static TArray<std::string> CommonArguments(const FHostOptions& Options)
    {
        TArray<std::string> Arguments = {
            "tidewake",        "--content", *Options.ContentDir,        "--config", *Options.ConfigDir, "--saved",
            *Options.SavedDir, "--fps",     std::to_string(Options.Fps)};
        // Without a seed the option is left out altogether, so no part is given a made-up one.
        if (Options.Seed.IsSet())
        {
            Arguments.Append({"--seed", std::to_string(Options.Seed.GetValue())});
        }
        return Arguments;
    }
};

THostCommandRegistration<FPlayCommand> GPlayCommandRegistration;
} // namespace
