// The project's asset-manager settings: [/Script/Engine.AssetManagerSettings] of Config/DefaultGame.ini,
//   +PrimaryAssetTypesToScan=(PrimaryAssetType="ShapeAsset",AssetBaseClass="/Script/Tidewake.ShapeAsset",
//                             bHasBlueprintClasses=False,bIsEditorOnly=False,Directories=((Path="/Game/Data/Shapes")))
#pragma once

#include "CoreMinimal.h"
#include "Engine/AssetManagerTypes.h"
#include "UObject/Object.h"
#include "AssetManagerSettings.generated.h"

// DefaultConfig makes edited settings save to the project's DefaultGame.ini instead of a user's
// local configuration.
UCLASS(Config = Game, DefaultConfig)
class ENGINE_API UAssetManagerSettings : public UObject
{
    GENERATED_BODY()

public:
    // Filled from the ini file on the class default object; entry order is the order in which
    // UAssetManager::ScanPrimaryAssets lists the types.
    UPROPERTY(Config, EditAnywhere, Category = "Asset Manager")
    TArray<FPrimaryAssetTypeInfo> PrimaryAssetTypesToScan;
};
