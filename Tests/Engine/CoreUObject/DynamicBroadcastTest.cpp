// Dynamic multicast delegates broadcast in place: what handlers add or remove during a broadcast.
#include "LifetimeTestTypes.h"

#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
class DynamicBroadcast : public ::testing::Test
{
protected:
    // Binds in array order, so Calls() lists the counts in the order of binding. The loop variable
    // is a reference to the pointer, which is how the array gets filled.
    void SetUp() override
    {
        for (UBroadcastTestListener*& Listener : Listeners)
        {
            Listener = NewObject<UBroadcastTestListener>(GetTransientPackage());
            // Rooted, because the plain pointers in the fixture do not keep an object alive
            // through garbage collection.
            Listener->AddToRoot();
            Signal.AddDynamic(Listener, &UBroadcastTestListener::Hear);
        }
    }
    void TearDown() override
    {
        for (UBroadcastTestListener* Listener : Listeners)
        {
            Listener->RemoveFromRoot();
        }
        // Must follow the unrooting, or the listeners would survive into later tests.
        CollectGarbage();
    }

    TArray<int32> Calls() const
    {
        TArray<int32> Result;
        for (const UBroadcastTestListener* Listener : Listeners)
        {
            Result.Add(Listener->Calls);
        }
        return Result;
    }

    FOnLifetimeTestSignal Signal;
    UBroadcastTestListener* Listeners[3] = {};
};
} // namespace

TEST_F(DynamicBroadcast, HandlersRemovedDuringABroadcastStillRunInItButNotAfter)
{
    // The first removes itself and the third, which has not run yet.
    Listeners[0]->OnHear = [this]
    {
        Signal.RemoveDynamic(Listeners[0], &UBroadcastTestListener::Hear);
        Signal.RemoveDynamic(Listeners[2], &UBroadcastTestListener::Hear);
        // The count drops at once, although the running broadcast will still call the third
        // listener.
        EXPECT_EQ(Signal.NumBindings(), 1);
    };
    Signal.Broadcast(1);
    EXPECT_EQ(Calls(), (TArray<int32>{1, 1, 1}));
    EXPECT_EQ(Signal.NumBindings(), 1);
    Signal.Broadcast(1);
    // Only the middle listener was still bound for the second broadcast, so it alone goes from 1
    // to 2.
    EXPECT_EQ(Calls(), (TArray<int32>{1, 2, 1}));
}

TEST_F(DynamicBroadcast, ABroadcastBegunAfterARemovalSkipsTheRemovedHandler)
{
    bool bNested = false;
    Listeners[0]->OnHear = [this, &bNested]
    {
        // The nested broadcast reaches listener 0 again, and without this guard it would recurse
        // without end.
        if (bNested)
        {
            return;
        }
        bNested = true;
        Signal.RemoveDynamic(Listeners[2], &UBroadcastTestListener::Hear);
        Signal.Broadcast(1); // runs 0 and 1 only
    };
    Signal.Broadcast(1);
    // The inner broadcast calls 0 and 1. The outer one then goes on to 1 and 2, since it began
    // before the removal, so listener 2 is called once.
    EXPECT_EQ(Calls(), (TArray<int32>{2, 2, 1}));
}

TEST_F(DynamicBroadcast, HandlersAddedDuringABroadcastWaitForTheNext)
{
    UBroadcastTestListener* Late = NewObject<UBroadcastTestListener>(GetTransientPackage());
    // Not part of the fixture's array, so it needs its own rooting here and unrooting at the end,
    // after which TearDown's collection can take it.
    Late->AddToRoot();
    Listeners[1]->OnHear = [this, Late]
    {
        // Enough to make the list grow under the broadcast.
        for (int32 Index = 0; Index < 20; ++Index)
        {
            // The same binding is added each time without being merged, so the next broadcast
            // calls Late twenty times.
            Signal.AddDynamic(Late, &UBroadcastTestListener::Hear);
        }
        // Otherwise the second broadcast would add another twenty bindings.
        Listeners[1]->OnHear = nullptr;
    };
    Signal.Broadcast(1);
    EXPECT_EQ(Late->Calls, 0);
    EXPECT_EQ(Calls(), (TArray<int32>{1, 1, 1}));
    Signal.Broadcast(1);
    EXPECT_EQ(Late->Calls, 20);
    EXPECT_EQ(Calls(), (TArray<int32>{2, 2, 2}));
    Late->RemoveFromRoot();
}

TEST_F(DynamicBroadcast, ClearDuringABroadcastEndsTheBindingsAfterIt)
{
    // Clearing takes effect for later broadcasts only. The running one still reaches all three
    // listeners, and the next reaches none, so the counts stay at 1.
    Listeners[0]->OnHear = [this] { Signal.Clear(); };
    Signal.Broadcast(1);
    EXPECT_EQ(Calls(), (TArray<int32>{1, 1, 1}));
    EXPECT_FALSE(Signal.IsBound());
    Signal.Broadcast(1);
    EXPECT_EQ(Calls(), (TArray<int32>{1, 1, 1}));
}
