/*
 * Exercises single and multicast delegates: binding, payloads, execution, and what happens when a
 * bound object goes away. The multicast tests concentrate on changes made while a broadcast is
 * running, where bindings are added, removed or cleared from inside a handler. A small tracked
 * object records the values it receives and can be marked dead, which lets object lifetime be
 * tested without real engine objects.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

DECLARE_DELEGATE_OneParam(FCoreTestIntDelegate, int32);
DECLARE_DELEGATE_RetVal_TwoParams(int32, FCoreTestSumDelegate, int32, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FCoreTestEvent, int32);
DECLARE_MULTICAST_DELEGATE(FCoreTestSimpleEvent);

namespace
{
/** Stands in for an object whose lifetime the delegate asks about, as CoreUObject's objects do. */
struct FTrackedObject
{
    // Clearing this plays the part of destruction while the memory stays valid, so a test can
    // still read Received afterwards.
    bool bAlive = true;
    TArray<int32> Received;
    void Handle(int32 Value) { Received.Add(Value); }
    // Adds the payload's length to the value, so one number shows that both arguments arrived.
    void HandleWithPayload(int32 Value, FString Payload) { Received.Add(Value + Payload.Len()); }
    int32 Sum(int32 A, int32 B) const { return A + B; }
};

/** Derived, as game classes derive from UObject: the base's overload must still be chosen. */
struct FDerivedTrackedObject : FTrackedObject
{
};

// Object bindings ask this before they run; a false answer makes them count as unbound.
bool IsDelegateObjectAlive(const FTrackedObject* Object)
{
    return Object->bAlive;
}

// A plain function has no object or capture to record into, so it adds to this. Set it to zero
// before use.
int32 GStaticCalls = 0;
void StaticHandler(int32 Value)
{
    GStaticCalls += Value;
}
} // namespace

TEST(TDelegate, BindExecuteAndUnbind)
{
    FCoreTestIntDelegate Delegate;
    EXPECT_FALSE(Delegate.IsBound());
    // Does nothing and returns false when unbound, whereas Execute requires a binding.
    EXPECT_FALSE(Delegate.ExecuteIfBound(1));
    int32 Seen = 0;
    Delegate.BindLambda([&Seen](int32 Value) { Seen = Value; });
    EXPECT_TRUE(Delegate.IsBound());
    Delegate.Execute(4);
    EXPECT_EQ(Seen, 4);
    EXPECT_TRUE(Delegate.ExecuteIfBound(5));
    EXPECT_EQ(Seen, 5);
    Delegate.Unbind();
    EXPECT_FALSE(Delegate.ExecuteIfBound(6));
    EXPECT_EQ(Seen, 5);

    GStaticCalls = 0;
    Delegate.BindStatic(&StaticHandler);
    Delegate.Execute(3);
    EXPECT_EQ(GStaticCalls, 3);
}

TEST(TDelegate, RawBindingsPassPayloadAfterTheCallArguments)
{
    FTrackedObject Object;
    FCoreTestIntDelegate Delegate;
    // The string is stored at bind time and passed after the call's own argument: 10 plus the
    // length of "abc" gives 13.
    Delegate.BindRaw(&Object, &FTrackedObject::HandleWithPayload, FString(TEXT("abc")));
    Delegate.Execute(10);
    EXPECT_EQ(Object.Received, (TArray<int32>{13}));
    EXPECT_TRUE(Delegate.IsBoundToObject(&Object));

    FCoreTestSumDelegate Sum;
    Sum.BindRaw(&Object, &FTrackedObject::Sum);
    EXPECT_EQ(Sum.Execute(2, 3), 5);
    // Binding again replaces the earlier binding. The stored 100 arrives as Extra, so 2 * 3 + 100
    // gives 106.
    Sum.BindLambda([](int32 A, int32 B, int32 Extra) { return A * B + Extra; }, 100);
    EXPECT_EQ(Sum.Execute(2, 3), 106);
}

TEST(TDelegate, ObjectBindingsEndWithTheirObject)
{
    FDerivedTrackedObject Object;
    FCoreTestIntDelegate ByMethod;
    ByMethod.BindUObject(&Object, &FTrackedObject::Handle);
    FCoreTestIntDelegate ByLambda;
    int32 LambdaCalls = 0;
    ByLambda.BindWeakLambda(&Object, [&LambdaCalls](int32) { ++LambdaCalls; });
    EXPECT_TRUE(ByMethod.ExecuteIfBound(1));
    EXPECT_TRUE(ByLambda.ExecuteIfBound(1));

    // Nothing is unbound explicitly; both delegates must notice by themselves that the object is
    // gone.
    Object.bAlive = false;
    EXPECT_FALSE(ByMethod.IsBound());
    EXPECT_FALSE(ByMethod.ExecuteIfBound(2));
    EXPECT_FALSE(ByLambda.ExecuteIfBound(2));
    EXPECT_EQ(Object.Received, (TArray<int32>{1}));
    EXPECT_EQ(LambdaCalls, 1);
}

TEST(TDelegate, SharedPointerBindingsHoldTheObjectWeakly)
{
    TSharedPtr<FTrackedObject> Shared = MakeShared<FTrackedObject>();
    FCoreTestIntDelegate Delegate;
    Delegate.BindSP(Shared.ToSharedRef(), &FTrackedObject::Handle);
    // Still 1 after binding, so the delegate adds no strong reference and cannot keep the object
    // alive.
    EXPECT_EQ(Shared.GetSharedReferenceCount(), 1);
    EXPECT_TRUE(Delegate.ExecuteIfBound(7));
    EXPECT_EQ(Shared->Received, (TArray<int32>{7}));
    // Drops the only strong reference, which destroys the object and ends the binding.
    Shared.Reset();
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_FALSE(Delegate.ExecuteIfBound(8));
}

TEST(TDelegateDeathTest, ExecutingAnUnboundDelegateFailsCheck)
{
    FCoreTestIntDelegate Delegate;
    EXPECT_DEATH(Delegate.Execute(1), "unbound delegate");
}

// Handlers run in reverse order of adding, so code must not expect earlier subscribers to be
// called first.
TEST(TMulticastDelegate, BroadcastRunsFromTheLastAddedToTheFirst)
{
    FCoreTestEvent Event;
    TArray<FString> Order;
    Event.AddLambda([&Order](int32 Value) { Order.Add(FString::Printf(TEXT("first %d"), Value)); });
    Event.AddLambda([&Order](int32 Value) { Order.Add(FString::Printf(TEXT("second %d"), Value)); });
    Event.AddLambda([&Order](int32 Value) { Order.Add(FString::Printf(TEXT("third %d"), Value)); });
    Event.Broadcast(1);
    EXPECT_EQ(Order, (TArray<FString>{TEXT("third 1"), TEXT("second 1"), TEXT("first 1")}));
}

TEST(TMulticastDelegate, BindingsAddedDuringABroadcastWaitForTheNext)
{
    FCoreTestEvent Event;
    int32 LateCalls = 0;
    int32 AdderCalls = 0;
    Event.AddLambda(
        [&](int32)
        {
            ++AdderCalls;
            // Enough to make the list reallocate under the broadcast.
            for (int32 Index = 0; Index < 20; ++Index)
            {
                Event.AddLambda([&LateCalls](int32) { ++LateCalls; });
            }
        });
    Event.Broadcast(0);
    EXPECT_EQ(AdderCalls, 1);
    EXPECT_EQ(LateCalls, 0);
    Event.Broadcast(0);
    // The second broadcast runs the 20 handlers added during the first. The adder adds 20 more
    // meanwhile, and these wait again, so the count is 20 and not 40.
    EXPECT_EQ(LateCalls, 20);
    EXPECT_EQ(AdderCalls, 2);
}

TEST(TMulticastDelegate, BindingsRemovedDuringABroadcastAreSkipped)
{
    FCoreTestEvent Event;
    TArray<int32> Calls;
    FDelegateHandle Victim;
    FDelegateHandle Self;
    TArray<bool> Removed;
    Victim = Event.AddLambda([&Calls](int32) { Calls.Add(1); });
    Event.AddLambda(
        [&](int32)
        {
            Calls.Add(2);
            // Victim has not run yet and must now be skipped. Self has already run in this
            // broadcast, but it is still in the list, so removing it succeeds too.
            Removed.Add(Event.Remove(Victim));
            Removed.Add(Event.Remove(Self));
        });
    // Self gets its handle only after the handler above was added; that handler captures by
    // reference and so sees the value assigned here.
    Self = Event.AddLambda([&](int32) { Calls.Add(3); });
    // Runs 3, then 2, which removes 1 (not reached yet) and 3 (already run).
    Event.Broadcast(0);
    EXPECT_EQ(Calls, (TArray<int32>{3, 2}));
    EXPECT_EQ(Removed, (TArray<bool>{true, true}));
    Calls.Reset();
    Event.Broadcast(0);
    EXPECT_EQ(Calls, (TArray<int32>{2}));
    EXPECT_EQ(Event.GetNumBindings(), 1);
}

TEST(TMulticastDelegate, TheSameBindingAddedTwiceRunsTwice)
{
    FTrackedObject Object;
    FCoreTestEvent Event;
    const FDelegateHandle First = Event.AddRaw(&Object, &FTrackedObject::Handle);
    const FDelegateHandle Second = Event.AddRaw(&Object, &FTrackedObject::Handle);
    // A handle identifies one act of adding, not the target, so identical bindings can be removed
    // one at a time.
    EXPECT_NE(First, Second);
    Event.Broadcast(4);
    EXPECT_EQ(Object.Received, (TArray<int32>{4, 4}));
    EXPECT_TRUE(Event.Remove(First));
    EXPECT_FALSE(Event.Remove(First));
    Event.Broadcast(5);
    EXPECT_EQ(Object.Received, (TArray<int32>{4, 4, 5}));
}

TEST(TMulticastDelegate, RemoveAllTakesEveryBindingOfTheObject)
{
    FTrackedObject A;
    FTrackedObject B;
    FCoreTestEvent Event;
    Event.AddRaw(&A, &FTrackedObject::Handle);
    Event.AddUObject(&B, &FTrackedObject::Handle);
    Event.AddWeakLambda(&A, [](int32) {});
    Event.AddLambda([](int32) {});
    // Takes the raw binding and the weak lambda tied to A. B's binding and the lambda without an
    // object remain, which makes two.
    EXPECT_EQ(Event.RemoveAll(&A), 2);
    EXPECT_TRUE(Event.IsBoundToObject(&B));
    EXPECT_FALSE(Event.IsBoundToObject(&A));
    EXPECT_EQ(Event.GetNumBindings(), 2);
    Event.Clear();
    EXPECT_FALSE(Event.IsBound());
}

TEST(TMulticastDelegate, BindingsWhoseObjectIsGoneAreSkippedAndDropped)
{
    FDerivedTrackedObject Gone;
    FTrackedObject Alive;
    FCoreTestEvent Event;
    int32 LambdaCalls = 0;
    Event.AddUObject(&Gone, &FTrackedObject::Handle);
    Event.AddWeakLambda(&Gone, [&LambdaCalls](int32) { ++LambdaCalls; });
    Event.AddUObject(&Alive, &FTrackedObject::Handle);
    Event.AddLambda([&LambdaCalls](int32) { ++LambdaCalls; });
    // The object dies after its bindings were added, so the broadcast is what has to find out.
    Gone.bAlive = false;
    Event.Broadcast(9);
    EXPECT_TRUE(Gone.Received.IsEmpty());
    EXPECT_EQ(Alive.Received, (TArray<int32>{9}));
    // Only the lambda without an object ran; the weak one belonged to Gone.
    EXPECT_EQ(LambdaCalls, 1);
    // The broadcast also drops the two dead bindings, taking the list from four to two.
    EXPECT_EQ(Event.GetNumBindings(), 2);
}

TEST(TMulticastDelegate, ClearDuringABroadcastStopsTheRest)
{
    FCoreTestSimpleEvent Event;
    int32 Calls = 0;
    Event.AddLambda([&Calls] { ++Calls; });
    Event.AddLambda(
        [&]
        {
            ++Calls;
            Event.Clear();
        });
    Event.Broadcast();
    // The handler added last runs first and clears the list, so the earlier one is never reached.
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(Event.IsBound());
}

TEST(TMulticastDelegate, CopiesAreIndependent)
{
    FCoreTestEvent Original;
    int32 Calls = 0;
    const FDelegateHandle Handle = Original.AddLambda([&Calls](int32) { ++Calls; });
    // The copy has its own list, so removing the handle from the original leaves the copy's
    // binding in place, and the two broadcasts make one call.
    FCoreTestEvent Copy = Original;
    EXPECT_TRUE(Original.Remove(Handle));
    Original.Broadcast(0);
    Copy.Broadcast(0);
    EXPECT_EQ(Calls, 1);
}

namespace
{
class FCoreTestEventOwner
{
public:
    DECLARE_EVENT_OneParam(FCoreTestEventOwner, FOnChanged, int32);
    // Returned by reference so that subscribers add to the owner's own event; a binding added to a
    // copy would never be reached by Change.
    FOnChanged& OnChanged() { return ChangedEvent; }
    void Change(int32 Value) { ChangedEvent.Broadcast(Value); }

private:
    FOnChanged ChangedEvent;
};
} // namespace

TEST(TMulticastDelegate, EventsBroadcastToTheirSubscribers)
{
    FCoreTestEventOwner Owner;
    int32 Seen = 0;
    Owner.OnChanged().AddLambda([&Seen](int32 Value) { Seen = Value; });
    Owner.Change(12);
    EXPECT_EQ(Seen, 12);
}

TEST(TMulticastDelegate, AnUnboundDelegateIsNotAdded)
{
    FCoreTestEvent Event;
    const FDelegateHandle Handle = Event.Add(FCoreTestEvent::FDelegate());
    // An invalid handle tells the caller that nothing was added.
    EXPECT_FALSE(Handle.IsValid());
    EXPECT_FALSE(Event.IsBound());
}
