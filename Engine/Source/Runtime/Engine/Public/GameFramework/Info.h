// An actor that holds information rather than being seen: game modes and world settings.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

UCLASS(NotPlaceable)
class ENGINE_API AInfo : public AActor
{
    GENERATED_BODY()

public:
    AInfo();
};
