// A camera shake: a class that a camera manager starts. Nothing moves the view here; the manager records each start.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CameraShakeBase.generated.h"

UCLASS(Abstract, Blueprintable, BlueprintType)
class ENGINE_API UCameraShakeBase : public UObject
{
    GENERATED_BODY()

public:
    /** How long one play lasts, in seconds; 0 or less lasts until stopped. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "CameraShake")
    float Duration = 0.5f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "CameraShake")
    bool bSingleInstance = false;

    float ShakeScale = 1.f;
    /** The world's game time when the camera manager started it. */
    double StartTime = 0.0;
};
