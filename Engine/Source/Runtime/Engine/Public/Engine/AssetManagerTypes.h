// The asset manager's configuration structures.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPath.h"
#include "AssetManagerTypes.generated.h"

/** A content folder, "/Game/Data/Shapes". */
USTRUCT(BlueprintType)
struct ENGINE_API FDirectoryPath
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Path")
    FString Path;
};

/** One primary asset type: which assets of which folders carry ids of that type. */
USTRUCT(BlueprintType)
struct ENGINE_API FPrimaryAssetTypeInfo
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, Category = "AssetType")
    FName PrimaryAssetType;

    /** Assets of this class or a subclass are of the type. */
    UPROPERTY(EditAnywhere, Category = "AssetType", meta = (AllowAbstract))
    TSoftClassPtr<UObject> AssetBaseClass;

    /** Whether the type's assets are Blueprint classes; Blueprint assets are not scanned here. */
    UPROPERTY(EditAnywhere, Category = "AssetType")
    bool bHasBlueprintClasses = false;

    UPROPERTY(EditAnywhere, Category = "AssetType")
    bool bIsEditorOnly = false;

    /** Searched with their subfolders. */
    UPROPERTY(EditAnywhere, Category = "AssetType")
    TArray<FDirectoryPath> Directories;

    UPROPERTY(EditAnywhere, Category = "AssetType")
    TArray<FSoftObjectPath> SpecificAssets;

    FName GetPrimaryAssetType() const { return PrimaryAssetType; }
};

enum class EAssetManagerFilter : int32
{
    Default = 0,
    /** Only assets that are not in memory. */
    UnloadedOnly = 0x00000001,
};
