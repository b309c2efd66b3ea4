// The ship's input: its contexts, its five bindings, steering, sprint, the fishing cursor, and the wall bounce.
#include "Camera/PlayerCameraManager.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/Ship/Shipbase.h"
#include "Math/RotationMatrix.h"

namespace
{
const FName WallTag(TEXT("Wall"));
} // namespace

// Null without a controller, with one that is not a player's, or for a player controller with no
// local player, so callers test the result before use.
UEnhancedInputLocalPlayerSubsystem* AShipbase::GetInputSubsystem() const
{
    const APlayerController* PlayerController = Cast<APlayerController>(GetController());
    return PlayerController
               ? ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PlayerController->GetLocalPlayer())
               : nullptr;
}

// Also runs when the controller is lost; the subsystem is then null and nothing is added. Fishing
// later removes and restores only MoveMappingContext, so FishingMappingContext stays in place
// while the ship fishes.
void AShipbase::NotifyControllerChanged()
{
    Super::NotifyControllerChanged();
    if (UEnhancedInputLocalPlayerSubsystem* Subsystem = GetInputSubsystem())
    {
        Subsystem->AddMappingContext(MoveMappingContext, 0);
        Subsystem->AddMappingContext(FishingMappingContext, 0);
    }
}

void AShipbase::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    Super::SetupPlayerInputComponent(PlayerInputComponent);
    // Fails when the project's input component class is not the Enhanced one; the ship then gets
    // no bindings.
    UEnhancedInputComponent* EnhancedInputComponent = Cast<UEnhancedInputComponent>(PlayerInputComponent);
    if (!EnhancedInputComponent)
    {
        UE_LOG(LogTemp, Error,
               TEXT("'%s' Failed to find an Enhanced Input component! This template is built to use the Enhanced "
                    "Input system. If you intend to use the legacy system, then you will need to update this C++ "
                    "file."),
               *GetName());
        return;
    }
    EnhancedInputComponent->BindAction(SprintAction, ETriggerEvent::Started, this, &AShipbase::SprintMove);
    EnhancedInputComponent->BindAction(SprintAction, ETriggerEvent::Completed, this, &AShipbase::StopSprintMove);
    EnhancedInputComponent->BindAction(MoveAction, ETriggerEvent::Triggered, this, &AShipbase::Move);
    // Completed fires once, on release. Triggered can fire on each frame the key is held, which
    // would flip the toggle back and forth.
    EnhancedInputComponent->BindAction(FishingAction, ETriggerEvent::Completed, this, &AShipbase::Fishing);
    EnhancedInputComponent->BindAction(FishingMoveAction, ETriggerEvent::Triggered, this, &AShipbase::FishingMouseMove);
}

// Turns the ship gradually towards the input's direction, then pushes it forward. Input (1,1) aims
// 45 degrees between the two stored axes with strength 1; (0.5,0.2) gives strength 0.5.
void AShipbase::Move(const FInputActionValue& Value)
{
    const FVector2D MovementVector = Value.Get<FVector2D>();
    const FVector Direction =
        (InitialForwardVector * MovementVector.Y + InitialRightVector * MovementVector.X).GetSafeNormal();
    const FRotator TargetRotation = FRotationMatrix::MakeFromX(Direction).Rotator();
    const UWorld* World = GetWorld();
    const float DeltaSeconds = World ? World->GetDeltaSeconds() : 0.f;
    // Covers a share of the remaining angle, delta time times sensitivity. With sensitivity 5 and
    // 0.02 s that is a tenth: a 90 degree turn goes to 9, then 17.1. A sensitivity of zero or less
    // snaps to the target.
    const FRotator NewRotation =
        FMath::RInterpTo(GetActorRotation(), TargetRotation, DeltaSeconds, ShipData.TurnSensitivity);
    SetActorRotation(NewRotation, ETeleportType::None);
    // The ship advances along its own facing, at the strength of the input's larger axis.
    const float Strength = float(FMath::Max(FMath::Abs(MovementVector.X), FMath::Abs(MovementVector.Y)));
    // Read after the rotation is set, so the push uses the new heading and the ship sails a curve
    // into its turn.
    AddMovementInput(GetActorForwardVector(), Strength, false);
}

void AShipbase::SprintMove()
{
    // Raises only the speed cap. MaxAcceleration still derives from BaseSpeed, so the ship takes
    // longer than AccelerationTime to reach a higher sprint speed.
    GetCharacterMovement()->MaxWalkSpeed = ShipData.SprintSpeed;
}

void AShipbase::StopSprintMove()
{
    // The same value ApplyMovementSettings sets; the two must stay in step.
    GetCharacterMovement()->MaxWalkSpeed = ShipData.BaseSpeed;
}

void AShipbase::FishingMouseMove(const FInputActionValue& Value)
{
    APlayerController* PlayerController = Cast<APlayerController>(GetController());
    float MouseX = 0.f;
    float MouseY = 0.f;
    // Without a mouse position there is nothing to move from.
    if (!PlayerController || !PlayerController->GetMousePosition(MouseX, MouseY))
    {
        return;
    }
    const FVector2D MovementVector = Value.Get<FVector2D>();
    // The step is input times MouseSpeed, with no delta time. Screen Y grows downwards, so a
    // positive Y input moves the cursor down.
    float NewX = MouseX + float(MovementVector.X) * ShipData.MouseSpeed;
    float NewY = MouseY + float(MovementVector.Y) * ShipData.MouseSpeed;
    int32 SizeX = 0;
    int32 SizeY = 0;
    PlayerController->GetViewportSize(SizeX, SizeY);
    // Pixels count from zero: a viewport 1920 wide allows 0 to 1919.
    NewX = FMath::Clamp(NewX, 0.f, float(SizeX - 1));
    NewY = FMath::Clamp(NewY, 0.f, float(SizeY - 1));
    PlayerController->SetMouseLocation(FMath::TruncToInt32(NewX), FMath::TruncToInt32(NewY));
}

void AShipbase::OnOverlapWall(UPrimitiveComponent* HitComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                              int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
    // The tag is looked up on the actor, not on the component that was touched.
    if (!OtherActor || !OtherActor->ActorHasTag(WallTag))
    {
        return;
    }
    const FVector LastVelocity = GetCharacterMovement()->GetLastUpdateVelocity();
    // Both override flags make the launch replace the velocity instead of adding to it. At
    // (600,0,0) with a BounceFactor of 0.5 the ship leaves at (-300,0,0); added, it would still
    // move forward at 300.
    LaunchCharacter(-LastVelocity * double(ShipData.BounceFactor), true, true);

    const APlayerController* PlayerController = Cast<APlayerController>(GetController());
    // The shake is optional: without a player controller, a shake class or a camera manager the
    // bounce still happens.
    if (PlayerController && ShipData.CollisionCameraShakeClass && PlayerController->PlayerCameraManager)
    {
        PlayerController->PlayerCameraManager->StartCameraShake(
            ShipData.CollisionCameraShakeClass, 1.0f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
    }
}
