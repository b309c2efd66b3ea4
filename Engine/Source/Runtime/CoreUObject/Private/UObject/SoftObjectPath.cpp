/*
 * Converts between path text and its package, asset and sub-object parts, and turns a path into an
 * object. ResolveObject only finds what is in memory, while TryLoad may also call the load
 * function.
 */
#include "UObject/SoftObjectPath.h"

#include "UObject/UObjectGlobals.h"

FTopLevelAssetPath UField::GetClassPathName() const
{
    return FTopLevelAssetPath(FName(*PackageName), Name);
}

FString FTopLevelAssetPath::ToString() const
{
    if (PackageName.IsNone())
    {
        return FString();
    }
    return AssetName.IsNone() ? PackageName.ToString() : PackageName.ToString() + TEXT(".") + AssetName.ToString();
}

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
    if (Object)
    {
        SetPath(Object->GetPathName());
    }
}

void FSoftObjectPath::SetPath(const FString& Path)
{
    AssetPath = FTopLevelAssetPath();
    SubPathString.Reset();
    const FString Trimmed = Path.TrimStartAndEnd();
    // Text that isn't a rooted path leaves both parts empty, as they were just reset.
    if (Trimmed.IsEmpty() || Trimmed.Equals(TEXT("None"), ESearchCase::IgnoreCase) || !Trimmed.StartsWith(TEXT("/")))
    {
        return;
    }
    FString Asset = Trimmed;
    FString SubPath;
    // The colon is split off first because the sub-path may contain dots. "/Game/A.B:C.D" gives
    // package "/Game/A", asset "B" and sub-path "C.D".
    Trimmed.Split(TEXT(":"), &Asset, &SubPath);
    FString Package = Asset;
    FString AssetName;
    Asset.Split(TEXT("."), &Package, &AssetName);
    AssetPath = FTopLevelAssetPath(FName(*Package), AssetName.IsEmpty() ? NAME_None : FName(*AssetName));
    SubPathString = SubPath;
}

FString FSoftObjectPath::ToString() const
{
    const FString Asset = AssetPath.ToString();
    // A sub-path means nothing without its asset, so it is then left out.
    return SubPathString.IsEmpty() || Asset.IsEmpty() ? Asset : Asset + TEXT(":") + SubPathString;
}

UObject* FSoftObjectPath::ResolveObject() const
{
    return IsNull() ? nullptr : StaticFindObjectByPath(ToString());
}

UObject* FSoftObjectPath::TryLoad() const
{
    return IsNull() ? nullptr : StaticLoadObject(nullptr, nullptr, *ToString());
}
