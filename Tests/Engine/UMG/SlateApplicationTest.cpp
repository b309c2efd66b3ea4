// The headless Slate application: it always exists for game code, and hands each mouse press to its listeners.
#include "Engine/UMG/UMGTestTypes.h"
#include "Framework/Application/SlateApplication.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
// Checks that the shared Slate application is made on demand by Get, passes presses to its
// listeners and is replaced by Create. The application outlives a single test, and the listeners
// bound here capture locals by reference, so the fixture shuts it down around each test to keep a
// later press from reaching a dead variable. Tests send presses built by MakePress through
// ProcessMouseButtonDownEvent and then look at what the listeners recorded.
class SlateApplication : public ::testing::Test
{
protected:
    // Also needed before the first test, since other suites in the same process may have created
    // an application already.
    void SetUp() override { FSlateApplication::Shutdown(); }
    void TearDown() override { FSlateApplication::Shutdown(); }

    // The position is given as both the current and the last one, so the event carries no
    // movement.
    static FPointerEvent MakePress(const FKey& Button, const FVector2D& Position)
    {
        return FPointerEvent(0, Position, Position, TSet<FKey>{Button}, Button, 0.f);
    }
};
} // namespace

TEST_F(SlateApplication, GameCodeAlwaysFindsAnApplication)
{
    ASSERT_FALSE(FSlateApplication::IsInitialized());
    FSlateApplication& First = FSlateApplication::Get();
    EXPECT_TRUE(FSlateApplication::IsInitialized());
    EXPECT_EQ(&FSlateApplication::Get(), &First);
}

TEST_F(SlateApplication, ListenersHearEveryPressWithItsButtonAndPosition)
{
    TArray<FPointerEvent> Heard;
    FSlateApplication::Get().OnApplicationMousePreInputButtonDownListener().AddLambda(
        [&Heard](const FPointerEvent& Event) { Heard.Add(Event); });

    // False means the press was not handled: listening to it does not consume it.
    EXPECT_FALSE(
        FSlateApplication::Get().ProcessMouseButtonDownEvent(MakePress(EKeys::LeftMouseButton, FVector2D(10, 20))));
    FSlateApplication::Get().ProcessMouseButtonDownEvent(MakePress(EKeys::RightMouseButton, FVector2D(30, 40)));

    ASSERT_EQ(Heard.Num(), 2);
    EXPECT_EQ(Heard[0].GetEffectingButton(), EKeys::LeftMouseButton);
    EXPECT_EQ(Heard[0].GetScreenSpacePosition(), FVector2D(10, 20));
    EXPECT_EQ(Heard[1].GetEffectingButton(), EKeys::RightMouseButton);
    EXPECT_NE(Heard[1].GetEffectingButton(), EKeys::LeftMouseButton);
    // The cursor position follows the latest press, not the first at (10, 20).
    EXPECT_EQ(FSlateApplication::Get().GetCursorPos(), FVector2D(30, 40));
}

TEST_F(SlateApplication, AListenerBoundToAGoneObjectIsSkipped)
{
    UTestPlainUserWidget* Owner =
        NewObject<UTestPlainUserWidget>(GetTransientPackage(), UTestPlainUserWidget::StaticClass());
    int32 Calls = 0;
    // The lambda uses only Calls; Owner is passed just to tie the binding to its lifetime. The
    // first press counts 1, and the one after the collection must leave it there.
    FSlateApplication::Get().OnApplicationMousePreInputButtonDownListener().AddWeakLambda(
        Owner, [&Calls](const FPointerEvent&) { ++Calls; });

    FSlateApplication::Get().ProcessMouseButtonDownEvent(MakePress(EKeys::RightMouseButton, FVector2D(0, 0)));
    Owner->MarkAsGarbage();
    CollectGarbage();
    FSlateApplication::Get().ProcessMouseButtonDownEvent(MakePress(EKeys::RightMouseButton, FVector2D(0, 0)));

    EXPECT_EQ(Calls, 1);
}

TEST_F(SlateApplication, ANewApplicationStartsWithoutListeners)
{
    int32 Calls = 0;
    FSlateApplication::Get().OnApplicationMousePreInputButtonDownListener().AddLambda([&Calls](const FPointerEvent&)
                                                                                      { ++Calls; });

    // Replaces the application that holds the listener, so the press below goes to one with no
    // bindings.
    FSlateApplication::Create();
    FSlateApplication::Get().ProcessMouseButtonDownEvent(MakePress(EKeys::RightMouseButton, FVector2D(0, 0)));

    EXPECT_EQ(Calls, 0);
}
