// A rod skill as a Blueprint subclass would implement it: it records the pawns its Init was raised with.
#pragma once

#include "CoreMinimal.h"
#include "FishingRodSKill_Base.h"
#include "RodTestTypes.generated.h"

UCLASS()
class URecordingRodSkill : public UFishingRodSKill_Base
{
    GENERATED_BODY()

public:
    void Init_Implementation(APawnWithSkill* Owner) override { InitOwners.Add(Owner); }

    TArray<APawnWithSkill*> InitOwners;
};
