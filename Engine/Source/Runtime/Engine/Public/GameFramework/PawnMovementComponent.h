// Movement of a pawn: path following asks it for a velocity; a pawn's input is read from its owner.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;

/** What path following drives: a requested velocity, and a stop. */
UCLASS(Abstract)
class ENGINE_API UNavMovementComponent : public UMovementComponent
{
    GENERATED_BODY()

public:
    /** The velocity that path following asks for this frame. */
    virtual void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed) {}
    /** Path following stopped. */
    virtual void StopActiveMovement() {}
};

UCLASS(Abstract)
class ENGINE_API UPawnMovementComponent : public UNavMovementComponent
{
    GENERATED_BODY()

public:
    APawn* GetPawnOwner() const { return PawnOwner; }
    void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

    /** The pawn's pending movement input, consumed. */
    FVector ConsumeInputVector();
    FVector GetPendingInputVector() const;

protected:
    UPROPERTY(Transient)
    TObjectPtr<APawn> PawnOwner;
};
