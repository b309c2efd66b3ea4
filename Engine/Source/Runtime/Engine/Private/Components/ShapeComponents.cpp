/*
 * Describes box, sphere, capsule and static mesh components as simple shapes for collision. The
 * size setters store unscaled dimensions and call RecreatePhysicsState so that physics takes up
 * the new size. GetCollisionShape applies the world scale on each call and then adds Inflation,
 * which is therefore not scaled.
 */
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"

namespace
{
double MinAbs(double A, double B)
{
    return FMath::Min(FMath::Abs(A), FMath::Abs(B));
}
} // namespace

UShapeComponent::UShapeComponent()
{
    SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName, false);
}

UBoxComponent::UBoxComponent() = default;

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
    BoxExtent = InBoxExtent;
    RecreatePhysicsState();
}

// Absolute values keep the extent from turning negative under a mirrored scale: 50 with scale -2
// gives 100.
FVector UBoxComponent::GetScaledBoxExtent() const
{
    const FVector Scale = GetComponentScale();
    return FVector(BoxExtent.X * FMath::Abs(Scale.X), BoxExtent.Y * FMath::Abs(Scale.Y),
                   BoxExtent.Z * FMath::Abs(Scale.Z));
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
    return FCollisionShape::MakeBox(GetScaledBoxExtent() + FVector(Inflation, Inflation, Inflation));
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
    SphereRadius = InSphereRadius;
    RecreatePhysicsState();
}

// A sphere cannot stretch, so the smallest absolute axis scale is used: radius 10 with scale (2,
// -1, 3) stays 10.
float USphereComponent::GetScaledSphereRadius() const
{
    const FVector Scale = GetComponentScale();
    return float(SphereRadius * FMath::Min(MinAbs(Scale.X, Scale.Y), FMath::Abs(Scale.Z)));
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
    return FCollisionShape::MakeSphere(GetScaledSphereRadius() + Inflation);
}

// Keeps the radius at 0 or more and the half height at least as large as the radius, because the
// half height includes the round cap. A call with (50, 30) stores 50 and 50.
void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
    CapsuleRadius = FMath::Max(0.f, InRadius);
    CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
    RecreatePhysicsState();
}

// A larger radius can push the half height up, and a smaller one does not bring it back: with half
// height 50, radius 60 makes it 60, and radius 20 then leaves it at 60.
void UCapsuleComponent::SetCapsuleRadius(float Radius, bool bUpdateOverlaps)
{
    SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps)
{
    SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps);
}

// Only X and Y count, since the capsule stands along Z, which scales the half height.
float UCapsuleComponent::GetScaledCapsuleRadius() const
{
    const FVector Scale = GetComponentScale();
    return float(CapsuleRadius * MinAbs(Scale.X, Scale.Y));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
    return float(CapsuleHalfHeight * FMath::Abs(GetComponentScale().Z));
}

FCollisionShape UCapsuleComponent::GetCollisionShape(float Inflation) const
{
    return FCollisionShape::MakeCapsule(GetScaledCapsuleRadius() + Inflation, GetScaledCapsuleHalfHeight() + Inflation);
}

UStaticMeshComponent::UStaticMeshComponent() = default;

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    // Setting the same mesh again skips the physics rebuild and returns false.
    if (NewMesh == StaticMesh)
    {
        return false;
    }
    StaticMesh = NewMesh;
    RecreatePhysicsState();
    return true;
}

FVector UStaticMeshComponent::GetUnscaledBoxExtent() const
{
    // Without a mesh a box of half size 50 stands in, so a shape can still be made.
    return StaticMesh ? StaticMesh->BoundsExtent : FVector(50, 50, 50);
}

FCollisionShape UStaticMeshComponent::GetCollisionShape(float Inflation) const
{
    const FVector Extent = GetUnscaledBoxExtent();
    const FVector Scale = GetComponentScale();
    return FCollisionShape::MakeBox(
        FVector(Extent.X * FMath::Abs(Scale.X), Extent.Y * FMath::Abs(Scale.Y), Extent.Z * FMath::Abs(Scale.Z)) +
        FVector(Inflation, Inflation, Inflation));
}
