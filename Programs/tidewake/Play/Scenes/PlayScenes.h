// The scenes of "play", one file each, and the two steps every battle of the game shares: the fight and the catch.
#pragma once

#include "CoreMinimal.h"
#include "Play/PlayScene.h"
#include "Play/Playthrough.h"

TUniquePtr<FPlayScene> MakeContentCheckScene();
TUniquePtr<FPlayScene> MakeStartScene();
TUniquePtr<FPlayScene> MakeTutorialScene();
TUniquePtr<FPlayScene> MakeHarbourScene();
TUniquePtr<FPlayScene> MakeSailScene();
TUniquePtr<FPlayScene> MakeBattleScene();
TUniquePtr<FPlayScene> MakeCatchScene();
TUniquePtr<FPlayScene> MakeMapScene();
TUniquePtr<FPlayScene> MakeSummaryScene();

/** The battle of the battle level just opened against the fish configuration at FishPath, as that level plays it;
 *  reports it and returns who won (None when there was no battle). */
EBattleOutcome FightInBattleLevel(FPlaythrough& Playthrough, const FString& FishPath);

/** What the battle level's Blueprint hands out for a fish beaten: its catches into the ship's hold (saved), the
 *  fish recorded as defeated, and the quests advanced by the tags of the catches that found room. */
void LandCatch(FPlaythrough& Playthrough, const FString& FishPath);
