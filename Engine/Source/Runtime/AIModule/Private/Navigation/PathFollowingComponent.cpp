/*
 * Moves a controller's pawn along one straight segment. RequestMove fixes the end of the segment
 * by sweeping the pawn's body toward the goal; each tick then asks the movement component for full
 * speed toward that end until HasReachedEnd holds. The pawn and its movement are looked up again
 * on every use, so a pawn lost during a move ends it as aborted. Ticks finish a move through
 * AbortMove, successful ones included.
 */
#include "Navigation/PathFollowingComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"

UPathFollowingComponent::UPathFollowingComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

APawn* UPathFollowingComponent::GetControlledPawn() const
{
    const AController* Controller = Cast<AController>(GetOwner());
    return Controller ? Controller->GetPawn() : nullptr;
}

UNavMovementComponent* UPathFollowingComponent::GetMovement() const
{
    const APawn* Pawn = GetControlledPawn();
    return Pawn ? Pawn->GetMovementComponent() : nullptr;
}

// The body's reach in the plane: a box with half extents 30 by 50 counts as 50, other shapes give
// their Radius. A pawn whose root is no primitive is treated as a point.
float UPathFollowingComponent::GetAgentRadius(const APawn& Pawn) const
{
    const UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(Pawn.GetRootComponent());
    if (!Body)
    {
        return 0.f;
    }
    const FCollisionShape Shape = Body->GetCollisionShape();
    return Shape.ShapeType == ECollisionShape::Box ? float(FMath::Max(Shape.HalfExtent.X, Shape.HalfExtent.Y))
                                                   : Shape.Radius;
}

bool UPathFollowingComponent::RequestMove(const FVector& Goal, float InAcceptanceRadius)
{
    APawn* Pawn = GetControlledPawn();
    if (!Pawn || !GetMovement())
    {
        return false;
    }
    // Nothing is stored before the checks above, so a refused request leaves a running move as it
    // was.
    GoalLocation = Goal;
    AcceptanceRadius = FMath::Max(0.f, InAcceptanceRadius);
    const FVector Start = Pawn->GetNavAgentLocation();
    // The path stays at the pawn's height: the plane it walks on.
    const FVector End(Goal.X, Goal.Y, Start.Z);
    PathEnd = End;
    const UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(Pawn->GetRootComponent());
    const UWorld* World = GetWorld();
    if (Body && World && Body->IsQueryCollisionEnabled())
    {
        FCollisionQueryParams Params(SCENE_QUERY_STAT(SimpleMove), false, Pawn);
        FHitResult Hit;
        // The sweep uses the pawn's own shape, rotation, channel and responses and ignores the
        // pawn itself, so it stops where this body would. A hit that starts in penetration is
        // dropped, which lets a pawn already touching something still set off.
        if (World->SweepSingleByChannel(Hit, Start, End, Body->GetComponentQuat(), Body->GetCollisionObjectType(),
                                        Body->GetCollisionShape(), Params,
                                        FCollisionResponseParams(Body->GetCollisionResponseToChannels())) &&
            !Hit.bStartPenetrating)
        {
            PathEnd = Hit.Location;
        }
    }
    Status = EPathFollowingStatus::Moving;
    if (HasReachedEnd(*Pawn))
    {
        Status = EPathFollowingStatus::Idle;
        LastResult = EPathFollowingResult::Success;
    }
    return true;
}

// Does nothing when idle, so a late abort cannot overwrite the result of a finished move. Idle is
// set before the movement is stopped, so a nested call returns at once.
void UPathFollowingComponent::AbortMove(EPathFollowingResult::Type Result)
{
    if (Status == EPathFollowingStatus::Idle)
    {
        return;
    }
    Status = EPathFollowingStatus::Idle;
    LastResult = Result;
    if (UNavMovementComponent* Movement = GetMovement())
    {
        Movement->StopActiveMovement();
    }
}

// Only the distance in the plane counts. With an acceptance radius of 50 and a body radius of 34
// the pawn arrives 84 units away. When both are 0, the second test still allows 1e-3 of tolerance,
// provided the path ends at the goal itself.
bool UPathFollowingComponent::HasReachedEnd(const APawn& Pawn) const
{
    const FVector ToEnd = PathEnd - Pawn.GetNavAgentLocation();
    return ToEnd.Size2D() <= double(AcceptanceRadius + GetAgentRadius(Pawn)) ||
           (PathEnd.Equals(GoalLocation, 1e-3) && ToEnd.Size2D() <= 1e-3);
}

void UPathFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                            FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (Status != EPathFollowingStatus::Moving)
    {
        return;
    }
    APawn* Pawn = GetControlledPawn();
    UNavMovementComponent* Movement = GetMovement();
    if (!Pawn || !Movement)
    {
        AbortMove(EPathFollowingResult::Aborted);
        return;
    }
    if (HasReachedEnd(*Pawn))
    {
        // PathEnd lies at the pawn's height, so the goal is compared at that height too. For a
        // goal at (500, 0, 0), an end at (500, 0, 90) is a success and one at (320, 0, 90) is
        // blocked.
        const bool bBlocked = !PathEnd.Equals(FVector(GoalLocation.X, GoalLocation.Y, PathEnd.Z), 1e-3);
        AbortMove(bBlocked ? EPathFollowingResult::Blocked : EPathFollowingResult::Success);
        return;
    }
    const FVector Direction = (PathEnd - Pawn->GetNavAgentLocation()).GetSafeNormal2D();
    Movement->RequestDirectMove(Direction * double(Movement->GetMaxSpeed()), false);
}
