// "sail": the sailing level steered by an input script. Prints the ship's position, heading and speed over time,
// every bounce and camera shake, the fishing events, and the battle a bite opens; stops once it is open.
#include "Camera/PlayerCameraManager.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/Ship/Shipbase.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "HostCommand.h"
#include "HostEngine.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Sailing/InputScriptText.h"
#include "Sailing/SeaVoyage.h"
#include "UObject/CodeGen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>

namespace
{
/** A Saved/ folder of the run's own, removed afterwards, so that sailing leaves the player's save untouched. */
class FScratchSavedDir
{
public:
    // Keeps a reference to the options, which must outlive this object because the destructor
    // reads them again.
    explicit FScratchSavedDir(const FHostOptions& InOptions) : Options(InOptions)
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and that
        // string then holds the path of the new folder. Dir stays empty if no folder was made.
        std::string Template = (std::filesystem::temp_directory_path() / "tidewake-sail-XXXXXX").string();
        if (mkdtemp(Template.data()))
        {
            Dir = Template;
            FPaths::SetProjectRoots(Options.ContentDir, Options.ConfigDir, FString(Dir.c_str()) + TEXT("/"));
        }
    }
    // Points the project paths back at the caller's folders first, so that nothing resolves into
    // the scratch folder once it is gone.
    ~FScratchSavedDir()
    {
        FPaths::SetProjectRoots(Options.ContentDir, Options.ConfigDir, Options.SavedDir);
        std::error_code Error;
        if (!Dir.empty())
        {
            // The overload taking an error code reports a failed removal through Error instead of
            // throwing a filesystem error, which would end the program if it left a destructor.
            std::filesystem::remove_all(Dir, Error);
        }
    }
    // A copy would delete the same folder and reset the paths a second time.
    FScratchSavedDir(const FScratchSavedDir&) = delete;
    FScratchSavedDir& operator=(const FScratchSavedDir&) = delete;

private:
    const FHostOptions& Options;
    std::string Dir;
};

const TCHAR* const SeaLevel = TEXT("Sea");
const TCHAR* const DefaultScript = TEXT("Input/SailingDefault.txt");

class FSailCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "sail"; }
    const char* GetDescription() const override
    {
        return "Sails the ship on the sea level by an input script until a fish bites and its battle opens";
    }
    void Configure(CLI::App& Command) override
    {
        // InputFile stays empty when the option is not given, and Run takes that as the request
        // for the default script.
        Command.add_option("--input", InputFile,
                           "Input script (default: Content/Input/SailingDefault.txt); one '<seconds> key|axis|mouse|"
                           "touch ...' event per line");
        (Command.add_option("--seconds", Seconds, "Game time to sail at most")->check)(CLI::PositiveNumber);
    }

    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        // The default script is looked up under the content folder, while a path from the command
        // line is used as given.
        const FString ScriptPath =
            InputFile.empty() ? FPaths::Combine(Options.ContentDir, DefaultScript) : FString(InputFile.c_str());
        FString Text;
        if (!FFileHelper::LoadFileToString(Text, *ScriptPath))
        {
            std::cerr << "tidewake sail: cannot read the input script " << *ScriptPath << "\n";
            return 2;
        }
        // The script is read and parsed before any engine exists, so a bad one fails early. Script
        // errors give exit code 2, a level or ship that is not there gives 1.
        FInputScriptParseResult Parsed = ParseInputScriptText(Text);
        if (!Parsed.IsValid())
        {
            std::cerr << "tidewake sail: " << *ScriptPath << ": " << *Parsed.Error << "\n";
            return 2;
        }

        // Declared before the engine, hence destroyed after it: the scratch folder is still there
        // while the engine shuts down. The early returns below clean up in the same order.
        const FScratchSavedDir Scratch(Options);
        FHostEngine Engine(Options);
        // The viewport has to exist before the level starts; 1920 by 1080 is the screen size that
        // the script's mouse and touch events play on.
        UGameViewportClient::CreateHeadless(Engine.GetGameInstance(), FIntPoint(1920, 1080));
        // Open-water sailing comes after the tutorial, which would otherwise pause the sea at its tips.
        if (UGameInfoManager* GameInfo = Engine.GetGameInstance()->GetSubsystem<UGameInfoManager>())
        {
            // Set before Start, so that the level already opens with the tutorial off.
            GameInfo->SetTutorialMode(false);
        }
        if (!Engine.Start(SeaLevel))
        {
            std::cerr << "tidewake sail: the level '" << *FString(SeaLevel) << "' could not be opened\n";
            return 1;
        }
        UWorld* Sea = Engine.GetWorld();
        APlayerController* Controller = Sea->GetFirstPlayerController();
        // Ship is null both when there is no controller and when its pawn is of another class, so
        // the one check below also covers the controller dereferenced later.
        AShipbase* Ship = Controller ? Cast<AShipbase>(Controller->GetPawn()) : nullptr;
        if (!Ship)
        {
            std::cerr << "tidewake sail: the sea level gives the player no ship\n";
            return 1;
        }
        Out << "Sailing " << *Ship->GetClass()->GetName() << " on " << *Sea->GetMapName() << " with "
            << Parsed.Script.GetEvents().Num() << " input events from " << *ScriptPath << "\n";
        // Seconds is an upper limit. The exit code is 0 once sailing has begun, whether or not a
        // fish bites in that time.
        SailToBite(Engine, Parsed.Script, *Controller, *Ship, Seconds, Out);
        return 0;
    }

private:
    std::string InputFile;
    double Seconds = 20.0;
};

THostCommandRegistration<FSailCommand> GSailCommandRegistration;
} // namespace
