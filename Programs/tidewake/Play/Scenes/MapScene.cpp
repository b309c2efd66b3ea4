// The node map, as the map level's Blueprint draws and walks it: generated from its configuration and walked to
// the boss. Each battle node's fight and catch are those of the battle at sea.
#include "DataAsset/MapConfigAsset.h"
#include "Gameplay/Subsystem/FishingMapSubSystem.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "Kismet/GameplayStatics.h"
#include "Map/MapWalk.h"
#include "Play/Scenes/PlayScenes.h"

namespace
{
class FMapScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Node map"); }
    EPlaySceneResult Play(FPlaySession& Session) override
    {
        const FString& ConfigPath = Session.GetSettings().MapConfigPath;
        UMapConfigAsset* Config = LoadObject<UMapConfigAsset>(nullptr, *ConfigPath);
        UFishingMapSubSystem* Map = Session.GetSubsystem<UFishingMapSubSystem>();
        UFishingRodConfigSubsystem* RodConfig = Session.GetSubsystem<UFishingRodConfigSubsystem>();
        if (!Config || !Map || !RodConfig)
        {
            Session.Fault(FString::Printf(TEXT("no node map: %s is not a map configuration"), *ConfigPath));
            return EPlaySceneResult::Continue;
        }
        Map->MapConfig = Config;
        Map->GenerateMap();
        PrintNodeMap(*Map, ConfigPath, Session.Out());

        const bool bReachedBoss =
            WalkNodeMapToBoss(Session.GetEngine(), *Map, *RodConfig, Session.Out(),
                              [&Session](const FString& LevelOptions)
                              {
                                  const FString FishPath =
                                      UGameplayStatics::ParseOption(TEXT("?") + LevelOptions, TEXT("enemyConfig"));
                                  if (FightInBattleLevel(Session, FishPath) == EBattleOutcome::PlayerWon)
                                  {
                                      LandCatch(Session, FishPath);
                                  }
                              });
        if (!bReachedBoss && !Map->AllNodes.IsEmpty())
        {
            Session.Fault(TEXT("the walk ended before the boss"));
        }
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeMapScene()
{
    return MakeUnique<FMapScene>();
}
