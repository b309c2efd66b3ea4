// Widgets made for a game, shown in its headless viewport in Z order, kept alive while shown.
#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprint/UserWidget.h"
#include "Engine/UMG/UMGTestTypes.h"
#include "TestSupport/EngineTestFixture.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

namespace
{
// Drives user widgets through creation, showing, removal, garbage collection and level travel, and
// reads the outcome back from the game's viewport subsystem. Before each test the fixture creates
// a game instance and then looks up that instance's subsystem; tests that need a world or a player
// open a level themselves. Widgets come from CreateWidget or NewObject and are not on screen until
// AddToViewport, and GetWidgets lists the shown ones from the bottom of the screen to the top. The
// visibility test at the end needs no game, so it runs without the fixture.
class UserWidget : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        CreateGameInstance();
        // The subsystem is reached through the game instance, so CreateGameInstance has to run
        // first.
        Viewport = UGameViewportSubsystem::Get(GetGameInstance());
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // Viewport without a null check.
        ASSERT_NE(Viewport, nullptr);
    }

    // Nothing holds the returned widget until it is shown: a test that calls CollectGarbage before
    // AddToViewport must expect the pointer to dangle.
    UTestPlainUserWidget* Make(const TCHAR* Name)
    {
        return CreateWidget<UTestPlainUserWidget>(GetGameInstance(), UTestPlainUserWidget::StaticClass(), FName(Name));
    }

    UGameViewportSubsystem* Viewport = nullptr;
};
} // namespace

TEST_F(UserWidget, AWidgetMadeForAGameBelongsToItAndIsNotShownYet)
{
    UTestPlainUserWidget* Widget = Make(TEXT("Hud"));
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->GetName(), TEXT("Hud"));
    EXPECT_EQ(Widget->GetGameInstance(), GetGameInstance());
    EXPECT_EQ(Widget->GetWorld(), GetGameInstance()->GetWorld());
    // The widget was made from the game instance and not from a controller, so it has no player.
    EXPECT_EQ(Widget->GetOwningPlayer(), nullptr);
    EXPECT_FALSE(Widget->IsInViewport());
    // User widgets let their children take hits, not themselves.
    EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
    // IsHitTestVisible asks about the widget itself, so it is false here although the widget is
    // drawn and its children may take hits.
    EXPECT_FALSE(Widget->IsHitTestVisible());
}

TEST_F(UserWidget, AWidgetMadeForAWorldOrAControllerBelongsToTheirGame)
{
    // SetUp makes only the game instance; the world and the player controller used below come with
    // the level.
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("WidgetLevel"))));
    // Without a class argument CreateWidget uses the class of its template parameter.
    UTestPlainUserWidget* ForWorld = CreateWidget<UTestPlainUserWidget>(GetWorld());
    ASSERT_NE(ForWorld, nullptr);
    EXPECT_EQ(ForWorld->GetGameInstance(), GetGameInstance());

    APlayerController* Controller = GetPlayerController();
    ASSERT_NE(Controller, nullptr);
    UTestPlainUserWidget* ForPlayer = CreateWidget<UTestPlainUserWidget>(Controller);
    ASSERT_NE(ForPlayer, nullptr);
    EXPECT_EQ(ForPlayer->GetOwningPlayer(), Controller);
    EXPECT_EQ(ForPlayer->GetGameInstance(), GetGameInstance());
}

TEST_F(UserWidget, CreateWidgetRefusesAMissingOrAbstractClass)
{
    EXPECT_EQ(CreateWidget<UUserWidget>(GetGameInstance(), nullptr), nullptr);
    EXPECT_TRUE(Log().Contains(TEXT("CreateWidget called with a null class.")));
    // UUserWidget itself is abstract, so naming it as the class has to fail even though the owner
    // is valid.
    EXPECT_EQ(CreateWidget<UUserWidget>(GetGameInstance(), UUserWidget::StaticClass()), nullptr);
    EXPECT_TRUE(Log().Contains(TEXT("is abstract")));
    // The cast gives the null owner a type, which a bare nullptr would not tell the template.
    EXPECT_EQ(CreateWidget<UUserWidget>(static_cast<UGameInstance*>(nullptr)), nullptr);
}

TEST_F(UserWidget, HigherZOrdersAreDrawnOnTopAndTiesKeepTheirOrder)
{
    UTestPlainUserWidget* A = Make(TEXT("A"));
    UTestPlainUserWidget* B = Make(TEXT("B"));
    UTestPlainUserWidget* C = Make(TEXT("C"));
    UTestPlainUserWidget* D = Make(TEXT("D"));
    A->AddToViewport(5);
    B->AddToViewport();
    C->AddToViewport(5);
    D->AddToViewport(-1);

    // The list grows as A, then B A (0 goes below 5), then B A C (C ties with A and goes after
    // it), then D B A C (-1 goes below everything).
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{D, B, A, C}));
    EXPECT_EQ(Viewport->GetWidgetSlot(A).ZOrder, 5);
    EXPECT_EQ(Viewport->GetWidgetSlot(B).ZOrder, 0);
    EXPECT_EQ(Viewport->GetWidgetSlot(D).ZOrder, -1);
    EXPECT_TRUE(A->IsInViewport());
}

TEST_F(UserWidget, AddingAShownWidgetAgainKeepsItWhereItIs)
{
    UTestPlainUserWidget* A = Make(TEXT("A"));
    UTestPlainUserWidget* B = Make(TEXT("B"));
    A->AddToViewport(1);
    B->AddToViewport(2);

    // Had this call taken effect, A at 3 would lie above B at 2, so both the order and the stored
    // Z order below would change.
    A->AddToViewport(3);

    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{A, B}));
    EXPECT_EQ(Viewport->GetWidgetSlot(A).ZOrder, 1);
    EXPECT_TRUE(Log().Contains(TEXT("The widget 'A' was already added to the screen.")));
}

TEST_F(UserWidget, RemovingTakesOnlyThatWidgetOutAndCanBeRepeated)
{
    UTestPlainUserWidget* A = Make(TEXT("A"));
    UTestPlainUserWidget* B = Make(TEXT("B"));
    A->AddToViewport();
    B->AddToViewport();

    A->RemoveFromViewport();
    EXPECT_FALSE(A->IsInViewport());
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{B}));

    // A is already out, so this repeats its removal through the other method; it must neither fail
    // nor disturb B.
    A->RemoveFromParent();
    B->RemoveFromParent();
    EXPECT_TRUE(Viewport->GetWidgets().IsEmpty());
    // A widget that is not shown reports a slot with Z order 0.
    EXPECT_EQ(Viewport->GetWidgetSlot(B).ZOrder, 0);
}

TEST_F(UserWidget, TheViewportKeepsWhatItShowsAlive)
{
    // Weak pointers do not keep their objects alive, so after a collection they tell whether the
    // viewport alone held the widget.
    TWeakObjectPtr<UTestPlainUserWidget> Shown(Make(TEXT("Shown")));
    TWeakObjectPtr<UTestPlainUserWidget> Unshown(Make(TEXT("Unshown")));
    Shown->AddToViewport();

    CollectGarbage();
    EXPECT_TRUE(Shown.IsValid());
    EXPECT_FALSE(Unshown.IsValid());

    // Removal drops the last reference, so the collection that spared the widget before now takes
    // it.
    Shown->RemoveFromParent();
    CollectGarbage();
    EXPECT_FALSE(Shown.IsValid());
}

TEST_F(UserWidget, ADestroyedWidgetLeavesTheViewport)
{
    UTestPlainUserWidget* Doomed = Make(TEXT("Doomed"));
    UTestPlainUserWidget* Kept = Make(TEXT("Kept"));
    Doomed->AddToViewport();
    Kept->AddToViewport();

    Doomed->MarkAsGarbage();
    // The widget has to be gone from the list as soon as it is marked, before any collection; the
    // check is repeated after one.
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{Kept}));
    CollectGarbage();
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{Kept}));
}

TEST_F(UserWidget, AWidgetOfNoGameHasNoViewportToBeShownIn)
{
    // The transient package as outer leads to no game instance, and so to no viewport.
    UTestPlainUserWidget* Orphan =
        NewObject<UTestPlainUserWidget>(GetTransientPackage(), UTestPlainUserWidget::StaticClass(), TEXT("Orphan"));

    Orphan->AddToViewport();

    EXPECT_FALSE(Orphan->IsInViewport());
    EXPECT_TRUE(Viewport->GetWidgets().IsEmpty());
    EXPECT_TRUE(Log().Contains(TEXT("AddToViewport: the widget 'Orphan' has no game viewport to be shown in.")));
    // Removing a widget that never got on screen must be harmless; getting past this call is the
    // check.
    Orphan->RemoveFromParent();
}

TEST_F(UserWidget, EnteringAndLeavingTheViewportConstructAndDestructOncePerStay)
{
    UTestLifecycleWidget* Widget = CreateWidget<UTestLifecycleWidget>(GetGameInstance());
    ASSERT_NE(Widget, nullptr);

    Widget->AddToViewport(1);
    Widget->AddToViewport(2);
    EXPECT_EQ(Widget->Constructs, 1) << "adding a shown widget again builds nothing";
    Widget->RemoveFromParent();
    Widget->RemoveFromParent();
    EXPECT_EQ(Widget->Destructs, 1) << "removing a widget shown nowhere releases nothing";
    Widget->AddToViewport();
    // The second stay adds a construct, while the destruct count remains 1 because that stay has
    // not ended.
    EXPECT_EQ(Widget->Constructs, 2);
    EXPECT_EQ(Widget->Destructs, 1);
}

TEST_F(UserWidget, LevelTravelTakesEveryShownWidgetOffTheScreen)
{
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Harbour"))));
    UTestLifecycleWidget* ForGame = CreateWidget<UTestLifecycleWidget>(GetGameInstance());
    UTestLifecycleWidget* ForWorld = CreateWidget<UTestLifecycleWidget>(GetWorld());
    UTestLifecycleWidget* NotShown = CreateWidget<UTestLifecycleWidget>(GetWorld());
    // Travel collects garbage: the test holds what it looks at afterwards.
    for (UTestLifecycleWidget* Widget : {ForGame, ForWorld, NotShown})
    {
        Widget->AddToRoot();
    }
    // One shown widget belongs to the game, which outlives the level, and one to the old world;
    // travel must remove both.
    ForGame->AddToViewport(5);
    ForWorld->AddToViewport(0);

    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("OpenSea"))));

    EXPECT_TRUE(Viewport->GetWidgets().IsEmpty());
    EXPECT_FALSE(ForGame->IsInViewport());
    EXPECT_EQ(ForGame->Destructs, 1);
    EXPECT_EQ(ForWorld->Destructs, 1);
    // A destruct answers an earlier construct, so a widget that was never shown gets none.
    EXPECT_EQ(NotShown->Destructs, 0);

    // The new level's screen starts empty and shows what is added to it.
    ForGame->AddToViewport(5);
    EXPECT_EQ(Viewport->GetWidgets(), (TArray<UWidget*>{ForGame}));
    // Rooted objects are never collected, so they are released here to keep them from outliving
    // the test.
    for (UTestLifecycleWidget* Widget : {ForGame, ForWorld, NotShown})
    {
        Widget->RemoveFromRoot();
    }
}

TEST(WidgetVisibility, DrawingAndHitTestingFollowSlatesRules)
{
    struct FVisibilityCase
    {
        ESlateVisibility Visibility;
        bool bVisible;
        bool bHitTestVisible;
    };
    const FVisibilityCase Cases[] = {
        {ESlateVisibility::Visible, true, true},
        {ESlateVisibility::Collapsed, false, false},
        {ESlateVisibility::Hidden, false, false},
        {ESlateVisibility::HitTestInvisible, true, false},
        {ESlateVisibility::SelfHitTestInvisible, true, false},
    };
    UTestPlainUserWidget* Widget =
        NewObject<UTestPlainUserWidget>(GetTransientPackage(), UTestPlainUserWidget::StaticClass());
    for (const FVisibilityCase& Case : Cases)
    {
        Widget->SetVisibility(Case.Visibility);
        EXPECT_EQ(Widget->GetVisibility(), Case.Visibility);
        // The enum value is printed to show which row of the table failed.
        EXPECT_EQ(Widget->IsVisible(), Case.bVisible) << int32(Case.Visibility);
        EXPECT_EQ(Widget->IsHitTestVisible(), Case.bHitTestVisible) << int32(Case.Visibility);
    }
    // Blueprints and saved widgets name visibilities as the engine does, with value 3 the hit-test invisible one.
    const UEnum* Enum = StaticEnum<ESlateVisibility>();
    ASSERT_NE(Enum, nullptr);
    // The table above expects the same answers for HitTestInvisible and SelfHitTestInvisible, so
    // it would not notice their numbers being swapped; these two lines do.
    EXPECT_EQ(Enum->GetValueByNameString(TEXT("HitTestInvisible")), 3);
    EXPECT_EQ(Enum->GetNameStringByValue(4), TEXT("SelfHitTestInvisible"));
}
