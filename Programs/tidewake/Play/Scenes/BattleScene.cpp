// The battle with the fish on the line, as the battle level plays it: the sailing level's Blueprint opens the
// battle level at the bite with the fish as its enemyConfig option, as the map's battle nodes do.
#include "DataAsset/FishInfoConfigAsset.h"
#include "Engine/World.h"
#include "Play/Scenes/PlayScenes.h"
#include "Utils/FishFunctionLibrary.h"

namespace
{
// The battle level the sailing level opens.
const TCHAR* const BattleLevel = TEXT("Doreve");

bool OpenBattleLevel(FPlaySession& Session, const FString& FishPath)
{
    TMap<FString, FString> Options;
    Options.Add(TEXT("enemyConfig"), FishPath);
    UFishFunctionLibrary::OpenLevelWithOptions(Session.GetEngine().GetWorld(), FName(BattleLevel), Options);
    Session.GetEngine().Tick();
    const UWorld* World = Session.GetEngine().GetWorld();
    if (!World || World->GetMapName() != BattleLevel)
    {
        Session.Fault(FString::Printf(TEXT("the battle level %s did not open"), BattleLevel));
        return false;
    }
    Session.Say(FString::Printf(TEXT("the battle level %s opens with enemyConfig=%s"), BattleLevel, *FishPath));
    return true;
}
} // namespace

EBattleOutcome FightInBattleLevel(FPlaySession& Session, const FString& FishPath)
{
    const UFishInfoConfigAsset* Fish = LoadObject<UFishInfoConfigAsset>(nullptr, *FishPath);
    if (!Fish)
    {
        Session.Fault(FString::Printf(TEXT("the fish %s does not load; there is no battle"), *FishPath));
        return EBattleOutcome::None;
    }
    Session.Say(FString::Printf(TEXT("this build has no skill battle: %s (endurance %d) is landed without a fight"),
                                *Fish->FishName.ToString(), Fish->MaxEndurance));
    return EBattleOutcome::PlayerWon;
}

namespace
{
class FBattleScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Battle"); }
    EPlaySceneResult Play(FPlaySession& Session) override
    {
        Session.LastOutcome = EBattleOutcome::None;
        if (Session.FishOnTheLine.IsEmpty())
        {
            Session.Say(TEXT("no fish bit, so there is no battle"));
            return EPlaySceneResult::Continue;
        }
        if (OpenBattleLevel(Session, Session.FishOnTheLine))
        {
            Session.LastOutcome = FightInBattleLevel(Session, Session.FishOnTheLine);
        }
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeBattleScene()
{
    return MakeUnique<FBattleScene>();
}
