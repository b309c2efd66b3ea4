// The timer rules the game relies on, driven on a bare timer manager frame by frame.
#include "FrameworkTestTypes.h"
#include "TestSupport/TestEnvironment.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

namespace
{
/** A timer manager and a frame counter: BeginFrame/EndFrame bracket the manager's tick as the engine's frame does. */
class TimerManagerTest : public ::testing::Test
{
protected:
    /** One frame: the manager ticks, then the frame ends. */
    void Frame(float DeltaSeconds)
    {
        // The clock advances before the counter does, so code between two calls of Frame runs
        // before the next frame's tick.
        Manager.Tick(DeltaSeconds);
        ++GFrameCounter;
    }

    FTestEnvironment Environment;
    FTimerManager Manager;
    int32 Calls = 0;
    TFunction<void()> Count = [this]() { ++Calls; };
};

TEST_F(TimerManagerTest, RateOfZeroOrLessSetsNoTimerAndInvalidatesTheHandle)
{
    for (const float Rate : {0.f, -1.f})
    {
        FTimerHandle Handle;
        Manager.SetTimer(Handle, TFunction<void()>(Count), 1.f, false);
        ASSERT_TRUE(Handle.IsValid());
        // The copy keeps the old id, because the next SetTimer wipes Handle and the test still has
        // to ask about the first timer.
        const FTimerHandle OldTimer = Handle;

        Manager.SetTimer(Handle, TFunction<void()>(Count), Rate, false);

        EXPECT_FALSE(Handle.IsValid()) << Rate;
        EXPECT_FALSE(Manager.TimerExists(OldTimer)) << "the live timer on the handle is cleared first";
    }
    Frame(5.f);
    EXPECT_EQ(Calls, 0);
}

TEST_F(TimerManagerTest, RearmingAHandleReplacesItsTimerAndStalesOldCopies)
{
    FTimerHandle Handle;
    int32 FirstCalls = 0;
    Manager.SetTimer(
        Handle, [&FirstCalls]() { ++FirstCalls; }, 0.5f, false);
    const FTimerHandle OldCopy = Handle;
    Manager.SetTimer(Handle, TFunction<void()>(Count), 2.f, false);

    EXPECT_NE(Handle, OldCopy);
    EXPECT_FALSE(Manager.IsTimerActive(OldCopy));
    EXPECT_TRUE(Manager.IsTimerActive(Handle));
    // The timer starts at clock 0 and expires at 2. The clock then reads 1 and 2.5, past the
    // replaced timer's 0.5 as well, yet only the new callback runs.
    Frame(0.f);
    Frame(1.f);
    Frame(1.5f);
    EXPECT_EQ(FirstCalls, 0);
    EXPECT_EQ(Calls, 1);
}

// The first frame brings the clock to 0.5 and starts the timer there, so it expires at 1.5. The
// next frames read 1.0, 1.5 and 2.0, and 2.0 is the first value strictly past the expiry.
TEST_F(TimerManagerTest, OneSecondTimerWithHalfSecondFramesFiresOnTheThirdFrameAfterItStarts)
{
    FTimerHandle Handle;
    Manager.SetTimer(Handle, TFunction<void()>(Count), 1.f, false);
    EXPECT_TRUE(Manager.IsTimerPending(Handle)) << "set before this frame's tick, it waits for the tick's end";

    Frame(0.5f); // starts counting at the end of this tick; this frame's delta does not count
    EXPECT_FALSE(Manager.IsTimerPending(Handle));
    Frame(0.5f);
    Frame(0.5f); // exactly at its expiry: not yet, the clock must be strictly past it
    EXPECT_EQ(Calls, 0);
    EXPECT_FLOAT_EQ(Manager.GetTimerRemaining(Handle), 0.f);
    Frame(0.5f);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(Manager.TimerExists(Handle)) << "a one-shot is gone once it fired";
}

TEST_F(TimerManagerTest, TimerSetAfterTheTimerTickStartsAtOnce)
{
    Frame(0.5f);
    FTimerHandle Early;
    Manager.SetTimer(Early, TFunction<void()>(Count), 1.f, false); // between frames: before the next tick
    // Tick is called without moving the frame counter, so that Late is set in a frame whose timer
    // tick has already run; Frame would have closed the frame first.
    Manager.Tick(0.5f);
    FTimerHandle Late;
    int32 LateCalls = 0;
    Manager.SetTimer(
        Late, [&LateCalls]() { ++LateCalls; }, 1.f, false); // after the tick, as a tickable would
    EXPECT_FALSE(Manager.IsTimerPending(Late));
    ++GFrameCounter;

    // Both timers start at clock 1.0 and expire at 2.0. The clock reads 1.5, 2.0 and 2.5 in these
    // frames, so both fire in the third.
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(Calls + LateCalls, 0);
    Frame(0.5f);
    EXPECT_EQ(LateCalls, 1) << "both started at the same clock: the early one at the end of the tick";
    EXPECT_EQ(Calls, 1);
}

// The deltas are binary fractions that float stores exactly, so the sums land precisely on an
// expiry. With 0.1 steps, rounding could decide whether the clock is past it.
TEST_F(TimerManagerTest, LoopingTimerOverdueFiresOncePerElapsedPeriod)
{
    FTimerHandle Looping;
    FTimerHandle OneShot;
    int32 OneShotCalls = 0;
    Manager.SetTimer(Looping, TFunction<void()>(Count), 0.25f, true);
    Manager.SetTimer(
        OneShot, [&OneShotCalls]() { ++OneShotCalls; }, 0.25f, false);
    Frame(0.f); // both start counting here

    Frame(0.875f); // periods due at 0.25, 0.5 and 0.75
    EXPECT_EQ(Calls, 3);
    EXPECT_EQ(OneShotCalls, 1) << "a one-shot fires once however overdue";
    Frame(0.125f); // exactly at the next expiry (1.0): not yet
    EXPECT_EQ(Calls, 3);
    Frame(0.125f);
    EXPECT_EQ(Calls, 4);
    EXPECT_TRUE(Manager.IsTimerActive(Looping));
}

TEST_F(TimerManagerTest, FirstDelayOverridesTheRateOnlyForTheFirstFiring)
{
    FTimerHandle Handle;
    // The zero delay puts the first expiry at clock 0, and the next one is counted from there: 0 +
    // 1 = 1. The frames read 0.125, 0.625 and 1.125, so the second call comes in the last. Counted
    // from the first firing it would be due at 1.125 and not yet run.
    Manager.SetTimer(Handle, TFunction<void()>(Count), 1.f, true, 0.f);
    Frame(0.f);
    Frame(0.125f);
    EXPECT_EQ(Calls, 1) << "a first delay of 0 fires at the first tick after the timer starts";
    Frame(0.5f);
    EXPECT_EQ(Calls, 1);
    Frame(0.5f);
    EXPECT_EQ(Calls, 2) << "then once per rate";
}

TEST_F(TimerManagerTest, NextTickTimerFiresInThisFrameWhenSetBeforeTheTimerTick)
{
    Frame(0.1f);
    Manager.SetTimerForNextTick(TFunction<void()>(Count));
    // The bare Tick leaves the frame open, so the second timer can be set after the tick but in
    // the same frame. It has to wait for the next tick.
    Manager.Tick(0.1f);
    EXPECT_EQ(Calls, 1);

    int32 LateCalls = 0;
    Manager.SetTimerForNextTick([&LateCalls]() { ++LateCalls; }); // after the tick
    ++GFrameCounter;
    EXPECT_EQ(LateCalls, 0);
    Frame(0.1f);
    EXPECT_EQ(LateCalls, 1);
}

// New timers have to wait for a later pass: otherwise a callback that keeps setting next-tick
// timers could hold one pass open without end. The two calls in the last frame are one from Inner
// and one from the next-tick timer.
TEST_F(TimerManagerTest, TimerSetInsideACallbackCannotFireInTheSamePass)
{
    FTimerHandle Outer;
    FTimerHandle Inner;
    Manager.SetTimer(
        Outer, [&]() { Manager.SetTimer(Inner, TFunction<void()>(Count), 0.01f, false); }, 0.1f, false);
    FTimerHandle NextTick;
    Manager.SetTimer(
        NextTick, [&]() { Manager.SetTimerForNextTick(TFunction<void()>(Count)); }, 0.1f, false);
    Frame(0.f);

    Frame(5.f);
    EXPECT_FALSE(Manager.TimerExists(Outer)) << "the outer timers fired";
    EXPECT_EQ(Calls, 0) << "neither the short timer nor the next-tick timer runs in the pass that set them";
    Frame(0.1f);
    EXPECT_EQ(Calls, 2);
}

TEST_F(TimerManagerTest, ClearingATimerInsideItsOwnCallbackSkipsItsRemainingRepeats)
{
    FTimerHandle Handle;
    bool bActiveDuringCallback = false;
    bool bActiveAfterClear = true;
    Manager.SetTimer(
        Handle,
        [&]()
        {
            ++Calls;
            bActiveDuringCallback = Manager.IsTimerActive(Handle);
            // Clearing goes through a copy because ClearTimer wipes the handle it is given. Handle
            // keeps the id, so the query after it tests the timer and not an empty handle.
            FTimerHandle Copy = Handle;
            Manager.ClearTimer(Copy);
            bActiveAfterClear = Manager.IsTimerActive(Handle);
            EXPECT_FALSE(Copy.IsValid());
        },
        0.25f, true);
    Frame(0.f);

    Frame(0.875f); // three periods are due
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(bActiveDuringCallback) << "a timer reads active while its callback runs";
    EXPECT_FALSE(bActiveAfterClear);
    Frame(1.f);
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimerManagerTest, ClearTimerAlwaysInvalidatesTheHandle)
{
    FTimerHandle Handle;
    Manager.SetTimer(Handle, TFunction<void()>(Count), 1.f, false);
    const FTimerHandle Copy = Handle;
    Manager.ClearTimer(Handle);
    EXPECT_FALSE(Handle.IsValid());
    EXPECT_FALSE(Manager.IsTimerActive(Copy));

    FTimerHandle Stale = Copy;
    Manager.ClearTimer(Stale);
    EXPECT_FALSE(Stale.IsValid()) << "also when its timer is already gone";
}

TEST_F(TimerManagerTest, ObjectBoundTimerLapsesOnceItsObjectIsGarbage)
{
    UTestReferenceHolder* Target = NewObject<UTestReferenceHolder>();
    UTestReferenceHolder* WeakTarget = NewObject<UTestReferenceHolder>();
    FTimerHandle Bound;
    FTimerHandle WeakLambda;
    FTimerHandle Lambda;
    int32 WeakCalls = 0;
    Manager.SetTimer(Bound, Target, &UTestReferenceHolder::OnTimer, 0.5f, true);
    Manager.SetTimer(WeakLambda, FTimerDelegate::CreateWeakLambda(WeakTarget, [&WeakCalls]() { ++WeakCalls; }), 0.5f,
                     true);
    Manager.SetTimer(Lambda, TFunction<void()>(Count), 0.5f, true);
    Frame(0.f);

    // The clock reads 0.75 here and the next expiry of the three loops is 1.0. The later 0.5
    // second frame reaches 1.25, where the lambda runs a second time and the two bound timers are
    // dropped.
    Frame(0.75f);
    EXPECT_EQ(Target->TimerCalls, 1);
    EXPECT_EQ(WeakCalls, 1);

    Target->MarkAsGarbage();
    WeakTarget->MarkAsGarbage();
    CollectGarbage(); // the objects are freed: the timers must not reach them
    EXPECT_TRUE(Manager.TimerExists(Bound)) << "nothing clears the timer before its next expiry";
    Frame(0.5f);
    EXPECT_EQ(WeakCalls, 1);
    EXPECT_FALSE(Manager.TimerExists(Bound));
    EXPECT_FALSE(Manager.TimerExists(WeakLambda));
    EXPECT_TRUE(Manager.TimerExists(Lambda)) << "a lambda has no object and is never cleared automatically";
    EXPECT_EQ(Calls, 2);
}

TEST_F(TimerManagerTest, ClearAllTimersForObjectClearsOnlyThatObjectsTimers)
{
    UTestReferenceHolder* Target = NewObject<UTestReferenceHolder>();
    UTestReferenceHolder* Other = NewObject<UTestReferenceHolder>();
    FTimerHandle First;
    FTimerHandle Second;
    FTimerHandle Kept;
    Manager.SetTimer(First, Target, &UTestReferenceHolder::OnTimer, 1.f, false);
    // A weak lambda counts as belonging to the object it is bound to, even though its body never
    // uses that object.
    Manager.SetTimer(Second, FTimerDelegate::CreateWeakLambda(Target, []() {}), 1.f, false);
    Manager.SetTimer(Kept, Other, &UTestReferenceHolder::OnTimer, 1.f, false);

    Manager.ClearAllTimersForObject(Target);

    EXPECT_FALSE(Manager.TimerExists(First));
    EXPECT_FALSE(Manager.TimerExists(Second));
    EXPECT_TRUE(Manager.TimerExists(Kept));
}

TEST_F(TimerManagerTest, QueriesReportRateElapsedAndRemaining)
{
    FTimerHandle Handle;
    // The timer starts at clock 0.5 with its 1 second first delay and expires at 1.5. At clock
    // 0.75 the remaining time is 0.75, and elapsed is the rate minus that, 2 - 0.75 = 1.25,
    // although it has run for just 0.25.
    Manager.SetTimer(Handle, TFunction<void()>(Count), 2.f, false, 1.f);
    EXPECT_FLOAT_EQ(Manager.GetTimerRemaining(Handle), 1.f) << "pending: the first delay is what remains";
    Frame(0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(Manager.GetTimerRate(Handle), 2.f);
    EXPECT_FLOAT_EQ(Manager.GetTimerRemaining(Handle), 0.75f);
    EXPECT_FLOAT_EQ(Manager.GetTimerElapsed(Handle), 1.25f);

    FTimerHandle None;
    EXPECT_FLOAT_EQ(Manager.GetTimerRate(None), -1.f);
    EXPECT_FLOAT_EQ(Manager.GetTimerRemaining(None), -1.f);
    EXPECT_FLOAT_EQ(Manager.GetTimerElapsed(None), -1.f);
}
} // namespace

TEST_F(TimerManagerTest, ACallbackMayClearItsOwnTimerAndSetManyOthersWhileItRuns)
{
    // The callback's own state must outlive its clear and the timer table growing under it.
    FTimerHandle Handle;
    TArray<FTimerHandle> Spawned;
    int32 SpawnedCalls = 0;
    const FString Payload(TEXT("state the running callback still reads"));
    FString SeenAfterClear;
    Manager.SetTimer(
        Handle,
        [&, Payload]()
        {
            ++Calls;
            Manager.ClearTimer(Handle);
            Spawned.SetNum(64);
            for (FTimerHandle& Other : Spawned)
            {
                Manager.SetTimer(
                    Other, [&SpawnedCalls]() { ++SpawnedCalls; }, 0.5f, false);
            }
            SeenAfterClear = Payload;
        },
        0.25f, true);
    Frame(0.f);
    Frame(0.5f);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(SeenAfterClear, Payload);
    EXPECT_FALSE(Manager.TimerExists(Handle));
    // The spawned one-shots start at clock 0.5 and expire at 1.0; this frame reads 1.25, so each
    // fires once.
    Frame(0.75f);
    EXPECT_EQ(SpawnedCalls, 64);
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimerManagerTest, ACallbackThatRearmsItsOwnHandleGetsANewTimer)
{
    FTimerHandle Handle;
    int32 Rearmed = 0;
    Manager.SetTimer(
        Handle,
        [&]()
        {
            ++Calls;
            const FTimerHandle Old = Handle;
            Manager.SetTimer(
                Handle, [&Rearmed]() { ++Rearmed; }, 1.f, false);
            EXPECT_NE(Handle, Old);
            EXPECT_FALSE(Manager.TimerExists(Old));
        },
        0.25f, true);
    Frame(0.f);
    Frame(0.3f);
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(Manager.IsTimerActive(Handle));
    // The new timer starts at clock 0.3 and expires at 1.3; this frame reads 1.4. The old 0.25
    // second loop would have come due several times by then, so Calls staying at 1 shows it is
    // gone.
    Frame(1.1f);
    EXPECT_EQ(Rearmed, 1);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(Manager.TimerExists(Handle));
}
