/*
 * Gives the view a camera component offers: its world location and rotation, field of view and
 * aspect ratio. When it follows the pawn's control rotation, the component is turned first, so the
 * rotation reported is the new one.
 */
#include "Camera/CameraComponent.h"

#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

UCameraComponent::UCameraComponent()
{
    bAutoActivate = true;
}

void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView)
{
    if (bUsePawnControlRotation)
    {
        const APawn* OwningPawn = Cast<APawn>(GetOwner());
        const AController* OwningController = OwningPawn ? OwningPawn->GetController() : nullptr;
        // Without a local player controller the component keeps the rotation it has.
        if (OwningController && OwningController->IsLocalPlayerController())
        {
            const FRotator PawnViewRotation = OwningPawn->GetViewRotation();
            if (!PawnViewRotation.Equals(GetComponentRotation()))
            {
                SetWorldRotation(PawnViewRotation);
            }
        }
    }
    DesiredView.Location = GetComponentLocation();
    DesiredView.Rotation = GetComponentRotation();
    DesiredView.FOV = FieldOfView;
    DesiredView.AspectRatio = AspectRatio;
}
