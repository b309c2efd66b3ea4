/*
 * Gives a duplicated fish asset its own FishID, while a copy made for play in the editor keeps the
 * id of its source.
 */
#include "DataAsset/FishInfoConfigAsset.h"

#include "DataAsset/RegisteredAssets.h"

void UFishInfoConfigAsset::PostDuplicate(bool bDuplicateForPIE)
{
    Super::PostDuplicate(bDuplicateForPIE);
    if (bDuplicateForPIE)
    {
        return;
    }
    // Starting at 0 makes 1 the lowest id handed out.
    int32 MaxFishID = 0;
    for (const UFishInfoConfigAsset* Fish : Tidewake::LoadRegisteredAssetsOfClass<UFishInfoConfigAsset>())
    {
        MaxFishID = FMath::Max(MaxFishID, Fish->FishID);
    }
    FishID = MaxFishID + 1;
}
