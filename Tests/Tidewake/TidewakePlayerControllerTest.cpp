// The top-down controller and character: their set-up, a short press that path-finds and marks the spot, a held
// press that steers toward the cursor, touches, no hit under the cursor, and a controller without its input.
#include "Components/CapsuleComponent.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerInput.h"
#include "Navigation/PathFollowingComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "TestSupport/EngineTestFixture.h"
#include "Tidewake.h"
#include "TopDownTestTypes.h"

#include "../Engine/Gameplay/GameplayTestTypes.h"

namespace
{
// Plays mouse and touch input into a top-down player controller in a headless level and checks
// where the character goes and which cursor effects are requested. SetUp only describes the level;
// Open creates the viewport, opens the level and fills in the controller and character, so nothing
// may use those before it, and configuration has to be written first. Input is queued on the
// player input and takes effect on the next tick. Expected destinations come from the same cursor
// trace the engine offers, taken before the press.
class TopDown : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // The recorded requests are static and outlast a test, so an earlier test's effects would
        // spoil the counts here.
        UNiagaraFunctionLibrary::ResetSpawnRequests();
        Level = MakeLevel(TEXT("TopDownMap"), ATestTopDownGameMode::StaticClass());
        // With a capsule half height of 96, a start at 100 keeps the character's feet just above
        // zero.
        Level->PlayerStartLocation = FVector(0, 0, 100);
    }

    // Returns nothing because the ASSERT macros need a void function; the results are left in the
    // fields. Passing false leaves out the floor, so a trace under the cursor has nothing to hit.
    void Open(bool bFloor = true)
    {
        // Comes before the level is opened, so the player has a viewport from the start. The size
        // fixes the meaning of the mouse positions below: (960, 540) is the centre.
        UGameViewportClient::CreateHeadless(CreateGameInstance(), FIntPoint(1920, 1080));
        ASSERT_TRUE(OpenLevel(Level));
        Controller = Cast<ATestTopDownController>(GetPlayerController());
        Character = Cast<ATidewakeCharacter>(GetPlayerPawn());
        ASSERT_NE(Controller, nullptr);
        ASSERT_NE(Character, nullptr);
        if (bFloor)
        {
            SpawnActor<ATestWallActor>(FVector(0, 0, -32))->SetActorScale3D(FVector(200, 200, 1));
        }
        // Runs one frame before a test traces through the camera or sends input.
        Tick();
    }

    /** Where the cursor's ray meets the floor, through the character's camera. */
    FVector FloorUnderCursor() const
    {
        FHitResult Hit;
        // A missed trace gives NaN, which fails a later comparison of positions instead of passing
        // for a real spot at the origin.
        return Controller->GetHitResultUnderCursor(ECC_Visibility, true, Hit) ? Hit.Location : FVector(NAN, NAN, NAN);
    }

    // Goes straight to the player input, so a press and a release need a tick between them to be
    // seen as a hold.
    void Press(const FKey& Key) { Controller->PlayerInput->InputKey(Key, IE_Pressed); }
    void Release(const FKey& Key) { Controller->PlayerInput->InputKey(Key, IE_Released); }

    ULevelAsset* Level = nullptr;
    ATestTopDownController* Controller = nullptr;
    ATidewakeCharacter* Character = nullptr;
};

TEST_F(TopDown, TheCharacterIsBuiltAsTheTopDownViewWantsIt)
{
    Open();
    EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 42.f);
    EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 96.f);
    EXPECT_FALSE(Character->bUseControllerRotationPitch);
    EXPECT_FALSE(Character->bUseControllerRotationYaw);
    EXPECT_FALSE(Character->bUseControllerRotationRoll);
    const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    EXPECT_TRUE(Movement->bOrientRotationToMovement);
    EXPECT_EQ(Movement->RotationRate, FRotator(0, 640, 0));
    EXPECT_TRUE(Movement->bConstrainToPlane);
    EXPECT_TRUE(Movement->bSnapToPlaneAtStart);

    const USpringArmComponent* Boom = Character->GetCameraBoom();
    EXPECT_EQ(Boom->GetAttachParent(), Character->GetRootComponent());
    // Absolute rotation keeps the arm's angle fixed in the world; otherwise the view would swing
    // each time the character turns.
    EXPECT_TRUE(Boom->IsUsingAbsoluteRotation());
    EXPECT_EQ(Boom->TargetArmLength, 800.f);
    EXPECT_EQ(Boom->GetRelativeRotation(), FRotator(-60, 0, 0));
    EXPECT_FALSE(Boom->bDoCollisionTest);
    const UCameraComponent* Camera = Character->GetTopDownCameraComponent();
    EXPECT_EQ(Camera->GetAttachParent(), Boom);
    EXPECT_EQ(Camera->GetAttachSocketName(), USpringArmComponent::SocketName);
    EXPECT_FALSE(Camera->bUsePawnControlRotation);
    EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);
    EXPECT_EQ(Boom->GetName(), TEXT("CameraBoom"));
    EXPECT_EQ(Camera->GetName(), TEXT("TopDownCamera"));

    // The camera hangs 800 back along a -60° pitch, whatever way the character turns.
    const FVector Expected = Character->GetActorLocation() - FRotator(-60, 0, 0).Vector() * 800.0;
    // At a pitch of -60° the arm of 800 splits into 400 back along X and about 693 up, measured
    // from the character's location.
    EXPECT_TRUE(Camera->GetComponentLocation().Equals(Expected, 1e-3)) << *Camera->GetComponentLocation().ToString();
}

TEST_F(TopDown, TheControllerShowsTheCursorAddsItsContextAndMakesItsEightBindings)
{
    Open();
    EXPECT_TRUE(Controller->bShowMouseCursor);
    EXPECT_EQ(Controller->DefaultMouseCursor, EMouseCursor::Default);
    EXPECT_EQ(Controller->GetMoveDestination(), FVector::ZeroVector);
    EXPECT_EQ(Controller->GetPressDuration(), 0.f);
    EXPECT_FALSE(Controller->IsTouchInput());
    // Read from the native class defaults, because the controller in the level is a test subclass
    // with an effect and threshold of its own.
    const ATidewakePlayerController* Native = GetDefault<ATidewakePlayerController>();
    EXPECT_EQ(Native->ShortPressThreshold, 0.f);
    EXPECT_EQ(Native->FXCursor, nullptr);

    // Starts at a value the context is not added with, so the 0 checked below must have been
    // written by the call.
    int32 Priority = -1;
    const UEnhancedInputLocalPlayerSubsystem* Subsystem =
        ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer());
    ASSERT_TRUE(Subsystem->HasMappingContext(Controller->DefaultMappingContext, Priority));
    EXPECT_EQ(Priority, 0);

    const UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Controller->InputComponent);
    ASSERT_NE(Input, nullptr);
    const TArray<TUniquePtr<FEnhancedInputActionEventBinding>>& Bindings = Input->GetActionEventBindings();
    ASSERT_EQ(Bindings.Num(), 8);
    const ETriggerEvent Events[] = {ETriggerEvent::Started, ETriggerEvent::Triggered, ETriggerEvent::Completed,
                                    ETriggerEvent::Canceled};
    // The first four bindings belong to the click action and the last four to touch, each in the
    // order of Events. Index 6, for example, is touch with Events[2], Completed.
    for (int32 Index = 0; Index < 8; ++Index)
    {
        EXPECT_EQ(Bindings[Index]->GetAction(), Index < 4 ? Controller->SetDestinationClickAction.Get()
                                                          : Controller->SetDestinationTouchAction.Get());
        EXPECT_EQ(Bindings[Index]->GetTriggerEvent(), Events[Index % 4]);
    }
}

TEST_F(TopDown, AShortPressPathFindsToTheClickedSpotAndSpawnsTheCursorEffectThere)
{
    Open();
    Controller->SetMouseLocation(1400, 300);
    // Taken before the press: once the character walks, its camera moves too and the same pixel
    // covers another spot.
    const FVector Target = FloorUnderCursor();
    ASSERT_FALSE(Target.ContainsNaN());

    Press(EKeys::LeftMouseButton);
    // The single frame between press and release makes a hold far shorter than the threshold.
    Tick();
    Release(EKeys::LeftMouseButton);
    Tick();
    EXPECT_TRUE(Controller->GetMoveDestination().Equals(Target, 1e-3));
    // The release clears the hold time, so the next press counts from zero.
    EXPECT_EQ(Controller->GetPressDuration(), 0.f);
    const TArray<FNiagaraSpawnRequest>& Requests = UNiagaraFunctionLibrary::GetSpawnRequests();
    ASSERT_EQ(Requests.Num(), 1);
    EXPECT_EQ(Requests[0].System.Get(), Controller->FXCursor.Get());
    EXPECT_TRUE(Requests[0].Location.Equals(Target, 1e-3));
    EXPECT_EQ(Requests[0].Rotation, FRotator(0, 0, 0));
    EXPECT_EQ(Requests[0].Scale, FVector(1, 1, 1));
    EXPECT_TRUE(Requests[0].bAutoDestroy);
    EXPECT_TRUE(Requests[0].bAutoActivate);
    EXPECT_EQ(Requests[0].PoolingMethod, ENCPoolMethod::None);
    EXPECT_TRUE(Requests[0].bPreCullCheck);

    TickFor(4.f);
    // The path may end once the capsule reaches the spot, so the allowed distance is its radius of
    // 42 plus 5 of slack.
    EXPECT_LT(FVector::Dist2D(Character->GetActorLocation(), Target), 42.0 + 5.0) << "it walked there";
    // Walking changes only X and Y; the height stays at that of the player start.
    EXPECT_NEAR(Character->GetActorLocation().Z, 100.0, 1e-6);
}

TEST_F(TopDown, AHeldPressSteersTowardTheCursorAndItsReleaseDoesNothing)
{
    Open();
    // Level with the centre of the screen and 740 pixels to its right, so the direction is almost
    // purely along +Y.
    Controller->SetMouseLocation(1700, 540);
    const FVector Target = FloorUnderCursor();
    Press(EKeys::LeftMouseButton);
    TickFor(0.5f);
    // The tolerance is a little over one frame of 1/60 s, as the count may differ by a frame from
    // the time ticked.
    EXPECT_NEAR(Controller->GetPressDuration(), 0.5f, 0.02f);
    const FVector Moved = Character->GetActorLocation();
    EXPECT_GT(Moved.Y, 50.0) << "toward the cursor, right of the character";
    // Facing +Y is a yaw of 90. At 640° a second that turn takes about 0.14 s, so half a second is
    // plenty.
    EXPECT_GT(Character->GetActorRotation().Yaw, 45.0) << "turning toward its movement";

    Release(EKeys::LeftMouseButton);
    Tick();
    // Half a second is past the test controller's threshold of 0.3, so the release requests
    // neither an effect nor a path.
    EXPECT_TRUE(UNiagaraFunctionLibrary::GetSpawnRequests().IsEmpty()) << "a long press marks nothing";
    EXPECT_EQ(Controller->GetPressDuration(), 0.f);
    // The component appears on the controller with the first path-finding move, so its absence
    // shows that steering used none.
    EXPECT_EQ(Controller->FindComponentByClass<UPathFollowingComponent>(), nullptr);
    (void)Target;
}

TEST_F(TopDown, APressExactlyAsLongAsTheThresholdIsShortAndANewPressStopsThePathAtOnce)
{
    Open();
    Controller->SetMouseLocation(1400, 300);
    Press(EKeys::LeftMouseButton);
    // Two frames of 0.15 s add up to the threshold itself, and the comparison must include
    // equality for the release to count as short.
    Tick(0.15f);
    Tick(0.15f);
    EXPECT_FLOAT_EQ(Controller->GetPressDuration(), 0.3f);
    Release(EKeys::LeftMouseButton);
    Tick();
    EXPECT_EQ(UNiagaraFunctionLibrary::GetSpawnRequests().Num(), 1);
    const UPathFollowingComponent* PathFollowing = Controller->FindComponentByClass<UPathFollowingComponent>();
    ASSERT_NE(PathFollowing, nullptr);
    // The path has to be under way here, or the abort checked below would prove nothing.
    EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Moving);

    Press(EKeys::LeftMouseButton);
    Tick();
    // One tick of the new press is enough to stop the path, and Aborted tells this apart from
    // having arrived.
    EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Idle);
    EXPECT_EQ(PathFollowing->GetLastResult(), EPathFollowingResult::Aborted);
}

TEST_F(TopDown, ATouchTracesUnderTheFingerAndItsReleaseLetsTheMouseTraceAgain)
{
    Open();
    // Far from the touch point, so a trace that wrongly used the mouse would give a clearly
    // different spot.
    Controller->SetMouseLocation(200, 900);
    const FVector UnderMouse = FloorUnderCursor();
    Controller->PlayerInput->InputTouch(0, ETouchType::Began, FVector2D(1400, 300));
    Tick();
    EXPECT_TRUE(Controller->IsTouchInput());
    // Read while the finger is still down, as the release switches tracing back to the mouse.
    const FVector UnderFinger = Controller->GetMoveDestination();
    EXPECT_FALSE(UnderFinger.Equals(UnderMouse, 1.0));
    Controller->PlayerInput->InputTouch(0, ETouchType::Ended, FVector2D(1400, 300));
    Tick();
    EXPECT_FALSE(Controller->IsTouchInput());
    EXPECT_EQ(UNiagaraFunctionLibrary::GetSpawnRequests().Num(), 1) << "a short touch is a short press";
    // The effect marks the spot found under the finger, although the touch flag is already cleared
    // by the time this is checked.
    EXPECT_TRUE(UNiagaraFunctionLibrary::GetSpawnRequests()[0].Location.Equals(UnderFinger, 1e-3));

    // Traced again because the short touch set the character walking and the camera moved with it,
    // which makes the earlier UnderMouse out of date.
    const FVector UnderMouseNow = FloorUnderCursor();
    Press(EKeys::LeftMouseButton);
    Tick();
    EXPECT_TRUE(Controller->GetMoveDestination().Equals(UnderMouseNow, 1e-3)) << "the mouse again";
}

TEST_F(TopDown, NoHitUnderTheCursorMovesNothingAndKeepsTheDestination)
{
    // Without a floor the destination keeps its initial zero vector.
    Open(false);
    Controller->SetMouseLocation(960, 540);
    const FVector Start = Character->GetActorLocation();
    Press(EKeys::LeftMouseButton);
    TickFor(0.5f);
    EXPECT_EQ(Controller->GetMoveDestination(), FVector::ZeroVector);
    // The character stands at (0, 0, 100) and the destination is (0, 0, 0), straight down.
    // Movement is held to a plane, so that direction has no part it could walk along.
    EXPECT_TRUE(Character->GetActorLocation().Equals(Start, 1e-6)) << "the destination below it gives no direction";
}

TEST_F(TopDown, AControllerWithoutAPawnStillCountsTheHoldAndFindsTheDestination)
{
    Open();
    Controller->SetMouseLocation(1400, 300);
    // Traced while the character is still possessed; the destination found afterwards has to match
    // it.
    const FVector Target = FloorUnderCursor();
    Controller->UnPossess();
    Press(EKeys::LeftMouseButton);
    TickFrames(3);
    // Three frames of 1/60 s make 0.05 s, so the hold is counted from the first frame even with no
    // pawn to steer.
    EXPECT_NEAR(Controller->GetPressDuration(), 3.f / 60.f, 1e-5);
    EXPECT_TRUE(Controller->GetMoveDestination().Equals(Target, 1e-3));
}

TEST_F(TopDown, WithoutAnEnhancedInputComponentTheErrorIsLoggedAndTheContextIsStillAdded)
{
    // Written before Open, so the controller is created with the plain input component, which is
    // not an enhanced one.
    Env().WriteConfigFile(
        TEXT("Input"),
        TEXT("[/Script/Engine.InputSettings]\nDefaultInputComponentClass=/Script/Engine.InputComponent\n"));
    Open();
    EXPECT_TRUE(
        Log().Contains(FString::Printf(TEXT("LogTemplateCharacter: Error: '%s' Failed to find an Enhanced Input "
                                            "Component! This template is built to use the Enhanced Input "
                                            "system. If you intend to use the legacy system, then you will "
                                            "need to update this C++ file."),
                                       *Controller->GetName())));
    const UEnhancedInputLocalPlayerSubsystem* Subsystem =
        ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer());
    // The context belongs to the local player's subsystem, not to the input component, so it is
    // added even though no action could be bound.
    EXPECT_TRUE(Subsystem->HasMappingContext(Controller->DefaultMappingContext));
}
} // namespace
