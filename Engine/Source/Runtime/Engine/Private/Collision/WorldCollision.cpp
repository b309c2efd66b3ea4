// The engine's query rules over the collision scene's geometry: a body answers a query by its response to the
// query's channel, weakened by the query's own response to the body's object type; ignored actors and components
// and bodies without query collision are passed over; hits are ordered along the query.
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"

namespace
{
// The validity test comes first because the later ones read through the pointer. A component
// without an owner can still be hit, and is then ignored only if it is listed itself.
bool IsIgnored(const UPrimitiveComponent* Component, const FCollisionQueryParams& Params)
{
    if (!IsValid(Component) || !Component->IsQueryCollisionEnabled() || !Component->IsRegistered())
    {
        return true;
    }
    const AActor* Owner = Component->GetOwner();
    return (Owner && (Owner->IsPendingKillPending() || Params.GetIgnoredActors().Contains(Owner))) ||
           Params.GetIgnoredComponents().Contains(Component);
}

// Reads through Raw.Component unchecked, so the caller must have passed it through IsIgnored
// first.
FHitResult MakeHit(const FPhysSceneHit& Raw, const FVector& Start, const FVector& End, bool bLine, bool bBlocking)
{
    FHitResult Hit(Start, End);
    Hit.Time = float(Raw.Fraction);
    Hit.Distance = float((End - Start).Size() * Raw.Fraction);
    Hit.ImpactPoint = Raw.ImpactPoint;
    // For a line the location is the point touched; for a shape it is the shape's centre at the
    // moment of contact. A sphere of radius 10 swept from x 0 to 100 that meets a wall at x 35 has
    // fraction 0.25, location 25 and impact point 35.
    Hit.Location = bLine ? Raw.ImpactPoint : Start + (End - Start) * Raw.Fraction;
    Hit.ImpactNormal = Raw.ImpactNormal;
    Hit.Normal = Raw.ImpactNormal;
    Hit.bStartPenetrating = Raw.bStartPenetrating;
    Hit.PenetrationDepth = float(Raw.PenetrationDepth);
    Hit.bBlockingHit = bBlocking;
    Hit.Component = Raw.Component;
    Hit.HitActor = Raw.Component->GetOwner();
    return Hit;
}

/** Touches before the first block, then the block; true when something blocks. */
bool ResolveHits(TArray<FPhysSceneHit>& RawHits, const FVector& Start, const FVector& End, bool bLine,
                 ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                 const FCollisionResponseParams& ResponseParam, TArray<FHitResult>& OutHits)
{
    OutHits.Reset();
    // The loop below stops at the first block, which is the nearest one only in sorted order. The
    // stable sort keeps the scene's order for hits at equal fractions.
    RawHits.StableSort([](const FPhysSceneHit& A, const FPhysSceneHit& B) { return A.Fraction < B.Fraction; });
    for (const FPhysSceneHit& Raw : RawHits)
    {
        const UPrimitiveComponent* Component = Raw.Component;
        if (IsIgnored(Component, Params))
        {
            continue;
        }
        // The responses rank ignore, overlap, block, so the smaller one is the weaker. A body that
        // blocks the channel, met by a query that only overlaps its object type, gives an overlap.
        const ECollisionResponse Response = ECollisionResponse(
            FMath::Min(int32(Component->GetCollisionResponseToChannel(TraceChannel)),
                       int32(ResponseParam.CollisionResponse.GetResponse(Component->GetCollisionObjectType()))));
        // With bIgnoreBlocks a blocking body is passed through altogether and is not reported as a
        // touch either. With overlaps at 0.2 and 0.6 and a block at 0.4, the result is the overlap
        // at 0.2 followed by the block.
        if (Response == ECR_Block && !Params.bIgnoreBlocks)
        {
            OutHits.Add(MakeHit(Raw, Start, End, bLine, true));
            return true;
        }
        if (Response == ECR_Overlap && !Params.bIgnoreTouches)
        {
            OutHits.Add(MakeHit(Raw, Start, End, bLine, false));
        }
    }
    return false;
}

bool Single(const TArray<FHitResult>& Hits, bool bBlocked, const FVector& Start, const FVector& End, FHitResult& OutHit)
{
    if (bBlocked)
    {
        // ResolveHits adds the block last and then stops, so when it returns true the list is not
        // empty and its last entry is the block.
        OutHit = Hits.Last();
        return true;
    }
    // Touches found on the way are dropped, and the caller gets a fresh result holding just the
    // two ends of the query.
    OutHit = FHitResult(Start, End);
    return false;
}
} // namespace

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                      ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                      const FCollisionResponseParams& ResponseParam) const
{
    TArray<FHitResult> Hits;
    const bool bBlocked = LineTraceMultiByChannel(Hits, Start, End, TraceChannel, Params, ResponseParam);
    return Single(Hits, bBlocked, Start, End, OutHit);
}

bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                     ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                     const FCollisionResponseParams& ResponseParam) const
{
    TArray<FPhysSceneHit> Raw;
    // The scene is given only the two ends, so channels, responses and ignore lists are all
    // applied afterwards by ResolveHits.
    PhysicsScene->RayTest(Start, End, Raw);
    return ResolveHits(Raw, Start, End, true, TraceChannel, Params, ResponseParam, OutHits);
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                  ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                  const FCollisionQueryParams& Params,
                                  const FCollisionResponseParams& ResponseParam) const
{
    TArray<FHitResult> Hits;
    const bool bBlocked =
        SweepMultiByChannel(Hits, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
    return Single(Hits, bBlocked, Start, End, OutHit);
}

bool UWorld::SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                 const FQuat& Rot, ECollisionChannel TraceChannel,
                                 const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
                                 const FCollisionResponseParams& ResponseParam) const
{
    TArray<FPhysSceneHit> Raw;
    PhysicsScene->SweepTest(CollisionShape, Rot, Start, End, Raw);
    // A sweep with a line shape takes its hit locations from the impact point, just as a trace
    // does.
    return ResolveHits(Raw, Start, End, CollisionShape.IsLine(), TraceChannel, Params, ResponseParam, OutHits);
}
