#pragma once

#include "Components/ShapeComponent.h"
#include "CoreMinimal.h"
#include "CapsuleComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, ClassGroup = Collision)
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
    GENERATED_BODY()

public:
    /** The half-height is raised to the radius when smaller, so the smallest capsule is a sphere. */
    void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
    /** Sets the size before the component is registered, as constructors do. */
    void InitCapsuleSize(float InRadius, float InHalfHeight) { SetCapsuleSize(InRadius, InHalfHeight, false); }
    void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);
    void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);
    float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
    float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
    /** The radius scales with the smaller of X and Y, the half-height with Z. */
    float GetScaledCapsuleRadius() const;
    float GetScaledCapsuleHalfHeight() const;
    FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
    float CapsuleHalfHeight = 44.f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
    float CapsuleRadius = 22.f;
};
