// One scene of the game: what a level or a screen of the game does with the player, in the order the game runs
// them. A scene prints its part of the account through the playthrough and says whether the game goes on.
#pragma once

#include "CoreMinimal.h"

class FPlaythrough;

enum class EPlaySceneResult : uint8
{
    /** On to the next scene. */
    Continue,
    /** The game cannot go on: the scenes after this one are skipped and the exit code is non-zero. */
    Stop,
};

class FPlayScene
{
public:
    virtual ~FPlayScene() = default;
    /** The scene's heading in the account. */
    virtual const TCHAR* GetTitle() const = 0;
    virtual EPlaySceneResult Play(FPlaythrough& Playthrough) = 0;
};
