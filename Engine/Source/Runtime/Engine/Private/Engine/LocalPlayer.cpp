/*
 * Ties a local player to its game instance, which is its outer, and runs its subsystems from
 * PlayerAdded to PlayerRemoved.
 */
#include "Engine/LocalPlayer.h"

#include "Engine/GameInstance.h"
#include "UObject/GarbageCollection.h"

UGameInstance* ULocalPlayer::GetGameInstance() const
{
    return Cast<UGameInstance>(GetOuter());
}

UWorld* ULocalPlayer::GetWorld() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance ? GameInstance->GetWorld() : nullptr;
}

void ULocalPlayer::PlayerAdded(int32 InControllerId)
{
    // Set before the subsystems start, so they can already read it.
    ControllerId = InControllerId;
    SubsystemCollection.Initialize(this);
}

void ULocalPlayer::PlayerRemoved()
{
    SubsystemCollection.Deinitialize();
}

void ULocalPlayer::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(InThis, Collector);
    // Keeps the collection's objects reachable for the garbage collector.
    static_cast<ULocalPlayer*>(InThis)->SubsystemCollection.AddReferencedObjects(Collector);
}
