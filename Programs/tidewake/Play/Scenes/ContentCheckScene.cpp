// Every content file is loaded once before the game starts, so broken content is named up front; the game then
// goes on with what loads.
#include "Commands/ContentCommand.h"
#include "Play/Scenes/PlayScenes.h"

#include <sstream>

namespace
{
class FContentCheckScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Content check"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        std::ostringstream Summary;
        const int32 Result = UE::Host::RunContentCheck(Summary);
        FString Line(Summary.str().c_str());
        Line.TrimEndInline();
        Playthrough.Say(Line);
        if (Result != 0)
        {
            Playthrough.Fault(TEXT("the content has errors (listed above); the game goes on with what loads"));
        }
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeContentCheckScene()
{
    return MakeUnique<FContentCheckScene>();
}
