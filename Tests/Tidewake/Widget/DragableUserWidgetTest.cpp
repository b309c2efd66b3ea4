// Dragging a widget: the drag flag is the widget's own, the registration goes through its game's UI manager.
#include "Tidewake/Widget/DragWidgetTestFixture.h"

namespace
{
// Checks how a widget's own drag flag and the UI manager's single drag registration move together,
// and where they part. Tests call BeginDrag and EndDrag directly, then compare the widget's flag,
// the manager's registered widget and the viewport's contents. The last test needs no running game
// and reads only the reflection data that Blueprint depends on.
class DragableUserWidget : public FDragWidgetTest
{
};
} // namespace

TEST_F(DragableUserWidget, StartsNeitherDragableNorDragged)
{
    UTestDragableWidget* Widget = MakeWidget(TEXT("Widget"));
    EXPECT_FALSE(Widget->IsDragable());
    EXPECT_FALSE(Widget->IsDraging());
    EXPECT_FALSE(Widget->IsInViewport());
}

TEST_F(DragableUserWidget, BeginDragRegistersEvenAWidgetThatIsNotDragable)
{
    UTestDragableWidget* Widget = MakeWidget(TEXT("Widget"));
    ASSERT_FALSE(Widget->IsDragable());

    Widget->BeginDrag(FGeometry());

    EXPECT_TRUE(Widget->IsDraging());
    EXPECT_EQ(UIManager->GetDragWidget(), Widget);
    EXPECT_TRUE(Widget->IsInViewport());
    // HitTestInvisible keeps the widget drawn but out of hit testing, so it cannot block the
    // pointer from what lies beneath it.
    EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::HitTestInvisible);
}

TEST_F(DragableUserWidget, EndDragClearsTheFlagAndTheRegistration)
{
    UTestDragableWidget* Widget = MakeWidget(TEXT("Widget"));
    Widget->BeginDrag(FGeometry());

    Widget->EndDrag();

    EXPECT_FALSE(Widget->IsDraging());
    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);
    EXPECT_FALSE(Widget->IsInViewport());
}

TEST_F(DragableUserWidget, EndDragOnAnEarlierWidgetRemovesWhateverIsDraggedNow)
{
    UTestDragableWidget* A = MakeWidget(TEXT("A"));
    UTestDragableWidget* B = MakeWidget(TEXT("B"));
    A->BeginDrag(FGeometry());
    B->BeginDrag(FGeometry());
    ASSERT_EQ(UIManager->GetDragWidget(), B);
    // Registering B replaces A as the dragged widget but leaves A on screen, so two widgets are
    // now in the viewport.
    ASSERT_TRUE(A->IsInViewport());

    // EndDrag clears the caller's flag, but the manager drops whichever widget is registered. Here
    // A's flag goes false while B leaves the viewport with its flag still true, and A stays on
    // screen with no registration pointing at it.
    A->EndDrag();

    EXPECT_FALSE(A->IsDraging());
    EXPECT_TRUE(B->IsDraging());
    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);
    EXPECT_FALSE(B->IsInViewport());
    EXPECT_TRUE(A->IsInViewport());
}

TEST_F(DragableUserWidget, BeginDragTwiceKeepsOneViewportEntry)
{
    UTestDragableWidget* Widget = MakeWidget(TEXT("Widget"));
    Widget->BeginDrag(FGeometry());
    Widget->BeginDrag(FGeometry());

    // Comparing the whole array catches a duplicate entry, which IsInViewport alone would not
    // show. Drags are not counted either: two begins are undone by one end.
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{Widget}));
    Widget->EndDrag();
    EXPECT_TRUE(Viewport->GetWidgets().IsEmpty());
}

TEST_F(DragableUserWidget, SetWidgetDragableSetsTheFlagOnly)
{
    UTestDragableWidget* Widget = MakeWidget(TEXT("Widget"));
    Widget->SetWidgetDragable(true);
    EXPECT_TRUE(Widget->IsDragable());
    EXPECT_FALSE(Widget->IsDraging());
    // Being dragable is only a permission flag, so setting it must neither start a drag nor touch
    // the manager.
    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);
    Widget->SetWidgetDragable(false);
    EXPECT_FALSE(Widget->IsDragable());
}

TEST_F(DragableUserWidget, WithoutAGameInstanceDraggingOnlyFlipsTheFlag)
{
    // The transient package as outer gives the widget no path to a game instance, unlike widgets
    // from MakeWidget.
    UTestDragableWidget* Orphan =
        NewObject<UTestDragableWidget>(GetTransientPackage(), UTestDragableWidget::StaticClass());

    Orphan->BeginDrag(FGeometry());
    EXPECT_TRUE(Orphan->IsDraging());
    // The fixture's manager is alive at this point, so null shows that the orphan did not reach it
    // by some other route.
    EXPECT_EQ(UIManager->GetDragWidget(), nullptr);

    Orphan->EndDrag();
    EXPECT_FALSE(Orphan->IsDraging());
}

// A plain TEST is enough because class metadata exists without a game instance or Slate.
TEST(DragableUserWidgetReflection, BlueprintSeesTheWidgetAsTheGameDoes)
{
    const UClass* Class = UDragableUserWidget::StaticClass();
    EXPECT_EQ(Class->GetPathName(), TEXT("/Script/Tidewake.DragableUserWidget"));
    EXPECT_TRUE(Class->IsChildOf(UUserWidget::StaticClass()));

    const FProperty* Dragable = Class->FindPropertyByName(TEXT("bDragable"));
    ASSERT_NE(Dragable, nullptr);
    EXPECT_TRUE(Dragable->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
    // Together with the flags above, this means Blueprint can both read and write the property.
    EXPECT_FALSE(Dragable->HasAnyPropertyFlags(CPF_BlueprintReadOnly));
    EXPECT_EQ(Dragable->GetMetaData(TEXT("ExposeOnSpawn")), TEXT("true"));
    EXPECT_EQ(Dragable->GetMetaData(TEXT("Category")), TEXT("DragableUserWidget"));

    const FProperty* Draging = Class->FindPropertyByName(TEXT("bDraging"));
    ASSERT_NE(Draging, nullptr);
    EXPECT_TRUE(Draging->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly));
    // Without CPF_Edit the drag state does not appear in the details panel, and Blueprint can only
    // read it.
    EXPECT_FALSE(Draging->HasAnyPropertyFlags(CPF_Edit));
    EXPECT_EQ(Draging->GetMetaData(TEXT("Category")), TEXT("DragableUserWidget"));

    for (const TCHAR* Name : {TEXT("BeginDrag"), TEXT("EndDrag"), TEXT("SetWidgetDragable")})
    {
        const UFunction* Function = Class->FindFunctionByName(Name);
        // The assertion stops the test before a null function is dereferenced, and the streamed
        // name tells which loop entry failed.
        ASSERT_NE(Function, nullptr) << Name;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << Name;
        EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("Dragable Widget")) << Name;
    }
    const UFunction* Event = Class->FindFunctionByName(TEXT("OnMouseButtonDownWhenDragging"));
    ASSERT_NE(Event, nullptr);
    EXPECT_TRUE(Event->HasAnyFunctionFlags(FUNC_BlueprintEvent));
    // A BlueprintNativeEvent would carry FUNC_Native as well, so its absence tells the two kinds
    // of Blueprint event apart.
    EXPECT_FALSE(Event->HasAnyFunctionFlags(FUNC_Native));
}
