// The editor hooks' view of the asset registry: every registered asset of a class, loaded.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Modules/ModuleManager.h"

namespace Tidewake
{
/** Every asset of class T the registry lists, subclasses included, loaded when needed, in the registry's order.
 *  An entry that does not load as a T is skipped. */
template <typename T> TArray<T*> LoadRegisteredAssetsOfClass()
{
    FAssetRegistryModule& AssetRegistryModule =
        FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry"));
    TArray<FAssetData> AssetDataList;
    AssetRegistryModule.Get().GetAssetsByClass(T::StaticClass()->GetClassPathName(), AssetDataList, true);

    TArray<T*> Assets;
    for (const FAssetData& AssetData : AssetDataList)
    {
        if (T* Asset = Cast<T>(AssetData.GetAsset()))
        {
            Assets.Add(Asset);
        }
    }
    return Assets;
}
} // namespace Tidewake
