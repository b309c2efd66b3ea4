// The player of the tutorial command: reads what the screen asks for and does it, as a player would. A tip that
// asks for a click gets a left click, one that asks for catches gets them stowed in the ship's hold one a second,
// one that asks to set sail opens the next level. Each happens a second after the tip appears.
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

#include <iosfwd>

class FHostEngine;
class UContainerInfo;
class UHostTutorialTip;

class FTutorialPlayer
{
public:
    FTutorialPlayer(FHostEngine& InEngine, std::ostream& InOut);
    ~FTutorialPlayer();
    FTutorialPlayer(const FTutorialPlayer&) = delete;
    FTutorialPlayer& operator=(const FTutorialPlayer&) = delete;

    /** Once per frame, after the frame has run. */
    void React();
    /** Whether the player did something since the last ask. */
    bool TakeActed()
    {
        const bool bResult = bActedSinceAsked;
        bActedSinceAsked = false;
        return bResult;
    }

private:
    void ClickToContinue();
    void StowNextCatch();
    void SetSail();
    UContainerInfo* GetShipHold();

    FHostEngine& Engine;
    std::ostream& Out;
    TWeakObjectPtr<UHostTutorialTip> CurrentTip;
    int64 TipFrames = 0;
    bool bActed = false;
    bool bActedSinceAsked = false;
    // Rooted while the player plays: the hold as the ship-hold widget keeps it.
    UContainerInfo* ShipHold = nullptr;
};
