// A camera arm: holds its children at a distance behind its origin along its rotation, with optional lag, and pulls
// them in to what a probe sphere swept from the origin meets.
#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Templates/EnumAsByte.h"
#include "SpringArmComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, ClassGroup = Camera)
class ENGINE_API USpringArmComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    USpringArmComponent();

    /** The name of the socket at the arm's end, where children such as the camera attach. */
    static const FName SocketName;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
    float TargetArmLength = 300.f;

    /** Offset at the end of the arm, in the arm's rotated space. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
    FVector SocketOffset = FVector::ZeroVector;

    /** Offset of the arm's origin, in world space. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
    FVector TargetOffset = FVector::ZeroVector;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraCollision")
    float ProbeSize = 12.f;

    TEnumAsByte<ECollisionChannel> ProbeChannel = ECC_Camera;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraCollision")
    bool bDoCollisionTest = true;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
    bool bUsePawnControlRotation = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
    bool bInheritPitch = true;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
    bool bInheritYaw = true;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
    bool bInheritRoll = true;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    bool bEnableCameraLag = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    bool bEnableCameraRotationLag = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    bool bUseCameraLagSubstepping = true;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    bool bDrawDebugLagMarkers = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    float CameraLagSpeed = 10.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    float CameraRotationLagSpeed = 10.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    float CameraLagMaxTimeStep = 1.f / 60.f;

    /** Lag never leaves the camera further than this from the origin; 0 for no limit. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    float CameraLagMaxDistance = 0.f;

    /** Clamps the frame's delta to the physics maximum (1/30 s) before lag. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
    bool bClampToMaxPhysicsDeltaTime = false;

    /** The rotation the arm aims along: its own, or the pawn's view, with the axes it does not inherit kept. */
    FRotator GetTargetRotation() const;
    /** The camera is held short of its desired place by the probe. */
    bool IsCollisionFixApplied() const { return bIsCameraFixed; }
    FVector GetUnfixedCameraPosition() const { return UnfixedCameraPosition; }

    FTransform GetSocketTransform(FName InSocketName,
                                  ERelativeTransformSpace TransformSpace = RTS_World) const override;
    bool DoesSocketExist(FName InSocketName) const override { return InSocketName == SocketName; }

    void OnRegister() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    /** The debug markers the last update would have drawn (location lag only): the lagged origin, the origin. */
    const TArray<FVector>& GetDebugLagMarkers() const { return DebugLagMarkers; }

protected:
    /** One update of the arm: target rotation, lag, arm length and socket offset, the probe, the socket. */
    virtual void UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag, float DeltaTime);
    /** The camera's place from the probe: the hit when it blocks, else the desired place. */
    virtual FVector BlendLocations(const FVector& DesiredArmLocation, const FVector& TraceHitLocation,
                                   bool bHitSomething, float DeltaTime);
    /** Moves the children to the socket's new place. */
    void UpdateChildTransforms();

    bool bIsCameraFixed = false;
    FVector UnfixedCameraPosition = FVector::ZeroVector;
    FRotator PreviousDesiredRot = FRotator(0, 0, 0);
    FVector PreviousDesiredLoc = FVector::ZeroVector;
    FVector PreviousArmOrigin = FVector::ZeroVector;
    FVector RelativeSocketLocation = FVector::ZeroVector;
    FQuat RelativeSocketRotation = FQuat::Identity;

private:
    TArray<FVector> DebugLagMarkers;
};
