// The top-down character: it turns toward its movement and is seen from above by a camera on a fixed boom.
#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/SpringArmComponent.h"
#include "TidewakeCharacter.generated.h"

UCLASS(Blueprintable, HideCategories = (Navigation))
class TIDEWAKE_API ATidewakeCharacter : public ACharacter
{
    GENERATED_BODY()

public:
    ATidewakeCharacter();

    void Tick(float DeltaSeconds) override;

    UCameraComponent* GetTopDownCameraComponent() const { return TopDownCameraComponent; }
    USpringArmComponent* GetCameraBoom() const { return CameraBoom; }

private:
    /** Top down camera */
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera",
              meta = (AllowPrivateAccess = "true", ToolTip = "Top down camera"))
    TObjectPtr<UCameraComponent> TopDownCameraComponent;

    /** Camera boom positioning the camera above the character */
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera",
              meta = (AllowPrivateAccess = "true", ToolTip = "Camera boom positioning the camera above the character"))
    TObjectPtr<USpringArmComponent> CameraBoom;
};
