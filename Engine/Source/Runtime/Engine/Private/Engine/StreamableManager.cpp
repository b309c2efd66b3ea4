/*
 * Loads assets by soft path and keeps them alive through shared handles. The sync and async
 * requests all end in Load, which finishes loading before it returns, so a caller never holds a
 * half-loaded handle. The manager tracks handles weakly in Handles and, on request, strongly in
 * ManagedHandles. During garbage collection it reports the assets of active handles, so an asset
 * loses this protection once its handle is released, canceled or destroyed.
 */
#include "Engine/StreamableManager.h"

#include "UObject/Object.h"

// Load fills the handle before handing it out, so there is nothing left to wait for.
EAsyncPackageState::Type FStreamableHandle::WaitUntilComplete(float Timeout, bool bStartStalledHandles)
{
    return EAsyncPackageState::Complete;
}

void FStreamableHandle::GetLoadedAssets(TArray<UObject*>& OutLoadedAssets) const
{
    for (UObject* Asset : LoadedAssets)
    {
        // A failed load leaves a null entry, and an asset may have become garbage since; both are
        // left out, so the count can be lower than the number of paths requested.
        if (IsValid(Asset))
        {
            OutLoadedAssets.Add(Asset);
        }
    }
}

// Gives the first valid asset, not always the first requested: if the first of two paths failed to
// load, the second asset is returned.
UObject* FStreamableHandle::GetLoadedAsset() const
{
    TArray<UObject*> Assets;
    GetLoadedAssets(Assets);
    return Assets.Num() > 0 ? Assets[0] : nullptr;
}

int32 FStreamableHandle::GetLoadedCount() const
{
    TArray<UObject*> Assets;
    GetLoadedAssets(Assets);
    return Assets.Num();
}

bool FStreamableHandle::ReleaseHandle()
{
    if (!IsActive())
    {
        return false;
    }
    bReleased = true;
    // Dropping the pointers here ends the protection at once, even while callers still share the
    // handle.
    LoadedAssets.Reset();
    return true;
}

bool FStreamableHandle::CancelHandle()
{
    if (!IsActive())
    {
        return false;
    }
    bCanceled = true;
    LoadedAssets.Reset();
    return true;
}

TSharedPtr<FStreamableHandle> FStreamableManager::Load(TArray<FSoftObjectPath> Targets, bool bManageActiveHandle,
                                                       FString DebugName)
{
    TSharedPtr<FStreamableHandle> Handle = MakeShared<FStreamableHandle>();
    Handle->DebugName = MoveTemp(DebugName);
    for (const FSoftObjectPath& Target : Targets)
    {
        if (Target.IsNull())
        {
            continue;
        }
        Handle->RequestedAssets.Add(Target);
        Handle->LoadedAssets.Add(Target.TryLoad());
    }
    Handle->bLoadCompleted = true;
    // Expired entries are purged on each load, so the weak list does not grow with every request
    // ever made.
    Handles.RemoveAll([](const TWeakPtr<FStreamableHandle>& Weak) { return !Weak.IsValid(); });
    Handles.Add(Handle);
    if (bManageActiveHandle)
    {
        // The strong reference keeps the handle alive after the caller drops it, until Unload
        // removes it.
        ManagedHandles.Add(Handle);
    }
    return Handle;
}

TSharedPtr<FStreamableHandle> FStreamableManager::RequestAsyncLoad(TArray<FSoftObjectPath> TargetsToStream,
                                                                   FStreamableDelegate DelegateToCall,
                                                                   TAsyncLoadPriority Priority,
                                                                   bool bManageActiveHandle, bool bStartStalled,
                                                                   FString DebugName)
{
    TSharedPtr<FStreamableHandle> Handle = Load(MoveTemp(TargetsToStream), bManageActiveHandle, MoveTemp(DebugName));
    // The delegate runs before this function returns, so a callback cannot count on the caller
    // having stored the handle yet.
    DelegateToCall.ExecuteIfBound();
    return Handle;
}

TSharedPtr<FStreamableHandle> FStreamableManager::RequestAsyncLoad(const FSoftObjectPath& TargetToStream,
                                                                   FStreamableDelegate DelegateToCall,
                                                                   TAsyncLoadPriority Priority,
                                                                   bool bManageActiveHandle, bool bStartStalled,
                                                                   FString DebugName)
{
    return RequestAsyncLoad(TArray<FSoftObjectPath>{TargetToStream}, MoveTemp(DelegateToCall), Priority,
                            bManageActiveHandle, bStartStalled, MoveTemp(DebugName));
}

TSharedPtr<FStreamableHandle> FStreamableManager::RequestSyncLoad(TArray<FSoftObjectPath> TargetsToStream,
                                                                  bool bManageActiveHandle, FString DebugName)
{
    return Load(MoveTemp(TargetsToStream), bManageActiveHandle, MoveTemp(DebugName));
}

TSharedPtr<FStreamableHandle> FStreamableManager::RequestSyncLoad(const FSoftObjectPath& TargetToStream,
                                                                  bool bManageActiveHandle, FString DebugName)
{
    return Load(TArray<FSoftObjectPath>{TargetToStream}, bManageActiveHandle, MoveTemp(DebugName));
}

UObject* FStreamableManager::LoadSynchronous(const FSoftObjectPath& Target, bool bManageActiveHandle,
                                             TSharedPtr<FStreamableHandle>* RequestHandlePointer)
{
    // With neither bManageActiveHandle nor an out pointer, the handle dies on return and the
    // caller must keep the asset referenced itself.
    TSharedPtr<FStreamableHandle> Handle = RequestSyncLoad(Target, bManageActiveHandle);
    if (RequestHandlePointer)
    {
        *RequestHandlePointer = Handle;
    }
    return Handle ? Handle->GetLoadedAsset() : nullptr;
}

// Releases whole managed handles: if one request covered A and B, unloading A drops B from that
// handle too. Handles held only by callers are untouched.
void FStreamableManager::Unload(const FSoftObjectPath& Target)
{
    // Runs backwards because RemoveAt shifts the later entries down.
    for (int32 Index = ManagedHandles.Num() - 1; Index >= 0; --Index)
    {
        if (ManagedHandles[Index]->RequestedAssets.Contains(Target))
        {
            ManagedHandles[Index]->ReleaseHandle();
            ManagedHandles.RemoveAt(Index);
        }
    }
}

void FStreamableManager::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (const TWeakPtr<FStreamableHandle>& Weak : Handles)
    {
        if (TSharedPtr<FStreamableHandle> Handle = Weak.Pin(); Handle && Handle->IsActive())
        {
            // Taken by reference so the collector works on the stored pointer, not on a copy.
            for (UObject*& Asset : Handle->LoadedAssets)
            {
                Collector.AddReferencedObject(Asset);
            }
        }
    }
}
