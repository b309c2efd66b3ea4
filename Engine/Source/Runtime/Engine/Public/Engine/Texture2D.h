// A texture asset. Headless there are no pixels: content only refers to textures by path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture2D.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UObject
{
    GENERATED_BODY()
};
