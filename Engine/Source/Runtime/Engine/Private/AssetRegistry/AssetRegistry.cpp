// The asset registry over the content folder: every JSON asset file with the class it names.
#include "AssetRegistry/AssetRegistryModule.h"

#include "Modules/ModuleManager.h"
#include "Serialization/JsonObjectSerializer.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry);

namespace
{
const TCHAR* const BlueprintAssetClass = TEXT("/Script/Engine.Blueprint");

FTopLevelAssetPath ToTopLevelPath(const FString& Path)
{
    // Starts as the whole text because Split leaves its outputs untouched when there is no dot.
    // "/Script/Engine.Blueprint" gives "/Script/Engine" and "Blueprint"; "/Game/A" stays whole
    // with no asset name.
    FString PackageName = Path;
    FString AssetName;
    Path.Split(TEXT("."), &PackageName, &AssetName);
    return FTopLevelAssetPath(FName(*PackageName), AssetName.IsEmpty() ? NAME_None : FName(*AssetName));
}

// The folder of a package: in "/Game/Data/Hull3" the last slash is at index 10, so the first 10
// characters, "/Game/Data", are kept.
FName PackagePathOf(const FString& PackageName)
{
    const int32 Slash = PackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    return FName(*PackageName.Left(Slash));
}

FAssetData MakeAssetData(const FJsonAssetFileInfo& File)
{
    // Files may name the Blueprint class in short or full form; both become the full path, so one
    // class query finds either.
    const bool bBlueprint = File.ClassPath == TEXT("Blueprint") || File.ClassPath == BlueprintAssetClass;
    return FAssetData(FName(*File.PackageName), PackagePathOf(File.PackageName), FName(*File.AssetName),
                      ToTopLevelPath(bBlueprint ? FString(BlueprintAssetClass) : File.ClassPath));
}

class FAssetRegistryImpl final : public IAssetRegistry
{
public:
    bool GetAssetsByClass(FTopLevelAssetPath ClassPathName, TArray<FAssetData>& OutAssetData,
                          bool bSearchSubClasses) const override
    {
        // Null for an exact search, and also when the class path resolves to no class; matching
        // then falls back to comparing paths alone.
        const UClass* BaseClass = bSearchSubClasses ? FindClassByPath(ClassPathName.ToString()) : nullptr;
        TArray<FJsonAssetFileInfo> Files;
        FJsonAssetFile::ScanAssetFiles(TEXT("/Game"), Files);
        for (const FJsonAssetFileInfo& File : Files)
        {
            FAssetData Data = MakeAssetData(File);
            bool bMatches = Data.AssetClassPath == ClassPathName;
            // The path comparison comes first, so a file with exactly the requested class matches
            // even if that class cannot be found. The class lookup is only needed for subclasses.
            if (!bMatches && BaseClass)
            {
                const UClass* AssetClass = Data.GetClass();
                bMatches = AssetClass && AssetClass->IsChildOf(BaseClass);
            }
            if (bMatches)
            {
                OutAssetData.Add(MoveTemp(Data));
            }
        }
        // True even when nothing matched; results are appended to OutAssetData, which is not
        // emptied first.
        return true;
    }

    bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive,
                         bool bIncludeOnlyOnDiskAssets) const override
    {
        TArray<FJsonAssetFileInfo> Files;
        FJsonAssetFile::ScanAssetFiles(PackagePath.ToString(), Files);
        for (const FJsonAssetFileInfo& File : Files)
        {
            FAssetData Data = MakeAssetData(File);
            // Without bRecursive only assets directly in the folder remain: for "/Game/Data",
            // "/Game/Data/Shapes/Hull3" is dropped because its package path is
            // "/Game/Data/Shapes".
            if (bRecursive || Data.PackagePath == PackagePath)
            {
                OutAssetData.Add(MoveTemp(Data));
            }
        }
        return true;
    }

    FAssetData GetAssetByObjectPath(const FSoftObjectPath& ObjectPath, bool bIncludeOnlyOnDiskAssets,
                                    bool bSkipARFilteredAssets) const override
    {
        FString FileName;
        // A path that maps to no file name ends here with empty asset data, before any folder is
        // scanned.
        if (!FJsonAssetFile::ObjectPathToFileName(ObjectPath.GetAssetPathString(), FileName))
        {
            return FAssetData();
        }
        TArray<FJsonAssetFileInfo> Files;
        FJsonAssetFile::ScanAssetFiles(PackagePathOf(ObjectPath.GetLongPackageName()).ToString(), Files);
        for (const FJsonAssetFileInfo& File : Files)
        {
            // The sub-object part of the request is ignored, so a path to something inside an
            // asset finds the asset itself.
            if (File.ObjectPath == ObjectPath.GetAssetPathString())
            {
                return MakeAssetData(File);
            }
        }
        return FAssetData();
    }

    bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets) const override
    {
        return GetAssetsByPath(FName(TEXT("/Game")), OutAssetData, true, bIncludeOnlyOnDiskAssets);
    }

    // Every query above asks for a scan when it is called, so there is no background search to
    // start or wait for.
    void SearchAllAssets(bool bSynchronousSearch) override {}
    void ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan) override {}
    bool IsLoadingAssets() const override { return false; }
};
} // namespace

IAssetRegistry* IAssetRegistry::Get()
{
    // Built on the first call and shared from then on, so the result is never null and GetChecked
    // can dereference it directly.
    static FAssetRegistryImpl Registry;
    return &Registry;
}

IAssetRegistry& IAssetRegistry::GetChecked()
{
    return *Get();
}

FString FAssetData::GetObjectPathString() const
{
    return IsValid() ? PackageName.ToString() + TEXT(".") + AssetName.ToString() : FString();
}

FString FAssetData::GetFullName() const
{
    // Class name, a space, then the object path, as in "ShapeAsset /Game/Data/Shapes/Hull3.Hull3".
    return AssetClassPath.GetAssetName().ToString() + TEXT(" ") + GetObjectPathString();
}

UClass* FAssetData::GetClass() const
{
    return FindClassByPath(AssetClassPath.ToString());
}

bool FAssetData::IsAssetLoaded() const
{
    return IsValid() && StaticFindObjectByPath(GetObjectPathString()) != nullptr;
}

UObject* FAssetData::GetAsset() const
{
    // The null class sets no expected type, so callers must cast the result themselves.
    return IsValid() ? StaticLoadObject(nullptr, nullptr, *GetObjectPathString()) : nullptr;
}

UObject* FAssetData::FastGetAsset(bool bLoad) const
{
    if (!IsValid())
    {
        return nullptr;
    }
    UObject* Found = StaticFindObjectByPath(GetObjectPathString());
    // Reads as (Found || !bLoad) ? Found : GetAsset(): an object in memory is returned at once,
    // and a missing one is loaded only if bLoad is set, otherwise null comes back.
    return Found || !bLoad ? Found : GetAsset();
}
