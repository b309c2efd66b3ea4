// Primary asset identity: a type and a name, written "Type:Name".
#pragma once

#include "CoreMinimal.h"

// Identifies an asset by a pair of names that can be compared, hashed and written as text. The
// type half is a thin wrapper that converts to and from FName, so plain names can be used where a
// type is expected. An id counts as valid only when both halves are set, and the text conversions
// keep to the same rule.
struct FPrimaryAssetType
{
    FPrimaryAssetType() = default;
    FPrimaryAssetType(FName InName) : Name(InName) {}
    FPrimaryAssetType(const TCHAR* InName) : Name(InName) {}

    FName GetName() const { return Name; }
    bool IsValid() const { return !Name.IsNone(); }
    FString ToString() const { return Name.ToString(); }
    operator FName() const { return Name; }
    bool operator==(const FPrimaryAssetType& Other) const { return Name == Other.Name; }
    friend uint32 GetTypeHash(const FPrimaryAssetType& Type) { return GetTypeHash(Type.Name); }

    FName Name;
};

struct FPrimaryAssetId
{
    FPrimaryAssetId() = default;
    FPrimaryAssetId(FPrimaryAssetType InType, FName InName) : PrimaryAssetType(InType), PrimaryAssetName(InName) {}

    /** Both parts set. */
    bool IsValid() const { return PrimaryAssetType.IsValid() && !PrimaryAssetName.IsNone(); }
    FString ToString() const
    {
        // Type "Map" and name "Arena" give "Map:Arena". An id with just one half set gives an
        // empty string, so that half is not kept in the text.
        return IsValid() ? PrimaryAssetType.ToString() + TEXT(":") + PrimaryAssetName.ToString() : FString();
    }
    /** "Type:Name"; anything else gives an invalid id. */
    static FPrimaryAssetId FromString(const FString& String)
    {
        FString TypeString;
        FString NameString;
        // A missing separator or an empty side, as in "Map:" or ":Arena", skips the return below
        // and ends in the default id.
        if (String.Split(TEXT(":"), &TypeString, &NameString) && !TypeString.IsEmpty() && !NameString.IsEmpty())
        {
            return FPrimaryAssetId(FName(*TypeString), FName(*NameString));
        }
        return FPrimaryAssetId();
    }
    bool operator==(const FPrimaryAssetId& Other) const
    {
        return PrimaryAssetType == Other.PrimaryAssetType && PrimaryAssetName == Other.PrimaryAssetName;
    }
    bool operator!=(const FPrimaryAssetId& Other) const { return !(*this == Other); }
    friend uint32 GetTypeHash(const FPrimaryAssetId& Id)
    {
        // Hashes the same two fields that operator== compares. The two must change together, or
        // equal ids could land in different hash buckets.
        return HashCombine(GetTypeHash(Id.PrimaryAssetType), GetTypeHash(Id.PrimaryAssetName));
    }

    FPrimaryAssetType PrimaryAssetType;
    FName PrimaryAssetName;
};
