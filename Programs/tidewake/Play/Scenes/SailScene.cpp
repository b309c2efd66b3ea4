// Sailing out to a fishing point by the bundled input script and fishing until the bite, as "sail" plays it; the
// bite opens the battle level with the fishing point's fish, which the battle scene then fights.
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/Ship/Shipbase.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Play/IndentingBuffer.h"
#include "Play/Scenes/PlayScenes.h"
#include "Sailing/SeaVoyage.h"

#include <ostream>

namespace
{
const TCHAR* const SeaLevel = TEXT("Sea");
const TCHAR* const SailingScript = TEXT("Input/SailingDefault.txt");
/** Game time after which a voyage without a bite ends. */
constexpr double MaxSailingSeconds = 60.0;

class FSailScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Sailing"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        Playthrough.FishOnTheLine.Reset();
        const FString ScriptPath = FPaths::Combine(Playthrough.GetOptions().ContentDir, SailingScript);
        FString Text;
        FInputScriptParseResult Parsed;
        if (FFileHelper::LoadFileToString(Text, *ScriptPath))
        {
            Parsed = ParseInputScriptText(Text);
        }
        if (!Parsed.IsValid())
        {
            Playthrough.Fault(FString::Printf(TEXT("the input script %s cannot be used (%s); the ship stays in port"),
                                              *ScriptPath,
                                              Parsed.Error.IsEmpty() ? TEXT("unreadable") : *Parsed.Error));
            return EPlaySceneResult::Continue;
        }

        FHostEngine& Engine = Playthrough.GetEngine();
        // The fishing cursor is placed in a viewport, as on the player's screen.
        UGameViewportClient::CreateHeadless(Engine.GetGameInstance(), FIntPoint(1920, 1080));
        UGameplayStatics::OpenLevel(Engine.GetWorld(), FName(SeaLevel));
        Engine.Tick();
        UWorld* Sea = Engine.GetWorld();
        APlayerController* Controller = Sea ? Sea->GetFirstPlayerController() : nullptr;
        AShipbase* Ship = Controller ? Cast<AShipbase>(Controller->GetPawn()) : nullptr;
        if (!Sea || Sea->GetMapName() != SeaLevel || !Ship)
        {
            Playthrough.Fault(FString::Printf(TEXT("the sea level %s gives the player no ship; no fishing"), SeaLevel));
            return EPlaySceneResult::Continue;
        }
        Playthrough.Say(FString::Printf(TEXT("sailing on %s by %s"), SeaLevel, SailingScript));

        FIndentingBuffer Indented(Playthrough.Out(), std::string(*Playthrough.GetIndent()));
        std::ostream VoyageOut(&Indented);
        FString Fish;
        if (!SailToBite(Engine, Parsed.Script, *Controller, *Ship, MaxSailingSeconds, VoyageOut, &Fish))
        {
            Playthrough.Say(FString::Printf(TEXT("no bite within %g s"), MaxSailingSeconds));
            return EPlaySceneResult::Continue;
        }
        Playthrough.FishOnTheLine = Fish;
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeSailScene()
{
    return MakeUnique<FSailScene>();
}
