// Loading lists of soft paths. Loads here are synchronous: a request is complete when it returns, and its
// completion delegate has run. A handle keeps what it loaded alive until it is released or destroyed.
#pragma once

#include "CoreMinimal.h"
#include "UObject/GarbageCollection.h"
#include "UObject/SoftObjectPath.h"

// Soft paths go in as a request and come back as a shared handle that records what was asked for
// and what was loaded. The handle holds plain object pointers and reports nothing to the garbage
// collector itself; the manager is the FGCObject here, so keeping assets alive depends on both.
// Who owns the handle decides how long the assets stay: the caller through the returned pointer,
// or the manager when bManageActiveHandle is set, until Unload.
class UObject;
struct FStreamableManager;

DECLARE_DELEGATE(FStreamableDelegate);

using TAsyncLoadPriority = int32;

namespace EAsyncPackageState
{
enum Type
{
    TimeOut = 0,
    PendingImports,
    Complete,
};
}

struct ENGINE_API FStreamableHandle : public TSharedFromThis<FStreamableHandle>
{
    bool HasLoadCompleted() const { return bLoadCompleted; }
    bool WasCanceled() const { return bCanceled; }
    // Says whether the handle still holds its assets, not whether work is pending: a finished load
    // stays active until it is released or cancelled.
    bool IsActive() const { return !bReleased && !bCanceled; }
    // Constant because a request completes before its handle is returned, so a loop that polls
    // this ends at its first check.
    bool IsLoadingInProgress() const { return false; }
    bool IsStalled() const { return false; }

    /** Returns at once: the load finished inside the request. */
    EAsyncPackageState::Type WaitUntilComplete(float Timeout = 0.0f, bool bStartStalledHandles = true);

    /** The objects that were loaded, in the order they were requested; paths that failed are left out. */
    void GetLoadedAssets(TArray<UObject*>& LoadedAssets) const;
    UObject* GetLoadedAsset() const;
    // Null can mean that nothing was loaded or that the object is not a T, since Cast fails
    // quietly.
    template <typename T> T* GetLoadedAsset() const { return Cast<T>(GetLoadedAsset()); }
    // Overwrites AssetList and includes paths that failed: with three paths requested and one
    // failing, this gives three while GetLoadedAssets gives two, so the two lists cannot be
    // matched by index.
    void GetRequestedAssets(TArray<FSoftObjectPath>& AssetList) const { AssetList = RequestedAssets; }
    int32 GetLoadedCount() const;
    const FString& GetDebugName() const { return DebugName; }

    /** Lets go of the loaded objects; false when the handle was not active. */
    bool ReleaseHandle();
    bool CancelHandle();

private:
    friend struct FStreamableManager;

    TArray<FSoftObjectPath> RequestedAssets;
    // Raw pointers outside the reflection system: the garbage collector does not see them unless
    // they are reported through a collector.
    TArray<UObject*> LoadedAssets;
    FString DebugName;
    bool bLoadCompleted = false;
    bool bReleased = false;
    bool bCanceled = false;
};

struct ENGINE_API FStreamableManager : public FGCObject
{
    static constexpr TAsyncLoadPriority DefaultAsyncLoadPriority = 0;

    FStreamableManager() = default;
    ~FStreamableManager() override = default;
    // A copy would share ownership of the managed handles, so dropping them from one manager would
    // not let them go.
    FStreamableManager(const FStreamableManager&) = delete;
    FStreamableManager& operator=(const FStreamableManager&) = delete;

    // DelegateToCall runs before this returns, so the callback cannot rely on the variable that
    // receives the handle. Unless bManageActiveHandle is set, the caller has to store the result
    // to keep the assets.
    TSharedPtr<FStreamableHandle> RequestAsyncLoad(TArray<FSoftObjectPath> TargetsToStream,
                                                   FStreamableDelegate DelegateToCall = FStreamableDelegate(),
                                                   TAsyncLoadPriority Priority = DefaultAsyncLoadPriority,
                                                   bool bManageActiveHandle = false, bool bStartStalled = false,
                                                   FString DebugName = TEXT("RequestAsyncLoad ArrayDelegate"));
    TSharedPtr<FStreamableHandle> RequestAsyncLoad(const FSoftObjectPath& TargetToStream,
                                                   FStreamableDelegate DelegateToCall = FStreamableDelegate(),
                                                   TAsyncLoadPriority Priority = DefaultAsyncLoadPriority,
                                                   bool bManageActiveHandle = false, bool bStartStalled = false,
                                                   FString DebugName = TEXT("RequestAsyncLoad SingleDelegate"));
    TSharedPtr<FStreamableHandle> RequestSyncLoad(TArray<FSoftObjectPath> TargetsToStream,
                                                  bool bManageActiveHandle = false,
                                                  FString DebugName = TEXT("RequestSyncLoad Array"));
    TSharedPtr<FStreamableHandle> RequestSyncLoad(const FSoftObjectPath& TargetToStream,
                                                  bool bManageActiveHandle = false,
                                                  FString DebugName = TEXT("RequestSyncLoad Single"));

    // With the default arguments the caller gets no handle and the manager is not asked to keep
    // one, so the caller must reference the returned object itself.
    UObject* LoadSynchronous(const FSoftObjectPath& Target, bool bManageActiveHandle = false,
                             TSharedPtr<FStreamableHandle>* RequestHandlePointer = nullptr);
    template <typename T>
    T* LoadSynchronous(const TSoftObjectPtr<T>& Target, bool bManageActiveHandle = false,
                       TSharedPtr<FStreamableHandle>* RequestHandlePointer = nullptr)
    {
        return Cast<T>(LoadSynchronous(Target.ToSoftObjectPath(), bManageActiveHandle, RequestHandlePointer));
    }

    /** Releases the handles this manager keeps for bManageActiveHandle requests of that path. */
    void Unload(const FSoftObjectPath& Target);
    // Ignores Target and is true even for a path that was not requested, so it does not tell
    // whether an object exists.
    bool IsAsyncLoadComplete(const FSoftObjectPath& Target) const { return true; }

    // FGCObject
    void AddReferencedObjects(FReferenceCollector& Collector) override;
    FString GetReferencerName() const override { return TEXT("FStreamableManager"); }

private:
    TSharedPtr<FStreamableHandle> Load(TArray<FSoftObjectPath> Targets, bool bManageActiveHandle, FString DebugName);

    // Weak, so listing a handle here does not prolong its life; an entry can be stale and has to
    // be pinned before use.
    TArray<TWeakPtr<FStreamableHandle>> Handles;
    // Strong references, which keep a managed handle alive after the caller has dropped its own
    // pointer.
    TArray<TSharedPtr<FStreamableHandle>> ManagedHandles;
};
