// The fishing toggle and the bite: events in order, the steering context removed and given back, the wait drawn
// from the settings, and no bite for a ship that is gone.
#include "ShipTestFixture.h"
#include "TimerManager.h"

namespace
{
// Drives the ship's fishing state through the real key and follows it by the events raised on the
// ship. One toggle begins fishing and starts a timer, after which either the timer completes it or
// a second toggle cancels it. Both endings give the steering context back. Tests that expect no
// bite run past the longest possible wait.
class ShipFishing : public FShipTestFixture
{
protected:
    void SetUp() override
    {
        FShipTestFixture::SetUp();
        // The settings are read when fishing begins, not when the ship spawns: a later test
        // replaces this file with the ship already there and gets the new values.
        Env().WriteConfigFile(TEXT("GameConfig"),
                              TEXT("[/Script/Tidewake.GameConfigSettings]\nMinWaitingTime=2.0\nMaxWaitingTime=5.0\n"));
        Ship = SpawnShip();
        Tick();
    }

    /** The fishing events raised on the ship, in order. */
    std::string FishingEvents() const
    {
        TArray<FString> Names;
        for (const FRaisedEvent& Event : GetRaisedEvents())
        {
            // Filtering by object and prefix leaves just this ship's fishing events. Joined into
            // one string, a single comparison checks their order and their number.
            if (Event.Object == Ship && Event.EventName.StartsWith(TEXT("OnFishing")))
            {
                Names.Add(Event.EventName);
            }
        }
        return std::string(*FString::Join(Names, TEXT(" ")));
    }

    bool HasMoveContext() const { return Subsystem()->HasMappingContext(MoveContext); }

    AShipbase* Ship = nullptr;
};

TEST_F(ShipFishing, StartingTakesTheSteeringAwayAndTheBiteComesAfterTheDrawnWait)
{
    ASSERT_TRUE(HasMoveContext());
    ScriptRandom({16384});
    ToggleFishing();
    EXPECT_TRUE(Ship->IsFishing());
    EXPECT_EQ(FishingEvents(), "OnFishingBegin");
    EXPECT_FALSE(HasMoveContext());
    EXPECT_TRUE(Subsystem()->HasMappingContext(FishingContext)) << "the fishing context stays";
    // The scripted draw is scaled by 32767 into the range from 2 to 5: 16384 / 32767 is just over
    // one half, so the wait is about 3.50005 seconds.
    const float Wait = 2.f + 3.f * (16384.f / 32767.f);
    EXPECT_TRUE(Log().Contains(FString::Printf(TEXT("LogTemp: Display: Fishing Time: %f"), Wait)));
    EXPECT_TRUE(GetWorld()->GetTimerManager().IsTimerActive(Ship->GetFishingTimerHandle()));

    // Stops 0.1 seconds short of the wait, then steps 0.1 past it, which pins the bite to that
    // moment.
    TickFor(Wait - 0.1f);
    EXPECT_EQ(FishingEvents(), "OnFishingBegin");
    TickFor(0.2f);
    EXPECT_EQ(FishingEvents(), "OnFishingBegin OnFishingComplete");
    EXPECT_FALSE(Ship->IsFishing());
    EXPECT_TRUE(HasMoveContext());

    // The next start draws a new wait.
    ScriptRandom({0});
    ToggleFishing();
    EXPECT_TRUE(Ship->IsFishing());
    // A draw of 0 gives the lower bound, 2 + 3 * 0 = 2.
    EXPECT_TRUE(Log().Contains(TEXT("Fishing Time: 2.000000")));
}

TEST_F(ShipFishing, TwoTogglesBeginThenCancelAndNoBiteFollows)
{
    ToggleFishing();
    ToggleFishing();
    EXPECT_EQ(FishingEvents(), "OnFishingBegin OnFishingCancel");
    EXPECT_FALSE(Ship->IsFishing());
    EXPECT_TRUE(HasMoveContext());
    EXPECT_FALSE(Ship->GetFishingTimerHandle().IsValid());
    // Six seconds exceed the maximum wait of 5, so a timer that survived the cancel would have
    // fired by now.
    TickFor(6.f);
    EXPECT_EQ(FishingEvents(), "OnFishingBegin OnFishingCancel");
}

TEST_F(ShipFishing, SteeringStopsWhileFishingAndTheFishingKeyStillWorks)
{
    ToggleFishing();
    Stick(EKeys::Gamepad_Left2D, 1, 0);
    TickFrames(10);
    EXPECT_EQ(Ship->GetActorRotation().Yaw, 0.0) << "the move context is gone";
    // The stick is centred before the cancel, because the steering context then returns and a held
    // stick would turn the ship.
    Stick(EKeys::Gamepad_Left2D, 0, 0);
    ToggleFishing();
    EXPECT_FALSE(Ship->IsFishing());
}

TEST_F(ShipFishing, AWaitOfZeroStartsNoTimerAndTheShipFishesUntilCancelled)
{
    // A section without keys leaves both bounds at zero. A timer set with a rate of zero is not
    // started, hence the invalid handle, and fishing has no end of its own.
    Env().WriteConfigFile(TEXT("GameConfig"), TEXT("[/Script/Tidewake.GameConfigSettings]\n"));
    ToggleFishing();
    EXPECT_TRUE(Ship->IsFishing());
    EXPECT_FALSE(Ship->GetFishingTimerHandle().IsValid());
    TickFor(2.f);
    EXPECT_EQ(FishingEvents(), "OnFishingBegin");
}

TEST_F(ShipFishing, AShipDestroyedWhileTheBiteIsPendingNeverReceivesIt)
{
    ToggleFishing();
    const TWeakObjectPtr<AShipbase> Weak(Ship);
    Ship->Destroy();
    TickFor(6.f);
    EXPECT_EQ(CountRaisedEvents(Ship, TEXT("OnFishingComplete")), 0);
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(ShipFishing, ALevelLeftWhileTheBiteIsPendingRaisesNoBite)
{
    ToggleFishing();
    // The level changes with the timer still pending, and the six seconds then pass in the new
    // one.
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Harbour"))));
    TickFor(6.f);
    EXPECT_EQ(CountRaisedEvents(Ship, TEXT("OnFishingComplete")), 0);
}

TEST_F(ShipFishing, AnInputComponentThatIsNotEnhancedIsLoggedAndBindsNothing)
{
    // A null component takes the same path as one of the wrong type: the cast gives null, and an
    // error naming the ship is logged.
    Ship->SetupPlayerInputComponent(nullptr);
    EXPECT_TRUE(Log().Contains(
        FString::Printf(TEXT("LogTemp: Error: '%s' Failed to find an Enhanced Input component!"), *Ship->GetName())));
}
} // namespace
