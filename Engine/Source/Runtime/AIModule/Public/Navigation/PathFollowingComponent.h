// Follows a path for a controller's pawn by asking its movement for a velocity each frame. Without navigation data
// a path is the straight segment to the goal, cut short where the pawn's body would first be blocked.
#pragma once

#include "AI/Navigation/PathFollowingAgentInterface.h"
#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "PathFollowingComponent.generated.h"

class APawn;
class UNavMovementComponent;

namespace EPathFollowingStatus
{
enum Type : uint8
{
    Idle,
    Waiting,
    Paused,
    Moving,
};
}

namespace EPathFollowingResult
{
enum Type : uint8
{
    Success,
    Blocked,
    OffPath,
    Aborted,
    Invalid,
};
}

UCLASS(BlueprintType)
class AIMODULE_API UPathFollowingComponent : public UActorComponent, public IPathFollowingAgentInterface
{
    GENERATED_BODY()

public:
    UPathFollowingComponent();

    /** Starts following the straight path to Goal; false when the controller has no pawn that can move. */
    bool RequestMove(const FVector& Goal, float AcceptanceRadius = 0.f);
    void AbortMove(EPathFollowingResult::Type Result = EPathFollowingResult::Aborted);
    EPathFollowingStatus::Type GetStatus() const { return Status; }
    EPathFollowingResult::Type GetLastResult() const { return LastResult; }
    /** Where the current path ends: the goal, or short of what blocks the way to it. */
    FVector GetPathEnd() const { return PathEnd; }
    FVector GetGoalLocation() const { return GoalLocation; }

    void AbortMoveFromController() override { AbortMove(EPathFollowingResult::Aborted); }
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
    APawn* GetControlledPawn() const;
    UNavMovementComponent* GetMovement() const;
    /** Within the acceptance radius of the path's end, the pawn's radius included. */
    bool HasReachedEnd(const APawn& Pawn) const;
    float GetAgentRadius(const APawn& Pawn) const;

    EPathFollowingStatus::Type Status = EPathFollowingStatus::Idle;
    EPathFollowingResult::Type LastResult = EPathFollowingResult::Invalid;
    FVector GoalLocation = FVector::ZeroVector;
    FVector PathEnd = FVector::ZeroVector;
    float AcceptanceRadius = 0.f;
};
