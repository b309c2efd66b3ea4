// The whole game, headless: the scenes in the order the game plays them, and the loop that runs them.
#pragma once

#include "CoreMinimal.h"
#include "HostCommand.h"
#include "Play/PlayScene.h"
#include "Play/Playthrough.h"

#include <iosfwd>

/** The scenes of one game, in order: content check, start, tutorial, harbour, sailing to the bite, the battle,
 *  the catch, the node map to the boss, the save's summary. */
TArray<TUniquePtr<FPlayScene>> MakePlayScenes();

/** Seeds the generator with Settings.Seed, plays every scene and prints the account to Out, its first line naming
 *  the seed. Returns 0 when the game ran through without a fault, 1 otherwise. */
int32 RunPlay(const FHostOptions& Options, const FPlaySettings& Settings, std::ostream& Out);

/** A seed from the clock, as the engine's start draws one when no seed is given. */
int32 MakeClockSeed();
