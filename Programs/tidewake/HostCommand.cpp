/*
 * Turns a command line into the run of one registered command. RunHostCommandLine takes new
 * command objects from the registry, lets each add its options to the parser, and after parsing
 * applies the common options before it runs the command that was named. Folders, seed and log
 * output are process-wide state, so they are set first and stay set after the run. The list of
 * failed saves is shared in the same way: it is emptied before the run and read after it, so that
 * a lost save changes the exit code.
 */
#include "HostCommand.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"
#include "SaveGameSystem.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Climbs from Start towards the root and returns the Content folder of the first level that holds
// both Content and Config. From /repo/build/bin it tries that folder, then /repo/build, then
// /repo; a Content without a Config beside it is passed over.
std::optional<fs::path> FindContentUpward(fs::path Start)
{
    std::error_code Error;
    for (fs::path Dir = fs::weakly_canonical(Start, Error); !Dir.empty(); Dir = Dir.parent_path())
    {
        if (fs::is_directory(Dir / "Content", Error) && fs::is_directory(Dir / "Config", Error))
        {
            return Dir / "Content";
        }
        // The parent of a root is the root itself, so the loop's own test for an empty path would
        // never end the climb.
        if (Dir == Dir.root_path())
        {
            break;
        }
    }
    return std::nullopt;
}

/** True when every save of the command was written; otherwise says which were lost and what became of the files. */
bool ReportFailedSaves(const char* CommandName, std::ostream& Err)
{
    const TArray<FString> Failed = FSaveGameSlots::TakeFailedSaves();
    if (Failed.IsEmpty())
    {
        return true;
    }
    Err << "tidewake " << CommandName << ": the game could not be saved";
    if (Failed.Num() > 1)
    {
        Err << " (" << Failed.Num() << " saves failed; the last)";
    }
    Err << ": " << *Failed.Last() << "\n";
    return false;
}

// Gives the path forward slashes and exactly one added separator when it has none at its end. An
// empty path would become "/", so callers test for empty first.
FString AsDirectory(const fs::path& Path)
{
    FString Result(Path.generic_string());
    if (!Result.EndsWith(TEXT("/")))
    {
        Result += TEXT("/");
    }
    return Result;
}
} // namespace

namespace UE::Host
{
const CLI::Validator& NonEmpty()
{
    static const CLI::Validator Validator([](const std::string& Value)
                                          { return Value.empty() ? std::string("must not be empty") : std::string(); },
                                          "NOT EMPTY");
    return Validator;
}

CLI::Validator FiniteRange(double Min, double Max)
{
    // Built once and captured by value, because the validator outlives this call.
    const std::string Range = *FString::Printf(TEXT("%g to %g"), Min, Max);
    return CLI::Validator(
        [Min, Max, Range](const std::string& Value)
        {
            double Number = 0.0;
            // NaN compares false with both bounds and would pass the range tests, so finiteness is
            // tested on its own.
            if (!CLI::detail::lexical_cast(Value, Number) || !std::isfinite(Number) || Number < Min || Number > Max)
            {
                return "must be a number from " + Range + ", not " + Value;
            }
            return std::string();
        },
        "NUMBER in " + Range);
}
} // namespace UE::Host

FHostCommandRegistry& FHostCommandRegistry::Get()
{
    // Created on first use, so registrations made by static objects in other files work in
    // whatever order those files are initialised.
    static FHostCommandRegistry Registry;
    return Registry;
}

void FHostCommandRegistry::Register(FCommandFactory Factory)
{
    // The name is known only to an instance, so one is made here and dropped at once. Command
    // constructors can therefore run while statics are still being initialised and should not lean
    // on the engine or on other files' statics.
    const FString Name(Factory()->GetName());
    checkf(!Factories.ContainsByPredicate([&Name](const FCommandFactory& Other)
                                          { return Name.Equals(Other()->GetName(), ESearchCase::CaseSensitive); }),
           TEXT("Two host commands are called %s"), *Name);
    Factories.Add(MoveTemp(Factory));
}

TArray<TUniquePtr<FHostCommand>> FHostCommandRegistry::CreateCommands() const
{
    TArray<TUniquePtr<FHostCommand>> Result;
    for (const FCommandFactory& Factory : Factories)
    {
        Result.Add(Factory());
    }
    // Registration order across files is not fixed, so sorting makes the help text stable. One
    // side becomes a std::string because comparing two char pointers would order them by address.
    Result.Sort([](const TUniquePtr<FHostCommand>& A, const TUniquePtr<FHostCommand>& B)
                { return std::string(A->GetName()) < B->GetName(); });
    return Result;
}

FString FindDefaultContentDir()
{
    std::error_code Error;
    // This link exists on Linux; where it cannot be read, Error is set and the search starts from
    // the working folder instead.
    const fs::path Executable = fs::read_symlink("/proc/self/exe", Error);
    std::optional<fs::path> Found;
    if (!Error)
    {
        Found = FindContentUpward(Executable.parent_path());
    }
    if (!Found)
    {
        Found = FindContentUpward(fs::current_path(Error));
    }
    return Found ? AsDirectory(*Found) : FString();
}

void ApplyHostOptions(FHostOptions& Options)
{
    std::error_code Error;
    if (Options.ContentDir.IsEmpty())
    {
        Options.ContentDir = FindDefaultContentDir();
        if (Options.ContentDir.IsEmpty())
        {
            std::cerr << "tidewake: no Content/ folder found beside the executable or the working folder; "
                         "give one with --content\n";
        }
    }
    if (!Options.ContentDir.IsEmpty())
    {
        // As a directory with its trailing separator, so "Content" and "Content/" name the same folders.
        Options.ContentDir = AsDirectory(fs::absolute(fs::path(std::string(*Options.ContentDir)), Error));
    }
    if (Options.ConfigDir.IsEmpty() && !Options.ContentDir.IsEmpty())
    {
        // ContentDir ends with a separator here, so the first parent_path only drops that and the
        // second leaves the folder: /repo/Content/ becomes /repo/Content, then /repo, and the
        // result is /repo/Config/.
        Options.ConfigDir = AsDirectory(
            fs::path(std::string(*Options.ContentDir)).lexically_normal().parent_path().parent_path() / "Config");
    }
    if (Options.SavedDir.IsEmpty())
    {
        Options.SavedDir = AsDirectory(fs::current_path(Error) / "Saved");
    }
    for (FString* Dir : {&Options.ContentDir, &Options.ConfigDir, &Options.SavedDir})
    {
        // Content and config stay empty when no content folder was found; made absolute, they
        // would name some real folder instead.
        if (!Dir->IsEmpty())
        {
            *Dir = AsDirectory(fs::absolute(fs::path(std::string(**Dir)), Error));
        }
    }
    FPaths::SetProjectRoots(Options.ContentDir, Options.ConfigDir, Options.SavedDir);
    GConfig->Flush();
    if (Options.Seed.IsSet())
    {
        FMath::RandInit(Options.Seed.GetValue());
    }
    FOutputDeviceStdErr::SetEnabled(true);
}

int32 RunHostCommandLine(int32 ArgC, const char* const* ArgV, std::ostream& Out, std::ostream& Err)
{
    CLI::App App{"The game's headless host: runs the game's main loop and its parts on the bundled content.",
                 "tidewake"};
    // At most one command; its absence is reported after parsing, so an unknown argument is named first.
    App.require_subcommand(0, 1);
    // Lets common options follow the command's name, where the subcommand does not know them.
    // Subcommands inherit this setting when they are added, so it has to come before the loop
    // below.
    App.fallthrough();

    FHostOptions Options;
    std::string ContentDir;
    std::string ConfigDir;
    std::string SavedDir;
    std::optional<int32> Seed;
    // Parenthesised, so the engine's check macro leaves the member call alone.
    (App.add_option("--content", ContentDir, "Content folder (default: the repository's Content/)")->check)(
        UE::Host::NonEmpty());
    (App.add_option("--config", ConfigDir, "Config folder (default: the Config/ beside the content folder)")->check)(
        UE::Host::NonEmpty());
    (App.add_option("--saved", SavedDir, "Saved folder (default: Saved/ in the working folder)")->check)(
        UE::Host::NonEmpty());
    App.add_option("--seed", Seed, "Seeds the random generator (without it nothing seeds)");
    (App.add_option("--fps", Options.Fps, "Frames per second of game time, 1 to 1000")->check)(
        CLI::Range(1, FHostOptions::MaxFps));

    // Fresh commands for every command line: option values never carry over from an earlier run in this process.
    const TArray<TUniquePtr<FHostCommand>> Commands = FHostCommandRegistry::Get().CreateCommands();
    // Borrowed pointers: App owns the subcommands and Commands owns the commands, and both live
    // until this function returns.
    TMap<CLI::App*, FHostCommand*> Subcommands;
    for (const TUniquePtr<FHostCommand>& Command : Commands)
    {
        CLI::App* Subcommand = App.add_subcommand(Command->GetName(), Command->GetDescription());
        Command->Configure(*Subcommand);
        Subcommands.Add(Subcommand, Command.Get());
    }

    try
    {
        App.parse(ArgC, ArgV);
    }
    catch (const CLI::ParseError& ParseError)
    {
        // --help arrives here as an exception too, and exit gives it code 0.
        return App.exit(ParseError, Out, Err);
    }

    // An empty string can only mean that the option was not given, since NonEmpty refuses an
    // explicit empty value.
    Options.ContentDir = FString(ContentDir);
    Options.ConfigDir = FString(ConfigDir);
    Options.SavedDir = FString(SavedDir);
    if (Seed)
    {
        Options.Seed = *Seed;
    }
    for (const TPair<CLI::App*, FHostCommand*>& Pair : Subcommands)
    {
        if (Pair.Key->parsed())
        {
            ApplyHostOptions(Options);
            std::error_code Error;
            // Only a folder the user named is fatal when missing; a failed default search has just
            // printed its warning and the command still runs.
            if (!ContentDir.empty() && !fs::is_directory(std::string(*Options.ContentDir), Error))
            {
                Err << "tidewake: --content " << ContentDir << ": "
                    << (fs::exists(ContentDir, Error) ? "is a file, not a folder" : "no such folder") << "\n";
                return 1;
            }
            // Drops failures left from earlier work in this process, so that they are not blamed
            // on this command.
            FSaveGameSlots::TakeFailedSaves();
            const int32 Result = Pair.Value->Run(Options, Out);
            // A lost save turns 0 into 1 but keeps a higher code: a result of 3 stays 3.
            return ReportFailedSaves(Pair.Value->GetName(), Err) ? Result : FMath::Max(Result, 1);
        }
    }
    Err << "tidewake: a command is required\n" << App.help();
    return 1;
}
