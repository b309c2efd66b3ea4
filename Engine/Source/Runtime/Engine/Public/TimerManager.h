// The timer manager: one-shot and looping timers on a clock that advances once per unpaused frame.
// The game instance owns one (UWorld::GetTimerManager returns it), so timers outlive level travel.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>
#include <utility>

class UGameInstance;

/** Frames begun since start-up; a frame's number changes when it ends. */
extern ENGINE_API uint64 GFrameCounter;

/** What a timer runs: a method of an object held weakly, a lambda, or a lambda tied weakly to an object. */
class ENGINE_API FTimerDelegate
{
public:
    FTimerDelegate() = default;

    template <class UserClass>
    static FTimerDelegate CreateUObject(UserClass* InObject, std::type_identity_t<void (UserClass::*)()> InMethod)
    {
        FTimerDelegate Delegate;
        Delegate.BindUObject(InObject, InMethod);
        return Delegate;
    }
    template <class UserClass>
    static FTimerDelegate CreateUObject(UserClass* InObject, std::type_identity_t<void (UserClass::*)() const> InMethod)
    {
        FTimerDelegate Delegate;
        Delegate.BindUObject(InObject, InMethod);
        return Delegate;
    }
    static FTimerDelegate CreateLambda(TFunction<void()> InFunction)
    {
        FTimerDelegate Delegate;
        Delegate.BindLambda(MoveTemp(InFunction));
        return Delegate;
    }
    /** The lambda is skipped once the object is garbage. */
    template <class UserClass> static FTimerDelegate CreateWeakLambda(UserClass* InObject, TFunction<void()> InFunction)
    {
        FTimerDelegate Delegate;
        Delegate.BindWeakLambda(InObject, MoveTemp(InFunction));
        return Delegate;
    }

    template <class UserClass>
    void BindUObject(UserClass* InObject, std::type_identity_t<void (UserClass::*)()> InMethod)
    {
        BindObject(InObject, [InObject, InMethod]() { (InObject->*InMethod)(); });
    }
    template <class UserClass>
    void BindUObject(UserClass* InObject, std::type_identity_t<void (UserClass::*)() const> InMethod)
    {
        BindObject(InObject, [InObject, InMethod]() { (InObject->*InMethod)(); });
    }
    void BindLambda(TFunction<void()> InFunction)
    {
        Unbind();
        Function.BindLambda(MoveTemp(InFunction));
    }
    template <class UserClass> void BindWeakLambda(UserClass* InObject, TFunction<void()> InFunction)
    {
        BindObject(InObject, MoveTemp(InFunction));
    }
    void Unbind()
    {
        Function.Unbind();
        Object.Reset();
        ObjectAddress = nullptr;
    }

    /** Has a function, and its object (when it has one) is not garbage: asked of the object's slot and serial
     *  number, never of its address, which a new object may have taken. */
    bool IsBound() const { return Function.IsBound() && (!ObjectAddress || Object.IsValid()); }
    bool IsBoundToObject(const void* InObject) const { return ObjectAddress && ObjectAddress == InObject; }
    UObject* GetUObject() const { return Object.Get(); }
    void Execute() const
    {
        checkf(IsBound(), TEXT("Executing an unbound timer delegate"));
        Function.Execute();
    }
    bool ExecuteIfBound() const
    {
        if (!IsBound())
        {
            return false;
        }
        Function.Execute();
        return true;
    }

private:
    template <class UserClass> void BindObject(UserClass* InObject, TFunction<void()> InFunction)
    {
        static_assert(std::is_base_of_v<UObject, UserClass>, "Timers bind objects weakly: UserClass must be a UObject");
        Unbind();
        Function.BindLambda(MoveTemp(InFunction));
        Object = static_cast<const UObject*>(InObject);
        ObjectAddress = static_cast<const UObject*>(InObject);
    }

    /** Boxed on the heap, so the timer runs it in place even while the timer table grows under the call. */
    TDelegate<void()> Function;
    FWeakObjectPtr Object;
    const void* ObjectAddress = nullptr;
};

class ENGINE_API FTimerManager
{
public:
    explicit FTimerManager(UGameInstance* InOwningGameInstance = nullptr) : OwningGameInstance(InOwningGameInstance) {}
    FTimerManager(const FTimerManager&) = delete;
    FTimerManager& operator=(const FTimerManager&) = delete;

    /** Advances the clock by DeltaTime and fires what has expired; at most once per frame. */
    void Tick(float DeltaTime);
    bool HasBeenTickedThisFrame() const { return LastTickedFrame == GFrameCounter; }

    /** Clears the handle's timer, then sets a new one, or none (handle invalidated) when InRate <= 0.
     *  InFirstDelay < 0 means the first firing comes after InRate. */
    template <class UserClass>
    void SetTimer(FTimerHandle& InOutHandle, UserClass* InObject, std::type_identity_t<void (UserClass::*)()> InMethod,
                  float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
    {
        InternalSetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObject, InMethod), InRate, InbLoop, InFirstDelay);
    }
    template <class UserClass>
    void SetTimer(FTimerHandle& InOutHandle, UserClass* InObject,
                  std::type_identity_t<void (UserClass::*)() const> InMethod, float InRate, bool InbLoop = false,
                  float InFirstDelay = -1.f)
    {
        InternalSetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObject, InMethod), InRate, InbLoop, InFirstDelay);
    }
    void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop,
                  float InFirstDelay = -1.f)
    {
        InternalSetTimer(InOutHandle, InDelegate, InRate, InbLoop, InFirstDelay);
    }
    /** A lambda has no object: nothing clears it automatically, so it must check what it captures. */
    void SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop,
                  float InFirstDelay = -1.f)
    {
        InternalSetTimer(InOutHandle, FTimerDelegate::CreateLambda(MoveTemp(Callback)), InRate, InbLoop, InFirstDelay);
    }

    /** A zero-rate one-shot due now: before this frame's timer tick it fires in this frame, else in the next. */
    template <class UserClass>
    FTimerHandle SetTimerForNextTick(UserClass* InObject, std::type_identity_t<void (UserClass::*)()> InMethod)
    {
        return InternalSetTimerForNextTick(FTimerDelegate::CreateUObject(InObject, InMethod));
    }
    FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate)
    {
        return InternalSetTimerForNextTick(InDelegate);
    }
    FTimerHandle SetTimerForNextTick(TFunction<void()>&& Callback)
    {
        return InternalSetTimerForNextTick(FTimerDelegate::CreateLambda(MoveTemp(Callback)));
    }

    /** Always invalidates the handle; a timer cleared inside its own callback skips its remaining repeats. */
    void ClearTimer(FTimerHandle& InHandle);
    /** Clears every timer whose delegate is bound to Object (object-bound and weak-lambda timers). */
    void ClearAllTimersForObject(const void* Object);

    void PauseTimer(FTimerHandle InHandle);
    void UnPauseTimer(FTimerHandle InHandle);

    /** Pending, active or running its callback, and not paused. */
    bool IsTimerActive(FTimerHandle InHandle) const;
    bool IsTimerPaused(FTimerHandle InHandle) const;
    /** Set, but not yet counting: it starts at the end of this frame's timer tick. */
    bool IsTimerPending(FTimerHandle InHandle) const;
    bool TimerExists(FTimerHandle InHandle) const { return FindTimer(InHandle) != nullptr; }
    /** -1 for a handle without a timer. */
    float GetTimerRate(FTimerHandle InHandle) const;
    float GetTimerElapsed(FTimerHandle InHandle) const;
    float GetTimerRemaining(FTimerHandle InHandle) const;

    /** Seconds counted by this manager's clock. */
    double GetTimeSeconds() const { return InternalTime; }
    UGameInstance* GetGameInstance() const { return OwningGameInstance; }

private:
    enum class ETimerStatus : uint8
    {
        Pending,
        Active,
        Paused,
        Executing,
    };

    struct FTimerData
    {
        FTimerDelegate Delegate;
        float Rate = 0.f;
        bool bLoop = false;
        /** Object-bound timers end once their delegate can no longer run. */
        bool bRequiresDelegate = false;
        bool bInUse = false;
        ETimerStatus Status = ETimerStatus::Active;
        /** The expiry on the clock while active; the time left while pending or paused. */
        double ExpireTime = 0.0;
        /** Ties in expiry fire in the order the timers were set. */
        uint64 Order = 0;
        /** Where it stands in the active heap, while active. */
        int32 HeapIndex = INDEX_NONE;
        /** Part of the handle: a reused slot never answers to the handle of its earlier timer. */
        uint32 SerialNumber = 0;
    };

    void InternalSetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop,
                          float InFirstDelay);
    FTimerHandle InternalSetTimerForNextTick(const FTimerDelegate& InDelegate);
    /** The slot of the handle's timer, or INDEX_NONE. */
    int32 FindTimerIndex(FTimerHandle InHandle) const;
    FTimerData* FindTimer(FTimerHandle InHandle);
    const FTimerData* FindTimer(FTimerHandle InHandle) const;
    FTimerHandle AddTimer(FTimerData&& Data, int32& OutIndex);
    void Activate(int32 Index);
    void RemoveTimer(int32 Index);
    void ReleaseSlot(int32 Index);

    // The active timers: a binary min-heap by (expiry, order) whose entries carry their keys, so sifting reads
    // only the heap.
    struct FHeapEntry
    {
        double ExpireTime = 0.0;
        uint64 Order = 0;
        int32 Index = INDEX_NONE;
        bool operator<(const FHeapEntry& Other) const
        {
            return ExpireTime != Other.ExpireTime ? ExpireTime < Other.ExpireTime : Order < Other.Order;
        }
    };
    void HeapPush(int32 Index);
    void HeapRemoveAt(int32 Position);
    void HeapSiftUp(int32 Position);
    void HeapSiftDown(int32 Position);
    void HeapPlace(int32 Position, const FHeapEntry& Entry);

    UGameInstance* OwningGameInstance = nullptr;
    double InternalTime = 0.0;
    uint64 LastTickedFrame = ~uint64(0);
    uint64 LastOrder = 0;
    /** The slot whose callback runs, and whether it was cleared meanwhile (its delegate lives until it returns). */
    int32 ExecutingIndex = INDEX_NONE;
    bool bExecutingRemoved = false;
    int32 CurrentlyExecutingTimer = INDEX_NONE;
    TArray<FTimerData> Timers;
    TArray<int32> FreeSlots;
    TArray<FHeapEntry> ActiveHeap;
    TArray<int32> PendingTimers;
    TArray<int32> StartingTimers;
};
