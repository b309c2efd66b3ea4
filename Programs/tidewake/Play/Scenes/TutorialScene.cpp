// The tutorial runs while the save says it has not ended, played as the tutorial command plays it; a game after
// its end starts no step.
#include "Commands/TutorialRun.h"
#include "Commands/TutorialRunListener.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "Play/IndentingBuffer.h"
#include "Play/QuestReport.h"
#include "Play/Scenes/PlayScenes.h"

namespace
{
/** Game time after which a tutorial that has not ended counts as stuck. */
constexpr double MaxTutorialSeconds = 300.0;

class FTutorialScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Tutorial"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        const UGameInfoManager* GameInfo = Playthrough.GetSubsystem<UGameInfoManager>();
        UTutorialManagerSubsystem* Tutorial = Playthrough.GetSubsystem<UTutorialManagerSubsystem>();
        if (!Tutorial || !UTutorialRunListener::IsTutorialRunning(*Tutorial))
        {
            if (!GameInfo->IsTutorialMode())
            {
                Playthrough.Say(TEXT("the tutorial ended in an earlier game; no step starts"));
            }
            else
            {
                Playthrough.Fault(TEXT("the save says the tutorial has not ended, but it did not start"));
            }
            return EPlaySceneResult::Continue;
        }

        FQuestReport Quests(Playthrough);
        FIndentingBuffer Indented(Playthrough.Out(), "  ");
        std::ostream TutorialOut(&Indented);
        if (!PlayTutorialToItsEnd(Playthrough.GetEngine(), *Tutorial, TutorialOut, MaxTutorialSeconds))
        {
            Playthrough.Fault(TEXT("the tutorial did not reach its end; the game goes on without it"));
        }
        Quests.PrintChanges();
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeTutorialScene()
{
    return MakeUnique<FTutorialScene>();
}
