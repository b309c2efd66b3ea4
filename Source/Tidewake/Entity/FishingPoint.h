// A fishing spot placed in the level: a box that answers queries on the first project trace channel only, and the
// fish that bites there.
#pragma once

#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/SoftObjectPath.h"
#include "FishingPoint.generated.h"

UCLASS(BlueprintType, Blueprintable)
class TIDEWAKE_API AFishingPoint : public AActor
{
    GENERATED_BODY()

public:
    AFishingPoint();

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "FishingPoint")
    TObjectPtr<UBoxComponent> BoxComponent;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingPoint",
              meta = (AllowedClasses = "FishInfoConfigAsset"))
    FSoftObjectPath FishInfo;

protected:
    void BeginPlay() override;
};
