// The bundled tutorial played to its end as a player would, frame by frame: each step as it starts and completes,
// and what the screen shows as it changes. Shared by "tutorial" and the tutorial scene of "play".
#pragma once

#include "CoreMinimal.h"

#include <iosfwd>

class FHostEngine;
class UTutorialManagerSubsystem;

/** Plays the running tutorial until it ends or MaxSeconds of game time have run, printing it to Out; true when it
 *  ended. */
bool PlayTutorialToItsEnd(FHostEngine& Engine, UTutorialManagerSubsystem& Tutorial, std::ostream& Out,
                          double MaxSeconds);
