// Sailing out to a fishing point and fishing until the bite; the bite names the fish that the battle opens with.
#include "Play/Scenes/PlayScenes.h"

namespace
{
// The fish of the harbour's fishing point.
const TCHAR* const HarbourFish = TEXT("/Game/Data/Fish/Carp.Carp");

class FSailScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Sailing"); }
    EPlaySceneResult Play(FPlaySession& Session) override
    {
        Session.Say(TEXT("this build has no sailing: the line goes out at the harbour's fishing point"));
        Session.FishOnTheLine = HarbourFish;
        Session.Say(FString::Printf(TEXT("a bite: %s"), HarbourFish));
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeSailScene()
{
    return MakeUnique<FSailScene>();
}
