/*
 * Connects a player to a pawn, a camera and the screen. SetPlayer attaches the player and, for a
 * local one, creates the input objects; possession then points the camera at the pawn and restarts
 * it. Each tick of a local controller runs the input stack first and turns the pawn second, so the
 * turn uses this frame's input. The screen queries build on each other: viewport size and camera
 * view give a world ray, the ray gives a trace, and the cursor and finger versions supply the
 * screen point.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "CollisionQueryParams.h"
#include "Components/InputComponent.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/PlayerInput.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"

APlayerController::APlayerController()
{
    PrimaryActorTick.TickGroup = TG_PrePhysics;
    // TickActor must still be called during pause, or no input would be processed that could end
    // it.
    PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
    if (!InPlayer)
    {
        return;
    }
    // From here on IsLocalController is true for a local player. Call SetPlayer before Possess:
    // PawnClientRestart creates the pawn's input component only if the controller is already
    // local.
    Player = InPlayer;
    InPlayer->PlayerController = this;
    if (Cast<ULocalPlayer>(InPlayer))
    {
        InitInputSystem();
    }
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
    return Cast<ULocalPlayer>(Player.Get());
}

bool APlayerController::IsLocalController() const
{
    return GetLocalPlayer() != nullptr;
}

void APlayerController::InitInputSystem()
{
    // Both this check and the one in SetupInputComponent make a repeated SetPlayer keep the
    // existing input objects.
    if (!PlayerInput)
    {
        PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::GetDefaultPlayerInputClass());
    }
    SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
    if (!InputComponent)
    {
        InputComponent = NewObject<UInputComponent>(this, UInputComponent::GetDefaultInputComponentClass(),
                                                    FName(TEXT("PC_InputComponent0")));
        InputComponent->RegisterComponent();
    }
}

bool APlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
    UWorld* World = GetWorld();
    AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
    // The game mode exists only on the authority, so a network client gets false here.
    if (!GameMode)
    {
        return false;
    }
    const bool bCurrentPauseState = IsPaused();
    // Only a real change of state reaches the game mode. Asking for the state already in force
    // returns false, so false does not mean the game is unpaused.
    if (bPause && !bCurrentPauseState)
    {
        return GameMode->SetPause(this, CanUnpauseDelegate);
    }
    if (!bPause && bCurrentPauseState)
    {
        return GameMode->ClearPause();
    }
    return false;
}

bool APlayerController::IsPaused() const
{
    const UWorld* World = GetWorld();
    return World && World->IsPaused();
}

void APlayerController::OnPossess(APawn* InPawn)
{
    Super::OnPossess(InPawn);
    // The base class has set the pawn by now. Checking it again skips the camera and restart when
    // possession was null or did not end with this pawn.
    if (InPawn && GetPawn() == InPawn)
    {
        SetViewTarget(InPawn);
        // Must follow the base call, since the pawn's restart reads its Controller to decide
        // whether to create input bindings.
        InPawn->DispatchRestart(true);
    }
}

void APlayerController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    SpawnPlayerCameraManager();
}

void APlayerController::SpawnPlayerCameraManager()
{
    UWorld* World = GetWorld();
    // An existing manager is kept, so calling this again is harmless.
    if (!World || PlayerCameraManager)
    {
        return;
    }
    FActorSpawnParameters Parameters;
    Parameters.Owner = this;
    // RF_Transient keeps the camera manager from being saved with the level.
    Parameters.ObjectFlags = Parameters.ObjectFlags | RF_Transient;
    PlayerCameraManager = World->SpawnActor<APlayerCameraManager>(Parameters);
    if (PlayerCameraManager)
    {
        PlayerCameraManager->InitializeFor(this);
        // SetViewTarget does nothing while there is no manager, so a pawn possessed earlier has to
        // be handed over now.
        if (GetPawn())
        {
            PlayerCameraManager->SetViewTarget(GetPawn());
        }
    }
}

void APlayerController::SetViewTarget(AActor* NewViewTarget)
{
    if (PlayerCameraManager)
    {
        PlayerCameraManager->SetViewTarget(NewViewTarget);
    }
}

AActor* APlayerController::GetViewTarget() const
{
    return PlayerCameraManager ? PlayerCameraManager->GetViewTarget() : nullptr;
}

void APlayerController::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
    if (IsPendingKillPending())
    {
        return;
    }
    // Input belongs to the machine the player sits at; controllers without a local player skip
    // straight to the base tick.
    if (IsLocalController())
    {
        PlayerTick(DeltaTime);
    }
    // On pause ticks the player's input and rotation still run, but the ordinary actor tick is
    // held back.
    if (TickType != LEVELTICK_PauseTick)
    {
        Super::TickActor(DeltaTime, TickType, ThisTickFunction);
    }
}

void APlayerController::PlayerTick(float DeltaTime)
{
    ProcessPlayerInput(DeltaTime, IsPaused());
    UpdateRotation(DeltaTime);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
    // The order is fixed: the pawn's component first, if there is one, then the controller's own.
    // Reset keeps the allocation, so rebuilding the list each frame normally needs no new memory.
    InputStack.Reset();
    APawn* ControlledPawn = GetPawn();
    if (IsValid(ControlledPawn) && ControlledPawn->InputComponent)
    {
        InputStack.Add(ControlledPawn->InputComponent);
    }
    if (InputComponent)
    {
        InputStack.Add(InputComponent);
    }
}

void APlayerController::ProcessPlayerInput(float DeltaTime, bool bGamePaused)
{
    if (!PlayerInput)
    {
        return;
    }
    BuildInputStack(InputStackScratch);
    PlayerInput->ProcessInputStack(InputStackScratch, DeltaTime, bGamePaused);
    // Emptied after use so the member holds no component pointers between frames, when a pawn may
    // be destroyed.
    InputStackScratch.Reset();
}

void APlayerController::UpdateRotation(float DeltaTime)
{
    if (APawn* ControlledPawn = GetPawn())
    {
        ControlledPawn->FaceRotation(GetControlRotation(), DeltaTime);
    }
}

namespace
{
// Returns null for a controller without a local player, which is how the mouse and viewport
// methods below come to fail quietly on remote controllers.
UGameViewportClient* GetViewportClient(const APlayerController& Controller)
{
    const ULocalPlayer* LocalPlayer = Controller.GetLocalPlayer();
    return LocalPlayer ? LocalPlayer->ViewportClient.Get() : nullptr;
}
} // namespace

bool APlayerController::GetMousePosition(float& LocationX, float& LocationY) const
{
    const UGameViewportClient* Client = GetViewportClient(*this);
    FVector2D Position;
    // On failure the output arguments keep the caller's values, so they mean something only when
    // the result is true.
    if (!Client || !Client->GetMousePosition(Position))
    {
        return false;
    }
    LocationX = float(Position.X);
    LocationY = float(Position.Y);
    return true;
}

void APlayerController::GetViewportSize(int32& SizeX, int32& SizeY) const
{
    // The zero start value is what callers receive without a viewport, and
    // DeprojectScreenPositionToWorld treats it as a failure.
    FVector2D Size(0, 0);
    if (const UGameViewportClient* Client = GetViewportClient(*this))
    {
        Client->GetViewportSize(Size);
    }
    SizeX = int32(Size.X);
    SizeY = int32(Size.Y);
}

void APlayerController::SetMouseLocation(const int X, const int Y)
{
    UGameViewportClient* Client = GetViewportClient(*this);
    if (Client && Client->Viewport)
    {
        Client->Viewport->SetMouse(X, Y);
    }
}

void APlayerController::GetInputTouchState(ETouchIndex::Type FingerIndex, float& LocationX, float& LocationY,
                                           bool& bIsCurrentlyPressed) const
{
    if (PlayerInput && FingerIndex < ETouchIndex::MAX_TOUCHES)
    {
        const FVector& Touch = PlayerInput->Touches[FingerIndex];
        LocationX = float(Touch.X);
        LocationY = float(Touch.Y);
        // Z is the pressed flag written by InputTouch. After a release X and Y still hold the last
        // position, so check the flag before using them.
        bIsCurrentlyPressed = Touch.Z != 0.0;
        return;
    }
    LocationX = LocationY = 0.f;
    bIsCurrentlyPressed = false;
}

bool APlayerController::DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation,
                                                       FVector& WorldDirection) const
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    GetViewportSize(SizeX, SizeY);
    // Guards the divisions by the viewport size below, and gives both outputs a defined value on
    // failure.
    if (!PlayerCameraManager || SizeX <= 0 || SizeY <= 0)
    {
        WorldLocation = WorldDirection = FVector::ZeroVector;
        return false;
    }
    const FMinimalViewInfo& View = PlayerCameraManager->GetCameraCacheView();
    // The view's horizontal field of view spans the width; the height follows the viewport's aspect.
    const double NormalizedX = double(ScreenX) / double(SizeX);
    const double NormalizedY = double(ScreenY) / double(SizeY);
    const double ScreenSpaceX = (NormalizedX - 0.5) * 2.0;
    // Screen Y grows downward and the view's up axis upward, hence the flip. Both coordinates end
    // up in -1 to 1 across the viewport, with 0 at the center.
    const double ScreenSpaceY = ((1.0 - NormalizedY) - 0.5) * 2.0;
    const double HalfTan = FMath::Tan(FMath::DegreesToRadians(double(View.FOV) * 0.5));
    const double Aspect = double(SizeX) / double(SizeY);
    const FRotationMatrix Axes(View.Rotation);
    const FVector Forward = Axes.GetScaledAxis(EAxis::X);
    const FVector Right = Axes.GetScaledAxis(EAxis::Y);
    const FVector Up = Axes.GetScaledAxis(EAxis::Z);
    WorldLocation = View.Location;
    // At 1920 by 1080 with a 90 degree field of view, HalfTan is 1 and Aspect about 1.78. The top
    // right corner (1920, 0) gives Forward + Right + 0.5625 Up before normalizing, and the center
    // (960, 540) gives plain Forward.
    WorldDirection =
        (Forward + Right * (ScreenSpaceX * HalfTan) + Up * (ScreenSpaceY * HalfTan / Aspect)).GetSafeNormal();
    return true;
}

bool APlayerController::DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const
{
    float MouseX = 0.f;
    float MouseY = 0.f;
    // The short circuit matters: without a mouse position no ray is computed and both outputs stay
    // as the caller left them.
    return GetMousePosition(MouseX, MouseY) &&
           DeprojectScreenPositionToWorld(MouseX, MouseY, WorldLocation, WorldDirection);
}

bool APlayerController::GetHitResultAtScreenPosition(const FVector2D ScreenPosition,
                                                     const ECollisionChannel TraceChannel, bool bTraceComplex,
                                                     FHitResult& HitResult) const
{
    FVector WorldOrigin;
    FVector WorldDirection;
    const UWorld* World = GetWorld();
    // HitResult is not written on this path; the cursor and finger versions reset it themselves.
    if (!World ||
        !DeprojectScreenPositionToWorld(float(ScreenPosition.X), float(ScreenPosition.Y), WorldOrigin, WorldDirection))
    {
        return false;
    }
    const FCollisionQueryParams Params(SCENE_QUERY_STAT(ClickableTrace), bTraceComplex);
    // The direction has unit length, so HitResultTraceDistance is the true length of the ray in
    // world units.
    return World->LineTraceSingleByChannel(
        HitResult, WorldOrigin, WorldOrigin + WorldDirection * double(HitResultTraceDistance), TraceChannel, Params);
}

bool APlayerController::GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex,
                                                FHitResult& HitResult) const
{
    float MouseX = 0.f;
    float MouseY = 0.f;
    if (!GetMousePosition(MouseX, MouseY))
    {
        HitResult = FHitResult();
        return false;
    }
    const bool bHit = GetHitResultAtScreenPosition(FVector2D(MouseX, MouseY), TraceChannel, bTraceComplex, HitResult);
    if (!bHit)
    {
        // Callers get a default result on a miss, whatever the trace may have left in it.
        HitResult = FHitResult();
    }
    return bHit;
}

bool APlayerController::GetHitResultUnderFinger(ETouchIndex::Type FingerIndex, ECollisionChannel TraceChannel,
                                                bool bTraceComplex, FHitResult& HitResult) const
{
    float TouchX = 0.f;
    float TouchY = 0.f;
    bool bIsPressed = false;
    GetInputTouchState(FingerIndex, TouchX, TouchY, bIsPressed);
    // A finger index out of range also ends here, because GetInputTouchState reports it as not
    // pressed.
    if (!bIsPressed)
    {
        HitResult = FHitResult();
        return false;
    }
    const bool bHit = GetHitResultAtScreenPosition(FVector2D(TouchX, TouchY), TraceChannel, bTraceComplex, HitResult);
    if (!bHit)
    {
        HitResult = FHitResult();
    }
    return bHit;
}

void APlayerController::Destroyed()
{
    if (PlayerCameraManager)
    {
        // The manager was spawned by this controller and is destroyed with it.
        PlayerCameraManager->Destroy();
        PlayerCameraManager = nullptr;
    }
    // The player may already have been given to another controller through SetPlayer, and that
    // newer link must survive.
    if (Player && Player->PlayerController.Get() == this)
    {
        Player->PlayerController = nullptr;
    }
    Super::Destroyed();
}
