// A running game instance with a fresh Slate application, and a draggable widget Blueprint stand-in that keeps
// every right-button press handed to it.
#pragma once

#include "Blueprint/GameViewportSubsystem.h"
#include "Framework/Application/SlateApplication.h"
#include "Gameplay/Subsystem/UIManagerSubsystem.h"
#include "TestSupport/EngineTestFixture.h"
#include "Widget/DragableUserWidget.h"
#include "DragWidgetTestFixture.generated.h"

// Runs each test against a real Slate application and game instance, so a simulated press takes
// the same route as real input. SetUp builds Slate first, then the engine fixture and game
// instance, and looks up the UI manager and viewport subsystems the tests inspect. MakeWidget
// creates widgets owned by that instance, and Press feeds Slate, with the widget subclass copying
// each event its drag handler receives into an array. TearDown undoes the setup in reverse order.
UCLASS()
class UTestDragableWidget : public UDragableUserWidget
{
    GENERATED_BODY()

public:
    bool IsDragable() const { return bDragable; }
    bool IsDraging() const { return bDraging; }

    void OnMouseButtonDownWhenDragging_Implementation(const FPointerEvent& PointerEvent) override
    {
        Presses.Add(PointerEvent);
    }

    TArray<FPointerEvent> Presses;
};

class FDragWidgetTest : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        // Listeners of earlier game instances must not hear this test's presses.
        FSlateApplication::Create();
        FEngineTestFixture::SetUp();
        CreateGameInstance();
        UIManager = GetGameInstance()->GetSubsystem<UUIManagerSubsystem>();
        Viewport = UGameViewportSubsystem::Get(GetGameInstance());
        // A fatal failure here makes GoogleTest skip the test body, so tests may use both pointers
        // without checking them.
        ASSERT_NE(UIManager, nullptr);
        ASSERT_NE(Viewport, nullptr);
    }

    void TearDown() override
    {
        FEngineTestFixture::TearDown();
        FSlateApplication::Shutdown();
    }

    UTestDragableWidget* MakeWidget(const TCHAR* Name)
    {
        return CreateWidget<UTestDragableWidget>(GetGameInstance(), UTestDragableWidget::StaticClass(), FName(Name));
    }

    static void Press(const FKey& Button, const FVector2D& Position = FVector2D(0, 0))
    {
        // The current and last positions are equal, so the press carries no cursor movement.
        FSlateApplication::Get().ProcessMouseButtonDownEvent(
            FPointerEvent(0, Position, Position, TSet<FKey>{Button}, Button, 0.f));
    }

    UUIManagerSubsystem* UIManager = nullptr;
    UGameViewportSubsystem* Viewport = nullptr;
};
