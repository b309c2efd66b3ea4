// Steering against the stored axes, sprint, the fishing cursor and its clamp, and the wall bounce with its shake.
#include "Camera/PlayerCameraManager.h"
#include "ShipTestFixture.h"

namespace
{
class ShipSteering : public FShipTestFixture
{
protected:
    /** One frame of the steering stick at (X, Y); the strength the ship pushed with. */
    double SteerOneFrame(double X, double Y)
    {
        Stick(EKeys::Gamepad_Left2D, X, Y);
        Tick();
        return Ship->GetLastMovementInputVector().Size();
    }

    void SetUp() override
    {
        FShipTestFixture::SetUp();
        Ship = SpawnShip();
        Tick();
    }

    AShipbase* Ship = nullptr;
};

// One stick position and its expected result. TargetYaw is in degrees within (-180, 180], the
// range NormalizeAxis returns, and Strength is the larger of |X| and |Y|. Name becomes part of the
// test's name, so it has to be unique and alphanumeric.
struct FSteeringCase
{
    const char* Name;
    double X;
    double Y;
    double TargetYaw;
    double Strength;
};

class ShipSteeringDirections : public ShipSteering, public ::testing::WithParamInterface<FSteeringCase>
{
};

TEST_P(ShipSteeringDirections, TheInputTurnsTheShipTowardItsDirectionAndPushesAtItsLargerAxis)
{
    const FSteeringCase& Case = GetParam();
    EditShipData(Ship, [](FShipDataConfig& Data) { Data.TurnSensitivity = 0.f; });
    EXPECT_NEAR(SteerOneFrame(Case.X, Case.Y), Case.Strength, 1e-6);
    EXPECT_NEAR(FRotator::NormalizeAxis(Ship->GetActorRotation().Yaw), Case.TargetYaw, 1e-6)
        << "a sensitivity of 0 faces the input at once";
}

// The yaw is atan2(X, Y), with Y forward and X to the right. HalfAndQuarter gives atan2(0.5,
// -0.25), about 116.57 degrees, with strength max(0.5, 0.25) = 0.5. Diagonal pushes with 1 and not
// with the input's length of 1.414.
INSTANTIATE_TEST_SUITE_P(Inputs, ShipSteeringDirections,
                         ::testing::Values(FSteeringCase{"Forward", 0, 1, 0, 1}, FSteeringCase{"Right", 1, 0, 90, 1},
                                           FSteeringCase{"Diagonal", 1, 1, 45, 1},
                                           FSteeringCase{"HalfAndQuarter", 0.5, -0.25,
                                                         FMath::RadiansToDegrees(FMath::Atan2(0.5, -0.25)), 0.5},
                                           FSteeringCase{"Back", 0, -1, 180, 1}),
                         [](const ::testing::TestParamInfo<FSteeringCase>& Info) { return Info.param.Name; });

TEST_F(ShipSteering, WithASensitivityTheShipTurnsGraduallyAndAdvancesAlongItsFacing)
{
    SteerOneFrame(1, 0);
    const double Yaw = Ship->GetActorRotation().Yaw;
    // One frame at 60 frames per second covers 1/60 of the 90 degrees left, so the yaw is 1.5
    // degrees.
    EXPECT_NEAR(Yaw, 90.0 * (1.0 / 60.0), 1e-4) << "RInterpTo at speed 1 for one frame";
    const FVector Push = Ship->GetLastMovementInputVector().GetSafeNormal();
    EXPECT_TRUE(Push.Equals(Ship->GetActorForwardVector(), 1e-9)) << "never sideways";
}

TEST_F(ShipSteering, TheAxesStayThoseOfBeginPlayWhateverTheShipFacesLater)
{
    EditShipData(Ship, [](FShipDataConfig& Data) { Data.TurnSensitivity = 0.f; });
    SteerOneFrame(1, 0);
    // The ship faces yaw 90 by now. Axes taken from its current facing would keep it there, while
    // the stored ones turn it back to yaw 0.
    SteerOneFrame(0, 1);
    EXPECT_NEAR(Ship->GetActorRotation().Yaw, 0.0, 1e-6) << "forward is still the begin-play forward";
}

TEST_F(ShipSteering, SprintRaisesTheWalkSpeedWhileHeldAndKeepsTheAcceleration)
{
    UCharacterMovementComponent* Movement = Ship->GetCharacterMovement();
    Press(EKeys::LeftShift);
    Tick();
    EXPECT_EQ(Movement->MaxWalkSpeed, 1200.f);
    // The acceleration still comes from the base speed, 600 / 0.3 = 2000; derived from the sprint
    // speed it would be 4000.
    EXPECT_NEAR(Movement->MaxAcceleration, 2000.f, 1e-3f);
    Release(EKeys::LeftShift);
    Tick();
    EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
}

// A mouse position in pixels, one frame of stick input and the whole pixel expected afterwards.
// Full deflection moves the cursor 8 pixels in a frame, and positive Y moves it down.
struct FCursorCase
{
    const char* Name;
    int32 MouseX;
    int32 MouseY;
    double InputX;
    double InputY;
    int32 ExpectedX;
    int32 ExpectedY;
};

class ShipFishingCursor : public ShipSteering, public ::testing::WithParamInterface<FCursorCase>
{
};

TEST_P(ShipFishingCursor, TheCursorMovesByTheInputTimesTheMouseSpeedInsideTheViewport)
{
    const FCursorCase& Case = GetParam();
    Controller->SetMouseLocation(Case.MouseX, Case.MouseY);
    Stick(EKeys::Gamepad_Right2D, Case.InputX, Case.InputY);
    Tick();
    float X = 0.f;
    float Y = 0.f;
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    EXPECT_EQ(int32(X), Case.ExpectedX);
    EXPECT_EQ(int32(Y), Case.ExpectedY);
}

// The sum is clamped to the viewport: 1915 + 8 = 1923 becomes 1919, the last column, and 3 - 8 =
// -5 becomes 0. Truncated adds 2.4 to X and takes 2.4 from Y, giving 102.4 and 97.6, which are cut
// to 102 and 97; rounding would give 98 for the second.
INSTANTIATE_TEST_SUITE_P(Moves, ShipFishingCursor,
                         ::testing::Values(FCursorCase{"Right", 100, 100, 1, 0, 108, 100},
                                           FCursorCase{"RightEdge", 1915, 100, 1, 0, 1919, 100},
                                           FCursorCase{"PastTheLeft", 3, 100, -1, 0, 0, 100},
                                           FCursorCase{"DownIsPlusY", 100, 100, 0, 0.5, 100, 104},
                                           FCursorCase{"Truncated", 100, 100, 0.3, -0.3, 102, 97}),
                         [](const ::testing::TestParamInfo<FCursorCase>& Info) { return Info.param.Name; });

TEST_F(ShipSteering, WithoutAMousePositionTheCursorDoesNotMove)
{
    // The mouse is missing only for the frame with the input and is back for the reading. A ship
    // that ignored the failed query and started from zero would leave the cursor at (8, 8). The
    // outputs start at -1 so that the expected 0 shows that they were written.
    Viewport->Viewport->SetHasMouse(false);
    Stick(EKeys::Gamepad_Right2D, 1, 1);
    Tick();
    Viewport->Viewport->SetHasMouse(true);
    float X = -1.f;
    float Y = -1.f;
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    EXPECT_EQ(X, 0.f);
    EXPECT_EQ(Y, 0.f);
}

class ShipWallBounce : public ShipSteering
{
protected:
    AActor* SpawnWall(const FVector& Location, bool bTagged)
    {
        ATestWallActor* Wall = SpawnActor<ATestWallActor>(Location);
        // A box extent is half the size, so the wall is 100 deep in X and its near face lies 50
        // before its location.
        Wall->Box->SetBoxExtent(FVector(50, 500, 200));
        if (bTagged)
        {
            Wall->Tags.Add(FName(TEXT("Wall")));
        }
        return Wall;
    }
    const TArray<FStartedCameraShake>& Shakes() const { return Controller->PlayerCameraManager->GetStartedShakes(); }
};

TEST_F(ShipWallBounce, ATaggedWallLaunchesTheShipBackAtItsReversedScaledVelocityAndShakesTheCamera)
{
    EditShipData(Ship,
                 [](FShipDataConfig& Data)
                 {
                     Data.BounceFactor = 0.5f;
                     Data.CollisionCameraShakeClass = UTestCameraShake::StaticClass();
                 });
    // Full speed along +X, then the hull meets the wall.
    UCharacterMovementComponent* Movement = Ship->GetCharacterMovement();
    for (int32 Frame = 0; Frame < 60; ++Frame)
    {
        Ship->AddMovementInput(FVector(1, 0, 0));
        Tick();
    }
    ASSERT_NEAR(Movement->GetLastUpdateVelocity().X, 600.0, 1e-3);
    AActor* Wall = SpawnWall(FVector(0, 0, 100), true);
    Ship->OnOverlapWall(Ship->GetShipMesh(), Wall, Cast<UPrimitiveComponent>(Wall->GetRootComponent()), 0, false,
                        FHitResult());
    // The launch velocity is -600 * 0.5 = -300 along X. It is read before the next tick because
    // the movement component consumes a pending launch when it updates.
    EXPECT_TRUE(Movement->GetPendingLaunchVelocity().Equals(FVector(-300, 0, 0), 1e-3));
    ASSERT_EQ(Shakes().Num(), 1);
    EXPECT_EQ(Shakes()[0].ShakeClass.Get(), UTestCameraShake::StaticClass());
    EXPECT_EQ(Shakes()[0].Scale, 1.f);
    EXPECT_EQ(Shakes()[0].PlaySpace, ECameraShakePlaySpace::CameraLocal);
    EXPECT_EQ(Shakes()[0].UserPlaySpaceRot, FRotator(0, 0, 0));
}

TEST_F(ShipWallBounce, ABounceFactorOfZeroStopsTheShipAndAnUntaggedActorChangesNothing)
{
    UCharacterMovementComponent* Movement = Ship->GetCharacterMovement();
    for (int32 Frame = 0; Frame < 60; ++Frame)
    {
        Ship->AddMovementInput(FVector(1, 0, 0));
        Tick();
    }
    AActor* Rock = SpawnWall(FVector(0, 2000, 100), false);
    Ship->OnOverlapWall(Ship->GetShipMesh(), Rock, nullptr, 0, false, FHitResult());
    Ship->OnOverlapWall(Ship->GetShipMesh(), nullptr, nullptr, 0, false, FHitResult());
    EXPECT_FALSE(Movement->HasPendingLaunch());
    EXPECT_TRUE(Shakes().IsEmpty());

    EditShipData(Ship, [](FShipDataConfig& Data) { Data.BounceFactor = 0.f; });
    AActor* Wall = SpawnWall(FVector(0, -2000, 100), true);
    Ship->OnOverlapWall(Ship->GetShipMesh(), Wall, nullptr, 0, false, FHitResult());
    // The factor of 0 turns the reversed velocity into zero, and the launch with it replaces the
    // ship's 600 once the tick applies it.
    Tick();
    EXPECT_LT(Movement->Velocity.Size(), 1.0);
    EXPECT_TRUE(Shakes().IsEmpty()) << "no shake class";
}

TEST_F(ShipWallBounce, SailingIntoAWallBouncesTheShipAway)
{
    EditShipData(Ship, [](FShipDataConfig& Data) { Data.CollisionCameraShakeClass = UTestCameraShake::StaticClass(); });
    // A hull longer than the capsule is round, so that it reaches the wall first.
    UStaticMesh* Hull = MakeRooted<UStaticMesh>(TEXT("SM_Hull"));
    // The extent of 150 reaches 50 past the capsule's radius of 100. With the wall's near face at
    // 650, the hull overlaps it from X = 500, before the capsule could touch it at X = 550.
    Hull->BoundsExtent = FVector(150, 60, 40);
    Ship->GetShipMesh()->SetStaticMesh(Hull);
    SpawnWall(FVector(700, 0, 100), true);
    double MostNegative = 0.0;
    for (int32 Frame = 0; Frame < 120; ++Frame)
    {
        Stick(EKeys::Gamepad_Left2D, 0, Frame < 90 ? 1 : 0);
        Tick();
        // The lowest velocity of the run is kept because the stick can still push forward after
        // the bounce, so the speed at the end says little about it. The ship may also reach the
        // wall again, hence the check for at least one shake.
        MostNegative = FMath::Min(MostNegative, Ship->GetCharacterMovement()->Velocity.X);
    }
    EXPECT_LT(MostNegative, -300.0) << "thrown back";
    EXPECT_GE(Shakes().Num(), 1);
    EXPECT_LT(Ship->GetActorLocation().X, 700.0 - 50.0);
}
} // namespace
