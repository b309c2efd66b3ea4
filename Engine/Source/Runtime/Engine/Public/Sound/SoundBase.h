// A sound asset. Headless nothing is played: content only refers to sounds by path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundBase.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USoundBase : public UObject
{
    GENERATED_BODY()
};
