// The host's command line: the options every command shares, and the registry each subcommand adds itself to
// from its own file under Commands/.
#pragma once

#include "CoreMinimal.h"

// CLI11 has a member called check, which the engine's assertion macro would rewrite.
#pragma push_macro("check")
#undef check
#include <CLI/CLI.hpp>
#pragma pop_macro("check")

#include <iosfwd>

/** The common options, applied before any command runs. */
struct FHostOptions
{
    /** The content folder; by default the repository's Content/, found from the executable or the working folder. */
    FString ContentDir;
    /** The config folder; by default the Config/ beside that Content/. */
    FString ConfigDir;
    /** Where save games go; by default Saved/ in the working folder. */
    FString SavedDir;
    /** Seeds the runtime's generator when set; without it nothing seeds. */
    TOptional<int32> Seed;
    /** Frames per second of game time, 1 to MaxFps. */
    int32 Fps = 60;
    static constexpr int32 MaxFps = 1000;
};

class FHostCommand
{
public:
    virtual ~FHostCommand() = default;
    virtual const char* GetName() const = 0;
    virtual const char* GetDescription() const = 0;
    /** Adds the command's own options and arguments to its subcommand. */
    virtual void Configure(CLI::App& Command) {}
    /** Runs once the common options are applied; the result is the process's exit code. */
    virtual int32 Run(const FHostOptions& Options, std::ostream& Out) = 0;
};

class FHostCommandRegistry
{
public:
    using FCommandFactory = TFunction<TUniquePtr<FHostCommand>()>;

    static FHostCommandRegistry& Get();

    void Register(FCommandFactory Factory);
    /** A new instance of every command, in name order. */
    TArray<TUniquePtr<FHostCommand>> CreateCommands() const;

private:
    TArray<FCommandFactory> Factories;
};

/** In a command's file: static THostCommandRegistration<FMyCommand> GMyCommandRegistration; */
template <class T> struct THostCommandRegistration
{
    THostCommandRegistration()
    {
        FHostCommandRegistry::Get().Register([]() -> TUniquePtr<FHostCommand> { return MakeUnique<T>(); });
    }
};

namespace UE::Host
{
/** Refuses an empty value, which would otherwise quietly mean "the default". */
const CLI::Validator& NonEmpty();
/** A finite number from Min to Max; infinities and NaN are refused with the range in the message. */
CLI::Validator FiniteRange(double Min, double Max);
} // namespace UE::Host

/** Parses the command line, applies the common options and runs the chosen command. --help prints the usage;
 *  an unknown argument prints a clear error; both exit as CLI11 says (non-zero for errors). A content folder that
 *  is not there, or a save that failed while the command ran, fails it with exit code 1. */
int32 RunHostCommandLine(int32 ArgC, const char* const* ArgV, std::ostream& Out, std::ostream& Err);

/** Points the project folders at the options' folders (defaults filled in), seeds when asked, turns the log on. */
void ApplyHostOptions(FHostOptions& Options);

/** The repository's Content/ folder, looked for upward from the executable and then from the working folder;
 *  empty when there is none. */
FString FindDefaultContentDir();
