// The battle with the fish on the line, as the battle level plays it: the sailing level's Blueprint opens the
// battle level at the bite with the fish as its enemyConfig option, as the map's battle nodes do.
#include "BattleReport.h"
#include "Blueprints/DoreveScript.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Kismet/GameplayStatics.h"
#include "Play/IndentingBuffer.h"
#include "Play/Scenes/PlayScenes.h"
#include "Utils/FishFunctionLibrary.h"

#include <ostream>

namespace
{
// The battle level the sailing level opens.
const TCHAR* const BattleLevel = TEXT("Doreve");

/** Whether the bite itself has opened the battle level against this fish. */
bool IsBattleLevelOpenFor(FPlaythrough& Playthrough, const FString& FishPath)
{
    // A battle level left open from an earlier fish does not count: both the map name and the
    // enemyConfig option must match. A missing world or game mode gives false, which sends the
    // caller on to open the level itself.
    const UWorld* World = Playthrough.GetEngine().GetWorld();
    const AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
    return GameMode && World->GetMapName() == BattleLevel &&
           UGameplayStatics::ParseOption(GameMode->OptionsString, TEXT("enemyConfig")) == FishPath;
}

// Returns true with the battle level as the current world, or false after reporting a fault. A
// level the bite has already opened against this fish is kept, because opening it again would
// replace the world that holds that battle.
bool OpenBattleLevel(FPlaythrough& Playthrough, const FString& FishPath)
{
    if (IsBattleLevelOpenFor(Playthrough, FishPath))
    {
        return true;
    }
    TMap<FString, FString> Options;
    Options.Add(TEXT("enemyConfig"), FishPath);
    UFishFunctionLibrary::OpenLevelWithOptions(Playthrough.GetEngine().GetWorld(), FName(BattleLevel), Options);
    // The level change is carried out by the tick, so the world is fetched again afterwards; a
    // pointer taken before it could refer to the world that was left.
    Playthrough.GetEngine().Tick();
    const UWorld* World = Playthrough.GetEngine().GetWorld();
    if (!World || World->GetMapName() != BattleLevel)
    {
        Playthrough.Fault(FString::Printf(TEXT("the battle level %s did not open"), BattleLevel));
        return false;
    }
    Playthrough.Say(FString::Printf(TEXT("the battle level %s opens with enemyConfig=%s"), BattleLevel, *FishPath));
    return true;
}
} // namespace

// Expects the battle level to be open already and only looks for its level script in the current
// world. FishPath serves the fault message alone; the opponent comes from the options the level
// was opened with.
EBattleOutcome FightInBattleLevel(FPlaythrough& Playthrough, const FString& FishPath)
{
    FHostEngine& Engine = Playthrough.GetEngine();
    const ABP_DoreveScript_C* Script = ABP_DoreveScript_C::Find(Engine.GetWorld());
    if (!Script)
    {
        Playthrough.Fault(TEXT("the battle level has no level script, so no battle is fought"));
        return EBattleOutcome::None;
    }
    // The bound lies one second beyond the script's own TimeLimit, so a TimeLimit of 60 gives 61.0
    // and the level's own timeout comes first.
    if (!RunBattleToItsEnd(Engine, *Script, double(Script->TimeLimit) + 1.0))
    {
        Playthrough.Fault(TEXT("the battle level was left before the battle ended"));
        return EBattleOutcome::None;
    }
    // A setup error means no real battle took place, so it is tested before the summary is printed
    // and a winner is read.
    if (!Script->GetSetupError().IsEmpty())
    {
        Playthrough.Fault(FString::Printf(TEXT("no battle against %s: %s"), *FishPath, *Script->GetSetupError()));
        return EBattleOutcome::None;
    }
    // The buffer takes the account's present indent, so a fight told under a map node is nested
    // there. It is declared before the stream that writes through it and therefore outlives it.
    FIndentingBuffer Indented(Playthrough.Out(), std::string(*Playthrough.GetIndent()));
    std::ostream SummaryOut(&Indented);
    PrintBattleSummary(*Script, SummaryOut);
    const APawnWithSkill* Winner = Script->GetWinner();
    if (!Winner)
    {
        Playthrough.Say(TEXT("the time ran out with no winner: the fish slips the hook"));
        return EBattleOutcome::None;
    }
    return Winner == Script->GetPlayerPawn() ? EBattleOutcome::PlayerWon : EBattleOutcome::FishWon;
}

namespace
{
class FBattleScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Battle"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        // Cleared before anything can return, so a win from an earlier battle cannot make the
        // catch scene land a fish that was not beaten this time. It also stays None when the level
        // does not open.
        Playthrough.LastOutcome = EBattleOutcome::None;
        if (Playthrough.FishOnTheLine.IsEmpty())
        {
            Playthrough.Say(TEXT("no fish bit, so there is no battle"));
            return EPlaySceneResult::Continue;
        }
        if (OpenBattleLevel(Playthrough, Playthrough.FishOnTheLine))
        {
            // FishOnTheLine is left set after the fight, because the catch scene still needs the
            // path and clears it itself.
            Playthrough.LastOutcome = FightInBattleLevel(Playthrough, Playthrough.FishOnTheLine);
        }
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeBattleScene()
{
    return MakeUnique<FBattleScene>();
}
