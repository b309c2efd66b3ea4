// The "AssetRegistry" engine module, through which code reaches the asset registry.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Modules/ModuleInterface.h"

namespace AssetRegistryConstants
{
inline const FName ModuleName(TEXT("AssetRegistry"));
}

class ENGINE_API FAssetRegistryModule : public IModuleInterface
{
public:
    IAssetRegistry& Get() const { return IAssetRegistry::GetChecked(); }
    static IAssetRegistry& GetRegistry() { return IAssetRegistry::GetChecked(); }
};
