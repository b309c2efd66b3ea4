// The sailing level played by an input script: the ship steered frame by frame, its position, heading and speed,
// bounces, camera shakes and fishing events printed, until a bite opens the battle level. Shared by "sail" and the
// sailing scene of "play".
#pragma once

#include "CoreMinimal.h"
#include "Sailing/InputScriptText.h"

#include <iosfwd>

class AShipbase;
class APlayerController;
class FHostEngine;

/** Sails for at most Seconds of game time; true when a bite opened a battle level, whose enemyConfig option goes to
 *  OutEnemyConfig when given. */
bool SailToBite(FHostEngine& Engine, FInputScript& Script, APlayerController& Controller, AShipbase& Ship,
                double Seconds, std::ostream& Out, FString* OutEnemyConfig = nullptr);
