/*
 * Ties a movement component to the pawn that owns its updated component, refreshing PawnOwner
 * whenever that component changes, and reads movement input from that pawn, or zero when there is
 * none.
 */
#include "GameFramework/PawnMovementComponent.h"

#include "GameFramework/Pawn.h"

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
    Super::SetUpdatedComponent(NewUpdatedComponent);
    PawnOwner = NewUpdatedComponent ? Cast<APawn>(NewUpdatedComponent->GetOwner()) : nullptr;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
    return PawnOwner ? PawnOwner->ConsumeMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
    return PawnOwner ? PawnOwner->GetPendingMovementInputVector() : FVector::ZeroVector;
}
