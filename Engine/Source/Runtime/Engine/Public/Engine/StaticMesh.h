// A static mesh asset. Headless there is no geometry: a mesh is its bounding box, which content may give.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
    GENERATED_BODY()

public:
    /** Half the size of the mesh's bounding box; the engine's 100 cm cube by default. */
    UPROPERTY(EditAnywhere, Category = "StaticMesh")
    FVector BoundsExtent = FVector(50, 50, 50);
};
