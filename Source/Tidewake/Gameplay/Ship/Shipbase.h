// The ship the player sails: a character whose tuning (FShipDataConfig) is pushed into its movement, hull and
// camera at construction and after every edit, steered against the axes it faced at begin play, bounced back by
// walls, and toggled into fishing, where a random wait ends in a bite.
#pragma once

#include "Camera/CameraComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "Definations.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Character.h"
#include "Gameplay/Components/ShipSpringArmComponent.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InputMappingContext.h"
#include "Shipbase.generated.h"

class UInputComponent;
class UEnhancedInputLocalPlayerSubsystem;

UCLASS(BlueprintType, Blueprintable, meta = (PrioritizeCategories = "Config"))
class TIDEWAKE_API AShipbase : public ACharacter
{
    GENERATED_BODY()

public:
    AShipbase();

    /** Raised when fishing starts, before the steering context is removed. */
    UFUNCTION(BlueprintImplementableEvent, Category = "Fishing")
    void OnFishingBegin();

    /** Raised when fishing is cancelled, before the bite timer is cleared. */
    UFUNCTION(BlueprintImplementableEvent, Category = "Fishing")
    void OnFishingCancel();

    /** Raised when the fish bites, before the ship sails again. */
    UFUNCTION(BlueprintImplementableEvent, Category = "Fishing")
    void OnFishingComplete();

    /** Bound to the hull's begin-overlap: a "Wall" throws the ship back and shakes the camera. */
    UFUNCTION()
    void OnOverlapWall(UPrimitiveComponent* HitComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                       int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    const FShipDataConfig& GetShipData() const { return ShipData; }
    UStaticMeshComponent* GetShipMesh() const { return ShipMesh; }
    UShipSpringArmComponent* GetCameraBoom() const { return CameraBoom; }
    UCameraComponent* GetFollowCamera() const { return FollowCamera; }
    bool IsFishing() const { return bIsFishing; }
    const FTimerHandle& GetFishingTimerHandle() const { return FishingTimerHandle; }
    FVector GetInitialForwardVector() const { return InitialForwardVector; }
    FVector GetInitialRightVector() const { return InitialRightVector; }

#if WITH_EDITOR
    void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
#endif
    void Tick(float DeltaSeconds) override;
    void NotifyControllerChanged() override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

protected:
    void BeginPlay() override;

    void ApplyShipSize();
    void ApplyMovementSettings();
    void ApplyCameraSettings();

    void Move(const FInputActionValue& Value);
    void SprintMove();
    void StopSprintMove();
    void FishingMouseMove(const FInputActionValue& Value);
    /** Toggles between sailing and fishing. */
    void Fishing();
    /** The bite: the wait is over. */
    void OnBiteTimerElapsed();

private:
    /** The local player's Enhanced Input subsystem when a local player controls the ship. */
    UEnhancedInputLocalPlayerSubsystem* GetInputSubsystem() const;

    /** Steering axis for input Y, stored at begin play. */
    FVector InitialForwardVector = FVector(1, 0, 0);
    /** Steering axis for input X, stored at begin play. */
    FVector InitialRightVector = FVector(0, 1, 0);

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Config", meta = (AllowPrivateAccess = "true"))
    FShipDataConfig ShipData;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Ship", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UStaticMeshComponent> ShipMesh;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UShipSpringArmComponent> CameraBoom;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UCameraComponent> FollowCamera;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UInputMappingContext> MoveMappingContext;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UInputAction> SprintAction;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UInputAction> MoveAction;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UInputAction> FishingMoveAction;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UInputAction> LookAction;

    /** 钓鱼相关 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UInputMappingContext> FishingMappingContext;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UInputAction> FishingAction;

    /** 玩家背包携带的技能 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Inventory", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UBagConfigAsset> DefaultPlayerBag;

    /** 鱼竿装备槽形状 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Inventory", meta = (AllowPrivateAccess = "true"))
    TObjectPtr<UShapeAsset> FishingRodShape;

    FTimerHandle FishingTimerHandle;
    bool bIsFishing = false;
};
