/*
 * Runs delegates after a delay, once or repeatedly, on a clock that advances only in Tick. Timers
 * owns every timer by serial; ActiveTimers orders the running ones by expiry, and PendingTimers
 * holds those waiting for the end of this frame's tick. ExpireTime is an absolute time while a
 * timer is active or executing, but a remaining delay while it is pending or paused, so each
 * change of state has to convert it. Callbacks may set, pause or clear any timer, including the
 * one running.
 */
#include "TimerManager.h"

uint64 GFrameCounter = 0;

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
    auto Found = InHandle.IsValid() ? Timers.find(InHandle.Handle) : Timers.end();
    return Found != Timers.end() ? &Found->second : nullptr;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
    auto Found = InHandle.IsValid() ? Timers.find(InHandle.Handle) : Timers.end();
    return Found != Timers.end() ? &Found->second : nullptr;
}

// Serials only count up and are not reused, so a handle to a removed timer finds nothing instead
// of a newer timer.
FTimerHandle FTimerManager::AddTimer(FTimerData&& Data)
{
    FTimerHandle NewHandle;
    NewHandle.Handle = ++LastSerial;
    Data.Serial = NewHandle.Handle;
    Timers.emplace(NewHandle.Handle, MoveTemp(Data));
    return NewHandle;
}

// ExpireTime must already be absolute. It is part of the key, so it may not change while the timer
// is active, or RemoveTimer and PauseTimer could no longer find the entry.
void FTimerManager::Activate(uint64 Serial, FTimerData& Data)
{
    Data.Status = ETimerStatus::Active;
    ActiveTimers.emplace(FActiveKey(Data.ExpireTime, Serial), Serial);
}

void FTimerManager::RemoveTimer(uint64 Serial)
{
    auto Found = Timers.find(Serial);
    if (Found == Timers.end())
    {
        return;
    }
    FTimerData& Data = Found->second;
    if (Data.Status == ETimerStatus::Active)
    {
        ActiveTimers.erase(FActiveKey(Data.ExpireTime, Serial));
    }
    else if (Data.Status == ETimerStatus::Pending)
    {
        PendingTimers.RemoveSingle(Serial);
    }
    // Tells a running Tick that this timer is gone.
    if (CurrentlyExecutingTimer == Serial)
    {
        CurrentlyExecutingTimer = 0;
    }
    Timers.erase(Found);
}

// Replaces any timer the handle refers to, so a rate of zero or less simply clears it. A negative
// first delay means "use the rate": with rate 2, a delay of -1 first fires after 2 seconds, while
// 0 fires as soon as the clock moves on.
void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate,
                                     bool InbLoop, float InFirstDelay)
{
    if (FindTimer(InOutHandle))
    {
        RemoveTimer(InOutHandle.Handle);
    }
    if (InRate <= 0.f)
    {
        InOutHandle.Invalidate();
        return;
    }

    FTimerData NewTimer;
    NewTimer.Delegate = InDelegate;
    NewTimer.Rate = InRate;
    NewTimer.bLoop = InbLoop;
    // Remembers that there was something to call, so Tick can end a loop whose object has since
    // died, yet keep one that was set without a delegate.
    NewTimer.bRequiresDelegate = InDelegate.IsBound();
    const double FirstDelay = InFirstDelay >= 0.f ? double(InFirstDelay) : double(InRate);

    if (HasBeenTickedThisFrame())
    {
        NewTimer.ExpireTime = InternalTime + FirstDelay;
        InOutHandle = AddTimer(MoveTemp(NewTimer));
        Activate(InOutHandle.Handle, Timers.at(InOutHandle.Handle));
    }
    else
    {
        // This frame's delta must not count toward it: it starts at the end of this frame's timer tick.
        NewTimer.ExpireTime = FirstDelay;
        NewTimer.Status = ETimerStatus::Pending;
        InOutHandle = AddTimer(MoveTemp(NewTimer));
        PendingTimers.Add(InOutHandle.Handle);
    }
}

// Expires at the current time, and Tick needs strictly more. Set from a timer callback it
// therefore waits for the next frame; set before this frame's tick it runs in that tick, provided
// time advances.
FTimerHandle FTimerManager::InternalSetTimerForNextTick(const FTimerDelegate& InDelegate)
{
    FTimerData NewTimer;
    NewTimer.Delegate = InDelegate;
    NewTimer.Rate = 0.f;
    NewTimer.bLoop = false;
    NewTimer.bRequiresDelegate = true;
    NewTimer.ExpireTime = InternalTime;
    FTimerHandle NewHandle = AddTimer(MoveTemp(NewTimer));
    Activate(NewHandle.Handle, Timers.at(NewHandle.Handle));
    return NewHandle;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
    if (FindTimer(InHandle))
    {
        RemoveTimer(InHandle.Handle);
    }
    InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
    if (!Object)
    {
        return;
    }
    // Serials are collected first because RemoveTimer erases from the map being walked.
    TArray<uint64> ToRemove;
    for (const auto& [Serial, Data] : Timers)
    {
        if (Data.Delegate.IsBoundToObject(Object))
        {
            ToRemove.Add(Serial);
        }
    }
    for (uint64 Serial : ToRemove)
    {
        RemoveTimer(Serial);
    }
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
    FTimerData* Data = FindTimer(InHandle);
    if (!Data || Data->Status == ETimerStatus::Paused)
    {
        return;
    }
    switch (Data->Status)
    {
    case ETimerStatus::Active:
        // The entry is erased before ExpireTime changes, since the key is built from it. With
        // expiry 12 and clock 10, the timer then keeps 2 seconds remaining.
        ActiveTimers.erase(FActiveKey(Data->ExpireTime, Data->Serial));
        Data->ExpireTime -= InternalTime;
        break;
    case ETimerStatus::Pending:
        PendingTimers.RemoveSingle(Data->Serial);
        break;
    case ETimerStatus::Executing:
        // Paused while running: the remaining repeats of this frame are skipped and a loop resumes a period later.
        Data->ExpireTime = Data->Rate;
        CurrentlyExecutingTimer = 0;
        break;
    default:
        break;
    }
    Data->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
    FTimerData* Data = FindTimer(InHandle);
    if (!Data || Data->Status != ETimerStatus::Paused)
    {
        return;
    }
    if (HasBeenTickedThisFrame())
    {
        Data->ExpireTime += InternalTime;
        Activate(Data->Serial, *Data);
    }
    else
    {
        // ExpireTime stays a remaining delay here; Tick adds the clock when it activates the
        // pending timers.
        Data->Status = ETimerStatus::Pending;
        PendingTimers.Add(Data->Serial);
    }
}

// Pending and executing timers count as active too; only a paused or unknown one does not.
bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data && Data->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data && Data->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data && Data->Status == ETimerStatus::Pending;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data ? Data->Rate : -1.f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    if (!Data)
    {
        return -1.f;
    }
    switch (Data->Status)
    {
    case ETimerStatus::Active:
    case ETimerStatus::Executing:
        // With rate 5, expiry 12 and clock 10, 2 seconds remain and 3 have elapsed.
        return float(Data->Rate - (Data->ExpireTime - InternalTime));
    default:
        return float(Data->Rate - Data->ExpireTime);
    }
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    if (!Data)
    {
        return -1.f;
    }
    switch (Data->Status)
    {
    case ETimerStatus::Active:
        return float(Data->ExpireTime - InternalTime);
    case ETimerStatus::Executing:
        return 0.f;
    default:
        return float(Data->ExpireTime);
    }
}

// Fires due timers in order of expiry, then starts the pending ones. A second call in the same
// frame does nothing, so a frame's delta is counted once.
void FTimerManager::Tick(float DeltaTime)
{
    if (HasBeenTickedThisFrame())
    {
        return;
    }
    InternalTime += DeltaTime;

    while (!ActiveTimers.empty())
    {
        const auto Top = ActiveTimers.begin();
        const uint64 Serial = Top->second;
        FTimerData* Data = &Timers.at(Serial);
        // Strictly greater: a timer due exactly now waits for the next frame.
        if (!(InternalTime > Data->ExpireTime))
        {
            break;
        }
        ActiveTimers.erase(Top);
        Data->Status = ETimerStatus::Executing;
        CurrentlyExecutingTimer = Serial;

        // A loop catches up on missed periods. With clock 1.0, expiry 0.3 and rate 0.25, 0.7 /
        // 0.25 truncates to 2, giving 3 calls, and the next expiry becomes 0.3 + 0.75 = 1.05. The
        // rate of a loop is above zero because InternalSetTimer refuses others.
        const int32 CallCount =
            Data->bLoop ? FMath::TruncToInt((InternalTime - Data->ExpireTime) / double(Data->Rate)) + 1 : 1;
        for (int32 CallIndex = 0; CallIndex < CallCount; ++CallIndex)
        {
            // A copy runs, so a callback that clears its own timer does not destroy what is running. A delegate
            // whose object is garbage is skipped; the timer ends below.
            const FTimerDelegate Running = Data->Delegate;
            Running.ExecuteIfBound();
            // The callback may have removed or paused this timer, so it is looked up again by
            // serial before Data is used.
            auto Found = Timers.find(Serial);
            Data = Found != Timers.end() ? &Found->second : nullptr;
            if (!Data || Data->Status != ETimerStatus::Executing || CurrentlyExecutingTimer != Serial)
            {
                break;
            }
        }

        // Skipped if a callback cleared or paused the timer, as its state has then already been
        // settled elsewhere.
        if (Data && Data->Status == ETimerStatus::Executing && CurrentlyExecutingTimer == Serial)
        {
            CurrentlyExecutingTimer = 0;
            if (Data->bLoop && (!Data->bRequiresDelegate || Data->Delegate.IsBound()))
            {
                Data->ExpireTime += double(CallCount) * double(Data->Rate);
                Activate(Serial, *Data);
            }
            else
            {
                Timers.erase(Serial);
            }
        }
    }

    // Set only after the loop, so timers set by callbacks above become pending and cannot fire
    // within the same tick.
    LastTickedFrame = GFrameCounter;

    // Timers set before this point, during this frame, start counting now.
    for (uint64 Serial : TArray<uint64>(MoveTemp(PendingTimers)))
    {
        FTimerData& Data = Timers.at(Serial);
        // Turns the delay into an absolute time: a delay of 2 at clock 10 expires at 12.
        Data.ExpireTime += InternalTime;
        Activate(Serial, Data);
    }
    PendingTimers.Reset();
}
