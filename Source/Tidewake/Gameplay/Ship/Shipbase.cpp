// The ship's construction, the three operations that push its tuning into the components, and begin play.
#include "Gameplay/Ship/Shipbase.h"

#include "Components/CapsuleComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/PropertyChangedEvent.h"

namespace
{
/** The yaw rate that TurnSensitivity scales. */
constexpr float BaseYawRate = 500.f;
} // namespace

// Creates the components, gives them starting values, then lets the three Apply methods replace
// those that ShipData covers. For instance, the arm length of 400 set below gives way to
// CameraDistance before the constructor returns.
AShipbase::AShipbase()
{
    PrimaryActorTick.bCanEverTick = true;

    GetCapsuleComponent()->SetCapsuleSize(100.f, 50.f, true);

    // Controller rotation must not turn the ship: it aims the camera through CameraBoom, while the
    // heading comes from Move.
    bUseControllerRotationPitch = false;
    bUseControllerRotationYaw = false;
    bUseControllerRotationRoll = false;

    UCharacterMovementComponent* Movement = GetCharacterMovement();
    // With both flags off the movement component leaves the rotation alone. Either one set would
    // turn the ship as well and compete with the rotation Move sets.
    Movement->bOrientRotationToMovement = false;
    Movement->bUseControllerDesiredRotation = false;
    Movement->bUseSeparateBrakingFriction = true;
    Movement->RotationRate = FRotator(0.f, BaseYawRate, 0.f);
    Movement->MaxWalkSpeed = 500.f;
    Movement->MinAnalogWalkSpeed = 20.f;
    // Survives ApplyMovementSettings only when DecelerationTime is zero or less.
    Movement->BrakingDecelerationWalking = 2000.f;

    ShipMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ShipMesh"));
    // The profile comes first because it brings its own collision-enabled setting, which would
    // undo the next line. Its overlap responses let the hull raise begin-overlap rather than
    // block, which OnOverlapWall relies on.
    ShipMesh->SetCollisionProfileName(UCollisionProfile::OverlapAll_ProfileName, true);
    ShipMesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    ShipMesh->OnComponentBeginOverlap.AddDynamic(this, &AShipbase::OnOverlapWall);
    ShipMesh->SetupAttachment(RootComponent);

    CameraBoom = CreateDefaultSubobject<UShipSpringArmComponent>(TEXT("CameraBoom"));
    CameraBoom->SetupAttachment(RootComponent);
    CameraBoom->TargetArmLength = 400.f;
    // The arm takes the control rotation and the camera does not, so the camera receives it once,
    // by attachment, and keeps its own relative tilt.
    CameraBoom->bUsePawnControlRotation = true;
    CameraBoom->bDoCollisionTest = false;

    FollowCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("FollowCamera"));
    FollowCamera->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);
    FollowCamera->bUsePawnControlRotation = false;

    // These come last because they dereference the components created above. ShipData still holds
    // its in-code defaults here: values edited on a class or an instance are filled in after the
    // constructor.
    ApplyShipSize();
    ApplyMovementSettings();
    ApplyCameraSettings();
}

void AShipbase::ApplyShipSize()
{
    // Only the hull mesh is scaled; the capsule keeps its size. As a world scale it is not
    // multiplied by the scale of the root.
    ShipMesh->SetWorldScale3D(ShipData.ShipScale);
}

// Also puts MaxWalkSpeed back to BaseSpeed, so a call during a sprint ends the sprint's speed.
void AShipbase::ApplyMovementSettings()
{
    UCharacterMovementComponent* Movement = GetCharacterMovement();
    Movement->MaxWalkSpeed = ShipData.BaseSpeed;
    // The times divide the speed: a time of zero or less keeps the value the component has.
    if (ShipData.AccelerationTime > 0.f)
    {
        // Reaches BaseSpeed from rest in about AccelerationTime, friction aside: a speed of 600
        // and a time of 2 give 300 cm/s².
        Movement->MaxAcceleration = ShipData.BaseSpeed / ShipData.AccelerationTime;
    }
    else
    {
        UE_LOG(LogTemp, Warning, TEXT("%s: AccelerationTime %f is not above zero; MaxAcceleration stays %f"),
               *GetName(), ShipData.AccelerationTime, Movement->MaxAcceleration);
    }
    if (ShipData.DecelerationTime > 0.f)
    {
        Movement->BrakingDecelerationWalking = ShipData.BaseSpeed / ShipData.DecelerationTime;
    }
    else
    {
        UE_LOG(LogTemp, Warning, TEXT("%s: DecelerationTime %f is not above zero; BrakingDecelerationWalking stays %f"),
               *GetName(), ShipData.DecelerationTime, Movement->BrakingDecelerationWalking);
    }
    // From the base rate every time, so that repeated edits do not compound the sensitivity.
    Movement->RotationRate.Yaw = BaseYawRate * ShipData.TurnSensitivity;
}

void AShipbase::ApplyCameraSettings()
{
    FollowCamera->SetFieldOfView(ShipData.CameraFiledOfView);
    CameraBoom->TargetArmLength = ShipData.CameraDistance;
    // The spring arm applies this offset in its own rotated frame, so the height tips with the
    // arm's pitch.
    CameraBoom->SocketOffset = FVector(0.0, 0.0, ShipData.CameraHeightOffset);
    CameraBoom->MinArmLength = ShipData.CameraMinDistance;
    // The angle is a pitch added to the arm's rotation; a negative value looks down.
    FollowCamera->SetRelativeRotation(FRotator(ShipData.CameraGroundAngle, 0.f, 0.f), false, nullptr,
                                      ETeleportType::None);
    CameraBoom->bEnableCameraLag = true;
    // Used as a speed: higher values catch up sooner, and zero means no lag at all.
    CameraBoom->CameraLagSpeed = ShipData.CameraFollowLagRatio;
}

#if WITH_EDITOR
// The components hold copies of the tuning, so an edit shows only once it is pushed again. All
// three run whichever property changed.
void AShipbase::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
    Super::PostEditChangeProperty(PropertyChangedEvent);
    ApplyShipSize();
    ApplyMovementSettings();
    ApplyCameraSettings();
}
#endif

void AShipbase::BeginPlay()
{
    Super::BeginPlay();
    // Stored once, so steering does not turn with the ship. If it starts at yaw 90, forward is
    // (0,1,0) and right is (-1,0,0), and input Y keeps meaning world +Y.
    InitialForwardVector = GetActorForwardVector();
    InitialRightVector = GetActorRightVector();
}

void AShipbase::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}
