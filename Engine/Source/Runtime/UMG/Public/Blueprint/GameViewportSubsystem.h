// The game's viewport, headless: which widgets are shown and in which Z order. It belongs to the game instance,
// so what is shown lives as long as the game showing it, and tests and the host read it here.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "GameViewportSubsystem.generated.h"

class UGameInstance;
class ULevel;
class UWidget;
class UWorld;

/** Where a widget sits in the viewport: higher Z orders are drawn on top. */
struct FGameViewportWidgetSlot
{
    int32 ZOrder = 0;
};

UCLASS()
class UGameViewportSubsystem : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    // USubsystem
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;

    /** The viewport of the world's game instance, or null. */
    static UGameViewportSubsystem* Get(const UWorld* World);
    static UGameViewportSubsystem* Get(const UGameInstance* GameInstance);

    bool IsWidgetAdded(const UWidget* Widget) const;
    /** A widget already shown stays where it is (logged). */
    void AddWidget(UWidget* Widget, FGameViewportWidgetSlot Slot);
    void RemoveWidget(UWidget* Widget);
    /** The slot of a shown widget; a default slot for one not shown. */
    FGameViewportWidgetSlot GetWidgetSlot(const UWidget* Widget) const;

    /** The live widgets shown, bottom first: by Z order, equal Z orders in the order they were added. */
    TArray<UWidget*> GetWidgets() const;

private:
    /** A world about to go takes its widgets off the screen, as the engine does at level travel: they may hold
     *  actors of that world. */
    void HandleLevelRemovedFromWorld(ULevel* Level, UWorld* World);

    int32 FindEntry(const UWidget* Widget) const;
    /** Drops the entries whose widget was destroyed (collection clears their references). */
    void Compact();

    // Kept in drawing order; Slots runs parallel to Widgets.
    UPROPERTY(Transient)
    TArray<TObjectPtr<UWidget>> Widgets;
    TArray<FGameViewportWidgetSlot> Slots;
    FDelegateHandle LevelRemovedHandle;
};
