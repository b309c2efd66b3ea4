// "map": generates the node map from a map configuration as the map level's Blueprint does, prints it layer by
// layer, and with --walk moves from layer 0 to the boss, entering every node on the way.
#include "BattleReport.h"
#include "DataAsset/MapConfigAsset.h"
#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/FishingMapSubSystem.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "HostCommand.h"
#include "HostEngine.h"
#include "Map/MapWalk.h"

#include <iostream>
#include <ostream>

namespace
{
const TCHAR* const DefaultMapConfig = TEXT("/Game/Data/Map/DA_MapConfig.DA_MapConfig");

int32 Walk(FHostEngine& Engine, UFishingMapSubSystem& Map, std::ostream& Out)
{
    UFishingRodConfigSubsystem* RodConfig = Engine.GetGameInstance()->GetSubsystem<UFishingRodConfigSubsystem>();
    if (!RodConfig)
    {
        std::cerr << "tidewake map: the game instance has no FishingRodConfigSubsystem\n";
        return 1;
    }
    const bool bReachedBoss = WalkNodeMapToBoss(Engine, Map, *RodConfig, Out);
    return bReachedBoss || Map.AllNodes.IsEmpty() ? 0 : 1;
}

class FMapCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "map"; }
    const char* GetDescription() const override
    {
        return "Generates the node map, prints it, and with --walk moves from layer 0 to the boss";
    }
    void Configure(CLI::App& Command) override
    {
        // The command object outlives one command line; options left out must not keep an earlier value.
        ConfigPath.clear();
        bWalk = false;
        Command.add_option("--map-config", ConfigPath, "Map configuration asset (default: the bundled one)");
        Command.add_flag("--walk", bWalk, "Move along a path to the boss, entering every node's content");
    }
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        FHostEngine Engine(Options);
        if (bWalk)
        {
            // The walk fights its battle nodes; the tutorial would lead the player elsewhere meanwhile.
            SkipTutorialForBattles(Engine);
        }
        if (!Engine.Start())
        {
            std::cerr << "tidewake map: the default level could not be opened\n";
            return 1;
        }
        const FString Path = ConfigPath.empty() ? FString(DefaultMapConfig) : FString(ConfigPath.c_str());
        UMapConfigAsset* Config = LoadObject<UMapConfigAsset>(nullptr, *Path);
        if (!Config)
        {
            std::cerr << "tidewake map: " << *Path << " is not a map configuration\n";
            return 1;
        }
        UFishingMapSubSystem* Map = Engine.GetGameInstance()->GetSubsystem<UFishingMapSubSystem>();
        if (!Map)
        {
            std::cerr << "tidewake map: the game instance has no FishingMapSubSystem\n";
            return 1;
        }

        // What the map level's Blueprint does: assign the configuration, then generate.
        Map->MapConfig = Config;
        Map->GenerateMap();
        PrintNodeMap(*Map, Path, Out);
        return bWalk ? Walk(Engine, *Map, Out) : 0;
    }

private:
    std::string ConfigPath;
    bool bWalk = false;
};

THostCommandRegistration<FMapCommand> GMapCommandRegistration;
} // namespace
