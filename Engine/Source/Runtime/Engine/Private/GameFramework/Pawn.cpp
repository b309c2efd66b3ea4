/*
 * Holds the pawn's side of possession and gathers movement and look input. A controller calls
 * PossessedBy and UnPossessed, which set the owner and Controller and then report the change. For
 * a local player, PawnClientRestart builds the input component, and UnPossessed destroys it again.
 * Movement input piles up in ControlInputVector until a movement component consumes it, whereas
 * look input goes straight to the controller's rotation and comes back to the pawn through
 * FaceRotation.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

APawn::APawn()
{
    PrimaryActorTick.bCanEverTick = true;
}

bool APawn::IsControlled() const
{
    return Controller != nullptr;
}

bool APawn::IsPlayerControlled() const
{
    return Controller && Controller->IsPlayerController();
}

bool APawn::IsLocallyControlled() const
{
    return Controller && Controller->IsLocalController();
}

FRotator APawn::GetControlRotation() const
{
    return Controller ? Controller->GetControlRotation() : FRotator(0, 0, 0);
}

FRotator APawn::GetViewRotation() const
{
    // Falls back to the actor's facing when uncontrolled, where GetControlRotation returns a zero
    // rotation.
    return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

void APawn::PossessedBy(AController* NewController)
{
    SetOwner(NewController);
    AController* const OldController = Controller;
    Controller = NewController;
    // Possession again by the same controller refreshes the owner but sends no notifications.
    if (OldController != NewController)
    {
        ReceivePossessed(Controller);
        NotifyControllerChanged();
    }
}

void APawn::UnPossessed()
{
    AController* const OldController = Controller;
    SetOwner(nullptr);
    Controller = nullptr;
    // The input component belongs to this possession. Clearing it lets PawnClientRestart, which
    // only builds one when none exists, set up fresh bindings for the next local player.
    DestroyPlayerInputComponent();
    if (OldController)
    {
        // Controller is already null here, so the former controller has to be passed along.
        ReceiveUnpossessed(OldController);
    }
    NotifyControllerChanged();
    // Drops input gathered but not yet used, so it cannot move the pawn under its next controller.
    ConsumeMovementInputVector();
}

void APawn::NotifyControllerChanged()
{
    // PreviousController is the value from the last notification. Handing a pawn from A to B
    // through Possess therefore reports two changes, A to null and then null to B.
    ReceiveControllerChanged(PreviousController, Controller);
    PreviousController = Controller;
}

void APawn::DispatchRestart(bool bCallClientRestart)
{
    if (bCallClientRestart)
    {
        PawnClientRestart();
    }
    else
    {
        Restart();
    }
}

void APawn::PawnClientRestart()
{
    Restart();
    APlayerController* PlayerController = Cast<APlayerController>(Controller);
    if (PlayerController && PlayerController->IsLocalController() && !InputComponent)
    {
        InputComponent = CreatePlayerInputComponent();
        if (InputComponent)
        {
            // Bindings are added before registration, so the component is complete when it is
            // registered.
            SetupPlayerInputComponent(InputComponent);
            InputComponent->RegisterComponent();
        }
    }
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
    return NewObject<UInputComponent>(this, UInputComponent::GetDefaultInputComponentClass(),
                                      FName(TEXT("PawnInputComponent0")));
}

void APawn::DestroyPlayerInputComponent()
{
    if (InputComponent)
    {
        InputComponent->DestroyComponent();
        InputComponent = nullptr;
    }
}

void APawn::DetachFromControllerPendingDestroy()
{
    // The controller is asked to let go only if it agrees that it holds this pawn; otherwise
    // UnPossess would release some other pawn.
    if (Controller && Controller->GetPawn() == this)
    {
        Controller->UnPossess();
    }
    // Covers the case where the check above failed and this side of the link is still set.
    Controller = nullptr;
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
    return FindComponentByClass<UPawnMovementComponent>();
}

void APawn::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
    // Axes that do not follow the controller keep the actor's own value. With only yaw enabled,
    // control rotation (-30, 90, 0) and actor rotation (0, 45, 0) give (0, 90, 0).
    if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
    {
        return;
    }
    const FRotator CurrentRotation = GetActorRotation();
    if (!bUseControllerRotationPitch)
    {
        NewControlRotation.Pitch = CurrentRotation.Pitch;
    }
    if (!bUseControllerRotationYaw)
    {
        NewControlRotation.Yaw = CurrentRotation.Yaw;
    }
    if (!bUseControllerRotationRoll)
    {
        NewControlRotation.Roll = CurrentRotation.Roll;
    }
    // Avoids a transform update on frames where the facing has not changed.
    if (!NewControlRotation.Equals(CurrentRotation, 1e-6))
    {
        SetActorRotation(NewControlRotation);
    }
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
    if (bForce || !IsMoveInputIgnored())
    {
        // Adds up, so several calls in one frame combine: forward 1 plus right 1 makes a diagonal
        // longer than 1. An uncontrolled pawn accepts input too, as IsMoveInputIgnored is then
        // false.
        ControlInputVector += WorldDirection * ScaleValue;
    }
}

FVector APawn::ConsumeMovementInputVector()
{
    // The consumed value stays readable in LastControlInputVector after the pending one is
    // cleared. A second call without new input returns zero and overwrites it.
    LastControlInputVector = ControlInputVector;
    ControlInputVector = FVector(0, 0, 0);
    return LastControlInputVector;
}

bool APawn::IsMoveInputIgnored() const
{
    return Controller && Controller->IsMoveInputIgnored();
}

void APawn::AddControllerPitchInput(float Val)
{
    // Look input changes the controller, not the actor, and only for a local player controller
    // whose look input is not ignored. The yaw and roll versions differ only in the FRotator
    // component they fill.
    if (Val != 0.f && Controller && Controller->IsLocalPlayerController() && !Controller->IsLookInputIgnored())
    {
        Controller->SetControlRotation(Controller->GetControlRotation() + FRotator(Val, 0, 0));
    }
}

void APawn::AddControllerYawInput(float Val)
{
    if (Val != 0.f && Controller && Controller->IsLocalPlayerController() && !Controller->IsLookInputIgnored())
    {
        Controller->SetControlRotation(Controller->GetControlRotation() + FRotator(0, Val, 0));
    }
}

void APawn::AddControllerRollInput(float Val)
{
    if (Val != 0.f && Controller && Controller->IsLocalPlayerController() && !Controller->IsLookInputIgnored())
    {
        Controller->SetControlRotation(Controller->GetControlRotation() + FRotator(0, 0, Val));
    }
}

void APawn::Destroyed()
{
    DetachFromControllerPendingDestroy();
    Super::Destroyed();
}
