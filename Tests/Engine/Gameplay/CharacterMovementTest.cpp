// A character walking on the plane: acceleration from input, turning toward it, braking, a wall that stops the move
// and is reported, launch, the last-update velocity and overlaps raised at the end of the update.
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameplayTestTypes.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Each test starts on a fresh level with one character at height 100 and no input. Most tests
// drive it through Walk and read the outcome from Movement or from the hits the character keeps.
class CharacterMovement : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // The journal is static and outlives a test, so lines from an earlier one would still be
        // in it.
        FGameplayJournal::Reset();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Field"))));
        Character = SpawnActor<ATestCharacter>(FVector(0, 0, 100));
        ASSERT_NE(Character, nullptr);
        Movement = Character->GetCharacterMovement();
    }

    /** Frames of 1/60 s with the same input each frame. */
    void Walk(const FVector& Input, int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            // Input lasts for one update only, so it is added again before every tick; a bare Tick
            // is therefore a frame without input.
            Character->AddMovementInput(Input, 1.f);
            Tick();
        }
    }

    ATestCharacter* Character = nullptr;
    UCharacterMovementComponent* Movement = nullptr;
};

TEST_F(CharacterMovement, TheEnginesDefaultsAndTheCapsule)
{
    EXPECT_EQ(Movement->MaxAcceleration, 2048.f);
    EXPECT_EQ(Movement->BrakingDecelerationWalking, 2048.f);
    EXPECT_EQ(Movement->GroundFriction, 8.f);
    EXPECT_EQ(Movement->BrakingFrictionFactor, 2.f);
    EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
    EXPECT_EQ(Movement->RotationRate, FRotator(0, 360, 0));
    EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 34.f);
    EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.f);
    EXPECT_TRUE(Character->bUseControllerRotationYaw);

    // The radius comes first, then the half height: 50 is too short for end caps of radius 100.
    Character->GetCapsuleComponent()->SetCapsuleSize(100.f, 50.f);
    EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 100.f) << "raised to the radius";
}

TEST_F(CharacterMovement, InputAcceleratesAtMaxAccelerationUpToTheWalkSpeedOnThePlane)
{
    Walk(FVector(1, 0, 0.5), 1);
    // One frame of 1/60 s: 2048 cm/s² for 1/60 s, the vertical input dropped.
    EXPECT_NEAR(Movement->Velocity.X, 2048.0 / 60.0, 1e-3);
    EXPECT_EQ(Movement->Velocity.Z, 0.0);
    EXPECT_EQ(Character->GetActorLocation().Z, 100.0);

    // At 2048 cm/s² the cap of 600 takes about 0.29 s, or 18 frames, so 60 frames also show that
    // the speed holds there.
    Walk(FVector(1, 0, 0), 60);
    EXPECT_NEAR(Movement->Velocity.X, 600.0, 1e-3);
    EXPECT_NEAR(Movement->GetLastUpdateVelocity().X, 600.0, 1e-3);

    // Half an input walks at half the speed.
    Walk(FVector(0.5, 0, 0), 120);
    // The walk begins at 600, so the speed has to come down to the lower limit, not climb to it.
    EXPECT_NEAR(Movement->Velocity.Size(), 300.0, 0.5);
}

TEST_F(CharacterMovement, WithoutInputItBrakesToAStopAndNeverReverses)
{
    Walk(FVector(1, 0, 0), 60);
    const double Before = Movement->Velocity.X;
    Tick();
    // Friction 8 × factor 2 and deceleration 2048, in one braking step: the frame is shorter than 1/33 s.
    const double Expected = Before + (-16.0 * Before - 2048.0) / 60.0;
    // From 600 this gives 600 - (9600 + 2048) / 60, about 405.9.
    EXPECT_NEAR(Movement->Velocity.X, Expected, 1e-2);
    TickFrames(60);
    EXPECT_TRUE(Movement->Velocity.IsZero());
    const FVector Stopped = Character->GetActorLocation();
    Tick();
    EXPECT_EQ(Character->GetActorLocation(), Stopped);
}

TEST_F(CharacterMovement, OrientRotationToMovementTurnsAtTheRotationRate)
{
    // With the controller's yaw in charge, a turn could not be put down to the movement.
    Character->bUseControllerRotationYaw = false;
    Movement->bOrientRotationToMovement = true;
    Movement->RotationRate = FRotator(0, 360, 0);
    Walk(FVector(0, 1, 0), 1);
    EXPECT_NEAR(Character->GetActorRotation().Yaw, 6.0, 1e-3) << "360°/s for 1/60 s";
    // The 84° left after the first frame take 14 frames at 6° each; the rest show that the turn
    // stops at 90 without overshooting.
    Walk(FVector(0, 1, 0), 30);
    EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0, 1e-3);

    Movement->bOrientRotationToMovement = false;
    // Walking toward -X would call for a yaw of 180, so a turn would show within these frames.
    Walk(FVector(-1, 0, 0), 10);
    EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0, 1e-3) << "no rotation mode, no turn";
}

TEST_F(CharacterMovement, AWallStopsTheMoveAndTheHitIsReportedWithItsVelocityTaken)
{
    ATestWallActor* Wall = SpawnActor<ATestWallActor>(FVector(300, 0, 100));
    Walk(FVector(1, 0, 0), 120);
    // The wall's centre less its half extent of 32 and the capsule's radius of 34: the character's
    // centre can get no further than 234.
    const double FaceX = 300 - 32 - 34;
    EXPECT_LE(Character->GetActorLocation().X, FaceX + 1e-6);
    EXPECT_NEAR(Character->GetActorLocation().X, FaceX, 0.5);
    EXPECT_NEAR(Movement->Velocity.X, 0.0, 1.0) << "what the wall stopped is no velocity";
    ASSERT_FALSE(Character->Hits.IsEmpty());
    EXPECT_EQ(Character->Hits[0].GetActor(), Wall);
    EXPECT_NEAR(Character->Hits[0].ImpactNormal.X, -1.0, 1e-3);
}

TEST_F(CharacterMovement, AMoveAtAnAngleSlidesAlongTheWall)
{
    // The scale stretches the wall's half length from 32 to 640 along Y and leaves its near face
    // at X = 88, so the centre is held at about 54.
    SpawnActor<ATestWallActor>(FVector(120, 0, 100))->SetActorScale3D(FVector(1, 20, 1));
    Walk(FVector(1, 1, 0).GetSafeNormal(), 60);
    EXPECT_LT(Character->GetActorLocation().X, 120 - 32 - 34 + 0.5);
    EXPECT_GT(Character->GetActorLocation().Y, 300.0) << "the Y part of the move goes on";
    EXPECT_LT(Character->GetActorLocation().Y, 640.0) << "still beside the wall";
}

TEST_F(CharacterMovement, LaunchReplacesOrAddsToTheVelocityAtTheNextUpdate)
{
    Walk(FVector(1, 0, 0), 60);
    Character->LaunchCharacter(FVector(-300, 0, 0), true, true);
    EXPECT_TRUE(Movement->HasPendingLaunch());
    EXPECT_NEAR(Movement->Velocity.X, 600.0, 1e-3) << "nothing changes before the update";
    Tick();
    EXPECT_FALSE(Movement->HasPendingLaunch());
    // Adding instead of replacing would give 600 - 300 = 300; the bound also leaves 50 for what
    // the rest of the update takes off.
    EXPECT_LT(Movement->Velocity.X, -250.0);
    EXPECT_TRUE(Movement->IsMovingOnGround()) << "nothing holds it up: it landed at once";

    Character->LaunchCharacter(FVector(0, 100, 0), false, false);
    const FVector Before = Movement->Velocity;
    Tick();
    EXPECT_GT(Movement->Velocity.Y, 50.0);
    EXPECT_LT(Movement->Velocity.X, 0.0) << "the horizontal velocity was added to";
    (void)Before;

    // A zero launch with overrides stops the character.
    Walk(FVector(1, 0, 0), 60);
    // A zero vector still has to count as a launch: without one, braking alone would leave about
    // 406 after this frame.
    Character->LaunchCharacter(FVector::ZeroVector, true, true);
    Tick();
    EXPECT_LT(Movement->Velocity.Size(), 1.0);
}

TEST_F(CharacterMovement, OverlapsOfAMoveAreRaisedAtTheEndOfTheUpdateBeforeTheLastVelocityIsTaken)
{
    ATestOverlapVolume* Volume = SpawnActor<ATestOverlapVolume>(FVector(200, 0, 100));
    Volume->Rename(TEXT("Gate"));
    Character->Rename(TEXT("Walker"));
    double VelocitySeenAtOverlap = -1;
    // Five frames cover less than 10 cm and the capsule meets the volume only at 200 - 32 - 34 =
    // 134, so the reset cannot lose the overlap.
    Walk(FVector(1, 0, 0), 5);
    FGameplayJournal::Reset();
    // The frame limit turns a missing overlap into a failed assertion instead of an endless loop.
    for (int32 Frame = 0; Frame < 120 && FGameplayJournal::Lines().IsEmpty(); ++Frame)
    {
        const double LastBefore = Movement->GetLastUpdateVelocity().X;
        Character->AddMovementInput(FVector(1, 0, 0));
        Tick();
        if (!FGameplayJournal::Lines().IsEmpty())
        {
            VelocitySeenAtOverlap = LastBefore;
        }
    }
    ASSERT_FALSE(FGameplayJournal::Lines().IsEmpty());
    EXPECT_EQ(std::string(*FGameplayJournal::Lines()[0]), "Walker.ComponentBeginOverlap(Gate)");
    // Full speed is reached after about 97 cm, before the volume at 134, so the frame before the
    // overlap already ran at 600.
    EXPECT_NEAR(VelocitySeenAtOverlap, 600.0, 1.0);
}
} // namespace
