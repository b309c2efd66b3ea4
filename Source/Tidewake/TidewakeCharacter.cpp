/*
 * Builds a character for a top-down view: the constructor sets capsule, movement and camera
 * defaults, and ticking adds nothing to the parent class.
 */
#include "TidewakeCharacter.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"

ATidewakeCharacter::ATidewakeCharacter()
{
    GetCapsuleComponent()->InitCapsuleSize(42.f, 96.0f);

    // Controller rotation is kept off the pawn, since bOrientRotationToMovement below turns it
    // instead.
    bUseControllerRotationPitch = false;
    bUseControllerRotationYaw = false;
    bUseControllerRotationRoll = false;

    GetCharacterMovement()->bOrientRotationToMovement = true;
    // Yaw only, at 640 degrees a second: a half turn takes about 0.28 s.
    GetCharacterMovement()->RotationRate = FRotator(0.f, 640.f, 0.f);
    GetCharacterMovement()->bConstrainToPlane = true;
    GetCharacterMovement()->bSnapToPlaneAtStart = true;

    CameraBoom = CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
    CameraBoom->SetupAttachment(RootComponent);
    // Absolute rotation stops the view from swinging round whenever the character turns.
    CameraBoom->SetUsingAbsoluteRotation(true);
    CameraBoom->TargetArmLength = 800.f;
    CameraBoom->SetRelativeRotation(FRotator(-60.f, 0.f, 0.f));
    // Geometry between camera and character does not pull the camera closer.
    CameraBoom->bDoCollisionTest = false;

    TopDownCameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("TopDownCamera"));
    TopDownCameraComponent->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);
    TopDownCameraComponent->bUsePawnControlRotation = false;

    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;
}

void ATidewakeCharacter::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}
