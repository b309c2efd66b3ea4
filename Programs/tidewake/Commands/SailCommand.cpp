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
    explicit FScratchSavedDir(const FHostOptions& InOptions) : Options(InOptions)
    {
        std::string Template = (std::filesystem::temp_directory_path() / "tidewake-sail-XXXXXX").string();
        if (mkdtemp(Template.data()))
        {
            Dir = Template;
            FPaths::SetProjectRoots(Options.ContentDir, Options.ConfigDir, FString(Dir.c_str()) + TEXT("/"));
        }
    }
    ~FScratchSavedDir()
    {
        FPaths::SetProjectRoots(Options.ContentDir, Options.ConfigDir, Options.SavedDir);
        std::error_code Error;
        if (!Dir.empty())
        {
            std::filesystem::remove_all(Dir, Error);
        }
    }
    FScratchSavedDir(const FScratchSavedDir&) = delete;
    FScratchSavedDir& operator=(const FScratchSavedDir&) = delete;

private:
    const FHostOptions& Options;
    std::string Dir;
};

const TCHAR* const SeaLevel = TEXT("Sea");
const TCHAR* const DefaultScript = TEXT("Input/SailingDefault.txt");

/** The Blueprint events raised on the ship, for the report (the hook has no context of its own). */
TArray<FString>* GRaisedShipEvents = nullptr;
const UObject* GWatchedShip = nullptr;

void RecordShipEvent(const UObject* Object, const TCHAR* EventName)
{
    if (GRaisedShipEvents && Object == GWatchedShip)
    {
        const FString Name(EventName);
        if (Name.StartsWith(TEXT("OnFishing")))
        {
            GRaisedShipEvents->Add(Name);
        }
    }
}

FString Format(const TCHAR* Pattern, double A, double B)
{
    return FString::Printf(Pattern, A, B);
}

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
        Command.add_option("--input", InputFile,
                           "Input script (default: Content/Input/SailingDefault.txt); one '<seconds> key|axis|mouse|"
                           "touch ...' event per line");
        (Command.add_option("--seconds", Seconds, "Game time to sail at most")->check)(CLI::PositiveNumber);
    }

    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        const FString ScriptPath =
            InputFile.empty() ? FPaths::Combine(Options.ContentDir, DefaultScript) : FString(InputFile.c_str());
        FString Text;
        if (!FFileHelper::LoadFileToString(Text, *ScriptPath))
        {
            std::cerr << "tidewake sail: cannot read the input script " << *ScriptPath << "\n";
            return 2;
        }
        FInputScriptParseResult Parsed = ParseInputScriptText(Text);
        if (!Parsed.IsValid())
        {
            std::cerr << "tidewake sail: " << *ScriptPath << ": " << *Parsed.Error << "\n";
            return 2;
        }

        const FScratchSavedDir Scratch(Options);
        FHostEngine Engine(Options);
        UGameViewportClient::CreateHeadless(Engine.GetGameInstance(), FIntPoint(1920, 1080));
        // Open-water sailing comes after the tutorial, which would otherwise pause the sea at its tips.
        if (UGameInfoManager* GameInfo = Engine.GetGameInstance()->GetSubsystem<UGameInfoManager>())
        {
            GameInfo->SetTutorialMode(false);
        }
        if (!Engine.Start(SeaLevel))
        {
            std::cerr << "tidewake sail: the level '" << *FString(SeaLevel) << "' could not be opened\n";
            return 1;
        }
        UWorld* Sea = Engine.GetWorld();
        APlayerController* Controller = Sea->GetFirstPlayerController();
        AShipbase* Ship = Controller ? Cast<AShipbase>(Controller->GetPawn()) : nullptr;
        if (!Ship)
        {
            std::cerr << "tidewake sail: the sea level gives the player no ship\n";
            return 1;
        }
        Out << "Sailing " << *Ship->GetClass()->GetName() << " on " << *Sea->GetMapName() << " with "
            << Parsed.Script.GetEvents().Num() << " input events from " << *ScriptPath << "\n";
        return Sail(Engine, Parsed.Script, *Controller, *Ship, Out);
    }

private:
    int32 Sail(FHostEngine& Engine, FInputScript& Script, APlayerController& Controller, AShipbase& Ship,
               std::ostream& Out)
    {
        TArray<FString> Events;
        GRaisedShipEvents = &Events;
        GWatchedShip = &Ship;
        UE::CodeGen::AddEventRaisedHook(&RecordShipEvent);
        const TWeakObjectPtr<AShipbase> WeakShip(&Ship);
        const TWeakObjectPtr<APlayerController> WeakController(&Controller);
        // Weakly: the sea is collected when a battle opens, and the new world may take its address.
        const TWeakObjectPtr<const UWorld> Sea(Engine.GetWorld());
        const int64 Frames = int64(Seconds * Engine.GetFps());
        const int64 ReportEvery = FMath::Max<int64>(1, Engine.GetFps() / 2);
        int32 ShakesSeen = 0;
        bool bBattle = false;
        for (int64 Frame = 0; Frame < Frames && !bBattle; ++Frame)
        {
            const double Time = double(Frame) / Engine.GetFps();
            if (WeakController.IsValid())
            {
                Script.ApplyDue(*WeakController.Get(), Time);
            }
            Engine.Tick();
            const double Now = double(Frame + 1) / Engine.GetFps();
            const UWorld* World = Engine.GetWorld();
            if (!Sea.IsValid() || World != Sea.Get())
            {
                bBattle = ReportBattle(World, Now, Out);
                break;
            }
            AShipbase* Current = WeakShip.Get();
            if (!Current)
            {
                break;
            }
            const UCharacterMovementComponent* Movement = Current->GetCharacterMovement();
            for (const FString& Event : Events)
            {
                Out << Stamp(Now) << *Event << "\n";
            }
            Events.Reset();
            if (Movement->HasPendingLaunch())
            {
                Out << Stamp(Now) << "bounce: launched with "
                    << *Format(TEXT("(%.1f, %.1f)"), Movement->GetPendingLaunchVelocity().X,
                               Movement->GetPendingLaunchVelocity().Y)
                    << "\n";
            }
            const APlayerCameraManager* Camera =
                WeakController.IsValid() ? WeakController->PlayerCameraManager.Get() : nullptr;
            for (; Camera && ShakesSeen < Camera->GetStartedShakes().Num(); ++ShakesSeen)
            {
                const FStartedCameraShake& Shake = Camera->GetStartedShakes()[ShakesSeen];
                Out << Stamp(Now) << "camera shake " << *Shake.ShakeClass->GetName() << " scale " << Shake.Scale
                    << "\n";
            }
            if ((Frame + 1) % ReportEvery == 0)
            {
                const FVector Location = Current->GetActorLocation();
                Out << Stamp(Now) << "ship at " << *Format(TEXT("(%.1f, %.1f)"), Location.X, Location.Y)
                    << *FString::Printf(TEXT(" heading %.1f speed %.1f%s"), Current->GetActorRotation().Yaw,
                                        Movement->Velocity.Size(), Current->IsFishing() ? TEXT(" fishing") : TEXT(""))
                    << "\n";
            }
        }
        for (const FString& Event : Events)
        {
            Out << *Event << "\n";
        }
        UE::CodeGen::RemoveEventRaisedHook(&RecordShipEvent);
        GRaisedShipEvents = nullptr;
        GWatchedShip = nullptr;
        if (!bBattle)
        {
            Out << "No bite within " << Seconds << " s\n";
        }
        return 0;
    }

    static std::string Stamp(double Time) { return std::string(*FString::Printf(TEXT("t=%6.2f  "), Time)); }

    static bool ReportBattle(const UWorld* World, double Time, std::ostream& Out)
    {
        const AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
        if (!GameMode)
        {
            Out << Stamp(Time) << "the sea was left for " << (World ? *World->GetMapName() : "no level") << "\n";
            return false;
        }
        Out << Stamp(Time) << "battle opened: " << *World->GetMapName()
            << " with enemyConfig=" << *UGameplayStatics::ParseOption(GameMode->OptionsString, TEXT("enemyConfig"))
            << "\n";
        return true;
    }

    std::string InputFile;
    double Seconds = 20.0;
};

THostCommandRegistration<FSailCommand> GSailCommandRegistration;
} // namespace
