/*
 * Sails the ship by script, one engine tick at a time, and prints what happens until the world
 * changes, the ship is gone or the time is up. In each frame SailToBite applies the due input,
 * ticks, checks for a new world and only then reports on the ship. Blueprint events arrive during
 * the tick through RecordShipEvent, which collects them in a list that SailToBite prints
 * afterwards. That list is reached through file-level pointers, so two voyages must not overlap.
 */
#include "Sailing/SeaVoyage.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/Ship/Shipbase.h"
#include "HostEngine.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/CodeGen.h"

#include <ostream>
#include <string>

namespace
{
/** The Blueprint events raised on the ship, for the report (the hook has no context of its own). */
TArray<FString>* GRaisedShipEvents = nullptr;
// Only compared by address, never read through; set and cleared together with GRaisedShipEvents.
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

// The time is padded to six characters, so 3.5 prints as "t=  3.50" and the columns line up below
// 1000 seconds.
std::string Stamp(double Time)
{
    return std::string(*FString::Printf(TEXT("t=%6.2f  "), Time));
}

// The new world's game mode decides: without one the result is false and OutEnemyConfig is left
// alone. The level's name is printed but not tested.
bool ReportBattle(const UWorld* World, double Time, std::ostream& Out, FString* OutEnemyConfig)
{
    const AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
    if (!GameMode)
    {
        Out << Stamp(Time) << "the sea was left for " << (World ? *World->GetMapName() : "no level") << "\n";
        return false;
    }
    const FString EnemyConfig = UGameplayStatics::ParseOption(GameMode->OptionsString, TEXT("enemyConfig"));
    Out << Stamp(Time) << "battle opened: " << *World->GetMapName() << " with enemyConfig=" << *EnemyConfig << "\n";
    if (OutEnemyConfig)
    {
        *OutEnemyConfig = EnemyConfig;
    }
    return true;
}
} // namespace

bool SailToBite(FHostEngine& Engine, FInputScript& Script, APlayerController& Controller, AShipbase& Ship,
                double Seconds, std::ostream& Out, FString* OutEnemyConfig)
{
    TArray<FString> Events;
    GRaisedShipEvents = &Events;
    GWatchedShip = &Ship;
    UE::CodeGen::AddEventRaisedHook(&RecordShipEvent);
    // A tick can destroy the ship or the controller, so both are looked up again through weak
    // pointers instead of through the references.
    const TWeakObjectPtr<AShipbase> WeakShip(&Ship);
    const TWeakObjectPtr<APlayerController> WeakController(&Controller);
    // Weakly: the sea is collected when a battle opens, and the new world may take its address.
    const TWeakObjectPtr<const UWorld> Sea(Engine.GetWorld());
    const int64 Frames = int64(Seconds * Engine.GetFps());
    // Half a second of frames, 30 at 60 fps; the minimum of 1 keeps the modulo below from dividing
    // by zero at very low rates.
    const int64 ReportEvery = FMath::Max<int64>(1, Engine.GetFps() / 2);
    int32 ShakesSeen = 0;
    bool bBattle = false;
    for (int64 Frame = 0; Frame < Frames && !bBattle; ++Frame)
    {
        // Input is applied at the frame's start time and results are stamped with its end time,
        // Now. Both come from the frame index, so no rounding error builds up.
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
            bBattle = ReportBattle(World, Now, Out, OutEnemyConfig);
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
        // ShakesSeen lives across frames, so a shake is printed once: with 2 seen and 3 in the
        // list, only index 2 is printed.
        for (; Camera && ShakesSeen < Camera->GetStartedShakes().Num(); ++ShakesSeen)
        {
            const FStartedCameraShake& Shake = Camera->GetStartedShakes()[ShakesSeen];
            Out << Stamp(Now) << "camera shake " << *Shake.ShakeClass->GetName() << " scale " << Shake.Scale << "\n";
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
    // A break in the loop skips the printing there, so events raised during that last tick are
    // still waiting here.
    for (const FString& Event : Events)
    {
        Out << *Event << "\n";
    }
    // Events dies when this function returns, so the hook and the pointers must go first. The loop
    // leaves by break, not return, to reach this point.
    UE::CodeGen::RemoveEventRaisedHook(&RecordShipEvent);
    GRaisedShipEvents = nullptr;
    GWatchedShip = nullptr;
    if (!bBattle)
    {
        Out << "No bite within " << Seconds << " s\n";
    }
    return bBattle;
}
