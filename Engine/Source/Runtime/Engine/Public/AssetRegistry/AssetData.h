// What the asset registry knows of one asset without loading it: its package, name and class.
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPath.h"

class UObject;
class UClass;

struct ENGINE_API FAssetData
{
    FAssetData() = default;
    FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPath)
        : PackageName(InPackageName), PackagePath(InPackagePath), AssetName(InAssetName),
          AssetClassPath(InAssetClassPath)
    {
    }

    /** "/Game/Data/Shapes/Hull3" */
    FName PackageName;
    /** "/Game/Data/Shapes" */
    FName PackagePath;
    /** "Hull3" */
    FName AssetName;
    /** "/Script/Tidewake" + "ShapeAsset" */
    FTopLevelAssetPath AssetClassPath;

    bool IsValid() const { return !PackageName.IsNone() && !AssetName.IsNone(); }
    /** "/Game/Data/Shapes/Hull3.Hull3" */
    FString GetObjectPathString() const;
    FSoftObjectPath GetSoftObjectPath() const { return FSoftObjectPath(GetObjectPathString()); }
    /** "ShapeAsset /Game/Data/Shapes/Hull3.Hull3" */
    FString GetFullName() const;
    /** The registered class, or null when no class of that path is registered. */
    UClass* GetClass() const;

    bool IsAssetLoaded() const;
    /** The asset, loaded when it is not in memory yet (null when it cannot be loaded). */
    UObject* GetAsset() const;
    /** The asset when it is in memory; with bLoad, loaded otherwise. */
    UObject* FastGetAsset(bool bLoad = false) const;

    bool operator==(const FAssetData& Other) const
    {
        return PackageName == Other.PackageName && AssetName == Other.AssetName;
    }
    bool operator!=(const FAssetData& Other) const { return !(*this == Other); }
};
