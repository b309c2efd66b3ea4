// What a controller knows of the component that moves its pawn along a path; navigation modules implement it.
#pragma once

#include "CoreMinimal.h"

class ENGINE_API IPathFollowingAgentInterface
{
public:
    virtual ~IPathFollowingAgentInterface() = default;
    /** Drops the path being followed, if any. */
    virtual void AbortMoveFromController() = 0;
};
