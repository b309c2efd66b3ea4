// "map": generates the node map from a map configuration as the map level's Blueprint does, prints it layer by
// layer, and with --walk moves from layer 0 to the boss, entering every node on the way.
#include "BattleReport.h"
#include "Blueprints/DoreveScript.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/MapConfigAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Gameplay/Subsystem/FishingMapSubSystem.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "HostCommand.h"
#include "HostEngine.h"

#include <iostream>
#include <ostream>

namespace
{
const TCHAR* const DefaultMapConfig = TEXT("/Game/Data/Map/DA_MapConfig.DA_MapConfig");
// The player's bags as the sailing level sets them up, so that skill nodes have a backpack to fill.
const TCHAR* const RodSlotShape = TEXT("/Game/Data/Shapes/RodSlot.RodSlot");
const TCHAR* const PlayerBag = TEXT("/Game/Data/Bags/PlayerBag.PlayerBag");

// Works only for enums known to the reflection system. The name comes without its enum prefix, so
// EMapNodeType::Boss gives "Boss".
template <typename TEnum> FString EnumName(TEnum Value)
{
    return StaticEnum<TEnum>()->GetNameStringByValue(int64(Value));
}

// A skill node at index 1 of layer 2 reads "2:1 Skill", the same layer:index form that PrintMap
// uses for connections.
FString Describe(const UFishingMapNode& Node)
{
    return FString::Printf(TEXT("%d:%d %s"), Node.LayerIndex, Node.IndexInLayer, *EnumName(Node.NodeType));
}

void PrintMap(UFishingMapSubSystem& Map, const FString& ConfigPath, std::ostream& Out)
{
    Out << "Map " << *ConfigPath << ": " << Map.GetLayerCount() << " layers, " << Map.AllNodes.Num() << " nodes, "
        << Map.AllConnections.Num() << " connections\n";
    for (int32 Layer = 0; Layer < Map.GetLayerCount(); ++Layer)
    {
        Out << "Layer " << Layer << "\n";
        for (const UFishingMapNode* Node : Map.AllLayers[Layer].Nodes)
        {
            // The padded type and state keep the columns aligned for names of up to 6 and 9
            // characters; longer ones are printed whole.
            Out << *FString::Printf(TEXT("  [%d] %-6s (%g, %g) %-9s"), Node->IndexInLayer, *EnumName(Node->NodeType),
                                    Node->Position.X, Node->Position.Y, *EnumName(Node->NodeState));
            if (!Node->ConnectedNodes.IsEmpty())
            {
                Out << " ->";
                for (const FGuid& ConnectedID : Node->ConnectedNodes)
                {
                    // Connections are stored as IDs, not pointers, so each is looked up; an ID
                    // without a node is printed as "?".
                    const UFishingMapNode* Connected = Map.GetNode(ConnectedID);
                    Out << " "
                        << (Connected ? *FString::Printf(TEXT("%d:%d"), Connected->LayerIndex, Connected->IndexInLayer)
                                      : "?");
                }
            }
            Out << "\n";
        }
    }
}

void EnsureBackpack(UFishingRodConfigSubsystem& RodConfig, std::ostream& Out)
{
    // An existing backpack is kept with whatever it holds; a new one is made only when there is
    // none.
    if (RodConfig.GetPlayerInventory())
    {
        return;
    }
    UShapeAsset* Shape = LoadObject<UShapeAsset>(nullptr, RodSlotShape);
    UBagConfigAsset* Bag = LoadObject<UBagConfigAsset>(nullptr, PlayerBag);
    // Not an error for the walk: it goes on without a backpack, and CountSkills then gives 0.
    if (!Bag)
    {
        Out << "No backpack: " << *FString(PlayerBag) << " did not load, so skill nodes cannot place their skill\n";
        return;
    }
    RodConfig.CreateFishingRodInventory(Shape, Bag);
}

// A missing backpack counts as 0, so callers can compare before and after a move without a null
// test.
int32 CountSkills(UFishingRodConfigSubsystem& RodConfig)
{
    const UBagConfigAsset* Backpack = RodConfig.GetPlayerInventory();
    return Backpack ? Backpack->GetSkillCount() : 0;
}

/** Enters one node and reports what it opened: the battle level and its options, or the skill it granted. */
void EnterNode(FHostEngine& Engine, UFishingMapSubSystem& Map, UFishingRodConfigSubsystem& RodConfig,
               const UFishingMapNode& Node, std::ostream& Out)
{
    Out << "Enter " << *Describe(Node) << "\n";
    // Taken before the move, because the difference in the count is what shows whether a skill was
    // placed.
    const int32 SkillsBefore = CountSkills(RodConfig);
    Map.MoveToNode(Node.NodeID);

    int32 Reachable = 0;
    // Reads the node states as the move left them, before the tick further down can change the
    // level.
    for (const UFishingMapNode* Other : Map.AllNodes)
    {
        Reachable += Other->NodeState == EMapNodeState::Moveable ? 1 : 0;
    }
    Out << "  " << Reachable << " nodes reachable from here\n";

    if (Node.NodeType == EMapNodeType::Skill)
    {
        const int32 SkillsAfter = CountSkills(RodConfig);
        if (SkillsAfter > SkillsBefore)
        {
            // The backpack cannot be null here: the count has risen above a value of at least 0,
            // and a missing backpack would count as 0. The last entry is taken as the new one.
            const USkillAsset* Added = RodConfig.GetPlayerInventory()->PlacedSkills.Last().SkillAsset;
            Out << "  skill " << *Added->SkillName.ToString() << " placed; the backpack holds " << SkillsAfter
                << " skills\n";
        }
        else
        {
            Out << "  no skill placed (see the log)\n";
        }
        // A skill node ends here, so no level travel is looked for.
        return;
    }

    // The move only leaves the travel pending. The URL has to be read before the tick below, after
    // which the world is asked for its new map name.
    const FString TravelURL = GEngine->GetPendingTravelURL();
    if (TravelURL.IsEmpty())
    {
        // With no travel pending, the configured level name is tested again, just to tell a level
        // that does not exist from other causes.
        const FString BattleLevel = Map.MapConfig ? Map.MapConfig->BattleMapName.ToString() : FString();
        if (!BattleLevel.IsEmpty() && !UEngine::MakeSureMapNameIsValid(BattleLevel))
        {
            Out << "  the battle level " << *BattleLevel << " does not exist, so no level opened\n";
        }
        else
        {
            Out << "  no level opened (see the log)\n";
        }
        return;
    }
    // In "Doreve?enemyConfig=X" the mark is at index 6: Left(6) gives "Doreve" and Mid(7) gives
    // "enemyConfig=X". Without a mark the whole URL is the level name and the options stay empty.
    int32 OptionsStart = INDEX_NONE;
    TravelURL.FindChar(TCHAR('?'), OptionsStart);
    const FString LevelName = OptionsStart == INDEX_NONE ? TravelURL : TravelURL.Left(OptionsStart);
    const FString Options = OptionsStart == INDEX_NONE ? FString() : TravelURL.Mid(OptionsStart + 1);
    Out << "  opens level " << *LevelName << " with options " << *Options << "\n";
    Engine.Tick();
    const UWorld* World = Engine.GetWorld();
    Out << "  now in " << *(World ? World->GetMapName() : FString(TEXT("no level"))) << "\n";

    // The battle level's script fights the battle; the walk goes on once it is over.
    if (const ABP_DoreveScript_C* Script = World ? ABP_DoreveScript_C::Find(World) : nullptr)
    {
        // As in the battle command, the bound is the script's own limit plus one second. If the
        // level is left early, only this node's report ends; the walk itself carries on.
        if (!RunBattleToItsEnd(Engine, *Script, double(Script->TimeLimit) + 1.0))
        {
            Out << "  battle: the battle level was left before the battle ended\n";
            return;
        }
        Out << "  battle: " << *DescribeBattleResult(*Script) << "\n";
    }
}

int32 Walk(FHostEngine& Engine, UFishingMapSubSystem& Map, std::ostream& Out)
{
    UFishingRodConfigSubsystem* RodConfig = Engine.GetGameInstance()->GetSubsystem<UFishingRodConfigSubsystem>();
    if (!RodConfig)
    {
        std::cerr << "tidewake map: the game instance has no FishingRodConfigSubsystem\n";
        return 1;
    }
    EnsureBackpack(*RodConfig, Out);

    int32 Steps = 0;
    while (true)
    {
        // Collected afresh for each step, because every move changes which nodes can be reached.
        // The loop has no step limit and ends when MoveToAble accepts no node.
        TArray<const UFishingMapNode*> Choices;
        for (const UFishingMapNode* Node : Map.AllNodes)
        {
            if (Map.MoveToAble(Node->NodeID))
            {
                Choices.Add(Node);
            }
        }
        // Must come before the random pick, which needs at least one entry.
        if (Choices.IsEmpty())
        {
            break;
        }
        // RandRange includes both ends, hence the minus 1: with 3 choices it picks index 0, 1 or
        // 2. Different runs can therefore take different paths.
        EnterNode(Engine, Map, *RodConfig, *Choices[FMath::RandRange(0, Choices.Num() - 1)], Out);
        ++Steps;
    }

    // Null when the stored position names no node, for instance if no step was taken, so it is
    // tested before its type is read.
    const UFishingMapNode* Last = Map.GetNode(Map.PlayerPosNodeID);
    const bool bReachedBoss = Last && Last->NodeType == EMapNodeType::Boss;
    Out << "Walked " << Steps << " nodes, " << (bReachedBoss ? "ending at the boss" : "without reaching the boss")
        << "; the backpack holds " << CountSkills(*RodConfig) << " skills\n";
    // The condition groups as (reached the boss or map is empty), so an empty map gives 0 as well.
    // Stopping anywhere else gives 1.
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
        // Start comes before the subsystems are used; without a level argument it opens the
        // default level.
        if (!Engine.Start())
        {
            std::cerr << "tidewake map: the default level could not be opened\n";
            return 1;
        }
        const FString Path = ConfigPath.empty() ? FString(DefaultMapConfig) : FString(ConfigPath.c_str());
        UMapConfigAsset* Config = LoadObject<UMapConfigAsset>(nullptr, *Path);
        // Null covers both a path that does not load and an asset of another class.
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
        PrintMap(*Map, Path, Out);
        // Without --walk a printed map is success enough; with it the walk decides the exit code.
        return bWalk ? Walk(Engine, *Map, Out) : 0;
    }

private:
    std::string ConfigPath;
    bool bWalk = false;
};

// Nothing here creates the command by hand: this static object is what ties the class to the host.
THostCommandRegistration<FMapCommand> GMapCommandRegistration;
} // namespace
