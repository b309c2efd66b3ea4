/*
 * Builds an asset's id from its nearest native ancestor class and its own name, while class
 * default objects get an empty id.
 */
#include "Engine/DataAsset.h"

#include "UObject/Class.h"

FPrimaryAssetId UPrimaryDataAsset::GetPrimaryAssetId() const
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        return FPrimaryAssetId();
    }
    const UClass* NativeClass = GetClass();
    while (NativeClass && !NativeClass->IsNative())
    {
        NativeClass = NativeClass->GetSuperClass();
    }
    return NativeClass ? FPrimaryAssetId(FPrimaryAssetType(NativeClass->GetFName()), GetFName()) : FPrimaryAssetId();
}
