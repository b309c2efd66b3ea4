/*
 * Links a controller to at most one pawn and keeps both ends of that link in step. Possess and
 * UnPossess are the entry points, and OnPossess and OnUnPossess do the work: the pawn updates its
 * own side first, then SetPawn records the change here. The controller joins the world's list once
 * its components are initialized and leaves it on destruction or end of play.
 */
#include "GameFramework/Controller.h"

#include "AI/Navigation/PathFollowingAgentInterface.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

AController::AController()
{
    PrimaryActorTick.bCanEverTick = true;
}

void AController::Possess(APawn* InPawn)
{
    OnPossess(InPawn);
}

void AController::OnPossess(APawn* InPawn)
{
    // Also true for a null InPawn, so Possess(nullptr) simply releases the current pawn.
    if (GetPawn() && GetPawn() != InPawn)
    {
        UnPossess();
    }
    if (!InPawn)
    {
        return;
    }
    // The previous holder must let go first, or its Pawn pointer would still name a pawn that now
    // answers to this controller.
    if (AController* Previous = InPawn->GetController(); Previous && Previous != this)
    {
        Previous->UnPossess();
    }
    InPawn->PossessedBy(this);
    SetPawn(InPawn);
    // Start from the pawn's own facing; otherwise a pawn that follows control rotation would snap
    // to the old value at the next FaceRotation.
    SetControlRotation(InPawn->GetActorRotation());
}

void AController::UnPossess()
{
    if (!GetPawn())
    {
        return;
    }
    OnUnPossess();
}

void AController::OnUnPossess()
{
    if (APawn* Current = GetPawn())
    {
        Current->UnPossessed();
        SetPawn(nullptr);
    }
}

void AController::SetPawn(APawn* InPawn)
{
    Pawn = InPawn;
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
    ControlRotation = NewRotation;
}

bool AController::IsPlayerController() const
{
    return IsA(APlayerController::StaticClass());
}

void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
    // A counter rather than a flag: two calls with true need two with false to get back to 0.
    // Working in int32 lets 0 - 1 reach the clamp as -1, so surplus false calls stay at 0.
    IgnoreMoveInput = uint8(FMath::Max(int32(IgnoreMoveInput) + (bNewMoveInput ? 1 : -1), 0));
}

void AController::SetIgnoreLookInput(bool bNewLookInput)
{
    IgnoreLookInput = uint8(FMath::Max(int32(IgnoreLookInput) + (bNewLookInput ? 1 : -1), 0));
}

void AController::StopMovement()
{
    TArray<UActorComponent*> Components;
    GetComponents(Components);
    for (UActorComponent* Component : Components)
    {
        if (IPathFollowingAgentInterface* Agent = dynamic_cast<IPathFollowingAgentInterface*>(Component))
        {
            Agent->AbortMoveFromController();
        }
    }
}

void AController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    if (UWorld* World = GetWorld())
    {
        World->AddController(this);
    }
}

void AController::Destroyed()
{
    UnPossess();
    if (UWorld* World = GetWorld())
    {
        World->RemoveController(this);
    }
    Super::Destroyed();
}

void AController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    if (UWorld* World = GetWorld())
    {
        World->RemoveController(this);
    }
    Super::EndPlay(EndPlayReason);
}
