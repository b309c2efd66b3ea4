// The ship's camera arm: the engine's spring arm, except that a probe hit within MinArmLength of the arm's origin
// is ignored and the camera stays at its desired place.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SpringArmComponent.h"
#include "ShipSpringArmComponent.generated.h"

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class TIDEWAKE_API UShipSpringArmComponent : public USpringArmComponent
{
    GENERATED_BODY()

public:
    UShipSpringArmComponent();

    /** Sweep hits at this distance from the arm origin or closer are ignored. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShipSpringArmComponent", meta = (ForceUnits = "cm"))
    float MinArmLength = 200.f;

protected:
    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
    void UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag, float DeltaTime) override;
};
