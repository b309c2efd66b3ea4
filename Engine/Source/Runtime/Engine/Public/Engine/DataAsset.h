// Designer-made data objects: UDataAsset holds data; UPrimaryDataAsset also names itself for the asset manager.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/PrimaryAssetId.h"
#include "DataAsset.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UDataAsset : public UObject
{
    GENERATED_BODY()
};

UCLASS(Abstract, BlueprintType)
class ENGINE_API UPrimaryDataAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    /** The first native class's name (without prefix) as the type, the object's name as the name; invalid for a
     *  class default object. */
    FPrimaryAssetId GetPrimaryAssetId() const override;
};
