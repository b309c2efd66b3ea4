#include "Gameplay/Components/ShipSpringArmComponent.h"

#include "CollisionQueryParams.h"
#include "Engine/World.h"

UShipSpringArmComponent::UShipSpringArmComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UShipSpringArmComponent::BeginPlay()
{
    Super::BeginPlay();
}

void UShipSpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                            FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

// The engine's update places the camera; when its probe pulled the camera in, the same probe is asked where it hit,
// and a hit no farther than MinArmLength from the origin puts the camera back at its desired place.
void UShipSpringArmComponent::UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag,
                                                       float DeltaTime)
{
    Super::UpdateDesiredArmLocation(bDoTrace, bDoLocationLag, bDoRotationLag, DeltaTime);
    if (!bDoTrace || TargetArmLength == 0.0f || !bIsCameraFixed)
    {
        return;
    }
    const UWorld* World = GetWorld();
    if (!World)
    {
        return;
    }
    const FVector ArmOrigin = GetComponentLocation() + TargetOffset;
    const FCollisionQueryParams QueryParams(SCENE_QUERY_STAT(SpringArm), false, GetOwner());
    FHitResult Result;
    World->SweepSingleByChannel(Result, ArmOrigin, UnfixedCameraPosition, FQuat::Identity, ProbeChannel,
                                FCollisionShape::MakeSphere(ProbeSize), QueryParams);
    const float Distance = float((Result.Location - ArmOrigin).Size());
    if (Distance > MinArmLength)
    {
        return;
    }
    // The hit is ignored: the camera is at its desired place, neither at the hit nor held at MinArmLength.
    const FTransform WorldCamTM(PreviousDesiredRot, UnfixedCameraPosition);
    const FTransform RelCamTM = WorldCamTM * GetComponentTransform().Inverse();
    RelativeSocketLocation = RelCamTM.GetLocation();
    RelativeSocketRotation = RelCamTM.GetRotation();
    bIsCameraFixed = false;
    UpdateChildTransforms();
}
