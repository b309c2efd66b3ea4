// The map level's Blueprint, headless: prints the generated node map and walks it from layer 0 to the boss,
// entering each node's content. Shared by "map --walk" and the map scene of "play".
#pragma once

#include "CoreMinimal.h"
#include "HostEngine.h"

#include <iosfwd>

class UFishingMapSubSystem;
class UFishingRodConfigSubsystem;

/** Called once the battle level a battle or boss node opened has loaded, with that level's options string. */
using FOnMapBattleOpened = TFunction<void(const FString& LevelOptions)>;

/** The nodes layer by layer, with their type, position, state and connections. */
void PrintNodeMap(UFishingMapSubSystem& Map, const FString& ConfigPath, std::ostream& Out);

/** Gives the player the backpack the sailing level sets up when none exists yet, so skill nodes can fill it. */
void EnsurePlayerBackpack(UFishingRodConfigSubsystem& RodConfig, std::ostream& Out);

/** Moves to a random enterable node until none is left, reporting each node's content; a battle node's level is
 *  entered (one frame) and OnBattleOpened runs in it, or, without one, the level's battle is fought to its end and
 *  its result told. Returns whether the walk ended on the boss node. */
bool WalkNodeMapToBoss(FHostEngine& Engine, UFishingMapSubSystem& Map, UFishingRodConfigSubsystem& RodConfig,
                       std::ostream& Out, const FOnMapBattleOpened& OnBattleOpened = nullptr);
