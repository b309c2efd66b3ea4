// Reflected types the object-lifetime tests use: a listener bound by every kind of binding, and a holder of object
// references in every kind of container.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LifetimeTestTypes.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLifetimeTestSignal, int32, Amount);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnLifetimeTestNativeSignal, int32);

UCLASS()
class ULifetimeTestListener : public UObject
{
    GENERATED_BODY()

public:
    int32 Heard = 0;

    UFUNCTION()
    void Hear(int32 Amount) { Heard += Amount; }

    /** Not a UFUNCTION: a dynamic delegate cannot bind it. */
    void HearNative(int32 Amount) { Heard += Amount; }

    void HearTimer() { ++Heard; }
};

UCLASS()
class ULifetimeTestHolder : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY()
    TMap<TObjectPtr<ULifetimeTestListener>, int32> ByObject;

    UPROPERTY()
    TMap<int32, TObjectPtr<ULifetimeTestListener>> ByNumber;

    UPROPERTY()
    TSet<TObjectPtr<ULifetimeTestListener>> Members;

    UPROPERTY()
    TArray<TObjectPtr<ULifetimeTestListener>> Listed;
};

/** A listener whose handler runs a test's action, so a test can change the delegate from inside a broadcast. */
UCLASS()
class UBroadcastTestListener : public UObject
{
    GENERATED_BODY()

public:
    int32 Calls = 0;
    TFunction<void()> OnHear;

    UFUNCTION()
    void Hear(int32 Amount)
    {
        ++Calls;
        if (OnHear)
        {
            OnHear();
        }
    }
};
