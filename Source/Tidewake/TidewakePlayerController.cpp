/*
 * Turns the click and touch input actions into pawn movement. While an input is held, each event
 * adds to PressDuration, refreshes MoveDestination and pushes the pawn that way; the release then
 * weighs PressDuration to decide whether a path to MoveDestination is started. The touch handlers
 * wrap the click handlers and differ only in bTouchInput, which selects the finger or the cursor
 * for the trace.
 */
#include "TidewakePlayerController.h"

#include "Blueprint/AIBlueprintHelperLibrary.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/Pawn.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "Tidewake.h"

ATidewakePlayerController::ATidewakePlayerController()
{
    bShowMouseCursor = true;
    DefaultMouseCursor = EMouseCursor::Default;
}

void ATidewakePlayerController::BeginPlay()
{
    Super::BeginPlay();
}

void ATidewakePlayerController::SetupInputComponent()
{
    Super::SetupInputComponent();

    // Without the subsystem no mapping context is added, yet the bindings below are still made.
    if (UEnhancedInputLocalPlayerSubsystem* Subsystem =
            ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(GetLocalPlayer()))
    {
        Subsystem->AddMappingContext(DefaultMappingContext, 0);
    }

    UEnhancedInputComponent* EnhancedInputComponent = Cast<UEnhancedInputComponent>(InputComponent);
    if (!EnhancedInputComponent)
    {
        UE_LOG(LogTemplateCharacter, Error,
               TEXT("'%s' Failed to find an Enhanced Input Component! This template is built to use the Enhanced "
                    "Input system. If you intend to use the legacy system, then you will need to update this C++ "
                    "file."),
               *GetName());
        return;
    }

    EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Started, this,
                                       &ATidewakePlayerController::HandleMoveInputStarted);
    EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Triggered, this,
                                       &ATidewakePlayerController::HandleMoveInputHeld);
    EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Completed, this,
                                       &ATidewakePlayerController::HandleMoveInputReleased);
    // Canceled shares the release handler, so a press that ends this way also clears its held
    // time.
    EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Canceled, this,
                                       &ATidewakePlayerController::HandleMoveInputReleased);

    EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Started, this,
                                       &ATidewakePlayerController::HandleMoveInputStarted);
    EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Triggered, this,
                                       &ATidewakePlayerController::HandleTouchHeld);
    EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Completed, this,
                                       &ATidewakePlayerController::HandleTouchReleased);
    EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Canceled, this,
                                       &ATidewakePlayerController::HandleTouchReleased);
}

// A new press interrupts a path being followed.
void ATidewakePlayerController::HandleMoveInputStarted()
{
    StopMovement();
}

void ATidewakePlayerController::HandleMoveInputHeld()
{
    const UWorld* World = GetWorld();
    // Sums frame times: 30 calls at 1/60 s give 0.5 s. Without a world the press gains no time.
    PressDuration += World ? World->GetDeltaSeconds() : 0.f;

    FHitResult Hit;
    bool bHitSuccessful = false;
    if (bTouchInput)
    {
        bHitSuccessful = GetHitResultUnderFinger(ETouchIndex::Touch1, ECC_Visibility, true, Hit);
    }
    else
    {
        bHitSuccessful = GetHitResultUnderCursor(ECC_Visibility, true, Hit);
    }
    // When the trace hits nothing, the previous destination stays and the pawn keeps steering
    // toward it.
    if (bHitSuccessful)
    {
        MoveDestination = Hit.Location;
    }

    APawn* ControlledPawn = GetPawn();
    if (!ControlledPawn)
    {
        return;
    }
    // GetSafeNormal gives a zero vector when the pawn already stands on the destination, so no
    // division by zero occurs and no push results.
    const FVector WorldDirection = (MoveDestination - ControlledPawn->GetActorLocation()).GetSafeNormal();
    ControlledPawn->AddMovementInput(WorldDirection, 1.0f, false);
}

void ATidewakePlayerController::HandleMoveInputReleased()
{
    // The threshold itself still counts as short. With a threshold of 0.3, a press of 0.2 s starts
    // a path, while one of 0.5 s has already steered the pawn and starts none.
    if (PressDuration <= ShortPressThreshold)
    {
        UAIBlueprintHelperLibrary::SimpleMoveToLocation(this, MoveDestination);
        UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, FXCursor, MoveDestination, FRotator::ZeroRotator,
                                                       FVector(1.f, 1.f, 1.f), true, true, ENCPoolMethod::None, true);
    }
    // Cleared after the comparison and for long presses too; otherwise the next press would start
    // with this one's time.
    PressDuration = 0.f;
}

void ATidewakePlayerController::HandleTouchHeld()
{
    // Must be set before the call, which reads it to choose the trace.
    bTouchInput = true;
    HandleMoveInputHeld();
}

void ATidewakePlayerController::HandleTouchReleased()
{
    bTouchInput = false;
    HandleMoveInputReleased();
}
