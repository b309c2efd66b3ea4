// A world's collision geometry: every query-enabled primitive component as a body in a collision library's world.
// It answers geometry only (what lies along a ray or a swept shape, what touches a body); the engine's channels,
// responses and events are decided by the callers.
#pragma once

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"

class UPrimitiveComponent;

/** One body met by a query, in no particular order. */
struct FPhysSceneHit
{
    UPrimitiveComponent* Component = nullptr;
    /** From 0 at the query's start to 1 at its end. */
    double Fraction = 0.0;
    FVector ImpactPoint = FVector::ZeroVector;
    FVector ImpactNormal = FVector::ZeroVector;
    bool bStartPenetrating = false;
    /** For a start in penetration: how deep, along ImpactNormal (which points out of the other body). */
    double PenetrationDepth = 0.0;
};

class ENGINE_API FPhysScene
{
public:
    FPhysScene();
    ~FPhysScene();
    FPhysScene(const FPhysScene&) = delete;
    FPhysScene& operator=(const FPhysScene&) = delete;

    /** Adds the component, or rebuilds its body after a change of shape or scale. */
    void AddOrUpdateComponent(UPrimitiveComponent* Component);
    void RemoveComponent(UPrimitiveComponent* Component);
    /** The component moved: its body follows. */
    void UpdateComponentTransform(UPrimitiveComponent* Component);
    bool HasComponent(const UPrimitiveComponent* Component) const;

    /** Every body along the segment, and every body the shape meets when moved from Start to End. */
    void RayTest(const FVector& Start, const FVector& End, TArray<FPhysSceneHit>& OutHits) const;
    void SweepTest(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
                   TArray<FPhysSceneHit>& OutHits) const;
    /** The components whose bodies overlap Component's body now. */
    void ContactTest(const UPrimitiveComponent* Component, TArray<UPrimitiveComponent*>& OutComponents) const;

private:
    struct FImpl;
    TUniquePtr<FImpl> Impl;
};
