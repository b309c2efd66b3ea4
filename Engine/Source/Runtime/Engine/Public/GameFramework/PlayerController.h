// The controller of a human player: bound to a local player, pauses the game, shows the mouse cursor.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "InputCoreTypes.h"
#include "GameFramework/Controller.h"
#include "GenericPlatform/ICursor.h"
#include "Templates/EnumAsByte.h"
#include "PlayerController.generated.h"

class UPlayer;
class ULocalPlayer;
class UPlayerInput;
class UInputComponent;
class APlayerCameraManager;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
    GENERATED_BODY()

public:
    APlayerController();

    UPROPERTY()
    TObjectPtr<UPlayer> Player;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
    bool bShowMouseCursor = false;

    TEnumAsByte<EMouseCursor::Type> DefaultMouseCursor = EMouseCursor::Default;

    /** The local player's raw input; made with the input system. */
    UPROPERTY(Transient)
    TObjectPtr<UPlayerInput> PlayerInput;

    UPROPERTY(Transient)
    TObjectPtr<APlayerCameraManager> PlayerCameraManager;

    /** How far the cursor and finger traces reach, in cm. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
    float HitResultTraceDistance = 100000.f;

    /** Binds this controller to InPlayer and, for a local player, sets up input. */
    virtual void SetPlayer(UPlayer* InPlayer);
    ULocalPlayer* GetLocalPlayer() const;
    bool IsLocalController() const override;

    virtual void InitInputSystem();
    /** Makes the controller's input component when it has none; subclasses bind their actions here. */
    virtual void SetupInputComponent();

    void SetShowMouseCursor(bool bShow) { bShowMouseCursor = bShow; }
    bool ShouldShowMouseCursor() const { return bShowMouseCursor; }

    /** Through the game mode; false when nothing changes (already in that state, or no game mode). */
    virtual bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause());
    virtual bool IsPaused() const;

    APawn* GetPawnOrSpectator() const { return GetPawn(); }

    // Input, once per frame in the controller's tick
    /** Input, then the control rotation handed to the pawn. */
    virtual void PlayerTick(float DeltaTime);
    virtual void ProcessPlayerInput(float DeltaTime, bool bGamePaused);
    /** The controller's input component and its pawn's; the last entry is evaluated first. */
    void BuildInputStack(TArray<UInputComponent*>& InputStack);
    virtual void UpdateRotation(float DeltaTime);

    // The mouse, the viewport and what lies under them
    /** False (outputs unchanged) without a viewport or a mouse. */
    bool GetMousePosition(float& LocationX, float& LocationY) const;
    /** 0 x 0 without a viewport. */
    void GetViewportSize(int32& SizeX, int32& SizeY) const;
    /** Does nothing without a viewport. */
    void SetMouseLocation(const int X, const int Y);
    /** The finger's place and whether it touches. */
    void GetInputTouchState(ETouchIndex::Type FingerIndex, float& LocationX, float& LocationY,
                            bool& bIsCurrentlyPressed) const;
    bool DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation,
                                        FVector& WorldDirection) const;
    bool DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const;
    /** Traces from the cursor's world ray on the channel, ignoring nothing; false without a mouse position. */
    bool GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex, FHitResult& HitResult) const;
    bool GetHitResultUnderFinger(ETouchIndex::Type FingerIndex, ECollisionChannel TraceChannel, bool bTraceComplex,
                                 FHitResult& HitResult) const;
    bool GetHitResultAtScreenPosition(const FVector2D ScreenPosition, const ECollisionChannel TraceChannel,
                                      bool bTraceComplex, FHitResult& HitResult) const;

    void SetViewTarget(AActor* NewViewTarget);
    AActor* GetViewTarget() const;
    virtual void SpawnPlayerCameraManager();

    void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
    void PostInitializeComponents() override;
    void Destroyed() override;

protected:
    void OnPossess(APawn* InPawn) override;

private:
    /** Rebuilt every frame; kept so that a steady frame allocates nothing. Emptied after each use. */
    TArray<UInputComponent*> InputStackScratch;
};
