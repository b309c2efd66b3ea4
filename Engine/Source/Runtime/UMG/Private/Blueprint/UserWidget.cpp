/*
 * Creates user widgets and moves them on and off the viewport of their game instance. The outer
 * chosen at creation matters later: the world, the game instance and so the viewport are all found
 * by walking the outer chain. Showing and removing compare the viewport's state around the change,
 * so that NativeConstruct and NativeDestruct run only on a real transition.
 */
#include "Blueprint/UserWidget.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

UUserWidget::UUserWidget()
{
    Visibility = ESlateVisibility::SelfHitTestInvisible;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
    UGameViewportSubsystem* Viewport = UGameViewportSubsystem::Get(GetOwningGameInstance());
    if (!Viewport)
    {
        UE_LOG(LogUMG, Warning, TEXT("AddToViewport: the widget '%s' has no game viewport to be shown in."),
               *GetName());
        return;
    }
    // AddWidget returns nothing and ignores a widget already shown, so the state is read before
    // and after. A second AddToViewport therefore does not run NativeConstruct again, nor does it
    // change the Z order.
    const bool bWasShown = Viewport->IsWidgetAdded(this);
    Viewport->AddWidget(this, FGameViewportWidgetSlot{ZOrder});
    if (!bWasShown && Viewport->IsWidgetAdded(this))
    {
        NativeConstruct();
    }
}

void UUserWidget::RemoveFromViewport()
{
    RemoveFromParent();
}

void UUserWidget::RemoveFromParent()
{
    UGameViewportSubsystem* Viewport = UGameViewportSubsystem::Get(GetOwningGameInstance());
    // Must be read before RemoveWidget, which erases the answer. Removing a widget that was not
    // shown then skips NativeDestruct.
    const bool bWasShown = Viewport && Viewport->IsWidgetAdded(this);
    if (Viewport)
    {
        Viewport->RemoveWidget(this);
    }
    Super::RemoveFromParent();
    if (bWasShown)
    {
        // Runs after the removal, so IsInViewport is already false inside NativeDestruct.
        NativeDestruct();
    }
}

bool UUserWidget::IsInViewport() const
{
    const UGameViewportSubsystem* Viewport = UGameViewportSubsystem::Get(GetOwningGameInstance());
    return Viewport && Viewport->IsWidgetAdded(this);
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
    // The reference is weak: it does not keep the controller alive, and this returns null once the
    // controller is gone.
    return OwningPlayer.Get();
}

void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
    OwningPlayer = LocalPlayerController;
}

UWorld* UUserWidget::GetWorld() const
{
    // A widget made for a game instance follows whatever world that instance reports now; only a
    // widget without one is tied to the world in its outer chain.
    if (const UGameInstance* GameInstance = GetTypedOuter<UGameInstance>())
    {
        return GameInstance->GetWorld();
    }
    return GetTypedOuter<UWorld>();
}

UGameInstance* UUserWidget::GetOwningGameInstance() const
{
    if (UGameInstance* GameInstance = GetTypedOuter<UGameInstance>())
    {
        return GameInstance;
    }
    // Reached only without a game instance in the outer chain, so GetWorld yields the outer world
    // here, or null.
    const UWorld* World = GetWorld();
    return World ? World->GetGameInstance() : nullptr;
}

UUserWidget* UUserWidget::CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass,
                                                 FName WidgetName)
{
    UClass* Class = UserWidgetClass.Get();
    if (!Class)
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget called with a null class."));
        return nullptr;
    }
    // UUserWidget is itself abstract, so CreateWidget with its default template argument and class
    // ends here; callers need a concrete subclass.
    if (Class->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: the class '%s' is abstract and cannot be created."),
               *Class->GetName());
        return nullptr;
    }
    return NewObject<UUserWidget>(Outer, Class, WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UGameInstance& GameInstance, TSubclassOf<UUserWidget> UserWidgetClass,
                                               FName WidgetName)
{
    return CreateInstanceInternal(&GameInstance, UserWidgetClass, WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass,
                                               FName WidgetName)
{
    UGameInstance* GameInstance = World.GetGameInstance();
    // The game instance is preferred as outer, with the world as fallback. The cast gives both
    // branches of the conditional a common pointer type.
    return CreateInstanceInternal(GameInstance ? static_cast<UObject*>(GameInstance) : &World, UserWidgetClass,
                                  WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwnerController,
                                               TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
    if (!OwnerController.IsLocalController())
    {
        UE_LOG(LogUMG, Error,
               TEXT("Only Local Player Controllers can be assigned to widgets. %s is not a Local Player Controller."),
               *OwnerController.GetName());
        return nullptr;
    }
    UWorld* World = OwnerController.GetWorld();
    UUserWidget* Widget = World ? CreateWidgetInstance(*World, UserWidgetClass, WidgetName) : nullptr;
    if (Widget)
    {
        // The owner is set after construction, so GetOwningPlayer is still null in the widget's
        // constructor.
        Widget->SetOwningPlayer(&OwnerController);
    }
    return Widget;
}
