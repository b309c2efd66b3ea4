// The ship's camera arm: probe hits within MinArmLength of the origin are ignored, farther ones pull the camera in
// as the engine's arm does; a ship with its defaults keeps the camera at its desired place.
#include "Engine/Gameplay/GameplayTestTypes.h"
#include "Gameplay/Components/ShipSpringArmComponent.h"
#include "Gameplay/Ship/Shipbase.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Puts a spring arm with a camera at its end on a rig at the origin and lets one tick place the
// camera, with a wall standing in the way. The camera's X then tells the outcome: -1000 when the
// hit was ignored, the hit distance when it was handled. The last test leaves the rig aside and
// uses a ship's own arm and camera.
class ShipSpringArm : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Harbour"))));
        Rig = SpawnActor<ATestCameraRig>(FVector(0, 0, 0));
        Arm = NewObject<UShipSpringArmComponent>(Rig, TEXT("ShipArm"));
        Arm->SetupAttachment(Rig->GetRootComponent());
        Arm->RegisterComponent();
        Camera = NewObject<UCameraComponent>(Rig, TEXT("ShipCamera"));
        Camera->SetupAttachment(Arm, USpringArmComponent::SocketName);
        Camera->RegisterComponent();
        // The two lengths split the arm: hits up to 500 are ignored, those between 500 and 1000
        // pull the camera in.
        Arm->TargetArmLength = 1000.f;
        Arm->MinArmLength = 500.f;
    }

    /** A wall behind the rig whose probe hit lies Distance from the origin. */
    void WallWithHitAt(double Distance) { SpawnActor<ATestWallActor>(FVector(-(Distance + 12 + 32), 0, 0)); }

    ATestCameraRig* Rig = nullptr;
    UShipSpringArmComponent* Arm = nullptr;
    UCameraComponent* Camera = nullptr;
};

TEST_F(ShipSpringArm, TheDefaultsAndTheTick)
{
    // Read from the class default object, because SetUp overrides MinArmLength on the fixture's
    // arm.
    const UShipSpringArmComponent* Defaults = GetDefault<UShipSpringArmComponent>();
    EXPECT_EQ(Defaults->MinArmLength, 200.f);
    EXPECT_TRUE(Defaults->PrimaryComponentTick.bCanEverTick);
}

TEST_F(ShipSpringArm, AHitCloserThanMinArmLengthIsIgnored)
{
    WallWithHitAt(300);
    Tick();
    EXPECT_NEAR(Camera->GetComponentLocation().X, -1000.0, 1e-6) << "at the desired place";
    EXPECT_FALSE(Arm->IsCollisionFixApplied());
    EXPECT_TRUE(Arm->GetUnfixedCameraPosition().Equals(FVector(-1000, 0, 0), 1e-6));
}

TEST_F(ShipSpringArm, AHitFartherThanMinArmLengthPullsTheCameraIn)
{
    WallWithHitAt(800);
    Tick();
    // The tolerance is wider than for an ignored hit, since this position comes from a sweep and
    // not from the arm's length alone.
    EXPECT_NEAR(Camera->GetComponentLocation().X, -800.0, 0.1);
    EXPECT_TRUE(Arm->IsCollisionFixApplied());
}

TEST_F(ShipSpringArm, AHitExactlyAtMinArmLengthIsIgnoredAndZeroHandlesEveryHit)
{
    WallWithHitAt(500);
    // The first pass, with the limit off, measures where the probe really stops. That value
    // becomes the limit for the second pass, so the two are equal; a literal 500 could miss the
    // boundary by a rounding error.
    Arm->MinArmLength = 0.f;
    Tick();
    const float Distance = float(Camera->GetComponentLocation().Size());
    EXPECT_NEAR(Distance, 500.f, 0.1f) << "with 0, the engine's arm";
    EXPECT_TRUE(Arm->IsCollisionFixApplied());

    Arm->MinArmLength = Distance;
    Tick();
    EXPECT_NEAR(Camera->GetComponentLocation().X, -1000.0, 1e-6);
    EXPECT_FALSE(Arm->IsCollisionFixApplied());
}

TEST_F(ShipSpringArm, AShipWithItsDefaultsKeepsTheCameraAtTheFullArmWhateverLiesBetween)
{
    AShipbase* Ship = SpawnActor<AShipbase>(FVector(0, 3000, 100));
    SpawnActor<ATestWallActor>(FVector(-300, 3000, 100));
    Tick();
    const UCameraComponent* ShipCamera = Ship->GetFollowCamera();
    // Built from the ship's location after the tick, so a move during the frame is included. For a
    // ship still at (0, 3000, 100) the camera belongs at (-1200, 3000, 700).
    const FVector Expected = Ship->GetActorLocation() - FVector(1200, 0, 0) + FVector(0, 0, 600);
    EXPECT_TRUE(ShipCamera->GetComponentLocation().Equals(Expected, 1e-3))
        << *ShipCamera->GetComponentLocation().ToString();
}
} // namespace
