// The UI manager shows the dragged widget on top without taking hits and hands it the application's right-button
// presses; everything else about dragging belongs to the widget Blueprints.
#include "Tidewake/Widget/DragWidgetTestFixture.h"

#include "UObject/GarbageCollection.h"

namespace
{
// Follows a drag through the UI manager. The fixture makes widgets that record the presses handed
// to them, the tests pass these to AddDragWidget and simulate the mouse with Press, then read back
// the viewport's order, the widget's visibility and the recorded presses. The manager holds one
// current drag widget: a new one replaces it, while null, removal and garbage collection are
// checked as the edge cases. The last test needs no viewport and looks only at the reflected
// class.
class UIManagerSubsystem : public FDragWidgetTest
{
};
} // namespace

TEST_F(UIManagerSubsystem, DragWidgetIsShownAtZOrderZeroWithoutTakingHits)
{
    UTestDragableWidget* Below = MakeWidget(TEXT("Below"));
    // Layer -1 lies under the drag widget's 0, so the expected viewport list is Below, then
    // Dragged.
    Below->AddToViewport(-1);
    UTestDragableWidget* Dragged = MakeWidget(TEXT("Dragged"));
    // The starting visibility must differ from the one checked later, or the test could not show
    // that AddDragWidget changed it. SelfHitTestInvisible still lets children take hits, whereas
    // HitTestInvisible shuts them out too.
    ASSERT_EQ(Dragged->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);

    UIManager->AddDragWidget(Dragged);

    EXPECT_EQ(UIManager->GetDragWidget(), Dragged);
    ASSERT_TRUE(Viewport->IsWidgetAdded(Dragged));
    EXPECT_EQ(Viewport->GetWidgetSlot(Dragged).ZOrder, 0);
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{Below, Dragged}));
    EXPECT_EQ(Dragged->GetVisibility(), ESlateVisibility::HitTestInvisible);
    // HitTestInvisible still draws the widget, so it counts as visible although the pointer passes
    // through it.
    EXPECT_TRUE(Dragged->IsVisible());
    EXPECT_FALSE(Dragged->IsHitTestVisible());
}

TEST_F(UIManagerSubsystem, ANewDragWidgetForgetsTheOldOneButLeavesItShown)
{
    UTestDragableWidget* First = MakeWidget(TEXT("First"));
    UTestDragableWidget* Second = MakeWidget(TEXT("Second"));
    UIManager->AddDragWidget(First);
    UIManager->AddDragWidget(Second);

    EXPECT_EQ(UIManager->GetDragWidget(), Second);
    // Both widgets went in through AddDragWidget and share a layer, so they stay in the order they
    // were added.
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{First, Second}));

    // The press shows which widget the manager forwards to: the first is still on screen but must
    // get nothing.
    Press(EKeys::RightMouseButton);
    EXPECT_TRUE(First->Presses.IsEmpty());
    EXPECT_EQ(Second->Presses.Num(), 1);
}

TEST_F(UIManagerSubsystem, RemoveDragWidgetHidesItFromTheViewportAndForgetsIt)
{
    UTestDragableWidget* Dragged = MakeWidget(TEXT("Dragged"));
    UIManager->AddDragWidget(Dragged);

    UIManager->RemoveDragWidget();

    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);
    EXPECT_FALSE(Dragged->IsInViewport());
    EXPECT_TRUE(Viewport->GetWidgets().IsEmpty());
    // Dragging made it hit-test invisible, and removing it does not give the hits back.
    EXPECT_EQ(Dragged->GetVisibility(), ESlateVisibility::HitTestInvisible);

    // A press after the removal proves that the manager let go of the widget as a target, beyond
    // GetDragWidget returning null.
    Press(EKeys::RightMouseButton);
    EXPECT_TRUE(Dragged->Presses.IsEmpty());
}

TEST_F(UIManagerSubsystem, RemoveDragWidgetWithoutOneTouchesNothingShown)
{
    UTestDragableWidget* Shown = MakeWidget(TEXT("Shown"));
    // This widget reaches the viewport without the manager, so a removal with no current drag must
    // leave it there.
    Shown->AddToViewport(3);

    UIManager->RemoveDragWidget();

    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);
    EXPECT_TRUE(Shown->IsInViewport());
}

TEST_F(UIManagerSubsystem, OnlyARightPressReachesTheDragWidgetWithTheSameEvent)
{
    UTestDragableWidget* Dragged = MakeWidget(TEXT("Dragged"));
    UIManager->AddDragWidget(Dragged);

    struct FButtonCase
    {
        FKey Button;
        int32 ExpectedPresses;
    };
    const FButtonCase Cases[] = {
        {EKeys::LeftMouseButton, 0},   {EKeys::MiddleMouseButton, 0}, {EKeys::ThumbMouseButton, 0},
        {EKeys::ThumbMouseButton2, 0}, {EKeys::RightMouseButton, 1},
    };
    for (const FButtonCase& Case : Cases)
    {
        // Clearing the record makes each count belong to one button. Without it a stray press
        // would carry over into the next case.
        Dragged->Presses.Reset();
        Press(Case.Button, FVector2D(120, 45));
        ASSERT_EQ(Dragged->Presses.Num(), Case.ExpectedPresses) << *Case.Button.ToString();
    }
    // The right button must stay last in the table: its press is the one still recorded after the
    // loop, and any later case would clear it and leave index 0 empty.
    const FPointerEvent& Handed = Dragged->Presses[0];
    EXPECT_EQ(Handed.GetEffectingButton(), EKeys::RightMouseButton);
    EXPECT_EQ(Handed.GetScreenSpacePosition(), FVector2D(120, 45));
    EXPECT_TRUE(Handed.IsMouseButtonDown(EKeys::RightMouseButton));
    // The loop clears only Presses, so this count covers all five buttons and must come from the
    // right one alone.
    EXPECT_EQ(CountRaisedEvents(Dragged, TEXT("OnMouseButtonDownWhenDragging")), 1);
}

TEST_F(UIManagerSubsystem, RightPressWithoutADragWidgetDoesNothing)
{
    UTestDragableWidget* Shown = MakeWidget(TEXT("Shown"));
    Shown->AddToViewport();

    Press(EKeys::RightMouseButton);

    EXPECT_TRUE(Shown->Presses.IsEmpty());
    EXPECT_FALSE(WasEventRaised(Shown, TEXT("OnMouseButtonDownWhenDragging")));
}

TEST_F(UIManagerSubsystem, ADestroyedDragWidgetReadsAsNoDrag)
{
    UTestDragableWidget* Dragged = MakeWidget(TEXT("Dragged"));
    UIManager->AddDragWidget(Dragged);
    // The viewport keeps what it shows alive; once taken out, nothing holds the widget.
    Dragged->RemoveFromParent();
    // A weak pointer does not keep the widget alive, and neither does the raw local, so collection
    // is free to destroy it.
    TWeakObjectPtr<UTestDragableWidget> Watch(Dragged);
    CollectGarbage();
    // Stops the test if something still holds the widget, since the checks below mean something
    // only for a destroyed one.
    ASSERT_FALSE(Watch.IsValid());

    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);
    Press(EKeys::RightMouseButton);
    // There is no widget left to ask, so the whole list of raised events must be empty.
    EXPECT_TRUE(GetRaisedEvents().IsEmpty());
    UIManager->RemoveDragWidget();
    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);
}

TEST_F(UIManagerSubsystem, TheDragWidgetSurvivesCollectionWhileShown)
{
    // Held only weakly here, so if the widget survives, it is not the test that kept it alive.
    TWeakObjectPtr<UTestDragableWidget> Watch(MakeWidget(TEXT("Dragged")));
    UIManager->AddDragWidget(Watch.Get());

    CollectGarbage();

    ASSERT_TRUE(Watch.IsValid());
    EXPECT_EQ(UIManager->GetDragWidget(), Watch.Get());
}

TEST_F(UIManagerSubsystem, AddingNoWidgetKeepsTheCurrentDrag)
{
    UTestDragableWidget* Dragged = MakeWidget(TEXT("Dragged"));
    UIManager->AddDragWidget(Dragged);

    // Null is ignored. It does not act as a removal, so the drag and the viewport stay as they
    // were.
    UIManager->AddDragWidget(nullptr);

    EXPECT_EQ(UIManager->GetDragWidget(), Dragged);
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{Dragged}));
}

TEST_F(UIManagerSubsystem, EachPressIsHandedOnceSoTheManagerListensOnce)
{
    UTestDragableWidget* Dragged = MakeWidget(TEXT("Dragged"));
    UIManager->AddDragWidget(Dragged);

    Press(EKeys::RightMouseButton);
    Press(EKeys::RightMouseButton);

    // One handover per press gives 2; a manager bound twice to the same input would give 4.
    EXPECT_EQ(Dragged->Presses.Num(), 2);
}

TEST(UIManagerSubsystemReflection, BlueprintSeesTheManagerAsTheGameDoes)
{
    struct FFunctionCase
    {
        const TCHAR* Function;
        EFunctionFlags Flags;
    };
    const FFunctionCase Cases[] = {
        {TEXT("AddDragWidget"), FUNC_BlueprintCallable},
        {TEXT("RemoveDragWidget"), FUNC_BlueprintCallable},
        {TEXT("GetDragWidget"), FUNC_BlueprintPure},
    };
    for (const FFunctionCase& Case : Cases)
    {
        const UFunction* Function = UUIManagerSubsystem::StaticClass()->FindFunctionByName(Case.Function);
        ASSERT_NE(Function, nullptr) << Case.Function;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(Case.Flags)) << Case.Function;
        EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("UIManagerSubsystem")) << Case.Function;
    }
    // The press handler and the stored widget are absent from reflection, so Blueprints reach the
    // drag only through the three functions above.
    EXPECT_EQ(UUIManagerSubsystem::StaticClass()->FindFunctionByName(TEXT("OnMouseButtonDown")), nullptr);
    EXPECT_EQ(UUIManagerSubsystem::StaticClass()->FindPropertyByName(TEXT("DragWidget")), nullptr);
}
