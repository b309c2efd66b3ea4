/*
 * Provides a box-shaped collision component that stores its half extent unscaled, offers it both
 * raw and scaled, and overrides GetCollisionShape so that code working on the primitive base class
 * gets the box.
 */
#pragma once

#include "Components/ShapeComponent.h"
#include "CoreMinimal.h"
#include "BoxComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, ClassGroup = Collision)
class ENGINE_API UBoxComponent : public UShapeComponent
{
    GENERATED_BODY()

public:
    UBoxComponent();

    void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
    FVector GetUnscaledBoxExtent() const { return BoxExtent; }
    FVector GetScaledBoxExtent() const;
    FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
    /** Half of the box's size along each axis, unscaled. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
    FVector BoxExtent = FVector(32, 32, 32);
};
