// The editor hooks' view of the asset registry: every registered asset of a class, loaded.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Modules/ModuleManager.h"

namespace Tidewake
{
/** Visits every asset of class T the registry lists, subclasses included, in the registry's order, loading each one
 *  only when the visit reaches it; an entry that does not load as a T is skipped. Visitor returns false to stop. */
template <typename T, typename FVisitor> void ForEachRegisteredAssetOfClass(FVisitor&& Visitor)
{
    FAssetRegistryModule& AssetRegistryModule =
        FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry"));
    TArray<FAssetData> AssetDataList;
    AssetRegistryModule.Get().GetAssetsByClass(T::StaticClass()->GetClassPathName(), AssetDataList, true);

    for (const FAssetData& AssetData : AssetDataList)
    {
        T* Asset = Cast<T>(AssetData.GetAsset());
        if (Asset && !Visitor(Asset))
        {
            return;
        }
    }
}

/** Every asset of class T the registry lists, subclasses included, loaded when needed, in the registry's order.
 *  An entry that does not load as a T is skipped. */
template <typename T> TArray<T*> LoadRegisteredAssetsOfClass()
{
    TArray<T*> Assets;
    ForEachRegisteredAssetOfClass<T>(
        [&Assets](T* Asset)
        {
            Assets.Add(Asset);
            return true;
        });
    return Assets;
}
} // namespace Tidewake
