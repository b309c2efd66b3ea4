// The asset registry: every asset of the content folder with its class, found without loading the assets.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"
#include "UObject/SoftObjectPath.h"

class ENGINE_API IAssetRegistry
{
public:
    virtual ~IAssetRegistry() = default;

    static IAssetRegistry* Get();
    static IAssetRegistry& GetChecked();

    /** The assets of the class (and, with bSearchSubClasses, of its subclasses), in path order. */
    virtual bool GetAssetsByClass(FTopLevelAssetPath ClassPathName, TArray<FAssetData>& OutAssetData,
                                  bool bSearchSubClasses = false) const = 0;
    /** The assets in a folder ("/Game/Data/Shapes"), with bRecursive also in its subfolders. */
    virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false,
                                 bool bIncludeOnlyOnDiskAssets = false) const = 0;
    /** An invalid FAssetData when no asset has that path. */
    virtual FAssetData GetAssetByObjectPath(const FSoftObjectPath& ObjectPath, bool bIncludeOnlyOnDiskAssets = false,
                                            bool bSkipARFilteredAssets = true) const = 0;
    virtual bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const = 0;

    /** The content folder is read at every query, so searches only exist for callers written against the engine. */
    virtual void SearchAllAssets(bool bSynchronousSearch) = 0;
    virtual void ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan = false) = 0;
    virtual bool IsLoadingAssets() const = 0;
};
