// A material asset. Headless nothing is drawn: content only refers to materials by path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
    GENERATED_BODY()
};
