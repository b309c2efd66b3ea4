// The timer manager: one-shot and looping timers on a clock that advances once per unpaused frame.
// The game instance owns one (UWorld::GetTimerManager returns it), so timers outlive level travel.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include <map>
#include <type_traits>
#include <unordered_map>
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
        Function = MoveTemp(InFunction);
    }
    template <class UserClass> void BindWeakLambda(UserClass* InObject, TFunction<void()> InFunction)
    {
        BindObject(InObject, MoveTemp(InFunction));
    }
    void Unbind()
    {
        Function = nullptr;
        Object.Reset();
        ObjectAddress = nullptr;
    }

    /** Has a function, and its object (when it has one) is not garbage. */
    bool IsBound() const { return Function && (!ObjectAddress || Object.IsValid()); }
    bool IsBoundToObject(const void* InObject) const { return ObjectAddress && ObjectAddress == InObject; }
    UObject* GetUObject() const { return Object.Get(); }
    void Execute() const
    {
        checkf(IsBound(), TEXT("Executing an unbound timer delegate"));
        Function();
    }
    bool ExecuteIfBound() const
    {
        if (!IsBound())
        {
            return false;
        }
        Function();
        return true;
    }

private:
    template <class UserClass> void BindObject(UserClass* InObject, TFunction<void()> InFunction)
    {
        static_assert(std::is_base_of_v<UObject, UserClass>, "Timers bind objects weakly: UserClass must be a UObject");
        Unbind();
        Function = MoveTemp(InFunction);
        Object = static_cast<const UObject*>(InObject);
        ObjectAddress = static_cast<const UObject*>(InObject);
    }

    TFunction<void()> Function;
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
        ETimerStatus Status = ETimerStatus::Active;
        /** The expiry on the clock while active; the time left while pending or paused. */
        double ExpireTime = 0.0;
        uint64 Serial = 0;
    };

    using FActiveKey = std::pair<double, uint64>;

    void InternalSetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop,
                          float InFirstDelay);
    FTimerHandle InternalSetTimerForNextTick(const FTimerDelegate& InDelegate);
    FTimerData* FindTimer(FTimerHandle InHandle);
    const FTimerData* FindTimer(FTimerHandle InHandle) const;
    FTimerHandle AddTimer(FTimerData&& Data);
    void Activate(uint64 Serial, FTimerData& Data);
    void RemoveTimer(uint64 Serial);

    UGameInstance* OwningGameInstance = nullptr;
    double InternalTime = 0.0;
    uint64 LastTickedFrame = ~uint64(0);
    uint64 LastSerial = 0;
    uint64 CurrentlyExecutingTimer = 0;
    std::unordered_map<uint64, FTimerData> Timers;
    /** Active timers by expiry, ties in the order they were set. */
    std::map<FActiveKey, uint64> ActiveTimers;
    TArray<uint64> PendingTimers;
};
