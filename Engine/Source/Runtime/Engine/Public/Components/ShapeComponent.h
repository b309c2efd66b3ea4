// The simple collision shapes: a box, a sphere and a capsule, sized in the component's own units and scaled with it.
#pragma once

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "ShapeComponent.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UShapeComponent();
};
