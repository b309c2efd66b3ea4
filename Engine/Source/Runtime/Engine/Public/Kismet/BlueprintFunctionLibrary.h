// The base of classes that only hold static functions for Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

UCLASS()
class ENGINE_API UBlueprintFunctionLibrary : public UObject
{
    GENERATED_BODY()
};
