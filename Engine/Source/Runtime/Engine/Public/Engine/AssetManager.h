// The asset manager:
// - knows the project's primary asset types (Config/DefaultGame.ini) and, for each, the assets of its folders
//   whose class derives from the type's base class, each as the id (type, asset name);
// - turns ids into object paths and back;
// - loads lists of primary assets through a streamable handle, which keeps them loaded while it is held.
// The configured folders are scanned once and the result kept; it is scanned again when the configuration changes
// or content was written, moved or deleted through the stand-in's file helpers (the content commands, tests that
// write files), so assets written since are seen and resolving an id twice costs a lookup.
#pragma once

#include "CoreMinimal.h"
#include "Engine/AssetManagerTypes.h"
#include "Engine/StreamableManager.h"
#include "UObject/Object.h"
#include "UObject/PrimaryAssetId.h"
#include "AssetManager.generated.h"

UCLASS()
class ENGINE_API UAssetManager : public UObject
{
    GENERATED_BODY()

public:
    static UAssetManager& Get();
    static UAssetManager* GetIfInitialized();
    static bool IsInitialized() { return GetIfInitialized() != nullptr; }
    static FStreamableManager& GetStreamableManager() { return Get().StreamableManager; }

    /** Appends the ids of the type, in path order; true when there are any. */
    bool GetPrimaryAssetIdList(FPrimaryAssetType PrimaryAssetType, TArray<FPrimaryAssetId>& PrimaryAssetIdList,
                               EAssetManagerFilter Filter = EAssetManagerFilter::Default) const;
    /** The asset's object path; a null path for an id no asset carries. */
    FSoftObjectPath GetPrimaryAssetPath(const FPrimaryAssetId& PrimaryAssetId) const;
    FPrimaryAssetId GetPrimaryAssetIdForPath(const FSoftObjectPath& ObjectPath) const;
    /** The asset when it is in memory. */
    UObject* GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const;
    template <typename T> T* GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const
    {
        return Cast<T>(GetPrimaryAssetObject(PrimaryAssetId));
    }
    bool GetPrimaryAssetTypeInfo(FPrimaryAssetType PrimaryAssetType, FPrimaryAssetTypeInfo& AssetTypeInfo) const;
    void GetPrimaryAssetTypeInfoList(TArray<FPrimaryAssetTypeInfo>& AssetTypeInfoList) const;

    /** Loads the assets (bundles are not used here); the delegate runs when they are. The handle keeps them loaded
     *  until it is released. Null when none of the ids names an asset. */
    TSharedPtr<FStreamableHandle>
    LoadPrimaryAssets(const TArray<FPrimaryAssetId>& AssetsToLoad, const TArray<FName>& LoadBundles = TArray<FName>(),
                      FStreamableDelegate DelegateToCall = FStreamableDelegate(),
                      TAsyncLoadPriority Priority = FStreamableManager::DefaultAsyncLoadPriority);
    TSharedPtr<FStreamableHandle>
    LoadPrimaryAsset(const FPrimaryAssetId& AssetToLoad, const TArray<FName>& LoadBundles = TArray<FName>(),
                     FStreamableDelegate DelegateToCall = FStreamableDelegate(),
                     TAsyncLoadPriority Priority = FStreamableManager::DefaultAsyncLoadPriority);
    TSharedPtr<FStreamableHandle>
    LoadPrimaryAssetsWithType(FPrimaryAssetType PrimaryAssetType, const TArray<FName>& LoadBundles = TArray<FName>(),
                              FStreamableDelegate DelegateToCall = FStreamableDelegate(),
                              TAsyncLoadPriority Priority = FStreamableManager::DefaultAsyncLoadPriority);

private:
    struct FPrimaryAssetEntry
    {
        FPrimaryAssetId Id;
        FSoftObjectPath Path;
    };

    /** The ids of every configured type, in configuration order, then path order; kept until content or the
     *  configuration changes. */
    const TArray<FPrimaryAssetEntry>& GetPrimaryAssets() const;
    const FPrimaryAssetEntry* FindEntry(const FPrimaryAssetId& PrimaryAssetId) const;
    TArray<FPrimaryAssetEntry> ScanPrimaryAssets(const TArray<FPrimaryAssetTypeInfo>& Types) const;

    struct FScanCache
    {
        bool bValid = false;
        uint64 FileSystemSerial = 0;
        TArray<FString> ConfigEntries;
        TArray<FPrimaryAssetTypeInfo> Types;
        TArray<FPrimaryAssetEntry> Entries;
        TMap<FPrimaryAssetId, int32> EntryById;
    };
    /** Refreshes the cache when the file system or the configured types changed since it was made. */
    const FScanCache& GetScanCache() const;

    FStreamableManager StreamableManager;
    mutable FScanCache ScanCache;
};
