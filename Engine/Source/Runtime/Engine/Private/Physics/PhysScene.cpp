/*
 * Mirrors primitive components as bodies in a Bullet collision world and answers ray, sweep and
 * overlap queries against them. Components enter through AddOrUpdateComponent, and
 * UpdateComponentTransform must follow when one moves, because queries see the transform last
 * copied into the body. Results come back through callback structs that gather hits in arrays,
 * unsorted and without filtering by collision rules, which is left to the caller. Each body
 * carries its component as user pointer, so a component has to be removed before it is destroyed.
 */
#include "Physics/PhysScene.h"

#include "Components/PrimitiveComponent.h"

#include <btBulletCollisionCommon.h>

#include <memory>
#include <unordered_map>

namespace
{
btVector3 ToBullet(const FVector& V)
{
    return btVector3(btScalar(V.X), btScalar(V.Y), btScalar(V.Z));
}

FVector FromBullet(const btVector3& V)
{
    return FVector(V.x(), V.y(), V.z());
}

btTransform ToBullet(const FQuat& Rotation, const FVector& Location)
{
    return btTransform(
        btQuaternion(btScalar(Rotation.X), btScalar(Rotation.Y), btScalar(Rotation.Z), btScalar(Rotation.W)),
        ToBullet(Location));
}

/** A convex shape for a query or body; capsules stand along Z, as the engine's do. */
std::unique_ptr<btConvexShape> MakeShape(const FCollisionShape& Shape)
{
    switch (Shape.ShapeType)
    {
    case ECollisionShape::Box:
        return std::make_unique<btBoxShape>(ToBullet(Shape.HalfExtent));
    case ECollisionShape::Sphere:
        // A floor on the radius keeps a zero-sized shape from becoming degenerate.
        return std::make_unique<btSphereShape>(btScalar(FMath::Max(Shape.Radius, 0.01f)));
    case ECollisionShape::Capsule:
    {
        const float Radius = FMath::Max(Shape.Radius, 0.01f);
        // HalfHeight includes the caps, while the library wants the height of the cylinder between
        // them. Radius 34 and half height 88 give 54, so 108 is passed; a half height below the
        // radius gives a plain sphere.
        const float CylinderHalf = FMath::Max(Shape.HalfHeight - Radius, 0.f);
        return std::make_unique<btCapsuleShapeZ>(btScalar(Radius), btScalar(2.f * CylinderHalf));
    }
    default:
        return std::make_unique<btSphereShape>(btScalar(0.01f));
    }
}

// Owns the library objects of one component. Object points at Shape, and since members are
// destroyed in reverse order, Object goes first.
struct FBody
{
    std::unique_ptr<btConvexShape> Shape;
    std::unique_ptr<btCollisionObject> Object;
};

/** Collects every body along a ray or sweep; the engine's rules are applied by the caller. */
struct FAllRayHits : public btCollisionWorld::RayResultCallback
{
    TArray<FPhysSceneHit>& Hits;
    btVector3 From;
    btVector3 To;
    FAllRayHits(TArray<FPhysSceneHit>& InHits, const btVector3& InFrom, const btVector3& InTo)
        : Hits(InHits), From(InFrom), To(InTo)
    {
    }
    // The library may give the normal in the body's space, in which case the body's basis turns it
    // into world space. A hit at fraction 0.25 of a ray from 0 to 200 along X puts the impact
    // point at 50.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
    {
        FPhysSceneHit Hit;
        Hit.Component = static_cast<UPrimitiveComponent*>(Result.m_collisionObject->getUserPointer());
        Hit.Fraction = Result.m_hitFraction;
        const btVector3 Normal =
            bNormalInWorldSpace ? Result.m_hitNormalLocal
                                : Result.m_collisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
        Hit.ImpactNormal = FromBullet(Normal).GetSafeNormal();
        Hit.ImpactPoint = FromBullet(From.lerp(To, Result.m_hitFraction));
        Hits.Add(Hit);
        // Keep the closest fraction at 1 so that every body is reported.
        return m_closestHitFraction;
    }
};

struct FAllSweepHits : public btCollisionWorld::ConvexResultCallback
{
    TArray<FPhysSceneHit>& Hits;
    explicit FAllSweepHits(TArray<FPhysSceneHit>& InHits) : Hits(InHits) {}
    // Keeps one hit per component, the earliest. If a body is reported at 0.6 and then at 0.4, the
    // second replaces the first; in the other order the second is dropped.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
    {
        FPhysSceneHit Hit;
        Hit.Component = static_cast<UPrimitiveComponent*>(Result.m_hitCollisionObject->getUserPointer());
        Hit.Fraction = Result.m_hitFraction;
        const btVector3 Normal =
            bNormalInWorldSpace ? Result.m_hitNormalLocal
                                : Result.m_hitCollisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
        Hit.ImpactNormal = FromBullet(Normal).GetSafeNormal();
        Hit.ImpactPoint = FromBullet(Result.m_hitPointLocal);
        // Replace an earlier result for the same body: the library may report a body more than once.
        for (FPhysSceneHit& Existing : Hits)
        {
            if (Existing.Component == Hit.Component)
            {
                if (Hit.Fraction < Existing.Fraction)
                {
                    Existing = Hit;
                }
                // Returning the unchanged fraction keeps the library from discarding farther
                // bodies.
                return m_closestHitFraction;
            }
        }
        Hits.Add(Hit);
        return m_closestHitFraction;
    }
};

// Gathers the bodies that truly overlap Self. Components, Normals and Depths run in parallel,
// index by index, so the array passed in must be empty at the start.
struct FContacts : public btCollisionWorld::ContactResultCallback
{
    const btCollisionObject* Self;
    TArray<UPrimitiveComponent*>& Components;
    /** The deepest contact per component: the normal pointing out of the other body, and the depth. */
    TArray<FVector> Normals;
    TArray<double> Depths;
    FContacts(const btCollisionObject* InSelf, TArray<UPrimitiveComponent*>& InComponents)
        : Self(InSelf), Components(InComponents)
    {
    }
    btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* A, int32, int32,
                             const btCollisionObjectWrapper* B, int32, int32) override
    {
        // Bodies that only come within the library's contact margin do not overlap.
        if (Point.getDistance() >= 0)
        {
            return 0;
        }
        // Self may come as either of the pair, so the other body and the sign of the normal depend
        // on which one it is.
        const bool bSelfIsA = A->getCollisionObject() == Self;
        const btCollisionObject* Other = bSelfIsA ? B->getCollisionObject() : A->getCollisionObject();
        UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(Other->getUserPointer());
        // The library's normal on B points toward A.
        const FVector Normal = FromBullet(Point.m_normalWorldOnB) * (bSelfIsA ? 1.0 : -1.0);
        // Distance is negative in penetration: -3 means a depth of 3.
        const double Depth = -Point.getDistance();
        const int32 Index = Components.Find(Component);
        if (Index == INDEX_NONE)
        {
            Components.Add(Component);
            Normals.Add(Normal);
            Depths.Add(Depth);
        }
        else if (Depth > Depths[Index])
        {
            Normals[Index] = Normal;
            Depths[Index] = Depth;
        }
        return 0;
    }
};
} // namespace

// Members are destroyed in reverse order, so World goes before the broadphase, dispatcher and
// configuration it points to. Bodies comes last and is destroyed even before World, which is why
// the destructor has to take the objects out first.
struct FPhysScene::FImpl
{
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btCollisionWorld World{&Dispatcher, &Broadphase, &Configuration};
    std::unordered_map<const UPrimitiveComponent*, FBody> Bodies;

    void SetTransform(const UPrimitiveComponent* Component, FBody& Body)
    {
        Body.Object->setWorldTransform(ToBullet(Component->GetComponentQuat(), Component->GetComponentLocation()));
        // Without this the broadphase would keep the old bounds, and queries could miss the body
        // at its new place.
        World.updateSingleAabb(Body.Object.get());
    }
};

FPhysScene::FPhysScene() : Impl(MakeUnique<FImpl>())
{
}

FPhysScene::~FPhysScene()
{
    for (auto& [Component, Body] : Impl->Bodies)
    {
        Impl->World.removeCollisionObject(Body.Object.get());
    }
}

void FPhysScene::AddOrUpdateComponent(UPrimitiveComponent* Component)
{
    if (!Component)
    {
        return;
    }
    // Starts afresh, so a changed shape takes effect and a component is never in the world twice.
    RemoveComponent(Component);
    FBody Body;
    Body.Shape = MakeShape(Component->GetCollisionShape());
    Body.Object = std::make_unique<btCollisionObject>();
    Body.Object->setCollisionShape(Body.Shape.get());
    Body.Object->setUserPointer(Component);
    Impl->World.addCollisionObject(Body.Object.get());
    // Moving the body keeps the addresses of the shape and object, which the world already holds.
    FBody& Stored = Impl->Bodies[Component] = std::move(Body);
    Impl->SetTransform(Component, Stored);
}

void FPhysScene::RemoveComponent(UPrimitiveComponent* Component)
{
    const auto Found = Impl->Bodies.find(Component);
    if (Found == Impl->Bodies.end())
    {
        return;
    }
    Impl->World.removeCollisionObject(Found->second.Object.get());
    Impl->Bodies.erase(Found);
}

void FPhysScene::UpdateComponentTransform(UPrimitiveComponent* Component)
{
    const auto Found = Impl->Bodies.find(Component);
    if (Found != Impl->Bodies.end())
    {
        Impl->SetTransform(Component, Found->second);
    }
}

bool FPhysScene::HasComponent(const UPrimitiveComponent* Component) const
{
    return Impl->Bodies.count(Component) > 0;
}

void FPhysScene::RayTest(const FVector& Start, const FVector& End, TArray<FPhysSceneHit>& OutHits) const
{
    OutHits.Reset();
    // A ray without length finds nothing, not even a body around the point.
    if (Start.Equals(End, 1e-6))
    {
        return;
    }
    FAllRayHits Callback(OutHits, ToBullet(Start), ToBullet(End));
    Impl->World.rayTest(ToBullet(Start), ToBullet(End), Callback);
}

// Reports overlaps at the start first, with fraction 0, then the bodies met on the way.
void FPhysScene::SweepTest(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start,
                           const FVector& End, TArray<FPhysSceneHit>& OutHits) const
{
    OutHits.Reset();
    if (Shape.IsLine())
    {
        RayTest(Start, End, OutHits);
        return;
    }
    const std::unique_ptr<btConvexShape> Cast = MakeShape(Shape);
    // Bodies the shape already overlaps where it starts are hit at once.
    btCollisionObject Probe;
    Probe.setCollisionShape(Cast.get());
    Probe.setWorldTransform(ToBullet(Rotation, Start));
    TArray<UPrimitiveComponent*> Initial;
    FContacts StartContacts(&Probe, Initial);
    Impl->World.contactTest(&Probe, StartContacts);
    for (int32 Index = 0; Index < Initial.Num(); ++Index)
    {
        FPhysSceneHit Hit;
        Hit.Component = Initial[Index];
        Hit.Fraction = 0.0;
        Hit.ImpactPoint = Start;
        Hit.ImpactNormal = StartContacts.Normals[Index].GetSafeNormal();
        Hit.PenetrationDepth = StartContacts.Depths[Index];
        Hit.bStartPenetrating = true;
        OutHits.Add(Hit);
    }
    if (Start.Equals(End, 1e-6))
    {
        return;
    }
    TArray<FPhysSceneHit> Moving;
    FAllSweepHits Callback(Moving);
    Impl->World.convexSweepTest(Cast.get(), ToBullet(Rotation, Start), ToBullet(Rotation, End), Callback);
    for (const FPhysSceneHit& Hit : Moving)
    {
        // A body overlapped at the start is already listed with its depth; the sweep's own hit for
        // it would be a duplicate.
        if (!Initial.Contains(Hit.Component))
        {
            OutHits.Add(Hit);
        }
    }
}

// Leaves the list empty for a component that is not in the scene.
void FPhysScene::ContactTest(const UPrimitiveComponent* Component, TArray<UPrimitiveComponent*>& OutComponents) const
{
    OutComponents.Reset();
    const auto Found = Impl->Bodies.find(Component);
    if (Found == Impl->Bodies.end())
    {
        return;
    }
    FContacts Callback(Found->second.Object.get(), OutComponents);
    Impl->World.contactTest(Found->second.Object.get(), Callback);
}
