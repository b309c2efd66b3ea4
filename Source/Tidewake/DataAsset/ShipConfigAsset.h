// A ship as the game describes it: its name and the hold's shape at each ship level.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/ShapeAsset.h"
#include "Engine/DataAsset.h"
#include "ShipConfigAsset.generated.h"

UCLASS(BlueprintType)
class TIDEWAKE_API UShipConfigAsset : public UPrimaryDataAsset
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ship")
    FText ShipName;

    /** 等级对应的船舱形状 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ship")
    TArray<TObjectPtr<UShapeAsset>> Level_ShipShapes;
};
