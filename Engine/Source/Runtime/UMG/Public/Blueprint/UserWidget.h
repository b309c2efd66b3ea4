// The base of the game's widget Blueprints: made for a game instance by CreateWidget, shown in its viewport.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Engine/GameInstance.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"
#include "UserWidget.generated.h"

class APlayerController;
class UWorld;

UCLASS(Abstract, Blueprintable)
class UUserWidget : public UWidget
{
    GENERATED_BODY()

public:
    /** User widgets start "Not Hit-Testable (Self Only)": only their children take hits. */
    UUserWidget();

    /** Shows the widget in its game's viewport; higher Z orders are drawn on top. */
    UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport",
              meta = (AdvancedDisplay = "ZOrder"))
    void AddToViewport(int32 ZOrder = 0);

    UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport",
              meta = (DeprecatedFunction, DeprecationMessage = "Use RemoveFromParent instead"))
    void RemoveFromViewport();

    void RemoveFromParent() override;

    UFUNCTION(BlueprintPure, BlueprintCosmetic, Category = "User Interface|Viewport")
    bool IsInViewport() const;

    UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Player")
    APlayerController* GetOwningPlayer() const;
    void SetOwningPlayer(APlayerController* LocalPlayerController);

    /** The game instance the widget was made for (through its world when made for a world without one). */
    template <class TGameInstance = UGameInstance> TGameInstance* GetGameInstance() const
    {
        return Cast<TGameInstance>(GetOwningGameInstance());
    }

    UWorld* GetWorld() const override;

    /** What CreateWidget does: null (logged) for a missing or abstract class or a controller that is not local. */
    static UUserWidget* CreateWidgetInstance(UGameInstance& GameInstance, TSubclassOf<UUserWidget> UserWidgetClass,
                                             FName WidgetName);
    static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
    static UUserWidget* CreateWidgetInstance(APlayerController& OwnerController,
                                             TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

protected:
    /** Runs each time the widget enters the viewport, as its Slate widget is built. */
    virtual void NativeConstruct() {}
    /** Runs each time it leaves the viewport. */
    virtual void NativeDestruct() {}

private:
    UGameInstance* GetOwningGameInstance() const;
    static UUserWidget* CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass,
                                               FName WidgetName);

    TWeakObjectPtr<APlayerController> OwningPlayer;
};

/** Makes a widget of UserWidgetClass for a game instance, a world or a local player controller. */
template <typename WidgetT = UUserWidget, typename OwnerType = UObject*>
WidgetT* CreateWidget(OwnerType OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(),
                      FName WidgetName = NAME_None)
{
    static_assert(std::is_base_of_v<UUserWidget, WidgetT>,
                  "CreateWidget can only be used to create UserWidget instances.");
    if (OwningObject == nullptr)
    {
        return nullptr;
    }
    return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
