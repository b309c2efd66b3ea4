// A camera: a place and a field of view that a view target looks through. Nothing renders.
#pragma once

#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "CameraComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, ClassGroup = Camera)
class ENGINE_API UCameraComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    UCameraComponent();

    /** Horizontal, in degrees. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
    float FieldOfView = 90.f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
    float AspectRatio = 1.777778f;

    /** Turns the camera to its pawn's view rotation when the pawn is locally controlled. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraOptions")
    bool bUsePawnControlRotation = false;

    virtual void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
    virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);
};
