// A player's camera: follows the view target's camera each frame and plays camera shakes. Nothing is drawn, so a
// shake is recorded with its class, scale, play space and rotation, for tests and the host to read.
#pragma once

#include "Camera/CameraTypes.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "PlayerCameraManager.generated.h"

class APlayerController;
class UCameraShakeBase;

/** One StartCameraShake that played. */
struct FStartedCameraShake
{
    TSubclassOf<UCameraShakeBase> ShakeClass;
    float Scale = 1.f;
    ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal;
    FRotator UserPlaySpaceRot = FRotator(0, 0, 0);
    /** The world's game time when it started. */
    double StartTime = 0.0;
};

UCLASS(NotPlaceable, Transient)
class ENGINE_API APlayerCameraManager : public AActor
{
    GENERATED_BODY()

public:
    APlayerCameraManager();

    UPROPERTY(Transient)
    TObjectPtr<APlayerController> PCOwner;

    /** Plays a shake; a null class does nothing and returns null. */
    virtual UCameraShakeBase* StartCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, float Scale = 1.f,
                                               ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal,
                                               FRotator UserPlaySpaceRot = FRotator(0, 0, 0));
    const TArray<FStartedCameraShake>& GetStartedShakes() const { return StartedShakes; }
    /** Shakes still playing: those without a duration, or started less than their duration ago. */
    const TArray<TObjectPtr<UCameraShakeBase>>& GetActiveShakes() const { return ActiveShakes; }

    void InitializeFor(APlayerController* PC);
    void SetViewTarget(AActor* NewViewTarget);
    AActor* GetViewTarget() const { return ViewTarget; }
    /** The view of the target now; the cache keeps it until the next update. */
    void UpdateCamera(float DeltaTime);
    /** The last computed view; computed now when it never was. */
    const FMinimalViewInfo& GetCameraCacheView();
    FVector GetCameraLocation() { return GetCameraCacheView().Location; }
    FRotator GetCameraRotation() { return GetCameraCacheView().Rotation; }
    float GetFOVAngle() { return GetCameraCacheView().FOV; }

    void Tick(float DeltaSeconds) override;

private:
    UPROPERTY(Transient)
    TObjectPtr<AActor> ViewTarget;

    UPROPERTY(Transient)
    TArray<TObjectPtr<UCameraShakeBase>> ActiveShakes;

    TArray<FStartedCameraShake> StartedShakes;
    FMinimalViewInfo CameraCache;
    bool bCameraCacheValid = false;
};
