/*
 * Provides a sphere-shaped collision component that stores one unscaled radius, 32 by default, and
 * overrides GetCollisionShape so that code working on the primitive base class gets the sphere.
 */
#pragma once

#include "Components/ShapeComponent.h"
#include "CoreMinimal.h"
#include "SphereComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, ClassGroup = Collision)
class ENGINE_API USphereComponent : public UShapeComponent
{
    GENERATED_BODY()

public:
    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
    float GetUnscaledSphereRadius() const { return SphereRadius; }
    /** Scaled by the smallest axis of the component's scale. */
    float GetScaledSphereRadius() const;
    FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
    float SphereRadius = 32.f;
};
