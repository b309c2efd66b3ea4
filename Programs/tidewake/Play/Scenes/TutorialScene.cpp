// The tutorial runs while the save says it has not ended; a game after its end starts no step.
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Play/Scenes/PlayScenes.h"

namespace
{
class FTutorialScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Tutorial"); }
    EPlaySceneResult Play(FPlaySession& Session) override
    {
        const UGameInfoManager* GameInfo = Session.GetSubsystem<UGameInfoManager>();
        if (!GameInfo->IsTutorialMode())
        {
            Session.Say(TEXT("the tutorial ended in an earlier game; no step starts"));
            return EPlaySceneResult::Continue;
        }
        Session.Say(TEXT("the tutorial has not ended, but this build has no tutorial steps to run; it waits"));
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeTutorialScene()
{
    return MakeUnique<FTutorialScene>();
}
