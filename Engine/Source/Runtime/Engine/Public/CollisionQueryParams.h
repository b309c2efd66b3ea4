// The parameters of traces, sweeps and overlap queries: what to ignore, and the shape that is swept.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

// The argument is stringized and not evaluated, so it must be a bare token: SCENE_QUERY_STAT(Foo)
// gives the name "Foo".
#define SCENE_QUERY_STAT(Name) FName(TEXT(#Name))

// The ignore lists hold plain pointers that keep nothing alive, so a copy stored for later queries
// can outlast the actors and components it names.
struct ENGINE_API FCollisionQueryParams
{
    FName TraceTag;
    bool bTraceComplex = false;
    /** Reports the start of a sweep that begins inside a blocking body. */
    bool bFindInitialOverlaps = true;
    bool bIgnoreTouches = false;
    bool bIgnoreBlocks = false;

    FCollisionQueryParams() = default;
    // InIgnoreActor may be null, as it is by default; AddIgnoredActor then adds nothing and the
    // list stays empty.
    FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr)
        : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
    {
        AddIgnoredActor(InIgnoreActor);
    }

    // Null is skipped and AddUnique drops a repeat, so the list holds each actor once; the
    // duplicate check walks the list, so its cost grows with the length.
    void AddIgnoredActor(const AActor* InIgnoreActor)
    {
        if (InIgnoreActor)
        {
            IgnoredActors.AddUnique(InIgnoreActor);
        }
    }
    // Appends to what is already ignored; going through AddIgnoredActor filters out nulls and
    // duplicates in the input.
    void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
    {
        for (const AActor* Actor : InIgnoreActors)
        {
            AddIgnoredActor(Actor);
        }
    }
    void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
    {
        if (InIgnoreComponent)
        {
            IgnoredComponents.AddUnique(InIgnoreComponent);
        }
    }
    const TArray<const AActor*>& GetIgnoredActors() const { return IgnoredActors; }
    const TArray<const UPrimitiveComponent*>& GetIgnoredComponents() const { return IgnoredComponents; }
    // Empties the actor list only; ignored components stay in force.
    void ClearIgnoredActors() { IgnoredActors.Reset(); }

    static const FCollisionQueryParams DefaultQueryParam;

private:
    TArray<const AActor*> IgnoredActors;
    TArray<const UPrimitiveComponent*> IgnoredComponents;
};

/** The querying side's response to each channel; by default it blocks everything. */
struct ENGINE_API FCollisionResponseParams
{
    FCollisionResponseContainer CollisionResponse;

    FCollisionResponseParams() = default;
    explicit FCollisionResponseParams(const FCollisionResponseContainer& InResponse) : CollisionResponse(InResponse) {}

    static const FCollisionResponseParams DefaultResponseParam;
};

namespace ECollisionShape
{
enum Type : uint8
{
    Line,
    Box,
    Sphere,
    Capsule,
};
}

/** A query shape: a line, a box by half extent, a sphere by radius, a capsule by radius and half-height. */
struct ENGINE_API FCollisionShape
{
    // ShapeType decides which of the sizes below count; the Make functions fill only those of
    // their shape and leave the others at zero.
    ECollisionShape::Type ShapeType = ECollisionShape::Line;
    FVector HalfExtent = FVector::ZeroVector;
    float Radius = 0.f;
    float HalfHeight = 0.f;

    bool IsLine() const { return ShapeType == ECollisionShape::Line; }
    bool IsNearlyZero() const;

    // Takes half sizes: a cube 100 units wide is passed as (50, 50, 50).
    static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
    {
        FCollisionShape Shape;
        Shape.ShapeType = ECollisionShape::Box;
        Shape.HalfExtent = BoxHalfExtent;
        return Shape;
    }
    static FCollisionShape MakeSphere(float SphereRadius)
    {
        FCollisionShape Shape;
        Shape.ShapeType = ECollisionShape::Sphere;
        Shape.Radius = SphereRadius;
        return Shape;
    }
    static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
    {
        FCollisionShape Shape;
        Shape.ShapeType = ECollisionShape::Capsule;
        Shape.Radius = CapsuleRadius;
        // The half-height includes the round caps, so it can't be less than the radius: radius 40
        // with half-height 20 is stored as 40 and 40, a sphere.
        Shape.HalfHeight = FMath::Max(CapsuleHalfHeight, CapsuleRadius);
        return Shape;
    }
    static const FCollisionShape LineShape;
};
