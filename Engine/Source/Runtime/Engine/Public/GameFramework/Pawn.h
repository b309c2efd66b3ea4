// An actor a controller can possess: the player's or an AI's body in the world.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class APlayerController;
class UInputComponent;
class UPawnMovementComponent;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
    GENERATED_BODY()

public:
    APawn();

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
    bool bUseControllerRotationPitch = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
    bool bUseControllerRotationYaw = true;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
    bool bUseControllerRotationRoll = false;

    AController* GetController() const { return Controller; }
    template <class T> T* GetController() const { return Cast<T>(GetController()); }
    bool IsControlled() const;
    bool IsPlayerControlled() const;
    bool IsLocallyControlled() const;
    FRotator GetControlRotation() const;
    virtual FRotator GetViewRotation() const;

    // Possession, in the order a controller drives it
    virtual void PossessedBy(AController* NewController);
    virtual void UnPossessed();
    /** After every change of controller; the Blueprint hears of it through ReceiveControllerChanged. */
    virtual void NotifyControllerChanged();
    void DispatchRestart(bool bCallClientRestart);
    virtual void Restart() {}
    /** For a locally controlled pawn: makes the input component and lets the pawn bind to it. */
    virtual void PawnClientRestart();
    virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) {}
    virtual UInputComponent* CreatePlayerInputComponent();
    virtual void DestroyPlayerInputComponent();
    void DetachFromControllerPendingDestroy();

    /** The pawn's movement component: the first one it owns. */
    virtual UPawnMovementComponent* GetMovementComponent() const;
    /** Takes the controller's rotation on the axes bUseControllerRotation* name. */
    virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);
    /** Where path following measures from. */
    virtual FVector GetNavAgentLocation() const { return GetActorLocation(); }

    // Movement input: summed, not normalised, consumed by movement each update
    virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
    FVector GetPendingMovementInputVector() const { return ControlInputVector; }
    FVector GetLastMovementInputVector() const { return LastControlInputVector; }
    FVector ConsumeMovementInputVector();
    bool IsMoveInputIgnored() const;
    virtual void AddControllerPitchInput(float Val);
    virtual void AddControllerYawInput(float Val);
    virtual void AddControllerRollInput(float Val);

    void Destroyed() override;

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Possessed"))
    void ReceivePossessed(AController* NewController);

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Unpossessed"))
    void ReceiveUnpossessed(AController* OldController);

    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveControllerChanged(AController* OldController, AController* NewController);

protected:
    UPROPERTY()
    TObjectPtr<AController> Controller;

    /** The controller before the last change, for NotifyControllerChanged. */
    UPROPERTY()
    TObjectPtr<AController> PreviousController;

    FVector ControlInputVector = FVector(0, 0, 0);
    FVector LastControlInputVector = FVector(0, 0, 0);
};
