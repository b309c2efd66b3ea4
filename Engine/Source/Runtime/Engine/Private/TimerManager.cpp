/*
 * Keeps timers in a table of reusable slots and fires the due ones from Tick. ActiveHeap holds
 * running timers with the earliest expiry on top, PendingTimers those that start counting when a
 * tick ends; paused timers are in neither. ExpireTime follows the status: a point on InternalTime
 * while active or executing, a remaining span while pending or paused. New timers pass through
 * AddTimer and then Activate or PendingTimers; RemoveTimer undoes both. Callbacks may set, pause
 * or clear timers while Tick runs, so Tick looks the slot up again by index after each call.
 */
#include "TimerManager.h"

uint64 GFrameCounter = 0;

namespace
{
// A handle is the slot and its serial number: found in O(1), and stale once the slot holds another timer.
uint64 MakeHandleValue(int32 Index, uint32 SerialNumber)
{
    // Slot 3 with serial 2 gives 0x0000000200000003. The index goes through uint32 so that no sign
    // bits can spill into the serial half.
    return (uint64(SerialNumber) << 32) | uint64(uint32(Index));
}
} // namespace

int32 FTimerManager::FindTimerIndex(FTimerHandle InHandle) const
{
    if (!InHandle.IsValid())
    {
        return INDEX_NONE;
    }
    const int32 Index = int32(uint32(InHandle.Handle));
    const uint32 SerialNumber = uint32(InHandle.Handle >> 32);
    // bInUse is checked besides the serial, because a freed slot keeps its serial until AddTimer
    // hands it out again.
    if (!Timers.IsValidIndex(Index) || !Timers[Index].bInUse || Timers[Index].SerialNumber != SerialNumber)
    {
        return INDEX_NONE;
    }
    return Index;
}

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
    const int32 Index = FindTimerIndex(InHandle);
    return Index != INDEX_NONE ? &Timers[Index] : nullptr;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
    const int32 Index = FindTimerIndex(InHandle);
    return Index != INDEX_NONE ? &Timers[Index] : nullptr;
}

// Fills a slot but puts it in no queue: the caller must follow with Activate or add the index to
// PendingTimers, or the timer never runs. Growing the table may move it, so pointers and
// references into Timers do not survive this call.
FTimerHandle FTimerManager::AddTimer(FTimerData&& Data, int32& OutIndex)
{
    if (FreeSlots.Num() > 0)
    {
        OutIndex = FreeSlots.Pop();
    }
    else
    {
        OutIndex = Timers.AddDefaulted();
    }
    FTimerData& Slot = Timers[OutIndex];
    // Read before the slot is overwritten below, as the new serial builds on the old one. It skips
    // 0 on wrap-around, 0xFFFFFFFF being followed by 1, so even slot 0 never gets a handle value
    // of 0.
    const uint32 SerialNumber = Slot.SerialNumber + 1 == 0 ? 1 : Slot.SerialNumber + 1;
    Slot = MoveTemp(Data);
    Slot.SerialNumber = SerialNumber;
    Slot.bInUse = true;
    Slot.Order = ++LastOrder;
    Slot.HeapIndex = INDEX_NONE;
    FTimerHandle NewHandle;
    NewHandle.Handle = MakeHandleValue(OutIndex, SerialNumber);
    return NewHandle;
}

void FTimerManager::Activate(int32 Index)
{
    Timers[Index].Status = ETimerStatus::Active;
    HeapPush(Index);
}

void FTimerManager::RemoveTimer(int32 Index)
{
    FTimerData& Data = Timers[Index];
    // HeapIndex tells whether the timer is on the heap; a paused timer matches neither branch, as
    // it is in no queue.
    if (Data.HeapIndex != INDEX_NONE)
    {
        HeapRemoveAt(Data.HeapIndex); // active, or running its callback
    }
    else if (Data.Status == ETimerStatus::Pending)
    {
        PendingTimers.RemoveSingle(Index);
    }
    if (CurrentlyExecutingTimer == Index)
    {
        CurrentlyExecutingTimer = INDEX_NONE;
    }
    Data.bInUse = false;
    // ExecutingIndex stays set until the callback returns, while CurrentlyExecutingTimer is
    // already reset by a pause or a clear. This test therefore also catches a timer that is paused
    // and then cleared within its own callback.
    if (Index == ExecutingIndex)
    {
        // Its callback is running: the delegate and the slot are let go once it returns.
        bExecutingRemoved = true;
        return;
    }
    ReleaseSlot(Index);
}

// The timer must be off the heap and out of PendingTimers by now, since AddTimer may hand the slot
// out again at once.
void FTimerManager::ReleaseSlot(int32 Index)
{
    FTimerData& Data = Timers[Index];
    Data.Delegate.Unbind();
    Data.bInUse = false;
    Data.HeapIndex = INDEX_NONE;
    FreeSlots.Add(Index);
}

// Heap entries are moved through here so that HeapIndex follows them; removal, pausing and
// re-arming all find a timer's entry by that index.
void FTimerManager::HeapPlace(int32 Position, const FHeapEntry& Entry)
{
    ActiveHeap[Position] = Entry;
    Timers[Entry.Index].HeapIndex = Position;
}

void FTimerManager::HeapPush(int32 Index)
{
    const FTimerData& Data = Timers[Index];
    const int32 Position = ActiveHeap.Add(FHeapEntry{Data.ExpireTime, Data.Order, Index});
    Timers[Index].HeapIndex = Position;
    HeapSiftUp(Position);
}

void FTimerManager::HeapRemoveAt(int32 Position)
{
    // Must come first: the entry at Position is overwritten below, and RemoveTimer and PauseTimer
    // rely on the index being reset.
    Timers[ActiveHeap[Position].Index].HeapIndex = INDEX_NONE;
    const FHeapEntry Last = ActiveHeap.Pop();
    // The removed entry was the last one, so there is no gap to fill.
    if (Position == ActiveHeap.Num())
    {
        return;
    }
    HeapPlace(Position, Last);
    // The last entry may come from another branch and be smaller than its new parent, so it can
    // have to go either way. With expiries 1, 10, 2, 11, 12, 3, 4, removing the 11 puts 4 below
    // 10, and it must rise. The sift down then starts from wherever the entry ended up.
    HeapSiftUp(Position);
    HeapSiftDown(Timers[Last.Index].HeapIndex);
}

void FTimerManager::HeapSiftUp(int32 Position)
{
    // Held as a copy while larger parents move down into the gap; it is written once, at its final
    // position.
    const FHeapEntry Entry = ActiveHeap[Position];
    while (Position > 0)
    {
        const int32 Parent = (Position - 1) / 2;
        if (!(Entry < ActiveHeap[Parent]))
        {
            break;
        }
        HeapPlace(Position, ActiveHeap[Parent]);
        Position = Parent;
    }
    HeapPlace(Position, Entry);
}

void FTimerManager::HeapSiftDown(int32 Position)
{
    const FHeapEntry Entry = ActiveHeap[Position];
    const int32 Count = ActiveHeap.Num();
    for (;;)
    {
        const int32 Left = Position * 2 + 1;
        if (Left >= Count)
        {
            break;
        }
        const int32 Right = Left + 1;
        // The smaller child moves up, as it becomes the parent of the other one. Without a right
        // child the left one is taken.
        const int32 Child = Right < Count && ActiveHeap[Right] < ActiveHeap[Left] ? Right : Left;
        if (!(ActiveHeap[Child] < Entry))
        {
            break;
        }
        HeapPlace(Position, ActiveHeap[Child]);
        Position = Child;
    }
    HeapPlace(Position, Entry);
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate,
                                     bool InbLoop, float InFirstDelay)
{
    // Setting a timer on a live handle replaces it, and this happens before the rate is looked at,
    // so a rate of 0 or less just clears the timer.
    if (const int32 Existing = FindTimerIndex(InOutHandle); Existing != INDEX_NONE)
    {
        RemoveTimer(Existing);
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
    NewTimer.bRequiresDelegate = InDelegate.IsBound();
    // A negative first delay means one full period; 0 is kept and makes the timer due as soon as
    // time moves on.
    const double FirstDelay = InFirstDelay >= 0.f ? double(InFirstDelay) : double(InRate);

    int32 Index = INDEX_NONE;
    if (HasBeenTickedThisFrame())
    {
        NewTimer.ExpireTime = InternalTime + FirstDelay;
        InOutHandle = AddTimer(MoveTemp(NewTimer), Index);
        Activate(Index);
    }
    else
    {
        // This frame's delta must not count toward it: it starts at the end of this frame's timer tick.
        NewTimer.ExpireTime = FirstDelay;
        NewTimer.Status = ETimerStatus::Pending;
        InOutHandle = AddTimer(MoveTemp(NewTimer), Index);
        PendingTimers.Add(Index);
    }
}

FTimerHandle FTimerManager::InternalSetTimerForNextTick(const FTimerDelegate& InDelegate)
{
    FTimerData NewTimer;
    NewTimer.Delegate = InDelegate;
    NewTimer.Rate = 0.f;
    NewTimer.bLoop = false;
    NewTimer.bRequiresDelegate = true;
    // Due as soon as InternalTime grows, so it goes straight to the heap even before this frame's
    // tick. Set from a callback, it waits for the next tick, because Tick fires only timers whose
    // expiry is strictly below the current time.
    NewTimer.ExpireTime = InternalTime;
    int32 Index = INDEX_NONE;
    FTimerHandle NewHandle = AddTimer(MoveTemp(NewTimer), Index);
    Activate(Index);
    return NewHandle;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
    if (const int32 Index = FindTimerIndex(InHandle); Index != INDEX_NONE)
    {
        RemoveTimer(Index);
    }
    InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
    if (!Object)
    {
        return;
    }
    // Removing while looping is fine: slots are freed but the table never shrinks, so the indices
    // stay valid.
    for (int32 Index = 0; Index < Timers.Num(); ++Index)
    {
        if (Timers[Index].bInUse && Timers[Index].Delegate.IsBoundToObject(Object))
        {
            RemoveTimer(Index);
        }
    }
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
    const int32 Index = FindTimerIndex(InHandle);
    FTimerData* Data = Index != INDEX_NONE ? &Timers[Index] : nullptr;
    if (!Data || Data->Status == ETimerStatus::Paused)
    {
        return;
    }
    switch (Data->Status)
    {
    case ETimerStatus::Active:
        HeapRemoveAt(Data->HeapIndex);
        // Turns the point in time into the time left: expiry 12.5 at time 10 becomes 2.5.
        // UnPauseTimer adds the then current time back.
        Data->ExpireTime -= InternalTime;
        break;
    case ETimerStatus::Pending:
        // ExpireTime is left alone, as a pending timer already holds a span.
        PendingTimers.RemoveSingle(Index);
        break;
    case ETimerStatus::Executing:
        // Paused while running: the remaining repeats of this frame are skipped and a loop resumes a period later.
        HeapRemoveAt(Data->HeapIndex);
        Data->ExpireTime = Data->Rate;
        CurrentlyExecutingTimer = INDEX_NONE;
        break;
    default:
        break;
    }
    Data->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
    const int32 Index = FindTimerIndex(InHandle);
    FTimerData* Data = Index != INDEX_NONE ? &Timers[Index] : nullptr;
    if (!Data || Data->Status != ETimerStatus::Paused)
    {
        return;
    }
    if (HasBeenTickedThisFrame())
    {
        // The frame's time has already been added, so counting can start now. Otherwise the timer
        // waits in PendingTimers, and Tick adds the time when it starts it.
        Data->ExpireTime += InternalTime;
        Activate(Index);
    }
    else
    {
        Data->Status = ETimerStatus::Pending;
        PendingTimers.Add(Index);
    }
}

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
        // With a rate of 2, an expiry of 10 and a time of 9.5, 0.5 is left and 1.5 has passed.
        // While executing, the expiry lies in the past, so the result exceeds the rate.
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
        // ExpireTime is moved on only after the callbacks, so the difference would be negative
        // here.
        return 0.f;
    default:
        return float(Data->ExpireTime);
    }
}

void FTimerManager::Tick(float DeltaTime)
{
    if (HasBeenTickedThisFrame())
    {
        return;
    }
    InternalTime += DeltaTime;

    while (ActiveHeap.Num() > 0)
    {
        const FHeapEntry Top = ActiveHeap[0];
        // Strictly greater: a timer due exactly now waits for the next frame. A timer whose callback runs stays
        // on top until it returns, so a tick from inside a callback fires nothing.
        const int32 Index = Top.Index;
        if (!(InternalTime > Top.ExpireTime) || Timers[Index].Status == ETimerStatus::Executing)
        {
            break;
        }
        FTimerData& Firing = Timers[Index];
        Firing.Status = ETimerStatus::Executing;
        CurrentlyExecutingTimer = Index;
        ExecutingIndex = Index;
        bExecutingRemoved = false;

        // A loop catches up on the periods a long frame skipped. With a rate of 0.5, an expiry of
        // 1.0 and a time of 2.2, 1.2 / 0.5 truncates to 2, plus 1 makes 3 calls. Loops have a rate
        // above 0; next-tick timers have rate 0 but do not loop, so they never reach the division.
        const int32 CallCount =
            Firing.bLoop ? FMath::TruncToInt((InternalTime - Firing.ExpireTime) / double(Firing.Rate)) + 1 : 1;
        for (int32 CallIndex = 0; CallIndex < CallCount; ++CallIndex)
        {
            // Runs in place: a callback may grow the table (the delegate's callable stays put) or clear its own
            // timer (the slot is let go after the call). A delegate whose object is gone is skipped; the timer
            // ends below.
            Timers[Index].Delegate.ExecuteIfBound();
            // The flag is tested first: after a clear the status may still read Executing. A
            // pause, even one undone within the callback, changes the status and ends the repeats.
            if (bExecutingRemoved || Timers[Index].Status != ETimerStatus::Executing ||
                CurrentlyExecutingTimer != Index)
            {
                break;
            }
        }
        ExecutingIndex = INDEX_NONE;
        if (bExecutingRemoved)
        {
            bExecutingRemoved = false;
            ReleaseSlot(Index); // cleared from its callback, which took it off the heap
            continue;
        }

        // Fetched anew, because Firing may refer to old memory once a callback has made the table
        // grow.
        FTimerData& Data = Timers[Index];
        if (Data.Status != ETimerStatus::Executing || CurrentlyExecutingTimer != Index)
        {
            continue; // paused from its callback
        }
        CurrentlyExecutingTimer = INDEX_NONE;
        // A loop set with a bound delegate ends when that delegate is no longer bound; one set
        // without a delegate keeps running.
        if (Data.bLoop && (!Data.bRequiresDelegate || Data.Delegate.IsBound()))
        {
            // Re-armed where it stands: its expiry only grows, so one sift down puts it in place.
            Data.ExpireTime += double(CallCount) * double(Data.Rate);
            Data.Status = ETimerStatus::Active;
            // The heap compares its own copy of the expiry, so the copy must change together with
            // the timer's. In the example above it becomes 1.0 + 3 * 0.5 = 2.5, past the current
            // time, so the timer does not fire again in this tick.
            ActiveHeap[Data.HeapIndex].ExpireTime = Data.ExpireTime;
            HeapSiftDown(Data.HeapIndex);
        }
        else
        {
            HeapRemoveAt(Data.HeapIndex);
            ReleaseSlot(Index);
        }
    }

    // Set after the loop, so timers that callbacks set with a rate count as set before the tick
    // and go to PendingTimers.
    LastTickedFrame = GFrameCounter;

    // Timers set before this point, during this frame, start counting now.
    if (PendingTimers.Num() == 0)
    {
        return;
    }
    // Swapping lets the two arrays reuse their memory from frame to frame. PendingTimers receives
    // the array that was emptied at the end of the previous round.
    Swap(StartingTimers, PendingTimers);
    for (const int32 Index : StartingTimers)
    {
        FTimerData& Data = Timers[Index];
        // Turns the span into a point in time, which must happen before Activate copies it into
        // the heap entry.
        Data.ExpireTime += InternalTime;
        Activate(Index);
    }
    StartingTimers.Reset();
}
