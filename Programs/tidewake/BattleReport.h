// How the host shows a battle: the log as it happens, stamped with battle seconds, and the closing summary.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

#include <iosfwd>

class ABP_DoreveScript_C;
class FHostEngine;

/** While it lives, log lines go to Out stamped with the battle seconds of the current battle level, instead of
 *  standard error. */
class FBattleLogPrinter : public FOutputDevice
{
public:
    FBattleLogPrinter(FHostEngine& InEngine, std::ostream& InOut);
    ~FBattleLogPrinter() override;
    FBattleLogPrinter(const FBattleLogPrinter&) = delete;
    FBattleLogPrinter& operator=(const FBattleLogPrinter&) = delete;

    void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
    FHostEngine& Engine;
    std::ostream& Out;
    bool bStdErrWasEnabled = true;
};

/** Battles come after the tutorial: marks it as done in memory, before the game starts, so that it starts no step.
 *  The save on disk is not touched. */
void SkipTutorialForBattles(FHostEngine& Engine);

/** Runs frames until the battle of the current level is over, or MaxSeconds of game time pass; false when the
 *  battle level was left (its script is gone) before the battle ended. */
bool RunBattleToItsEnd(FHostEngine& Engine, const ABP_DoreveScript_C& Script, double MaxSeconds);

/** Who won after how many seconds, both pawns' endurance and tenacity, and how often each skill fired. */
void PrintBattleSummary(const ABP_DoreveScript_C& Script, std::ostream& Out);

/** One line: the winner, the seconds and both endurances. */
FString DescribeBattleResult(const ABP_DoreveScript_C& Script);
