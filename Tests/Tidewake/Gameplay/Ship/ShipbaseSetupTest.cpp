// The ship's construction values, the three apply operations after edits, and the steering axes of begin play.
#include "Components/CapsuleComponent.h"
#include "DataAsset/ShipConfigAsset.h"
#include "ShipTestFixture.h"

namespace
{
class ShipSetup : public FShipTestFixture
{
};

TEST_F(ShipSetup, ConstructionAppliesTheDefaultTuning)
{
    const AShipbase* Ship = SpawnShip();
    const UCharacterMovementComponent* Movement = Ship->GetCharacterMovement();
    EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
    // Acceleration is the base speed divided by the acceleration time, here 600 / 0.3. In float
    // that division gives about 1999.9999 and not 2000, so the exact comparison repeats the same
    // float division, and the next line checks the number itself with a tolerance.
    EXPECT_EQ(Movement->MaxAcceleration, 600.f / 0.3f);
    EXPECT_NEAR(Movement->MaxAcceleration, 1999.9999f, 1e-3f);
    EXPECT_EQ(Movement->BrakingDecelerationWalking, 3000.f);
    EXPECT_EQ(Movement->MinAnalogWalkSpeed, 20.f);
    EXPECT_EQ(Movement->RotationRate, FRotator(0, 500, 0));
    EXPECT_FALSE(Movement->bOrientRotationToMovement);
    EXPECT_FALSE(Movement->bUseControllerDesiredRotation);
    EXPECT_TRUE(Movement->bUseSeparateBrakingFriction);
    EXPECT_FALSE(Ship->bUseControllerRotationPitch || Ship->bUseControllerRotationYaw ||
                 Ship->bUseControllerRotationRoll);

    const UCapsuleComponent* Capsule = Ship->GetCapsuleComponent();
    EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 100.f);
    EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 100.f) << "raised to the radius: a sphere";

    const UStaticMeshComponent* Mesh = Ship->GetShipMesh();
    EXPECT_EQ(Mesh->GetName(), TEXT("ShipMesh"));
    EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("OverlapAll")));
    EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    EXPECT_EQ(Mesh->GetAttachParent(), Capsule);
    EXPECT_EQ(Mesh->OnComponentBeginOverlap.NumBindings(), 1);

    const UShipSpringArmComponent* Boom = Ship->GetCameraBoom();
    EXPECT_EQ(Boom->TargetArmLength, 1200.f);
    EXPECT_EQ(Boom->SocketOffset, FVector(0, 0, 600));
    EXPECT_EQ(Boom->MinArmLength, 500.f);
    EXPECT_TRUE(Boom->bEnableCameraLag);
    EXPECT_EQ(Boom->CameraLagSpeed, 3.f);
    EXPECT_TRUE(Boom->bUsePawnControlRotation);
    EXPECT_FALSE(Boom->bDoCollisionTest);

    const UCameraComponent* Camera = Ship->GetFollowCamera();
    EXPECT_EQ(Camera->FieldOfView, 90.f);
    EXPECT_EQ(Camera->GetRelativeRotation(), FRotator(-45, 0, 0));
    EXPECT_EQ(Camera->GetAttachSocketName(), USpringArmComponent::SocketName);
    EXPECT_FALSE(Camera->bUsePawnControlRotation);
    EXPECT_FALSE(Ship->IsFishing());
    EXPECT_FALSE(Ship->GetFishingTimerHandle().IsValid());
}

TEST_F(ShipSetup, EveryEditAppliesSizeMovementAndCameraAgain)
{
    AShipbase* Ship = SpawnShip();
    UCharacterMovementComponent* Movement = Ship->GetCharacterMovement();
    EditShipData(Ship,
                 [](FShipDataConfig& Data)
                 {
                     Data.BaseSpeed = 900.f;
                     Data.AccelerationTime = 0.5f;
                 });
    EXPECT_EQ(Movement->MaxAcceleration, 1800.f);
    EXPECT_EQ(Movement->MaxWalkSpeed, 900.f);

    // Writing 50 straight into the component puts it out of step with the data, whose speed is
    // still 900. Only an apply that rewrites movement as well can bring 900 back after an edit
    // that touches the camera distance alone.
    Movement->MaxWalkSpeed = 50.f;
    EditShipData(Ship, [](FShipDataConfig& Data) { Data.CameraDistance = 700.f; });
    EXPECT_EQ(Ship->GetCameraBoom()->TargetArmLength, 700.f);
    EXPECT_EQ(Movement->MaxWalkSpeed, 900.f) << "a camera edit rewrites the movement values too";

    // The length is still 700 from the edit above. The ship's scale must reach the mesh only: the
    // capsule stays at scale 1 and the arm keeps its length.
    const float ArmLength = Ship->GetCameraBoom()->TargetArmLength;
    EditShipData(Ship, [](FShipDataConfig& Data) { Data.ShipScale = FVector(2, 2, 2); });
    EXPECT_EQ(Ship->GetShipMesh()->GetComponentScale(), FVector(2, 2, 2));
    EXPECT_EQ(Ship->GetCapsuleComponent()->GetComponentScale(), FVector(1, 1, 1));
    EXPECT_EQ(Ship->GetCameraBoom()->TargetArmLength, ArmLength);
}

TEST_F(ShipSetup, TheTurnRateIsTheBaseRateTimesTheSensitivityHoweverOftenItIsApplied)
{
    AShipbase* Ship = SpawnShip();
    for (int32 Edit = 0; Edit < 3; ++Edit)
    {
        // Repeating the same edit exposes an apply that multiplies the current rate: 500 would
        // become 1000, 2000 and 4000. Computed from the base rate, it is 500 * 2 = 1000 after each
        // edit.
        EditShipData(Ship, [](FShipDataConfig& Data) { Data.TurnSensitivity = 2.f; });
    }
    EXPECT_EQ(Ship->GetCharacterMovement()->RotationRate.Yaw, 1000.0);
}

TEST_F(ShipSetup, ATimeOfZeroOrLessKeepsThePreviousValueWithAWarning)
{
    AShipbase* Ship = SpawnShip();
    UCharacterMovementComponent* Movement = Ship->GetCharacterMovement();
    EditShipData(Ship,
                 [](FShipDataConfig& Data)
                 {
                     // Both times are invalid while the speed is valid, so the edit is applied in
                     // part: the walk speed becomes 800, but the acceleration stays at 600 / 0.3
                     // and is not recomputed as 800 / 0.3, and the braking value stays at 3000.
                     Data.AccelerationTime = 0.f;
                     Data.DecelerationTime = -1.f;
                     Data.BaseSpeed = 800.f;
                 });
    EXPECT_EQ(Movement->MaxAcceleration, 600.f / 0.3f);
    EXPECT_EQ(Movement->BrakingDecelerationWalking, 3000.f);
    EXPECT_EQ(Movement->MaxWalkSpeed, 800.f);
    EXPECT_TRUE(Log().Contains(TEXT("AccelerationTime 0.000000 is not above zero")));
    EXPECT_TRUE(Log().Contains(TEXT("DecelerationTime -1.000000 is not above zero")));
    EXPECT_TRUE(FMath::IsFinite(Movement->MaxAcceleration));
}

TEST_F(ShipSetup, BeginPlayStoresTheAxesTheShipFaces)
{
    // A yaw of 90 degrees turns forward from +X to +Y and right from +Y to -X, so values taken
    // from the world axes instead of the ship's facing would fail. The tolerance absorbs the
    // rounding of the rotation's sine and cosine.
    const AShipbase* Ship = SpawnShip(FVector(0, 0, 100), FRotator(0, 90, 0));
    EXPECT_TRUE(Ship->GetInitialForwardVector().Equals(FVector(0, 1, 0), 1e-9));
    EXPECT_TRUE(Ship->GetInitialRightVector().Equals(FVector(-1, 0, 0), 1e-9));
}

TEST_F(ShipSetup, AShipConfigAssetHoldsANameAndShapesByLevel)
{
    UShipConfigAsset* Asset = NewObject<UShipConfigAsset>();
    EXPECT_TRUE(Asset->ShipName.IsEmpty());
    EXPECT_TRUE(Asset->Level_ShipShapes.IsEmpty());
    // The lookup by name goes through the reflection data, so it succeeds only while the member is
    // a reflected property with this exact name; a plain C++ member would compile but give null
    // here.
    EXPECT_NE(UShipConfigAsset::StaticClass()->FindPropertyByName(FName(TEXT("Level_ShipShapes"))), nullptr);
}
} // namespace
