/*
 * Turns pawn input into acceleration, acceleration into velocity, and velocity into swept moves of
 * the updated component. TickComponent prepares the input and calls PerformMovement, which applies
 * a pending launch, runs PhysFalling or PhysWalking, and then turns the character in
 * PhysicsRotation. Both physics methods get their velocity from CalcVelocity and afterwards
 * rewrite it from the distance really covered. Launch and RequestDirectMove only store a request
 * for the next update, and a requested move lasts for one update.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"

namespace
{
// Shortest step simulated. It also keeps the divisions by the time step away from zero.
constexpr float MinTickTime = 1e-6f;
/** Braking below this speed stops the character. */
constexpr float BrakeToStopVelocity = 10.f;

// Turns by at most InDeltaRate degrees along the shorter way round and returns an angle from 0 up
// to 360. From 350 to 10 at a rate of 5, the difference of 340 is not below 180, so the turn goes
// up through 360: min(20, 5) is added and gives 355. At a rate of 30 it adds 20, and 370 wraps to
// 10.
float FixedTurn(float InCurrent, float InDesired, float InDeltaRate)
{
    if (InDeltaRate == 0.f)
    {
        return float(FRotator::ClampAxis(InCurrent));
    }
    // A full turn or more jumps to the target. AxisDeltaRotation returns 360 to ask for this.
    if (InDeltaRate >= 360.f)
    {
        return float(FRotator::ClampAxis(InDesired));
    }
    float Result = float(FRotator::ClampAxis(InCurrent));
    InCurrent = Result;
    const float TargetYaw = float(FRotator::ClampAxis(InDesired));
    if (InCurrent > TargetYaw)
    {
        if (InCurrent - TargetYaw < 180.f)
        {
            Result -= FMath::Min(InCurrent - TargetYaw, FMath::Abs(InDeltaRate));
        }
        else
        {
            Result += FMath::Min(TargetYaw + 360.f - InCurrent, FMath::Abs(InDeltaRate));
        }
    }
    else
    {
        if (TargetYaw - InCurrent < 180.f)
        {
            Result += FMath::Min(TargetYaw - InCurrent, FMath::Abs(InDeltaRate));
        }
        else
        {
            // The mirrored case: from 10 to 350 at a rate of 5, min(20, 5) is subtracted and gives
            // 5.
            Result -= FMath::Min(InCurrent + 360.f - TargetYaw, FMath::Abs(InDeltaRate));
        }
    }
    return float(FRotator::ClampAxis(Result));
}

// Degrees allowed on one axis in this step: a rate of 360 over 0.05 s gives 18.
float AxisDeltaRotation(float InAxisRotationRate, float DeltaTime)
{
    // A negative rate turns at once.
    return InAxisRotationRate >= 0.f ? FMath::Min(InAxisRotationRate * DeltaTime, 360.f) : 360.f;
}
} // namespace

UCharacterMovementComponent::UCharacterMovementComponent()
{
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
    Super::SetUpdatedComponent(NewUpdatedComponent);
    // Read after the base call, so that it follows the current PawnOwner. It is null when the pawn
    // is not a character, and TickComponent then moves nothing.
    CharacterOwner = Cast<ACharacter>(PawnOwner.Get());
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
    return MaxWalkSpeed;
}

float UCharacterMovementComponent::GetMaxBrakingDeceleration() const
{
    return IsFalling() ? BrakingDecelerationFalling : BrakingDecelerationWalking;
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode)
{
    MovementMode = NewMovementMode;
}

// A second launch before the next update replaces the first one; they do not add up.
void UCharacterMovementComponent::Launch(const FVector& LaunchVelocity)
{
    PendingLaunchVelocity = LaunchVelocity;
    bHasPendingLaunch = true;
}

void UCharacterMovementComponent::RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
    // A request near zero is ignored and is not a stop: one stored earlier in the frame remains.
    // Use StopActiveMovement to withdraw it.
    if (MoveVelocity.SizeSquared() < UE_KINDA_SMALL_NUMBER)
    {
        return;
    }
    RequestedVelocity = MoveVelocity;
    bHasRequestedVelocity = true;
    bRequestedMoveWithMaxSpeed = bForceMaxSpeed;
}

// Drops what drives the character but leaves Velocity, so it brakes to a halt over the next
// updates. A pending launch is kept.
void UCharacterMovementComponent::StopActiveMovement()
{
    Acceleration = FVector::ZeroVector;
    bHasRequestedVelocity = false;
    RequestedVelocity = FVector::ZeroVector;
}

void UCharacterMovementComponent::StopMovementImmediately()
{
    Super::StopMovementImmediately();
    StopActiveMovement();
}

FVector UCharacterMovementComponent::ConstrainInputAcceleration(const FVector& InputAcceleration) const
{
    // Walking and falling characters do not take vertical input.
    if (InputAcceleration.Z != 0.0 && (IsMovingOnGround() || IsFalling()))
    {
        return FVector(InputAcceleration.X, InputAcceleration.Y, 0.0);
    }
    return InputAcceleration;
}

// Input longer than 1 is shortened, so a diagonal of (1, 1) accelerates no harder than (1, 0),
// while half input gives half the maximum acceleration.
FVector UCharacterMovementComponent::ScaleInputAcceleration(const FVector& InputAcceleration) const
{
    return InputAcceleration.GetClampedToMaxSize(1.0) * double(GetMaxAcceleration());
}

// The share of full acceleration that the input asks for, from 0 to 1. CalcVelocity scales the top
// speed by it, so half input also means half speed. A maximum acceleration near zero gives 0 and
// avoids the division.
float UCharacterMovementComponent::ComputeAnalogInputModifier() const
{
    const float MaxAccel = GetMaxAcceleration();
    if (Acceleration.SizeSquared() > 0.0 && MaxAccel > UE_SMALL_NUMBER)
    {
        return FMath::Clamp(float(Acceleration.Size()) / MaxAccel, 0.f, 1.f);
    }
    return 0.f;
}

// Splits long frames into steps. With a limit of 0.05, a remaining 0.08 gives min(0.05, 0.04) =
// 0.04 and leaves another 0.04, where taking 0.05 first would leave a short rest. Once Iterations
// reaches its maximum, the whole rest is taken in one step, so no time is lost.
float UCharacterMovementComponent::GetSimulationTimeStep(float RemainingTime, int32 Iterations) const
{
    if (RemainingTime > MaxSimulationTimeStep && Iterations < MaxSimulationIterations)
    {
        RemainingTime = FMath::Min(MaxSimulationTimeStep, RemainingTime * 0.5f);
    }
    return FMath::Max(MinTickTime, RemainingTime);
}

// The tolerance applies to the squared speed, so it is about half a percent of the speed: with a
// maximum of 600, the test passes above roughly 603.
bool UCharacterMovementComponent::IsExceedingMaxSpeed(float MaxSpeed) const
{
    MaxSpeed = FMath::Max(0.f, MaxSpeed);
    const float OverVelocityPercent = 1.01f;
    return Velocity.SizeSquared() > double(MaxSpeed) * double(MaxSpeed) * OverVelocityPercent;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    // Returning here leaves the input vector unconsumed.
    if (ShouldSkipUpdate(DeltaTime) || !CharacterOwner || MovementMode == MOVE_None)
    {
        return;
    }
    const FVector InputVector = ConsumeInputVector();
    // Vertical input is removed before the length is limited, so it does not use up horizontal
    // input: (0.8, 0, 0.8) keeps its full 0.8 on X.
    Acceleration = ScaleInputAcceleration(ConstrainInputAcceleration(InputVector));
    // Reads the Acceleration just set, so the order of these two lines matters.
    AnalogInputModifier = ComputeAnalogInputModifier();
    PerformMovement(DeltaTime);
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
    {
        // Overlap events wait for the end of the update, and run before the last-update velocity is taken.
        FScopedMovementUpdate ScopedMovementUpdate(UpdatedComponent);
        // Comes before the mode test, so a launch reaches PhysFalling in the same update.
        HandlePendingLaunch();
        if (IsFalling())
        {
            PhysFalling(DeltaTime, 0);
        }
        else
        {
            PhysWalking(DeltaTime, 0);
        }
        // Has to run before bHasRequestedVelocity is cleared, because
        // ComputeOrientToMovementRotation reads it.
        PhysicsRotation(DeltaTime);
    }
    LastUpdateVelocity = Velocity;
    // Path following asks again every frame.
    bHasRequestedVelocity = false;
}

bool UCharacterMovementComponent::HandlePendingLaunch()
{
    if (!bHasPendingLaunch)
    {
        return false;
    }
    // Replaces the whole velocity; LaunchCharacter has already added the current one on the axes
    // that keep it.
    Velocity = PendingLaunchVelocity;
    SetMovementMode(MOVE_Falling);
    PendingLaunchVelocity = FVector::ZeroVector;
    bHasPendingLaunch = false;
    return true;
}

// Moves in steps until the time is used up. Iterations is raised before the step is chosen, so the
// last step allowed takes all the time that remains.
void UCharacterMovementComponent::PhysWalking(float DeltaTime, int32 Iterations)
{
    float RemainingTime = DeltaTime;
    while (RemainingTime >= MinTickTime && Iterations < MaxSimulationIterations && UpdatedComponent)
    {
        ++Iterations;
        const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
        RemainingTime -= TimeTick;

        // Kept to measure the real move below. When the delta is too small to move, the location
        // does not change and the velocity becomes zero.
        const FVector OldLocation = UpdatedComponent->GetComponentLocation();
        // Walking keeps the character at its height.
        Velocity.Z = 0.0;
        Acceleration.Z = 0.0;
        CalcVelocity(TimeTick, GroundFriction, false, GetMaxBrakingDeceleration());
        const FVector Delta = Velocity * double(TimeTick);
        if (!Delta.IsNearlyZero(1e-6))
        {
            MoveAlongFloor(Delta);
        }
        // What the move achieved is the velocity: a wall that stopped it took that part away.
        Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(TimeTick);
        Velocity.Z = 0.0;
    }
}

// Simulates a single step in the air and gives the rest of the time to PhysWalking.
void UCharacterMovementComponent::PhysFalling(float DeltaTime, int32 Iterations)
{
    if (!UpdatedComponent)
    {
        return;
    }
    const float TimeTick = GetSimulationTimeStep(DeltaTime, Iterations + 1);
    // In the air only a little of the input steers, and nothing brakes.
    const FVector SavedAcceleration = Acceleration;
    // CalcVelocity reads the member, so it is scaled for that call and then restored for walking
    // and rotation. AnalogInputModifier keeps its value, so air control reduces the acceleration
    // but not the top speed.
    Acceleration = Acceleration * double(AirControl);
    const FVector OldLocation = UpdatedComponent->GetComponentLocation();
    // With zero friction the velocity is not blended toward the input direction; the input bends
    // it only through the acceleration added.
    CalcVelocity(TimeTick, 0.f, false, BrakingDecelerationFalling);
    Acceleration = SavedAcceleration;
    Velocity.Z = 0.0;
    const FVector Delta = Velocity * double(TimeTick);
    if (!Delta.IsNearlyZero(1e-6))
    {
        MoveAlongFloor(Delta);
    }
    Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(TimeTick);
    Velocity.Z = 0.0;
    // Nothing holds the character up: it lands, and walks for the rest of the update.
    SetMovementMode(MOVE_Walking);
    const float RemainingTime = DeltaTime - TimeTick;
    if (RemainingTime >= MinTickTime)
    {
        // The mode is already walking, so this part uses the walking deceleration. The extra
        // iteration counts the step spent in the air.
        PhysWalking(RemainingTime, Iterations + 1);
    }
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& Delta)
{
    // A time of 1 stands for a move completed without a hit.
    FHitResult Hit(1.f);
    SafeMoveUpdatedComponent(Delta, UpdatedComponent->GetComponentQuat(), true, Hit);
    if (Hit.bBlockingHit)
    {
        // The impact is handled before the slide, while Hit still describes the first contact.
        HandleImpact(Hit, 0.f, Delta);
        // Only the part of the move not yet made is spent along the surface: a hit at time 0.3
        // leaves 0.7 of Delta.
        SlideAlongSurface(Delta, 1.f - Hit.Time, Hit.Normal, Hit, true);
    }
}

// Returns false, with the outputs untouched, when there is no usable request. Otherwise it may
// change Velocity directly, and hands back an acceleration and a speed limit for CalcVelocity to
// apply.
bool UCharacterMovementComponent::ApplyRequestedMove(float DeltaTime, float MaxAccel, float MaxSpeed, float Friction,
                                                     float BrakingDeceleration, FVector& OutAcceleration,
                                                     float& OutRequestedSpeed)
{
    if (!bHasRequestedVelocity)
    {
        return false;
    }
    const double RequestedSpeedSquared = RequestedVelocity.SizeSquared();
    if (RequestedSpeedSquared < UE_KINDA_SMALL_NUMBER)
    {
        return false;
    }
    float RequestedSpeed = float(FMath::Sqrt(RequestedSpeedSquared));
    const FVector RequestedMoveDir = RequestedVelocity / double(RequestedSpeed);
    // A request can lower the speed but not raise it above MaxSpeed: with a maximum of 600, a
    // request of 900 moves at 600 and one of 300 at 300, unless full speed is forced.
    RequestedSpeed = bRequestedMoveWithMaxSpeed ? MaxSpeed : FMath::Min(MaxSpeed, RequestedSpeed);
    const FVector MoveVelocity = RequestedMoveDir * double(RequestedSpeed);
    FVector NewAcceleration = FVector::ZeroVector;
    const double CurrentSpeedSq = Velocity.SizeSquared();
    // For a requested speed of 300, a character at 200 is below 303 and accelerates, while one at
    // 500 is set to 300 at once.
    if (bRequestedMoveUseAcceleration && CurrentSpeedSq < FMath::Square(double(RequestedSpeed) * 1.01))
    {
        // Turn as input acceleration turns, then accelerate toward the requested velocity.
        const double VelSize = FMath::Sqrt(CurrentSpeedSq);
        Velocity = Velocity - (Velocity - RequestedMoveDir * VelSize) * double(FMath::Min(DeltaTime * Friction, 1.f));
        // This acceleration would reach the requested velocity in exactly one step, and is limited
        // to MaxAccel: a gap of 100 over 0.1 s asks for 1000.
        NewAcceleration = ((MoveVelocity - Velocity) / double(DeltaTime)).GetClampedToMaxSize(MaxAccel);
    }
    else
    {
        // Slowing down happens at once, so the character does not slide past its goal.
        Velocity = MoveVelocity;
    }
    OutRequestedSpeed = RequestedSpeed;
    OutAcceleration = NewAcceleration;
    return true;
}

// Updates Velocity for one step without moving anything. A requested move is applied first, then
// braking or turning, then the input acceleration, and last the requested acceleration, the last
// two with their own speed limits.
void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
    if (DeltaTime < MinTickTime)
    {
        return;
    }
    Friction = FMath::Max(0.f, Friction);
    const float MaxAccel = GetMaxAcceleration();
    float MaxSpeed = GetMaxSpeed();

    bool bZeroRequestedAcceleration = true;
    FVector RequestedAcceleration = FVector::ZeroVector;
    float RequestedSpeed = 0.f;
    if (ApplyRequestedMove(DeltaTime, MaxAccel, MaxSpeed, Friction, BrakingDeceleration, RequestedAcceleration,
                           RequestedSpeed))
    {
        bZeroRequestedAcceleration = false;
    }

    // Half input with a maximum of 600 allows 300, unless the minimum analog speed is higher.
    const float MaxInputSpeed = FMath::Max(MaxSpeed * AnalogInputModifier, GetMinAnalogSpeed());
    // The larger limit decides about braking, so a requested move is not braked for lack of input.
    MaxSpeed = FMath::Max(RequestedSpeed, MaxInputSpeed);

    const bool bZeroAcceleration = Acceleration.IsZero();
    const bool bVelocityOverMax = IsExceedingMaxSpeed(MaxSpeed);
    if ((bZeroAcceleration && bZeroRequestedAcceleration) || bVelocityOverMax)
    {
        const FVector OldVelocity = Velocity;
        const float ActualBrakingFriction = bUseSeparateBrakingFriction ? BrakingFriction : Friction;
        ApplyVelocityBraking(DeltaTime, ActualBrakingFriction, BrakingDeceleration);
        // Braking does not take a character that was above its maximum below it while it still accelerates.
        if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(double(MaxSpeed)) &&
            (Acceleration | OldVelocity) > 0.0)
        {
            // With a limit of 600, braking from 610 to 590 while accelerating forward is put back
            // to 600, in the old direction.
            Velocity = OldVelocity.GetSafeNormal() * double(MaxSpeed);
        }
    }
    else if (!bZeroAcceleration)
    {
        // Friction decides how quickly the velocity turns toward the acceleration.
        const FVector AccelDir = Acceleration.GetSafeNormal();
        const double VelSize = Velocity.Size();
        // Keeps the speed while the direction is blended: friction 8 over 0.05 s covers 0.4 of the
        // way. The cap at 1 prevents overshooting on long steps.
        Velocity = Velocity - (Velocity - AccelDir * VelSize) * double(FMath::Min(DeltaTime * Friction, 1.f));
    }

    if (!bZeroAcceleration)
    {
        // A speed already over the limit becomes the limit for this step: at 800 with a limit of
        // 600, input can steer but not go faster, and slowing down is left to braking.
        const double NewMaxInputSpeed = IsExceedingMaxSpeed(MaxInputSpeed) ? Velocity.Size() : MaxInputSpeed;
        Velocity += Acceleration * double(DeltaTime);
        Velocity = Velocity.GetClampedToMaxSize(NewMaxInputSpeed);
    }
    if (!bZeroRequestedAcceleration)
    {
        const double NewMaxRequestedSpeed = IsExceedingMaxSpeed(RequestedSpeed) ? Velocity.Size() : RequestedSpeed;
        Velocity += RequestedAcceleration * double(DeltaTime);
        Velocity = Velocity.GetClampedToMaxSize(NewMaxRequestedSpeed);
    }
}

// Slows the velocity by friction, in proportion to speed, and by a constant deceleration. Both are
// clamped at zero, so braking cannot speed the character up; when both are zero nothing changes.
void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
    if (Velocity.IsZero() || DeltaTime < MinTickTime)
    {
        return;
    }
    const float FrictionFactor = FMath::Max(0.f, BrakingFrictionFactor);
    Friction = FMath::Max(0.f, Friction * FrictionFactor);
    BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
    const bool bZeroFriction = Friction == 0.f;
    const bool bZeroBraking = BrakingDeceleration == 0.f;
    if (bZeroFriction && bZeroBraking)
    {
        return;
    }
    const FVector OldVel = Velocity;
    float RemainingTime = DeltaTime;
    // Friction depends on the velocity it changes, so short steps make the result depend less on
    // the frame rate.
    const float MaxTimeStep = FMath::Clamp(BrakingSubStepTime, 1.0f / 75.0f, 1.0f / 20.0f);
    // The direction is taken once, from the velocity before braking, and holds for all steps.
    const FVector RevAccel =
        bZeroBraking ? FVector::ZeroVector : Velocity.GetSafeNormal() * -double(BrakingDeceleration);
    while (RemainingTime >= MinTickTime)
    {
        // Without friction the deceleration is constant and needs no steps.
        const float Dt = (RemainingTime > MaxTimeStep && !bZeroFriction) ? FMath::Min(MaxTimeStep, RemainingTime * 0.5f)
                                                                         : RemainingTime;
        RemainingTime -= Dt;
        // At speed 600 with friction 8, deceleration 2048 and a step of 0.01, the loss is (4800 +
        // 2048) * 0.01 = 68.48.
        Velocity = Velocity + (Velocity * -double(Friction) + RevAccel) * double(Dt);
        // Braking never reverses the direction.
        if ((Velocity | OldVel) <= 0.0)
        {
            Velocity = FVector::ZeroVector;
            return;
        }
    }
    const double VSizeSq = Velocity.SizeSquared();
    // The stopping speed counts only when there is a braking deceleration. With friction alone,
    // the character glides on until its speed is almost zero.
    if (VSizeSq <= UE_KINDA_SMALL_NUMBER || (!bZeroBraking && VSizeSq <= FMath::Square(double(BrakeToStopVelocity))))
    {
        Velocity = FVector::ZeroVector;
    }
}

// Input acceleration takes precedence over a requested move; with neither, the current rotation is
// kept.
FRotator UCharacterMovementComponent::ComputeOrientToMovementRotation(const FRotator& CurrentRotation) const
{
    if (Acceleration.SizeSquared() < UE_KINDA_SMALL_NUMBER)
    {
        // Path following turns the character as an acceleration would.
        if (bHasRequestedVelocity && RequestedVelocity.SizeSquared() > UE_KINDA_SMALL_NUMBER)
        {
            return RequestedVelocity.GetSafeNormal().Rotation();
        }
        return CurrentRotation;
    }
    return Acceleration.GetSafeNormal().Rotation();
}

// Turns the updated component toward its movement or the controller's rotation, within
// RotationRate. If both options are set, movement wins.
void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
    if (!(bOrientRotationToMovement || bUseControllerDesiredRotation) || !UpdatedComponent)
    {
        return;
    }
    const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
    const FRotator DeltaRot(AxisDeltaRotation(float(RotationRate.Pitch), DeltaTime),
                            AxisDeltaRotation(float(RotationRate.Yaw), DeltaTime),
                            AxisDeltaRotation(float(RotationRate.Roll), DeltaTime));
    FRotator DesiredRotation = CurrentRotation;
    if (bOrientRotationToMovement)
    {
        DesiredRotation = ComputeOrientToMovementRotation(CurrentRotation);
    }
    else if (CharacterOwner && CharacterOwner->GetController() && bUseControllerDesiredRotation)
    {
        DesiredRotation = CharacterOwner->GetController()->GetControlRotation();
    }
    else
    {
        return;
    }
    // A walking character stays upright.
    DesiredRotation.Pitch = 0.0;
    // Brings the yaw into the range around zero: 270 becomes -90, so that a current yaw of -90
    // compares as equal.
    DesiredRotation.Yaw = FRotator::NormalizeAxis(DesiredRotation.Yaw);
    DesiredRotation.Roll = 0.0;

    const float AngleTolerance = 1e-3f;
    if (CurrentRotation.Equals(DesiredRotation, AngleTolerance))
    {
        return;
    }
    // Axes already within tolerance are left out, so FixedTurn does not rewrite them into its 0 to
    // 360 range.
    if (!FMath::IsNearlyEqual(CurrentRotation.Pitch, DesiredRotation.Pitch, double(AngleTolerance)))
    {
        DesiredRotation.Pitch =
            FixedTurn(float(CurrentRotation.Pitch), float(DesiredRotation.Pitch), float(DeltaRot.Pitch));
    }
    if (!FMath::IsNearlyEqual(CurrentRotation.Yaw, DesiredRotation.Yaw, double(AngleTolerance)))
    {
        DesiredRotation.Yaw = FixedTurn(float(CurrentRotation.Yaw), float(DesiredRotation.Yaw), float(DeltaRot.Yaw));
    }
    if (!FMath::IsNearlyEqual(CurrentRotation.Roll, DesiredRotation.Roll, double(AngleTolerance)))
    {
        DesiredRotation.Roll =
            FixedTurn(float(CurrentRotation.Roll), float(DesiredRotation.Roll), float(DeltaRot.Roll));
    }
    // A zero delta without a sweep turns the component in place.
    MoveUpdatedComponent(FVector::ZeroVector, DesiredRotation, false);
}
