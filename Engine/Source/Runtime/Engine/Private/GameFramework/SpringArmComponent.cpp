/*
 * Keeps a socket at the end of an arm that trails a component, smoothed by optional lag and
 * shortened when a sweep hits something. Each tick runs UpdateDesiredArmLocation, which takes the
 * rotation from GetTargetRotation, lags rotation and origin, steps back along the arm, sweeps for
 * obstacles and stores the result as a transform relative to the component. GetSocketTransform
 * later serves that stored transform without working it out again. The Previous fields carry lag
 * state from one update to the next, so OnRegister runs one update without lag to fill them.
 */
#include "GameFramework/SpringArmComponent.h"

#include "CollisionQueryParams.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

namespace
{
/** The physics maximum step, which the arm may clamp its delta to. */
constexpr float MaxPhysicsDeltaTime = 1.f / 30.f;
} // namespace

USpringArmComponent::USpringArmComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

// Starts from the component's world rotation, or the pawn's view rotation if asked for and the
// owner is a pawn, then replaces the axes that are not inherited. With bInheritPitch off and a
// relative pitch of -20, the result has pitch -20 whatever the view does.
FRotator USpringArmComponent::GetTargetRotation() const
{
    FRotator DesiredRot = GetComponentRotation();
    if (bUsePawnControlRotation)
    {
        if (const APawn* OwningPawn = Cast<APawn>(GetOwner()))
        {
            const FRotator PawnViewRotation = OwningPawn->GetViewRotation();
            if (DesiredRot != PawnViewRotation)
            {
                DesiredRot = PawnViewRotation;
            }
        }
    }
    if (!IsUsingAbsoluteRotation())
    {
        const FRotator LocalRelativeRotation = GetRelativeRotation();
        if (!bInheritPitch)
        {
            DesiredRot.Pitch = LocalRelativeRotation.Pitch;
        }
        if (!bInheritYaw)
        {
            DesiredRot.Yaw = LocalRelativeRotation.Yaw;
        }
        if (!bInheritRoll)
        {
            DesiredRot.Roll = LocalRelativeRotation.Roll;
        }
    }
    return DesiredRot;
}

void USpringArmComponent::OnRegister()
{
    Super::OnRegister();
    // Reasonable limits, so that no step divides by zero.
    CameraLagMaxTimeStep = FMath::Max(CameraLagMaxTimeStep, 1.f / 200.f);
    // Speed 0 means no smoothing: the interpolation functions then return their target at once.
    CameraLagSpeed = FMath::Max(CameraLagSpeed, 0.f);
    // The first place, without lag.
    UpdateDesiredArmLocation(false, false, false, 0.f);
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                        FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    UpdateDesiredArmLocation(bDoCollisionTest, bEnableCameraLag, bEnableCameraRotationLag, DeltaTime);
}

void USpringArmComponent::UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag,
                                                   float DeltaTime)
{
    FRotator DesiredRot = GetTargetRotation();
    if (bClampToMaxPhysicsDeltaTime)
    {
        // A hitch of 0.1 s counts as about 0.033 s here, so the lag catches up less in that frame.
        DeltaTime = FMath::Min(DeltaTime, MaxPhysicsDeltaTime);
    }

    if (bDoRotationLag)
    {
        // A long frame is split so that lag behaves much the same at low and high frame rates.
        // With a delta of 0.04 and a maximum step of 0.016 the loop runs 0.016, 0.016 and 0.008.
        if (bUseCameraLagSubstepping && DeltaTime > CameraLagMaxTimeStep && CameraRotationLagSpeed > 0.f)
        {
            // Rotation per second towards the new target, normalised so that a turn from 170 to
            // -170 degrees goes 20 degrees the short way rather than 340 back.
            const FRotator ArmRotStep = (DesiredRot - PreviousDesiredRot).GetNormalized() * (1.f / DeltaTime);
            FRotator LerpTarget = PreviousDesiredRot;
            float RemainingTime = DeltaTime;
            while (RemainingTime > UE_KINDA_SMALL_NUMBER)
            {
                const float LerpAmount = FMath::Min(CameraLagMaxTimeStep, RemainingTime);
                LerpTarget += ArmRotStep * LerpAmount;
                RemainingTime -= LerpAmount;
                DesiredRot =
                    FMath::QInterpTo(FQuat(PreviousDesiredRot), FQuat(LerpTarget), LerpAmount, CameraRotationLagSpeed)
                        .Rotator();
                // Each substep must start from the last one's result, not from the rotation at the
                // start of the frame.
                PreviousDesiredRot = DesiredRot;
            }
        }
        else
        {
            DesiredRot =
                FMath::QInterpTo(FQuat(PreviousDesiredRot), FQuat(DesiredRot), DeltaTime, CameraRotationLagSpeed)
                    .Rotator();
        }
    }
    // Stored without lag as well, so that switching lag on later starts from the current rotation.
    PreviousDesiredRot = DesiredRot;

    // The origin that the arm looks at; lag moves the place it aims from, never the origin itself.
    const FVector ArmOrigin = GetComponentLocation() + TargetOffset;
    FVector DesiredLoc = ArmOrigin;
    DebugLagMarkers.Reset();
    if (bDoLocationLag)
    {
        if (bUseCameraLagSubstepping && DeltaTime > CameraLagMaxTimeStep && CameraLagSpeed > 0.f)
        {
            const FVector ArmMovementStep = (DesiredLoc - PreviousDesiredLoc) * (1.f / DeltaTime);
            FVector LerpTarget = PreviousDesiredLoc;
            float RemainingTime = DeltaTime;
            while (RemainingTime > UE_KINDA_SMALL_NUMBER)
            {
                const float LerpAmount = FMath::Min(CameraLagMaxTimeStep, RemainingTime);
                LerpTarget += ArmMovementStep * LerpAmount;
                RemainingTime -= LerpAmount;
                DesiredLoc = FMath::VInterpTo(PreviousDesiredLoc, LerpTarget, LerpAmount, CameraLagSpeed);
                PreviousDesiredLoc = DesiredLoc;
            }
        }
        else
        {
            DesiredLoc = FMath::VInterpTo(PreviousDesiredLoc, DesiredLoc, DeltaTime, CameraLagSpeed);
        }

        // Limits how far the lagged point trails: 150 units behind with a maximum of 100 is pulled
        // in to 100 along the same line. Zero or less means no limit.
        if (CameraLagMaxDistance > 0.f)
        {
            const FVector FromOrigin = DesiredLoc - ArmOrigin;
            if (FromOrigin.SizeSquared() > FMath::Square(double(CameraLagMaxDistance)))
            {
                DesiredLoc = ArmOrigin + FromOrigin.GetClampedToMaxSize(CameraLagMaxDistance);
            }
        }
        if (bDrawDebugLagMarkers)
        {
            DebugLagMarkers.Add(DesiredLoc);
            DebugLagMarkers.Add(ArmOrigin);
        }
    }
    PreviousArmOrigin = ArmOrigin;
    // Must be stored before the arm length and socket offset go in: lag works on the arm's base,
    // and the next frame would otherwise interpolate from the camera's end.
    PreviousDesiredLoc = DesiredLoc;

    // Back along the rotation by the arm's length, then the socket offset in the arm's space.
    DesiredLoc -= DesiredRot.Vector() * TargetArmLength;
    DesiredLoc += FRotationMatrix(DesiredRot).TransformVector(SocketOffset);

    FVector ResultLoc;
    if (bDoTrace && TargetArmLength != 0.0f)
    {
        bIsCameraFixed = true;
        const FCollisionQueryParams QueryParams(SCENE_QUERY_STAT(SpringArm), false, GetOwner());
        FHitResult Result;
        if (const UWorld* World = GetWorld())
        {
            // Sweeps from the unlagged origin and ignores the owner, which could otherwise block
            // its own arm.
            World->SweepSingleByChannel(Result, ArmOrigin, DesiredLoc, FQuat::Identity, ProbeChannel,
                                        FCollisionShape::MakeSphere(ProbeSize), QueryParams);
        }
        UnfixedCameraPosition = DesiredLoc;
        ResultLoc = BlendLocations(DesiredLoc, Result.Location, Result.bBlockingHit, DeltaTime);
        if (ResultLoc == DesiredLoc)
        {
            bIsCameraFixed = false;
        }
    }
    else
    {
        ResultLoc = DesiredLoc;
        bIsCameraFixed = false;
        UnfixedCameraPosition = ResultLoc;
    }

    // The socket's transform relative to the arm.
    const FTransform WorldCamTM(DesiredRot, ResultLoc);
    // Kept relative to the component, so that the socket moves with it rigidly until the next
    // update.
    const FTransform RelCamTM = WorldCamTM * GetComponentTransform().Inverse();
    RelativeSocketLocation = RelCamTM.GetLocation();
    RelativeSocketRotation = RelCamTM.GetRotation();
    UpdateChildTransforms();
}

FVector USpringArmComponent::BlendLocations(const FVector& DesiredArmLocation, const FVector& TraceHitLocation,
                                            bool bHitSomething, float DeltaTime)
{
    return bHitSomething ? TraceHitLocation : DesiredArmLocation;
}

void USpringArmComponent::UpdateChildTransforms()
{
    // Children read their parent's socket when asked; telling them lets collision bodies and overlaps follow.
    for (USceneComponent* Child : TArray<TObjectPtr<USceneComponent>>(GetAttachChildren()))
    {
        if (Child)
        {
            Child->SetRelativeLocation(Child->GetRelativeLocation());
        }
    }
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    if (InSocketName != SocketName)
    {
        return Super::GetSocketTransform(InSocketName, TransformSpace);
    }
    const FTransform RelativeTransform(RelativeSocketRotation, RelativeSocketLocation);
    switch (TransformSpace)
    {
    case RTS_World:
        return RelativeTransform * GetComponentTransform();
    case RTS_Actor:
        return RelativeTransform * Super::GetSocketTransform(NAME_None, RTS_Actor);
    default:
        return RelativeTransform;
    }
}
