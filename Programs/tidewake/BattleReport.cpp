/*
 * Prints a running battle and its outcome as text. The log printer takes the place of standard
 * error while it lives and stamps each line with battle time, while the run loop ticks the engine
 * until the level script reports the end. The summary and the one-line result then read winner,
 * pawns and skills from that script, so they are meant for after the run.
 */
#include "BattleReport.h"

#include "Blueprints/DoreveScript.h"
#include "DataAsset/SkillAsset.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "HostEngine.h"
#include "Misc/OutputDeviceRedirector.h"
#include "PawnWithSkill.h"
#include "Skill/Skill.h"
#include "Skill/SkillManager.h"

#include <ostream>

namespace
{
// A null pawn gives "-", so table rows without an owner keep their column.
FString LabelOf(const APawnWithSkill* Pawn)
{
    return Pawn ? Pawn->GetActorLabel() : FString(TEXT("-"));
}

/** Columns a text takes on a terminal: East Asian characters take two. */
int32 DisplayWidth(const FString& Text)
{
    // Works on UTF-8 bytes: "玩家" is E7 8E A9 E5 AE B6, where only E7 and E5 count, each as two
    // columns, so the width is 4.
    int32 Width = 0;
    for (const TCHAR* Char = *Text; *Char; ++Char)
    {
        const uint8 Byte = uint8(*Char);
        if ((Byte & 0xC0) == 0x80)
        {
            continue; // a continuation byte of the character already counted
        }
        // Lead bytes of three- and four-byte sequences start at U+0800; the wide scripts all lie above U+2E80.
        Width += (Byte >= 0xE2 && !(Byte == 0xE2 && uint8(Char[1]) < 0xBA)) ? 2 : 1;
    }
    return Width;
}

/** The text padded with spaces to Width columns (left-aligned), never cut. */
FString PadRight(const FString& Text, int32 Width)
{
    FString Padded = Text;
    // Field widths in Printf count code units, not terminal columns, so labels are padded here
    // first: "玩家" takes 4 columns and gets 8 spaces to reach 12.
    for (int32 Column = DisplayWidth(Text); Column < Width; ++Column)
    {
        Padded += TEXT(" ");
    }
    return Padded;
}
} // namespace

FBattleLogPrinter::FBattleLogPrinter(FHostEngine& InEngine, std::ostream& InOut) : Engine(InEngine), Out(InOut)
{
    // The earlier state is read before the switch-off, so the destructor restores it instead of
    // always turning standard error back on.
    bStdErrWasEnabled = FOutputDeviceStdErr::IsEnabled();
    FOutputDeviceStdErr::SetEnabled(false);
    GLog->AddOutputDevice(this);
}

FBattleLogPrinter::~FBattleLogPrinter()
{
    // The log keeps a plain pointer to this device, so it must be taken off before the object
    // goes.
    GLog->RemoveOutputDevice(this);
    FOutputDeviceStdErr::SetEnabled(bStdErrWasEnabled);
}

void FBattleLogPrinter::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
    // World and script are looked up for each line, because the level can change while the printer
    // lives. Without a script the stamp is world time, without a world it is 0; 12.5 seconds
    // prints as "[  12.50] ".
    const UWorld* World = Engine.GetWorld();
    const ABP_DoreveScript_C* Script = World ? ABP_DoreveScript_C::Find(World) : nullptr;
    const double Seconds = Script ? Script->GetBattleSeconds() : (World ? World->GetTimeSeconds() : 0.0);
    Out << *FString::Printf(TEXT("[%7.2f] "), Seconds) << *FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V)
        << "\n";
}

void SkipTutorialForBattles(FHostEngine& Engine)
{
    const UGameInstance* GameInstance = Engine.GetGameInstance();
    if (UGameInfoManager* GameInfo = GameInstance ? GameInstance->GetSubsystem<UGameInfoManager>() : nullptr)
    {
        GameInfo->SetTutorialMode(false);
    }
}

bool RunBattleToItsEnd(FHostEngine& Engine, const ABP_DoreveScript_C& Script, double MaxSeconds)
{
    // Weak: whatever travels away from the battle level takes the script with it.
    const TWeakObjectPtr<const ABP_DoreveScript_C> WeakScript(&Script);
    // At 60 frames per second, 2 seconds give 121 frames; the extra one makes up for the
    // truncation and lets a limit of 0 still run one frame.
    const int64 MaxFrames = int64(MaxSeconds * double(Engine.GetFps())) + 1;
    // The weak pointer is tested before Script is used, since the reference dangles once a tick
    // has destroyed the actor.
    for (int64 Frame = 0; Frame < MaxFrames && WeakScript.IsValid() && !Script.IsBattleOver(); ++Frame)
    {
        Engine.Tick();
    }
    // Running out of frames also returns true as long as the script lives, so callers tell a
    // finished battle from a timeout with IsBattleOver.
    return WeakScript.IsValid() && !Script.IsPendingKillPending();
}

FString DescribeBattleResult(const ABP_DoreveScript_C& Script)
{
    const APawnWithSkill* Player = Script.GetPlayerPawn();
    const APawnWithSkill* Fish = Script.GetFishPawn();
    if (!Player || !Fish)
    {
        return FString::Printf(TEXT("no battle: %s"), *Script.GetSetupError());
    }
    // The winner is null while the battle is still undecided, and the line then says "nobody".
    return FString::Printf(TEXT("%s won after %.2f s (%s %g/%g, %s %g/%g)"),
                           Script.GetWinner() ? *LabelOf(Script.GetWinner()) : TEXT("nobody"),
                           Script.GetBattleSeconds(), *LabelOf(Player), Player->CurrentEndurance, Player->MaxEndurance,
                           *LabelOf(Fish), Fish->CurrentEndurance, Fish->MaxEndurance);
}

void PrintBattleSummary(const ABP_DoreveScript_C& Script, std::ostream& Out)
{
    Out << "== Battle summary\n";
    Out << *FString::Printf(TEXT("Winner: %s after %.2f s\n"),
                            Script.GetWinner() ? *LabelOf(Script.GetWinner()) : TEXT("nobody"),
                            Script.GetBattleSeconds());
    // The 21 columns of a heading match the value pairs below: 10 for the current value, 3 for " /
    // " and 8 for the maximum.
    Out << *FString::Printf(TEXT("%-12s %21s %21s\n"), TEXT("Pawn"), TEXT("Endurance"), TEXT("Tenacity"));
    for (const APawnWithSkill* Pawn : {Script.GetPlayerPawn(), Script.GetFishPawn()})
    {
        if (Pawn)
        {
            Out << *FString::Printf(TEXT("%s %10.1f / %-8.1f %10.1f / %-8.1f\n"), *PadRight(LabelOf(Pawn), 12),
                                    Pawn->CurrentEndurance, Pawn->MaxEndurance, Pawn->CurrentTenacity,
                                    Pawn->MaxTenacity);
        }
    }
    USkillManager* Manager = Script.GetSkillManager();
    // The manager exists only once both pawns have begun play; before that, or after a failed
    // setup, the skill table is left out.
    if (!Manager)
    {
        return;
    }
    Out << *FString::Printf(TEXT("%-12s %-16s %-13s %6s\n"), TEXT("Owner"), TEXT("Skill"), TEXT("Kind"), TEXT("Fired"));
    for (USkill* Skill : Manager->GetAllSkills())
    {
        const USkillAsset* Asset = Skill->GetSkillData();
        const FString Kind = Asset ? StaticEnum<ESkillTriggerType>()->GetNameStringByValue(int64(Asset->triggerType))
                                   : FString(TEXT("-"));
        Out << *FString::Printf(TEXT("%s %s %-13s %6d\n"), *PadRight(LabelOf(Skill->GetOwner()), 12),
                                *PadRight(Skill->GetSkillName(), 16), *Kind, Skill->GetExecuteCount());
    }
}
