// The will behind a pawn: possesses one pawn at a time and holds the control rotation.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;

UCLASS(BlueprintType, Blueprintable, NotPlaceable)
class ENGINE_API AController : public AActor
{
    GENERATED_BODY()

public:
    AController();

    /** Takes InPawn, releasing the current pawn and InPawn's current controller first. */
    void Possess(APawn* InPawn);
    void UnPossess();
    APawn* GetPawn() const { return Pawn; }
    template <class T> T* GetPawn() const { return Cast<T>(GetPawn()); }
    virtual void SetPawn(APawn* InPawn);

    FRotator GetControlRotation() const { return ControlRotation; }
    virtual void SetControlRotation(const FRotator& NewRotation);

    virtual bool IsLocalController() const { return true; }
    bool IsPlayerController() const;
    bool IsLocalPlayerController() const { return IsPlayerController() && IsLocalController(); }

    virtual void SetIgnoreMoveInput(bool bNewMoveInput);
    void ResetIgnoreMoveInput() { IgnoreMoveInput = 0; }
    bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
    virtual void SetIgnoreLookInput(bool bNewLookInput);
    void ResetIgnoreLookInput() { IgnoreLookInput = 0; }
    bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }

    /** Aborts whatever moves the pawn on the controller's behalf (path following). */
    virtual void StopMovement();

    void PostInitializeComponents() override;
    void Destroyed() override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

protected:
    virtual void OnPossess(APawn* InPawn);
    virtual void OnUnPossess();

    UPROPERTY()
    TObjectPtr<APawn> Pawn;

    UPROPERTY()
    FRotator ControlRotation;

    uint8 IgnoreMoveInput = 0;
    uint8 IgnoreLookInput = 0;
};
