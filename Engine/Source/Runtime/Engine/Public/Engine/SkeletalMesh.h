// A skeletal mesh asset. Headless there is no geometry: content only refers to meshes by path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USkeletalMesh : public UObject
{
    GENERATED_BODY()
};
