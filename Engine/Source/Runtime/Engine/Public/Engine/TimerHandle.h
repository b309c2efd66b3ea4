// The handle by which a timer is set, queried and cleared; a new serial number per timer, so an old copy of a
// handle never names the timer that replaced it.
#pragma once

#include "CoreMinimal.h"

struct ENGINE_API FTimerHandle
{
    FTimerHandle() = default;

    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }

    bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
    bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }
    FString ToString() const { return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle)); }
    friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

private:
    friend class FTimerManager;
    uint64 Handle = 0;
};
