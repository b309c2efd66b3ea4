// The node map, as the map level's Blueprint draws and walks it: generated from its configuration and walked to
// the boss. Each battle node's fight and catch are those of the battle at sea.
#include "DataAsset/MapConfigAsset.h"
#include "Gameplay/Subsystem/FishingMapSubSystem.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "Kismet/GameplayStatics.h"
#include "Map/MapWalk.h"
#include "Play/IndentingBuffer.h"
#include "Play/Scenes/PlayScenes.h"

#include <ostream>

namespace
{
class FMapScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Node map"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        const FString& ConfigPath = Playthrough.GetSettings().MapConfigPath;
        UMapConfigAsset* Config = LoadObject<UMapConfigAsset>(nullptr, *ConfigPath);
        UFishingMapSubSystem* Map = Playthrough.GetSubsystem<UFishingMapSubSystem>();
        UFishingRodConfigSubsystem* RodConfig = Playthrough.GetSubsystem<UFishingRodConfigSubsystem>();
        if (!Config || !Map || !RodConfig)
        {
            Playthrough.Fault(FString::Printf(TEXT("no node map: %s is not a map configuration"), *ConfigPath));
            return EPlaySceneResult::Continue;
        }
        Map->MapConfig = Config;
        Map->GenerateMap();
        FIndentingBuffer Indented(Playthrough.Out(), "  ");
        std::ostream MapOut(&Indented);
        PrintNodeMap(*Map, ConfigPath, MapOut);

        // A battle node's fight and catch are told under the node.
        auto FightAndLand = [&Playthrough](const FString& LevelOptions)
        {
            FAccountIndent Nested(Playthrough);
            const FString FishPath = UGameplayStatics::ParseOption(TEXT("?") + LevelOptions, TEXT("enemyConfig"));
            if (FightInBattleLevel(Playthrough, FishPath) == EBattleOutcome::PlayerWon)
            {
                LandCatch(Playthrough, FishPath);
            }
        };
        const bool bReachedBoss = WalkNodeMapToBoss(Playthrough.GetEngine(), *Map, *RodConfig, MapOut, FightAndLand);
        if (!bReachedBoss && !Map->AllNodes.IsEmpty())
        {
            Playthrough.Fault(TEXT("the walk ended before the boss"));
        }
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeMapScene()
{
    return MakeUnique<FMapScene>();
}
