// The battle with the fish on the line, as the battle level plays it.
#include "DataAsset/FishInfoConfigAsset.h"
#include "Play/Scenes/PlayScenes.h"

EBattleOutcome FightFish(FPlaySession& Session, const FString& FishPath)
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
        if (Session.FishOnTheLine.IsEmpty())
        {
            Session.Say(TEXT("no fish bit, so there is no battle"));
            Session.LastOutcome = EBattleOutcome::None;
            return EPlaySceneResult::Continue;
        }
        Session.LastOutcome = FightFish(Session, Session.FishOnTheLine);
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeBattleScene()
{
    return MakeUnique<FBattleScene>();
}
