// What a destroyed object leaves behind: its slot is reused, and nothing that referred to it (weak pointers,
// native, dynamic and timer bindings, reflected containers) reaches the object that took its place.
#include "LifetimeTestTypes.h"

#include "Logging/LogCapture.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
// Holds the objects a test must keep alive in Rooted and lets them go when the test ends. A test
// that wants one destroyed earlier goes through ReplaceInItsSlot, which also takes the object off
// the list.
class ObjectLifetime : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (UObject* Object : Rooted)
        {
            // A rooted object survives every collection, so the roots have to be dropped before
            // CollectGarbage can free anything for the next test.
            Object->RemoveFromRoot();
        }
        CollectGarbage();
    }

    template <typename T = ULifetimeTestListener> T* MakeRooted()
    {
        T* Object = NewObject<T>(GetTransientPackage());
        Object->AddToRoot();
        Rooted.Add(Object);
        return Object;
    }

    /** Destroys Old and makes a new listener, which takes Old's slot (free slots are reused last-freed first). */
    ULifetimeTestListener* ReplaceInItsSlot(ULifetimeTestListener* Old)
    {
        // The slot index has to be read now, because Old dangles once the collection below has
        // run.
        const int32 Slot = Old->GetUniqueID();
        Old->RemoveFromRoot();
        // Left on the list, Old would be a freed pointer by the time TearDown calls RemoveFromRoot
        // on it.
        Rooted.Remove(Old);
        Old->MarkAsGarbage();
        CollectGarbage();
        // The successor is made straight after the collection. Another object created in between
        // would take the last-freed slot, and the callers' checks would no longer be about a
        // reused slot.
        ULifetimeTestListener* Successor = MakeRooted();
        EXPECT_EQ(Successor->GetUniqueID(), Slot) << "the new object should take the freed slot";
        return Successor;
    }

    TArray<UObject*> Rooted;
};
} // namespace

TEST_F(ObjectLifetime, AWeakPointerStaysNullWhenItsSlotIsReused)
{
    ULifetimeTestListener* Old = MakeRooted();
    const TWeakObjectPtr<ULifetimeTestListener> Weak(Old);
    ASSERT_TRUE(Weak.IsValid());
    ULifetimeTestListener* Successor = ReplaceInItsSlot(Old);
    // The slot is occupied again at this point, so a check of the index alone would wrongly find
    // the successor. The serial number is what tells the two apart.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_EQ(Weak.Get(), nullptr);
    // Stale means the pointer once referred to an object that is now gone, which sets it apart
    // from a weak pointer that was never assigned.
    EXPECT_TRUE(Weak.IsStale());
    EXPECT_EQ(TWeakObjectPtr<ULifetimeTestListener>(Successor).Get(), Successor);
}

TEST_F(ObjectLifetime, BindingsToADestroyedObjectNeverRunOnTheObjectInItsSlot)
{
    // The successor may also get the old object's memory (a release build reuses it at once); bindings must go by
    // slot and serial number, never by address.
    ULifetimeTestListener* Old = MakeRooted();
    FOnLifetimeTestNativeSignal Native;
    Native.AddUObject(Old, &ULifetimeTestListener::HearNative);
    int32 WeakLambdaCalls = 0;
    // The lambda touches only the local counter and not Old. Its calls are counted apart from
    // Heard, because Heard could not show that it ran.
    Native.AddWeakLambda(Old, [&WeakLambdaCalls](int32) { ++WeakLambdaCalls; });
    TDelegate<void(int32)> Single;
    Single.BindUObject(Old, &ULifetimeTestListener::HearNative);
    FOnLifetimeTestSignal Dynamic;
    Dynamic.AddDynamic(Old, &ULifetimeTestListener::Hear);
    FTimerManager Timers;
    FTimerHandle Timer;
    Timers.SetTimer(Timer, Old, &ULifetimeTestListener::HearTimer, 1.f, true);

    ULifetimeTestListener* Successor = ReplaceInItsSlot(Old);
    Native.Broadcast(1);
    EXPECT_FALSE(Single.ExecuteIfBound(1));
    EXPECT_FALSE(Single.IsBound());
    Dynamic.Broadcast(1);
    // The frame counter moves on before each tick so that the two ticks belong to different
    // frames. Together they pass 0.5 + 2 = 2.5 seconds, well beyond the timer's rate of 1 second,
    // so a surviving timer would have been due.
    ++GFrameCounter;
    Timers.Tick(0.5f);
    ++GFrameCounter;
    Timers.Tick(2.f);
    // Heard is read on the successor because a binding that resolved by slot or address alone
    // would have delivered its call there.
    EXPECT_EQ(Successor->Heard, 0);
    EXPECT_EQ(WeakLambdaCalls, 0);
    EXPECT_FALSE(Native.IsBound());
    EXPECT_FALSE(Dynamic.IsBound());
    EXPECT_FALSE(Timers.TimerExists(Timer)) << "a looping timer of a destroyed object lapses";
}

TEST_F(ObjectLifetime, DynamicBindingOfAFunctionThatIsNotAUFunctionFails)
{
    FLogCapture Log;
    ULifetimeTestListener* Listener = MakeRooted();
    FOnLifetimeTestSignal Signal;
    // HearNative has a matching C++ signature, so this compiles. The refusal comes at run time,
    // when the function is not found among the reflected ones, and it leaves an error in the log
    // instead of a binding.
    Signal.AddDynamic(Listener, &ULifetimeTestListener::HearNative);
    Signal.AddUniqueDynamic(Listener, &ULifetimeTestListener::HearNative);
    EXPECT_EQ(Signal.NumBindings(), 0);
    Signal.Broadcast(5);
    EXPECT_EQ(Listener->Heard, 0);
    // One error is expected from each of the two calls above, and it must name the function so
    // that the log points to the faulty binding.
    int32 Errors = 0;
    for (const FString& Line : Log.Lines())
    {
        Errors += Line.Contains(TEXT("Error:")) && Line.Contains(TEXT("HearNative")) ? 1 : 0;
    }
    EXPECT_EQ(Errors, 2) << *FString::Join(Log.Lines(), TEXT("\n"));

    // The refused bindings leave the delegate usable: a reflected function still binds, and the
    // broadcast takes Heard from 0 to 5.
    Signal.AddDynamic(Listener, &ULifetimeTestListener::Hear);
    Signal.Broadcast(5);
    EXPECT_EQ(Listener->Heard, 5);
}

TEST_F(ObjectLifetime, CollectionRemovesOrClearsContainerReferencesToDestroyedObjects)
{
    ULifetimeTestHolder* Holder = MakeRooted<ULifetimeTestHolder>();
    // Neither listener is rooted. Having Holder as outer does not keep them alive either, so Kept
    // must survive through Holder's containers.
    ULifetimeTestListener* Doomed = NewObject<ULifetimeTestListener>(Holder);
    ULifetimeTestListener* Kept = NewObject<ULifetimeTestListener>(Holder);
    Holder->ByObject.Add(Doomed, 1);
    Holder->ByObject.Add(Kept, 2);
    Holder->ByNumber.Add(1, Doomed);
    Holder->ByNumber.Add(2, Kept);
    Holder->Members.Add(Doomed);
    Holder->Members.Add(Kept);
    Holder->Listed.Add(Doomed);
    Holder->Listed.Add(Kept);
    const TWeakObjectPtr<ULifetimeTestListener> WeakDoomed(Doomed);

    Doomed->MarkAsGarbage();
    CollectGarbage();

    EXPECT_FALSE(WeakDoomed.IsValid()) << "no container keeps a destroyed object alive";
    ASSERT_EQ(Holder->ByObject.Num(), 1) << "an entry keyed by a destroyed object is removed";
    EXPECT_EQ(Holder->ByObject.FindRef(Kept), 2);
    // FindRef gives null for a missing key as well, so this count is what proves that the entry
    // under 1 is still there with its value cleared.
    ASSERT_EQ(Holder->ByNumber.Num(), 2);
    EXPECT_EQ(Holder->ByNumber.FindRef(1), nullptr) << "a value that is a destroyed object becomes null";
    EXPECT_EQ(Holder->ByNumber.FindRef(2), Kept);
    EXPECT_EQ(Holder->Members.Num(), 1);
    EXPECT_TRUE(Holder->Members.Contains(Kept));
    // An array keeps its length and order: {Doomed, Kept} becomes {nullptr, Kept}, and the index
    // of Kept does not shift.
    EXPECT_EQ(Holder->Listed, (TArray<TObjectPtr<ULifetimeTestListener>>{nullptr, Kept}));

    // The surviving keys and elements still hash where they are found.
    ULifetimeTestListener* Later = NewObject<ULifetimeTestListener>(Holder);
    Holder->ByObject.Add(Later, 3);
    Holder->Members.Add(Later);
    EXPECT_EQ(Holder->ByObject.FindRef(Later), 3);
    EXPECT_TRUE(Holder->Members.Contains(Later));
    CollectGarbage();
    EXPECT_TRUE(IsValid(Kept));
    EXPECT_TRUE(IsValid(Later));
}

TEST_F(ObjectLifetime, UnnamedObjectsShareTheirClassNameInTheNameTable)
{
    NewObject<ULifetimeTestListener>(GetTransientPackage()); // the class's name is in the table from here on
    // The size is taken after the first object, so any growth from here on could only come from
    // the 50 numbered names. There is none, because the number is kept beside the shared text and
    // not as new text.
    const int32 TableSize = FName::GetNameTableSize();
    // These raw pointers keep nothing alive. They stay usable because no collection runs before
    // TearDown.
    TArray<ULifetimeTestListener*> Made;
    for (int32 Index = 0; Index < 50; ++Index)
    {
        Made.Add(NewObject<ULifetimeTestListener>(GetTransientPackage()));
    }
    EXPECT_EQ(FName::GetNameTableSize(), TableSize);

    ULifetimeTestListener* Last = Made.Last();
    const FString Printed = Last->GetName();
    EXPECT_TRUE(Printed.StartsWith(TEXT("LifetimeTestListener_"))) << *Printed;
    EXPECT_NE(Last->GetFName().GetNumber(), NAME_NO_NUMBER_INTERNAL);
    // The printed form, class name plus suffix, has to lead back to the same text and number pair,
    // or the lookups by name and path below would miss the object.
    EXPECT_TRUE(Last->GetFName() == *Printed);
    EXPECT_EQ(FindObject<ULifetimeTestListener>(GetTransientPackage(), *Printed), Last)
        << "the printed name finds the numbered one";
    EXPECT_EQ(StaticFindObjectByPath(Last->GetPathName()), Last);
}
