// The base of the rod's skills: Blueprint objects that the rod component creates and initialises; everything
// they do is in their Blueprint subclass.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FishingRodSKill_Base.generated.h"

class APawnWithSkill;

UCLASS(Blueprintable, BlueprintType)
class TIDEWAKE_API UFishingRodSKill_Base : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintImplementableEvent)
    void Init(APawnWithSkill* Owner);
};
