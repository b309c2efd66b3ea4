// A character's movement on flat ground: input becomes acceleration, velocity is turned, accelerated and braked in
// sub-steps, the capsule is swept along and slides on what blocks it, and the character turns toward its movement
// or its controller. There are no floors: walking keeps the character at its height, and a launch is a fall that
// lands at once since nothing carries it up or down.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;

UCLASS(BlueprintType)
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
    GENERATED_BODY()

public:
    UCharacterMovementComponent();

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
    float MaxWalkSpeed = 600.f;

    /** The least speed an analog input walks at. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
    float MinAnalogWalkSpeed = 0.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
    float MaxAcceleration = 2048.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
    float BrakingDecelerationWalking = 2048.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
    float BrakingDecelerationFalling = 0.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
    float GroundFriction = 8.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
    float BrakingFrictionFactor = 2.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
    float BrakingFriction = 0.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
    bool bUseSeparateBrakingFriction = false;

    /** Braking is computed in steps of at most this long. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
    float BrakingSubStepTime = 1.f / 33.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
    float AirControl = 0.05f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
    float MaxSimulationTimeStep = 0.05f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
    int32 MaxSimulationIterations = 8;

    /** Degrees per second on each axis; a negative rate turns at once. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
    FRotator RotationRate = FRotator(0, 360, 0);

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
    bool bOrientRotationToMovement = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
    bool bUseControllerDesiredRotation = false;

    /** Path following accelerates toward its velocity rather than taking it at once. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: NavMesh Movement")
    bool bRequestedMoveUseAcceleration = true;

    EMovementMode MovementMode = MOVE_Walking;

    ACharacter* GetCharacterOwner() const { return CharacterOwner; }
    void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

    float GetMaxSpeed() const override;
    virtual float GetMaxAcceleration() const { return MaxAcceleration; }
    virtual float GetMaxBrakingDeceleration() const;
    virtual float GetMinAnalogSpeed() const { return MinAnalogWalkSpeed; }
    FVector GetCurrentAcceleration() const { return Acceleration; }
    float GetAnalogInputModifier() const { return AnalogInputModifier; }
    /** The velocity at the end of the last movement update. */
    FVector GetLastUpdateVelocity() const { return LastUpdateVelocity; }
    bool IsMovingOnGround() const { return MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking; }
    bool IsFalling() const { return MovementMode == MOVE_Falling; }
    virtual void SetMovementMode(EMovementMode NewMovementMode);

    /** Takes LaunchVelocity at the next movement update. */
    virtual void Launch(const FVector& LaunchVelocity);
    FVector GetPendingLaunchVelocity() const { return PendingLaunchVelocity; }
    bool HasPendingLaunch() const { return bHasPendingLaunch; }

    void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed) override;
    void StopActiveMovement() override;
    void StopMovementImmediately() override;

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    /** Turns Velocity toward the acceleration, accelerates and brakes it for one sub-step. */
    virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
    virtual void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
    /** One update: the pending launch, the moves of the movement mode, the rotation; overlaps once, at its end. */
    virtual void PerformMovement(float DeltaTime);
    virtual void PhysicsRotation(float DeltaTime);
    bool IsExceedingMaxSpeed(float MaxSpeed) const;

protected:
    FVector ConstrainInputAcceleration(const FVector& InputAcceleration) const;
    FVector ScaleInputAcceleration(const FVector& InputAcceleration) const;
    float ComputeAnalogInputModifier() const;
    float GetSimulationTimeStep(float RemainingTime, int32 Iterations) const;
    bool HandlePendingLaunch();
    virtual void PhysWalking(float DeltaTime, int32 Iterations);
    virtual void PhysFalling(float DeltaTime, int32 Iterations);
    /** Moves by Delta, sliding along a wall that blocks; the hit is reported to the owner. */
    void MoveAlongFloor(const FVector& Delta);
    bool ApplyRequestedMove(float DeltaTime, float MaxAccel, float MaxSpeed, float Friction, float BrakingDeceleration,
                            FVector& OutAcceleration, float& OutRequestedSpeed);
    FRotator ComputeOrientToMovementRotation(const FRotator& CurrentRotation) const;

    UPROPERTY(Transient)
    TObjectPtr<ACharacter> CharacterOwner;

    FVector Acceleration = FVector::ZeroVector;
    float AnalogInputModifier = 0.f;
    FVector LastUpdateVelocity = FVector::ZeroVector;
    FVector PendingLaunchVelocity = FVector::ZeroVector;
    bool bHasPendingLaunch = false;
    FVector RequestedVelocity = FVector::ZeroVector;
    bool bHasRequestedVelocity = false;
    bool bRequestedMoveWithMaxSpeed = false;
};
