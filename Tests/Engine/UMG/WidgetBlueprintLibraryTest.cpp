// Live user widgets found by class in the context's world, with and without the viewport's top-level restriction.
#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Engine/UMG/UMGTestTypes.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Checks which live widgets GetAllWidgetsOfClass returns for a class, a context and the top-level
// flag. SetUp opens a level and builds one widget for each way of being found or passed over:
// shown, unshown, of a derived class, nested in another widget, and of an unrelated class. The
// tests then query that set and compare sorted names, apart from the last, which adds a second
// world to show that the search stays within the context's own.
class WidgetBlueprintLibrary : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("WidgetLevel"))));
        Shown = CreateWidget<UTestLifecycleWidget>(GetWorld(), UTestLifecycleWidget::StaticClass(), TEXT("Shown"));
        Unshown = CreateWidget<UTestLifecycleWidget>(GetWorld(), UTestLifecycleWidget::StaticClass(), TEXT("Unshown"));
        // This one is made from the game instance and not from the world, yet searches of the
        // world have to find it too.
        Derived = CreateWidget<UTestDerivedLifecycleWidget>(
            GetGameInstance(), UTestDerivedLifecycleWidget::StaticClass(), TEXT("Derived"));
        // A widget inside another one, as a widget tree holds it: never in the viewport itself.
        Nested = NewObject<UTestLifecycleWidget>(Shown, UTestLifecycleWidget::StaticClass(), TEXT("Nested"));
        Other = CreateWidget<UTestPlainUserWidget>(GetWorld(), UTestPlainUserWidget::StaticClass(), TEXT("Other"));
        Shown->AddToViewport(1);
        Derived->AddToViewport(0);
        Other->AddToViewport(2);
    }

    // Sorts the names so that the tests do not depend on the order in which widgets are found;
    // expected lists must therefore be written in ascending order.
    static TArray<FString> Names(const TArray<UUserWidget*>& Widgets)
    {
        TArray<FString> Result;
        for (const UUserWidget* Widget : Widgets)
        {
            Result.Add(Widget->GetName());
        }
        Result.Sort();
        return Result;
    }

    UTestLifecycleWidget* Shown = nullptr;
    UTestLifecycleWidget* Unshown = nullptr;
    UTestDerivedLifecycleWidget* Derived = nullptr;
    UTestLifecycleWidget* Nested = nullptr;
    UTestPlainUserWidget* Other = nullptr;
};
} // namespace

TEST_F(WidgetBlueprintLibrary, TopLevelOnlyKeepsTheWidgetsInTheViewport)
{
    TArray<UUserWidget*> Found;
    // Unshown and Nested drop out because they are not in the viewport, and Other because of its
    // class; Derived stays, since subclasses count.
    UWidgetBlueprintLibrary::GetAllWidgetsOfClass(GetWorld(), Found, UTestLifecycleWidget::StaticClass(), true);
    EXPECT_EQ(Names(Found), (TArray<FString>{TEXT("Derived"), TEXT("Shown")}));
}

TEST_F(WidgetBlueprintLibrary, WithoutTopLevelOnlyNestedAndUnshownWidgetsCountToo)
{
    TArray<UUserWidget*> Found;
    // A game instance serves as context as well as a world does.
    UWidgetBlueprintLibrary::GetAllWidgetsOfClass(GetGameInstance(), Found, UTestLifecycleWidget::StaticClass(), false);
    EXPECT_EQ(Names(Found), (TArray<FString>{TEXT("Derived"), TEXT("Nested"), TEXT("Shown"), TEXT("Unshown")}));

    // The class's default object and destroyed widgets are no live widgets.
    Unshown->MarkAsGarbage();
    // Found still holds the four widgets of the first search, so the three names expected below
    // also show that the array is replaced and not appended to.
    UWidgetBlueprintLibrary::GetAllWidgetsOfClass(GetWorld(), Found, UTestLifecycleWidget::StaticClass(), false);
    EXPECT_EQ(Names(Found), (TArray<FString>{TEXT("Derived"), TEXT("Nested"), TEXT("Shown")}));
}

TEST_F(WidgetBlueprintLibrary, WithoutAClassOrContextTheResultIsEmptied)
{
    // The array starts with an entry so that a call returning early without emptying it would
    // fail.
    TArray<UUserWidget*> Found = {Other};
    UWidgetBlueprintLibrary::GetAllWidgetsOfClass(GetWorld(), Found, nullptr, false);
    EXPECT_TRUE(Found.IsEmpty());

    Found = {Other};
    UWidgetBlueprintLibrary::GetAllWidgetsOfClass(nullptr, Found, UTestLifecycleWidget::StaticClass(), false);
    EXPECT_TRUE(Found.IsEmpty());
}

TEST_F(WidgetBlueprintLibrary, WidgetsOfAnotherWorldAreNotFound)
{
    UWorld* Detached = UWorld::CreateWorld(nullptr, TEXT("Detached"));
    UTestLifecycleWidget* Elsewhere =
        NewObject<UTestLifecycleWidget>(Detached, UTestLifecycleWidget::StaticClass(), TEXT("Elsewhere"));
    // The outer decides the widget's world; if this did not hold, the searches below would prove
    // nothing about separate worlds.
    ASSERT_EQ(Elsewhere->GetWorld(), Detached);

    TArray<UUserWidget*> Found;
    UWidgetBlueprintLibrary::GetAllWidgetsOfClass(GetWorld(), Found, UTestLifecycleWidget::StaticClass(), false);
    EXPECT_FALSE(Found.Contains(Elsewhere));
    UWidgetBlueprintLibrary::GetAllWidgetsOfClass(Detached, Found, UTestLifecycleWidget::StaticClass(), false);
    EXPECT_EQ(Names(Found), (TArray<FString>{TEXT("Elsewhere")}));
    // The world is destroyed only after the last search, which still uses it as context and finds
    // the widget inside it.
    Detached->DestroyWorld();
}
