// A static mesh asset. Headless there is no geometry: content only refers to meshes by path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
    GENERATED_BODY()
};
