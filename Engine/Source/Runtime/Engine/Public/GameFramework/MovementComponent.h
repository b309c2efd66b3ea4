// Moves an updated component (its owner's root by default) by a velocity: swept moves, sliding along what blocks,
// and an optional plane that movement is kept on.
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "MovementComponent.generated.h"

class USceneComponent;
class UPrimitiveComponent;

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMovementComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UMovementComponent();

    UPROPERTY(Transient)
    TObjectPtr<USceneComponent> UpdatedComponent;

    UPROPERTY(Transient)
    TObjectPtr<UPrimitiveComponent> UpdatedPrimitive;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Velocity")
    FVector Velocity = FVector::ZeroVector;

    /** Keeps movement on the plane through the updated component with PlaneConstraintNormal; a zero normal keeps
     *  nothing. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
    bool bConstrainToPlane = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
    bool bSnapToPlaneAtStart = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
    FVector PlaneConstraintNormal = FVector::ZeroVector;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
    FVector PlaneConstraintOrigin = FVector::ZeroVector;

    virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
    virtual float GetMaxSpeed() const { return 0.f; }
    virtual void StopMovementImmediately() { Velocity = FVector::ZeroVector; }

    void SetPlaneConstraintNormal(FVector PlaneNormal) { PlaneConstraintNormal = PlaneNormal.GetSafeNormal(); }
    virtual FVector ConstrainDirectionToPlane(FVector Direction) const;
    virtual FVector ConstrainLocationToPlane(FVector Location) const;
    virtual FVector ConstrainNormalToPlane(FVector Normal) const;
    virtual void SnapUpdatedComponentToPlane();

    /** The move, with its delta kept on the plane. */
    bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
                              ETeleportType Teleport = ETeleportType::None);
    bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                              FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
    /** A swept move that first pushes out of a body it starts in, then tries again. */
    bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit,
                                  ETeleportType Teleport = ETeleportType::None);
    /** Moves the rest of Delta (Time of it) along the surface that was hit; returns the part moved. */
    virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit,
                                    bool bHandleImpact = false);
    virtual FVector ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
                                       const FHitResult& Hit) const;
    virtual void HandleImpact(const FHitResult& Hit, float TimeSlice = 0.f,
                              const FVector& MoveDelta = FVector::ZeroVector)
    {
    }

    void InitializeComponent() override;
    void OnRegister() override;
    void BeginPlay() override;

protected:
    /** Whether the delta can be used this frame: an updated component, not being destroyed. */
    bool ShouldSkipUpdate(float DeltaTime) const;
};
