// The headless input source: events reach the controller when the clock reaches them, in time order.
#include "Engine/GameViewportClient.h"
#include "GameFramework/InputScript.h"
#include "GameFramework/PlayerInput.h"
#include "GameplayTestTypes.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// The defaults let key events leave out the value; a mouse move passes an empty key.
FInputScriptEvent MakeEvent(double Time, EInputScriptEventType Type, FKey Key = FKey(),
                            FVector2D Value = FVector2D(0, 0))
{
    FInputScriptEvent Event;
    Event.Time = Time;
    Event.Type = Type;
    Event.Key = Key;
    Event.Value = Value;
    return Event;
}

class InputScript : public FEngineTestFixture
{
};

TEST_F(InputScript, EventsAreFedWhenTheirTimeComesInTimeOrder)
{
    UGameViewportClient::CreateHeadless(CreateGameInstance(), FIntPoint(800, 600));
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("ScriptRange"), ATestCharacterGameMode::StaticClass())));
    APlayerController* Controller = GetPlayerController();

    FInputScript Script;
    // Added out of order on purpose: the script has to sort to 0.5, 0.5, 0.75, 1.0 and keep the
    // two equal times as they were added.
    Script.Add(MakeEvent(1.0, EInputScriptEventType::KeyUp, EKeys::W));
    Script.Add(MakeEvent(0.5, EInputScriptEventType::KeyDown, EKeys::W));
    Script.Add(MakeEvent(0.5, EInputScriptEventType::MouseMove, FKey(), FVector2D(120.7, 40.2)));
    Script.Add(MakeEvent(0.75, EInputScriptEventType::Axis, EKeys::Gamepad_Left2D, FVector2D(0.5, -1)));
    ASSERT_EQ(Script.GetEvents()[0].Type, EInputScriptEventType::KeyDown) << "same time: the order added";
    EXPECT_EQ(Script.GetDuration(), 1.0);

    // ApplyDue returns how many events this call fed. An event at exactly the given time is due,
    // so 0.5 feeds two, and none of them is fed again later.
    EXPECT_EQ(Script.ApplyDue(*Controller, 0.4), 0);
    EXPECT_EQ(Script.ApplyDue(*Controller, 0.5), 2);
    EXPECT_TRUE(Controller->PlayerInput->IsPressed(EKeys::W));
    float X = 0.f;
    float Y = 0.f;
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    // The fraction is cut off, not rounded: 120.7 becomes 120.
    EXPECT_EQ(X, 120.f);
    EXPECT_EQ(Y, 40.f);
    // The clock jumps past both remaining events; the overdue axis value and key release are still
    // fed.
    EXPECT_EQ(Script.ApplyDue(*Controller, 2.0), 2);
    EXPECT_FALSE(Controller->PlayerInput->IsPressed(EKeys::W));
    EXPECT_EQ(Controller->PlayerInput->GetRawVectorKeyValue(EKeys::Gamepad_Left2D), FVector(0.5, -1, 0));
    EXPECT_TRUE(Script.IsFinished());
}
} // namespace
