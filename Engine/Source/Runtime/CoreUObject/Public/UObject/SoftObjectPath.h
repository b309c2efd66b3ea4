// Soft references: an asset's path as text, resolved to the object only when asked.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/Casts.h"

/** "/Game/Data/Shapes/Hull3" + "Hull3" */
struct COREUOBJECT_API FTopLevelAssetPath
{
    FTopLevelAssetPath() = default;
    FTopLevelAssetPath(FName InPackageName, FName InAssetName) : PackageName(InPackageName), AssetName(InAssetName) {}

    FName GetPackageName() const { return PackageName; }
    FName GetAssetName() const { return AssetName; }
    // Only the package decides: an asset name without a package still counts as null.
    bool IsNull() const { return PackageName.IsNone(); }
    /** The package name, then "." and the asset name when there is one; empty for a null path. */
    FString ToString() const;
    bool operator==(const FTopLevelAssetPath& Other) const
    {
        return PackageName == Other.PackageName && AssetName == Other.AssetName;
    }

    FName PackageName;
    FName AssetName;
};

// The asset path and the sub-object text are stored separately, and no object pointer is kept, so
// holding one of these neither loads the asset nor keeps it alive.
struct COREUOBJECT_API FSoftObjectPath
{
    FSoftObjectPath() = default;
    FSoftObjectPath(const FString& Path) { SetPath(Path); }
    // Lets a text literal convert implicitly; going through FString would take two user-defined
    // conversions, which the language does not chain.
    FSoftObjectPath(const TCHAR* Path) { SetPath(FString(Path)); }
    FSoftObjectPath(const UObject* Object);

    /** Parses "/Pkg/Name.Asset[:Sub]"; a text without a package root gives a null path. */
    void SetPath(const FString& Path);
    void Reset() { *this = FSoftObjectPath(); }

    bool IsNull() const { return AssetPath.IsNull(); }
    bool IsValid() const { return !IsNull(); }
    FString ToString() const;
    // Leaves out the sub-object part: for "/Game/A.B:C" this is "/Game/A.B".
    FString GetAssetPathString() const { return AssetPath.ToString(); }
    const FTopLevelAssetPath& GetAssetPath() const { return AssetPath; }
    // An unset name is turned into an empty string here, since converting NAME_None itself would
    // give the text "None".
    FString GetLongPackageName() const { return AssetPath.PackageName.IsNone() ? FString() : AssetPath.PackageName.ToString(); }
    FString GetAssetName() const { return AssetPath.AssetName.IsNone() ? FString() : AssetPath.AssetName.ToString(); }
    const FString& GetSubPathString() const { return SubPathString; }

    /** The object when it is already in memory. */
    UObject* ResolveObject() const;
    /** Loads the asset when needed; null when the path leads nowhere (the loader logs why). */
    UObject* TryLoad() const;

    bool operator==(const FSoftObjectPath& Other) const
    {
        // Two sub-objects of one asset are different paths, even though their asset paths agree.
        return AssetPath == Other.AssetPath && SubPathString == Other.SubPathString;
    }
    // Builds the full text for every hash, so lookups in large maps keyed by path carry that
    // string cost.
    friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return GetTypeHash(Path.ToString()); }

private:
    FTopLevelAssetPath AssetPath;
    FString SubPathString;
};

using FSoftClassPath = FSoftObjectPath;

// Typed view over a path. Nothing is cached, so each Get resolves the path again; keep the result
// in a local when it is used repeatedly.
template <typename T>
class TSoftObjectPtr
{
public:
    TSoftObjectPtr() = default;
    TSoftObjectPtr(std::nullptr_t) {}
    TSoftObjectPtr(const FSoftObjectPath& InPath) : Path(InPath) {}
    // The cast requires T to be a complete type derived from UObject wherever this constructor is
    // used.
    TSoftObjectPtr(const T* Object) : Path(static_cast<const UObject*>(Object)) {}

    bool IsNull() const { return Path.IsNull(); }
    /** Loaded and alive. */
    bool IsValid() const { return Get() != nullptr; }
    // Means only "set but not available as a T": it is also true for a path that leads nowhere or
    // whose object has another type.
    bool IsPending() const { return !IsNull() && !IsValid(); }
    // Cast turns an object of the wrong class into null, so a caller cannot tell that case from an
    // asset that is not loaded.
    T* Get() const { return Cast<T>(Path.ResolveObject()); }
    T* LoadSynchronous() const { return Cast<T>(Path.TryLoad()); }
    const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
    FString ToString() const { return Path.ToString(); }
    FString GetAssetName() const { return Path.GetAssetName(); }
    bool operator==(const TSoftObjectPtr& Other) const { return Path == Other.Path; }

    // Gives write access to the stored path; a change takes effect at the next Get.
    FSoftObjectPath& GetPathRef() { return Path; }

private:
    FSoftObjectPath Path;
};

template <typename T>
class TSoftClassPtr
{
public:
    TSoftClassPtr() = default;
    TSoftClassPtr(std::nullptr_t) {}
    TSoftClassPtr(const FSoftObjectPath& InPath) : Path(InPath) {}

    bool IsNull() const { return Path.IsNull(); }
    UClass* Get() const;
    UClass* LoadSynchronous() const { return Get(); }
    const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
    FString ToString() const { return Path.ToString(); }

    FSoftObjectPath& GetPathRef() { return Path; }

private:
    FSoftObjectPath Path;
};

template <typename T>
UClass* TSoftClassPtr<T>::Get() const
{
    UClass* Class = FindClassByPath(Path.ToString());
    // T itself passes as well as its subclasses; a class found at the path but unrelated to T is
    // reported as null.
    return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
}
