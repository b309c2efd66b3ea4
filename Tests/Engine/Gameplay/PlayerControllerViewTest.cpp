// The player controller's view of the world: mouse and viewport, hits under the cursor and a finger, the camera
// manager's recorded shakes, path following in a straight line, and effect spawns that are recorded and return null.
#include "Blueprint/AIBlueprintHelperLibrary.h"
#include "Camera/CameraShakeBase.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerInput.h"
#include "GameplayTestTypes.h"
#include "Navigation/PathFollowingComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Drives a player controller in a small test level and checks what it reports about the mouse, the
// viewport, traces, camera shakes, walking and effects. SetUp only prepares the level asset, so a
// test calls OpenWithViewport first: that opens the level and fetches the controller the other
// calls go through. Cases that trace then call LookDownFromAbove, which turns the view onto a flat
// floor so that hit positions can be worked out by hand. The remaining cases read records or
// component state after letting frames pass.
class PlayerControllerView : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // The requests are reached through static functions and outlast a test, so a spawn left
        // from an earlier one would upset the exact count checked below.
        UNiagaraFunctionLibrary::ResetSpawnRequests();
        Level = MakeLevel(TEXT("ViewRange"), ATestCharacterGameMode::StaticClass());
        // The walking test relies on this start: from X 0, Y 0 a goal on the X axis gives a path
        // with no sideways part.
        Level->PlayerStartLocation = FVector(0, 0, 100);
    }

    void OpenWithViewport(bool bViewport = true)
    {
        UGameInstance* GameInstance = CreateGameInstance();
        if (bViewport)
        {
            // Made before the level opens, so the viewport is already there when the controller
            // appears. Its centre is (960, 540).
            Viewport = UGameViewportClient::CreateHeadless(GameInstance, FIntPoint(1920, 1080));
        }
        ASSERT_TRUE(OpenLevel(Level));
        Controller = GetPlayerController();
        ASSERT_NE(Controller, nullptr);
    }

    /** Looks straight down from 1000 above the origin, on a floor whose top is at height 0. */
    void LookDownFromAbove()
    {
        // The wall's box reaches 32 each way, so a centre at -32 puts the top at 0. The scale of
        // 100 stretches it to 3200 each way, well beyond the hits the tests look for.
        SpawnActor<ATestWallActor>(FVector(0, 0, -32))->SetActorScale3D(FVector(100, 100, 1));
        ATestCameraRig* Rig = SpawnActor<ATestCameraRig>(FVector(0, 0, 1000), FRotator(-90, 0, 0));
        // With no arm the camera sits at the rig itself. The default 300 would lift it to 1300
        // when looking down, and the sideways hit would move with it.
        Rig->Arm->TargetArmLength = 0.f;
        Controller->SetViewTarget(Rig);
        // A frame has to pass for the arm and the view to take up the new target before a test
        // traces.
        Tick();
    }

    ULevelAsset* Level = nullptr;
    UGameViewportClient* Viewport = nullptr;
    APlayerController* Controller = nullptr;
};

TEST_F(PlayerControllerView, WithoutAViewportThereIsNoMouseNoSizeAndNoCursorHit)
{
    OpenWithViewport(false);
    // -1 is no real mouse position, so it shows whether a failed call wrote to its outputs.
    float X = -1.f;
    float Y = -1.f;
    EXPECT_FALSE(Controller->GetMousePosition(X, Y));
    EXPECT_EQ(X, -1.f) << "outputs unchanged";
    int32 SizeX = -1;
    int32 SizeY = -1;
    // This call has no result to report failure with; it overwrites the -1 values with zeros
    // instead.
    Controller->GetViewportSize(SizeX, SizeY);
    EXPECT_EQ(SizeX, 0);
    EXPECT_EQ(SizeY, 0);
    // Moving the mouse with no viewport must not make up a cursor: the trace after it still finds
    // nothing.
    Controller->SetMouseLocation(10, 10);
    FHitResult Hit;
    EXPECT_FALSE(Controller->GetHitResultUnderCursor(ECC_Visibility, true, Hit));
    EXPECT_FALSE(Controller->bShowMouseCursor);
    EXPECT_EQ(Controller->DefaultMouseCursor, EMouseCursor::Default);
}

TEST_F(PlayerControllerView, TheMouseMovesInTheViewportAndTheCursorTraceHitsWhatLiesUnderIt)
{
    OpenWithViewport();
    LookDownFromAbove();
    Controller->SetMouseLocation(960, 540);
    float X = 0.f;
    float Y = 0.f;
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    EXPECT_EQ(X, 960.f);
    EXPECT_EQ(Y, 540.f);
    int32 SizeX = 0;
    int32 SizeY = 0;
    Controller->GetViewportSize(SizeX, SizeY);
    EXPECT_EQ(SizeX, 1920);
    EXPECT_EQ(SizeY, 1080);

    FHitResult Hit;
    // The centre ray goes straight down from (0, 0, 1000), so it meets the floor at the origin.
    ASSERT_TRUE(Controller->GetHitResultUnderCursor(ECC_Visibility, true, Hit));
    EXPECT_NEAR(Hit.Location.X, 0.0, 1e-3);
    EXPECT_NEAR(Hit.Location.Z, 0.0, 1e-3) << "the floor's top face";
    // The pawn starts at X 0, Y 0, right on this ray, and would be hit before the floor if it
    // blocked the channel.
    EXPECT_TRUE(Hit.GetActor() != GetPlayerPawn()) << "the pawn's capsule ignores the visibility channel";

    // Right of centre is +Y in a view looking down with yaw 0.
    Controller->SetMouseLocation(1440, 540);
    ASSERT_TRUE(Controller->GetHitResultUnderCursor(ECC_Visibility, true, Hit));
    // 1440 is 480 pixels right of centre, half of the 960 to the edge. At 90° the edge lies 1000
    // to the side at a depth of 1000, so half of that is 500.
    EXPECT_NEAR(Hit.Location.Y, 500.0, 1e-3) << "a quarter of the width at 90° across 1000";
}

TEST_F(PlayerControllerView, AFingerHitsOnlyWhileItTouches)
{
    OpenWithViewport();
    LookDownFromAbove();
    FHitResult Hit;
    EXPECT_FALSE(Controller->GetHitResultUnderFinger(ETouchIndex::Touch1, ECC_Visibility, true, Hit));
    // Finger 0 here is the one read back as ETouchIndex::Touch1 and as the key EKeys::Touch1.
    Controller->PlayerInput->InputTouch(0, ETouchType::Began, FVector2D(960, 540));
    EXPECT_TRUE(Controller->GetHitResultUnderFinger(ETouchIndex::Touch1, ECC_Visibility, true, Hit));
    EXPECT_TRUE(Controller->PlayerInput->IsPressed(EKeys::Touch1));
    // The touch ends where it began, so only the lifted finger can explain the missing hit.
    Controller->PlayerInput->InputTouch(0, ETouchType::Ended, FVector2D(960, 540));
    EXPECT_FALSE(Controller->GetHitResultUnderFinger(ETouchIndex::Touch1, ECC_Visibility, true, Hit));
}

TEST_F(PlayerControllerView, CameraShakesAreRecordedAndANullClassPlaysNothing)
{
    OpenWithViewport();
    APlayerCameraManager* CameraManager = Controller->PlayerCameraManager;
    ASSERT_NE(CameraManager, nullptr);
    EXPECT_EQ(CameraManager->StartCameraShake(nullptr), nullptr);
    // A null class must leave no record either, or the count of one further down would be wrong.
    EXPECT_TRUE(CameraManager->GetStartedShakes().IsEmpty());

    // Scale, play space and rotation all differ from the usual defaults, so an argument lost on
    // the way to the record would show.
    const UCameraShakeBase* Shake = CameraManager->StartCameraShake(UTestCameraShake::StaticClass(), 2.f,
                                                                    ECameraShakePlaySpace::World, FRotator(0, 45, 0));
    ASSERT_NE(Shake, nullptr);
    ASSERT_EQ(CameraManager->GetStartedShakes().Num(), 1);
    const FStartedCameraShake& Started = CameraManager->GetStartedShakes()[0];
    EXPECT_EQ(Started.ShakeClass.Get(), UTestCameraShake::StaticClass());
    EXPECT_EQ(Started.Scale, 2.f);
    EXPECT_EQ(Started.PlaySpace, ECameraShakePlaySpace::World);
    EXPECT_EQ(Started.UserPlaySpaceRot, FRotator(0, 45, 0));
    // The active list holds running shakes and empties as they end; the started list is a history
    // and keeps its entry.
    EXPECT_EQ(CameraManager->GetActiveShakes().Num(), 1);
    TickFor(0.6f);
    EXPECT_TRUE(CameraManager->GetActiveShakes().IsEmpty()) << "its half a second is over";
    EXPECT_EQ(CameraManager->GetStartedShakes().Num(), 1) << "the record stays";
}

TEST_F(PlayerControllerView, SimpleMoveWalksInAStraightLineAndStopsShortOfWhatBlocksTheWay)
{
    OpenWithViewport();
    ACharacter* Walker = Cast<ACharacter>(GetPlayerPawn());
    ASSERT_NE(Walker, nullptr);
    UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(400, 0, 0));
    // Looked up after the move is ordered, since the component is only expected on the controller
    // from then on.
    UPathFollowingComponent* PathFollowing = Controller->FindComponentByClass<UPathFollowingComponent>();
    ASSERT_NE(PathFollowing, nullptr);
    EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Moving);
    TickFor(3.f);
    EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Idle);
    // An aborted move ends in Idle as well, so the last result is what tells arrival from giving
    // up.
    EXPECT_EQ(PathFollowing->GetLastResult(), EPathFollowingResult::Success);
    EXPECT_NEAR(Walker->GetActorLocation().X, 400.0, 34.0 + 5.0) << "within the capsule's radius of the goal";
    EXPECT_NEAR(Walker->GetActorLocation().Y, 0.0, 1e-3);

    // The wall's near face is at 600 - 32 = 568. With a capsule radius of 34, the walker's centre
    // can get no further than 534.
    SpawnActor<ATestWallActor>(FVector(600, 0, 100));
    UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(1000, 0, 0));
    TickFor(3.f);
    EXPECT_LT(Walker->GetActorLocation().X, 600.0 - 32.0 - 34.0 + 1e-3);
    // The goal at 1000 is out of reach, yet the move must end by itself and not stay in Moving.
    EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Idle);
}

TEST_F(PlayerControllerView, StopMovementAbortsThePathAtOnce)
{
    OpenWithViewport();
    UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(1000, 0, 0));
    // Gets the walk under way, so there is a path to abort and some speed to lose.
    TickFrames(10);
    Controller->StopMovement();
    const UPathFollowingComponent* PathFollowing = Controller->FindComponentByClass<UPathFollowingComponent>();
    // No frame passes between the stop and this check: the path ends at once, while the velocity
    // gets two seconds to brake.
    EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Idle);
    EXPECT_EQ(PathFollowing->GetLastResult(), EPathFollowingResult::Aborted);
    TickFor(2.f);
    EXPECT_LT(Cast<ACharacter>(GetPlayerPawn())->GetCharacterMovement()->Velocity.Size(), 1e-3) << "braked to a stop";
}

TEST_F(PlayerControllerView, EffectSpawnsAreRecordedAsAskedAndReturnNull)
{
    OpenWithViewport();
    UNiagaraSystem* System = NewObject<UNiagaraSystem>(GetTransientPackage(), TEXT("FX_Cursor"));
    // The call returns null even for a valid system, so the recorded request is the only evidence
    // of what was asked for.
    EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAtLocation(Controller, System, FVector(1, 2, 3), FRotator(0, 90, 0),
                                                             FVector(2, 2, 2), false, true, ENCPoolMethod::AutoRelease,
                                                             false),
              nullptr);
    // Unlike a null shake class, a null system is still recorded, which makes the count two.
    EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAtLocation(Controller, nullptr, FVector(0, 0, 0)), nullptr);
    const TArray<FNiagaraSpawnRequest>& Requests = UNiagaraFunctionLibrary::GetSpawnRequests();
    ASSERT_EQ(Requests.Num(), 2);
    EXPECT_EQ(Requests[0].System.Get(), System);
    EXPECT_EQ(Requests[0].Location, FVector(1, 2, 3));
    EXPECT_EQ(Requests[0].Rotation, FRotator(0, 90, 0));
    EXPECT_EQ(Requests[0].Scale, FVector(2, 2, 2));
    EXPECT_FALSE(Requests[0].bAutoDestroy);
    EXPECT_EQ(Requests[0].PoolingMethod, ENCPoolMethod::AutoRelease);
    EXPECT_FALSE(Requests[0].bPreCullCheck);
    EXPECT_EQ(Requests[1].System.Get(), nullptr);
}
} // namespace
