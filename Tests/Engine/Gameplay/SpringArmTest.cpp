// The spring arm's update: the arm's length back along its rotation plus the rotated socket offset, the probe that
// pulls the camera in to what blocks, location lag with and without sub-steps, and the lag's distance limit.
#include "GameplayTestTypes.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Places a camera rig at the origin and compares where its camera ends up with positions worked
// out by hand. A changed setting or a moved rig shows in the camera only after a Tick, so the
// position checks follow one. The unrotated rig looks along +X and its arm reaches back along -X,
// which lets several cases check X alone.
class SpringArm : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("ArmRange"))));
        Rig = SpawnActor<ATestCameraRig>(FVector(0, 0, 0));
        ASSERT_NE(Rig, nullptr);
        Arm = Rig->Arm;
    }

    FVector CameraLocation() const { return Rig->Camera->GetComponentLocation(); }

    ATestCameraRig* Rig = nullptr;
    USpringArmComponent* Arm = nullptr;
};

TEST_F(SpringArm, TheEnginesDefaults)
{
    EXPECT_EQ(Arm->TargetArmLength, 300.f);
    EXPECT_EQ(Arm->ProbeSize, 12.f);
    EXPECT_EQ(Arm->ProbeChannel, ECC_Camera);
    EXPECT_TRUE(Arm->bDoCollisionTest);
    EXPECT_FALSE(Arm->bUsePawnControlRotation);
    EXPECT_FALSE(Arm->bEnableCameraLag);
    EXPECT_TRUE(Arm->bUseCameraLagSubstepping);
    EXPECT_EQ(Arm->CameraLagSpeed, 10.f);
    EXPECT_NEAR(Arm->CameraLagMaxTimeStep, 1.f / 60.f, 1e-7);
    EXPECT_EQ(USpringArmComponent::SocketName, FName(TEXT("SpringEndpoint")));
}

TEST_F(SpringArm, TheCameraSitsTheArmsLengthBackAlongItsRotationPlusTheRotatedSocketOffset)
{
    Arm->TargetArmLength = 800.f;
    Arm->SetRelativeRotation(FRotator(-60, 0, 0));
    Arm->SocketOffset = FVector(0, 0, 100);
    Arm->TargetOffset = FVector(0, 0, 50);
    Tick();
    const FRotator Rotation(-60, 0, 0);
    // The target offset is added in world axes, while the socket offset turns with the arm. At a
    // pitch of -60 the parts are (0, 0, 50), (-400, 0, 692.8) and (86.6, 0, 50), which add up to
    // about (-313.4, 0, 792.8).
    const FVector Expected =
        FVector(0, 0, 50) - Rotation.Vector() * 800.0 + FRotationMatrix(Rotation).TransformVector(FVector(0, 0, 100));
    EXPECT_TRUE(CameraLocation().Equals(Expected, 1e-6)) << *CameraLocation().ToString();
    EXPECT_FALSE(Arm->IsCollisionFixApplied());
    EXPECT_TRUE(Rig->Camera->GetComponentRotation().Equals(Rotation, 1e-6)) << "the camera takes the arm's rotation";
}

TEST_F(SpringArm, TheProbePullsTheCameraInToWhatBlocksTheCameraChannelAndKeepsTheDesiredPlace)
{
    // Behind the rig along -X, a wall 300 back would be passed by an arm of 500.
    ATestWallActor* Wall = SpawnActor<ATestWallActor>(FVector(-300, 0, 0));
    Arm->TargetArmLength = 500.f;
    Tick();
    // The wall's near face is at -300 + 32 = -268, and the centre of the probe stays its radius of
    // 12 in front of that, at -256.
    EXPECT_NEAR(CameraLocation().X, -300 + 32 + 12, 0.1) << "the probe sphere stops at the wall's face";
    EXPECT_TRUE(Arm->IsCollisionFixApplied());
    // The unfixed position still uses the full arm of 500, as if no wall were there.
    EXPECT_TRUE(Arm->GetUnfixedCameraPosition().Equals(FVector(-500, 0, 0), 1e-6));

    Wall->Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
    Tick();
    EXPECT_NEAR(CameraLocation().X, -500, 1e-6) << "a wall that ignores the camera channel does not";
    EXPECT_FALSE(Arm->IsCollisionFixApplied());

    Wall->Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Block);
    // The wall blocks again, so only the disabled collision test can explain a camera beyond it.
    Arm->bDoCollisionTest = false;
    Tick();
    EXPECT_NEAR(CameraLocation().X, -500, 1e-6);
}

TEST_F(SpringArm, LocationLagFollowsTheOriginInSubStepsOrInOneStep)
{
    Arm->TargetArmLength = 0.f;
    Arm->bEnableCameraLag = true;
    // Settles the lagged position at the origin, so the next move starts from a known place.
    Tick();
    Rig->SetActorLocation(FVector(100, 0, 0));
    Tick(1.f / 30.f);
    // Two sub-steps of 1/60 s toward a target moving 50 per step, each closing 10/60 of the gap.
    double Expected = 0.0;
    // The first step gives 50 / 6 = 8.33, the second 8.33 + 91.67 / 6 = 23.61.
    Expected += (50.0 - Expected) * (10.0 / 60.0);
    Expected += (100.0 - Expected) * (10.0 / 60.0);
    EXPECT_NEAR(CameraLocation().X, Expected, 1e-3);

    Arm->bUseCameraLagSubstepping = false;
    const double Previous = CameraLocation().X;
    Rig->SetActorLocation(FVector(200, 0, 0));
    Tick(1.f / 30.f);
    // A single step closes 10/30 of the gap: 23.61 + 176.39 / 3 = 82.41. Two sub-steps would reach
    // only about 70.56, so the modes can be told apart.
    EXPECT_NEAR(CameraLocation().X, Previous + (200.0 - Previous) * (10.0 / 30.0), 1e-3);
}

TEST_F(SpringArm, LagNeverLeavesTheCameraFurtherThanTheMaximumDistance)
{
    Arm->TargetArmLength = 0.f;
    Arm->bEnableCameraLag = true;
    Arm->CameraLagMaxDistance = 20.f;
    Tick();
    Rig->SetActorLocation(FVector(1000, 0, 0));
    Tick();
    // Lag alone would close just part of the jump of 1000; the limit then pulls the camera up to
    // 1000 - 20 = 980.
    EXPECT_NEAR(CameraLocation().X, 980.0, 1e-3);
}
} // namespace
