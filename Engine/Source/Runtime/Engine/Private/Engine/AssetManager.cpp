/*
 * Finds the primary assets named by the project's settings and answers queries about them by id,
 * path or type. Queries go through GetScanCache, which reuses the last scan while neither the
 * config entries nor the file system serial has changed. Lookups do not load anything; the load
 * methods turn ids into paths and load them synchronously. References and pointers into the cache
 * hold only until a query scans again.
 */
#include "Engine/AssetManager.h"

#include "Engine/AssetManagerSettings.h"
#include "HAL/FileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Serialization/JsonObjectSerializer.h"
#include "UObject/Package.h"
#include "UObject/PropertyTraits.h"
#include "UObject/UObjectGlobals.h"

namespace
{
const TCHAR* const SettingsSection = TEXT("/Script/Engine.AssetManagerSettings");

/** The settings' entries as the config file holds them now (the class default object keeps what it read first). */
TArray<FString> ReadPrimaryAssetTypeEntries()
{
    TArray<FString> Entries;
    GConfig->GetArray(SettingsSection, TEXT("PrimaryAssetTypesToScan"), Entries, GGameIni);
    return Entries;
}

TArray<FPrimaryAssetTypeInfo> ParsePrimaryAssetTypes(const TArray<FString>& Entries)
{
    TArray<FPrimaryAssetTypeInfo> Types;
    // A property descriptor for the settings structure is built here so that each entry can be
    // read with the engine's ImportText.
    const auto EntryProperty = UE::CodeGen::MakeProperty<FPrimaryAssetTypeInfo>(FName(TEXT("PrimaryAssetTypesToScan")));
    for (const FString& Entry : Entries)
    {
        FPrimaryAssetTypeInfo Info;
        // A bad entry, or one without a type name, costs only itself; the others are still used.
        if (!EntryProperty->ImportText(Entry, &Info) || Info.PrimaryAssetType.IsNone())
        {
            UE_LOG(LogTemp, Warning, TEXT("DefaultGame.ini: [%s] PrimaryAssetTypesToScan: cannot read %s; skipped"),
                   SettingsSection, *Entry);
            continue;
        }
        Types.Add(MoveTemp(Info));
    }
    return Types;
}
} // namespace

UAssetManager& UAssetManager::Get()
{
    // The static's initializer runs once, at the first call, and C++ makes other threads wait
    // until it is done.
    static UAssetManager* Manager = []
    {
        UAssetManager* Created =
            NewObject<UAssetManager>(GetTransientPackage(), UAssetManager::StaticClass(), FName(TEXT("AssetManager")));
        // The static pointer is unknown to the garbage collector, so the object is rooted to keep
        // it from being collected.
        Created->AddToRoot();
        return Created;
    }();
    return *Manager;
}

// Goes through Get and so creates the manager when needed; the result is never null.
UAssetManager* UAssetManager::GetIfInitialized()
{
    return &Get();
}

// Brings the cache up to date and returns it. The config entries are read again on each call and
// compared as text, so an edit to the settings is noticed without a restart.
const UAssetManager::FScanCache& UAssetManager::GetScanCache() const
{
    TArray<FString> ConfigEntries = ReadPrimaryAssetTypeEntries();
    // Taken before the scan and stored after it. If a file changes in between, the stored number
    // is already behind the live one, so the next call does not match.
    const uint64 FileSystemSerial = IFileManager::GetChangeSerial();
    if (ScanCache.bValid && ScanCache.FileSystemSerial == FileSystemSerial && ScanCache.ConfigEntries == ConfigEntries)
    {
        return ScanCache;
    }
    // The old entries go away here, and with them whatever earlier callers still point to.
    ScanCache = FScanCache();
    ScanCache.Types = ParsePrimaryAssetTypes(ConfigEntries);
    // Moved only after parsing, because the move empties the local array.
    ScanCache.ConfigEntries = MoveTemp(ConfigEntries);
    ScanCache.Entries = ScanPrimaryAssets(ScanCache.Types);
    for (int32 Index = 0; Index < ScanCache.Entries.Num(); ++Index)
    {
        // Holds positions in Entries, which is why that array must not be reordered or shortened
        // without rebuilding the map.
        ScanCache.EntryById.Add(ScanCache.Entries[Index].Id, Index);
    }
    // Read after the scan: a write made while scanning leaves the cache stale, and the next query scans again.
    ScanCache.FileSystemSerial = FileSystemSerial;
    ScanCache.bValid = true;
    return ScanCache;
}

const TArray<UAssetManager::FPrimaryAssetEntry>& UAssetManager::GetPrimaryAssets() const
{
    return GetScanCache().Entries;
}

// Returns null for an unknown id. The pointer leads into the cache, so use it before making
// another query.
const UAssetManager::FPrimaryAssetEntry* UAssetManager::FindEntry(const FPrimaryAssetId& PrimaryAssetId) const
{
    const FScanCache& Cache = GetScanCache();
    const int32* Index = Cache.EntryById.Find(PrimaryAssetId);
    return Index ? &Cache.Entries[*Index] : nullptr;
}

// Builds the list type by type in the order of the settings, folders first and single assets
// second. That order decides which asset wins when two have the same id.
TArray<UAssetManager::FPrimaryAssetEntry>
UAssetManager::ScanPrimaryAssets(const TArray<FPrimaryAssetTypeInfo>& Types) const
{
    TArray<FPrimaryAssetEntry> Entries;
    for (const FPrimaryAssetTypeInfo& Type : Types)
    {
        const UClass* BaseClass = FindClassByPath(Type.AssetBaseClass.ToString());
        // Without a base class no file can be tested for fitting the type, so the type is skipped
        // and the others go on.
        if (!BaseClass)
        {
            UE_LOG(LogTemp, Warning, TEXT("Primary asset type %s: unknown AssetBaseClass %s; no assets"),
                   *Type.PrimaryAssetType.ToString(), *Type.AssetBaseClass.ToString());
            continue;
        }
        auto AddEntry = [&](const FString& ObjectPath, const FString& AssetName)
        {
            const FPrimaryAssetId Id(FPrimaryAssetType(Type.PrimaryAssetType), FName(*AssetName));
            // An id is the type plus the short asset name, without the folder. /Game/A/Sword and
            // /Game/B/Sword of one type therefore clash, and the first found is kept. An asset
            // covered by both a folder and the single list also ends up here.
            if (Entries.ContainsByPredicate([&Id](const FPrimaryAssetEntry& Entry) { return Entry.Id == Id; }))
            {
                UE_LOG(LogTemp, Warning, TEXT("Primary asset %s is found twice; %s is ignored"), *Id.ToString(),
                       *ObjectPath);
                return;
            }
            Entries.Add(FPrimaryAssetEntry{Id, FSoftObjectPath(ObjectPath)});
        };
        for (const FDirectoryPath& Directory : Type.Directories)
        {
            TArray<FJsonAssetFileInfo> Files;
            FJsonAssetFile::ScanAssetFiles(Directory.Path, Files);
            for (const FJsonAssetFileInfo& File : Files)
            {
                const UClass* AssetClass = FindClassByPath(File.ClassPath);
                // The base class itself and its subclasses fit. Files of other or unknown classes
                // are passed over without a warning, since a folder may hold mixed content.
                if (AssetClass && AssetClass->IsChildOf(BaseClass))
                {
                    AddEntry(File.ObjectPath, File.AssetName);
                }
            }
        }
        for (const FSoftObjectPath& Specific : Type.SpecificAssets)
        {
            const FString Package = Specific.GetLongPackageName();
            TArray<FJsonAssetFileInfo> Siblings;
            // The asset's class is known only from its file info, so its folder is scanned:
            // /Game/Items/Sword.Sword has the package /Game/Items/Sword and leads to /Game/Items.
            FJsonAssetFile::ScanAssetFiles(
                Package.Left(Package.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd)), Siblings);
            for (const FJsonAssetFileInfo& File : Siblings)
            {
                const UClass* AssetClass = FindClassByPath(File.ClassPath);
                // Compares the full object path, so neighbours in the folder are left out. If
                // nothing matches, no entry is added.
                if (File.ObjectPath == Specific.GetAssetPathString() && AssetClass && AssetClass->IsChildOf(BaseClass))
                {
                    AddEntry(File.ObjectPath, File.AssetName);
                }
            }
        }
    }
    return Entries;
}

// Appends to the caller's list without clearing it; the result says whether this call added an id,
// not whether the list is non-empty.
bool UAssetManager::GetPrimaryAssetIdList(FPrimaryAssetType PrimaryAssetType,
                                          TArray<FPrimaryAssetId>& PrimaryAssetIdList, EAssetManagerFilter Filter) const
{
    const bool bUnloadedOnly = (int32(Filter) & int32(EAssetManagerFilter::UnloadedOnly)) != 0;
    bool bFoundAny = false;
    for (const FPrimaryAssetEntry& Entry : GetPrimaryAssets())
    {
        // ResolveObject finds an object only if it is already in memory, so a non-null result
        // marks an asset as loaded.
        if (Entry.Id.PrimaryAssetType == PrimaryAssetType && (!bUnloadedOnly || !Entry.Path.ResolveObject()))
        {
            PrimaryAssetIdList.Add(Entry.Id);
            bFoundAny = true;
        }
    }
    return bFoundAny;
}

FSoftObjectPath UAssetManager::GetPrimaryAssetPath(const FPrimaryAssetId& PrimaryAssetId) const
{
    const FPrimaryAssetEntry* Entry = FindEntry(PrimaryAssetId);
    // Returned by value, so the path outlives a later scan; an unknown id gives an empty path.
    return Entry ? Entry->Path : FSoftObjectPath();
}

// Searches the list in order. An asset covered by two types has an entry for each, and the one
// whose type comes first in the settings is returned.
FPrimaryAssetId UAssetManager::GetPrimaryAssetIdForPath(const FSoftObjectPath& ObjectPath) const
{
    for (const FPrimaryAssetEntry& Entry : GetPrimaryAssets())
    {
        if (Entry.Path == ObjectPath)
        {
            return Entry.Id;
        }
    }
    return FPrimaryAssetId();
}

// Does not load: null means either that the id is unknown or that the asset is not in memory yet.
UObject* UAssetManager::GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const
{
    const FSoftObjectPath Path = GetPrimaryAssetPath(PrimaryAssetId);
    return Path.IsNull() ? nullptr : Path.ResolveObject();
}

// Leaves AssetTypeInfo untouched when the type is not found, so check the result before using it.
bool UAssetManager::GetPrimaryAssetTypeInfo(FPrimaryAssetType PrimaryAssetType,
                                            FPrimaryAssetTypeInfo& AssetTypeInfo) const
{
    for (const FPrimaryAssetTypeInfo& Info : GetScanCache().Types)
    {
        if (FPrimaryAssetType(Info.PrimaryAssetType) == PrimaryAssetType)
        {
            AssetTypeInfo = Info;
            return true;
        }
    }
    return false;
}

void UAssetManager::GetPrimaryAssetTypeInfoList(TArray<FPrimaryAssetTypeInfo>& AssetTypeInfoList) const
{
    AssetTypeInfoList.Append(GetScanCache().Types);
}

// Loads before it returns, so the assets do not have to be awaited. Unknown ids are dropped
// without an error and repeated ones are loaded once.
TSharedPtr<FStreamableHandle> UAssetManager::LoadPrimaryAssets(const TArray<FPrimaryAssetId>& AssetsToLoad,
                                                               const TArray<FName>& LoadBundles,
                                                               FStreamableDelegate DelegateToCall,
                                                               TAsyncLoadPriority Priority)
{
    TArray<FSoftObjectPath> Paths;
    TArray<FPrimaryAssetId> Ids;
    for (const FPrimaryAssetId& Id : AssetsToLoad)
    {
        const FPrimaryAssetEntry* Entry = FindEntry(Id);
        if (Entry && !Ids.Contains(Id))
        {
            // The path is copied at once, because the next FindEntry may scan again and leave
            // Entry dangling.
            Paths.Add(Entry->Path);
            Ids.Add(Id);
        }
    }
    // With nothing to load the result is null and the delegate is not called, so callers must not
    // rely on the delegate alone.
    if (Paths.Num() == 0)
    {
        return nullptr;
    }
    TSharedPtr<FStreamableHandle> Handle = StreamableManager.RequestSyncLoad(Paths, false, TEXT("LoadPrimaryAssets"));
    // Runs inside this call, before the caller has received the handle.
    DelegateToCall.ExecuteIfBound();
    return Handle;
}

TSharedPtr<FStreamableHandle> UAssetManager::LoadPrimaryAsset(const FPrimaryAssetId& AssetToLoad,
                                                              const TArray<FName>& LoadBundles,
                                                              FStreamableDelegate DelegateToCall,
                                                              TAsyncLoadPriority Priority)
{
    return LoadPrimaryAssets(TArray<FPrimaryAssetId>{AssetToLoad}, LoadBundles, MoveTemp(DelegateToCall), Priority);
}

TSharedPtr<FStreamableHandle> UAssetManager::LoadPrimaryAssetsWithType(FPrimaryAssetType PrimaryAssetType,
                                                                       const TArray<FName>& LoadBundles,
                                                                       FStreamableDelegate DelegateToCall,
                                                                       TAsyncLoadPriority Priority)
{
    TArray<FPrimaryAssetId> Ids;
    // A type without assets leaves Ids empty, which makes LoadPrimaryAssets return null.
    GetPrimaryAssetIdList(PrimaryAssetType, Ids);
    return LoadPrimaryAssets(Ids, LoadBundles, MoveTemp(DelegateToCall), Priority);
}
