/*
 * Starts a move for a controller through its path following component, creating and registering
 * one when it has none; a null controller does nothing and a refused move goes unreported.
 */
#include "Blueprint/AIBlueprintHelperLibrary.h"

#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"

void UAIBlueprintHelperLibrary::SimpleMoveToLocation(AController* Controller, const FVector& Goal)
{
    if (!Controller)
    {
        return;
    }
    UPathFollowingComponent* PathFollowing = Controller->FindComponentByClass<UPathFollowingComponent>();
    if (!PathFollowing)
    {
        PathFollowing = NewObject<UPathFollowingComponent>(Controller);
        PathFollowing->RegisterComponent();
    }
    PathFollowing->RequestMove(Goal);
}
