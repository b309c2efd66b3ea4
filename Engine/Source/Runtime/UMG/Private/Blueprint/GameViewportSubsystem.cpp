/*
 * Keeps the shown widgets and their slots in two parallel arrays sorted by Z order. Each insertion
 * or removal touches both arrays at the same index, since a mismatch would give widgets the wrong
 * slot. Between Initialize and Deinitialize it also listens for worlds being removed and takes
 * their widgets down.
 */
#include "Blueprint/GameViewportSubsystem.h"

#include "Components/Widget.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"

void UGameViewportSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    LevelRemovedHandle =
        FWorldDelegates::LevelRemovedFromWorld.AddUObject(this, &UGameViewportSubsystem::HandleLevelRemovedFromWorld);
}

void UGameViewportSubsystem::Deinitialize()
{
    FWorldDelegates::LevelRemovedFromWorld.Remove(LevelRemovedHandle);
    LevelRemovedHandle.Reset();
}

void UGameViewportSubsystem::HandleLevelRemovedFromWorld(ULevel* Level, UWorld* World)
{
    // Only a null Level with a real World means that the whole world is going; the removal of a
    // single streamed level leaves the widgets alone.
    if (Level || !World)
    {
        return;
    }
    // GetWidgets returns a separate array, so RemoveFromParent can shrink Widgets during this loop
    // without disturbing it.
    for (UWidget* Widget : GetWidgets())
    {
        if (Widget->GetWorld() == World)
        {
            Widget->RemoveFromParent();
        }
    }
}

UGameViewportSubsystem* UGameViewportSubsystem::Get(const UWorld* World)
{
    return World ? Get(World->GetGameInstance()) : nullptr;
}

UGameViewportSubsystem* UGameViewportSubsystem::Get(const UGameInstance* GameInstance)
{
    return UGameInstance::GetSubsystem<UGameViewportSubsystem>(GameInstance);
}

int32 UGameViewportSubsystem::FindEntry(const UWidget* Widget) const
{
    // A destroyed widget counts as not shown even while its entry remains; Compact clears such
    // entries.
    if (!IsValid(Widget))
    {
        return INDEX_NONE;
    }
    for (int32 Index = 0; Index < Widgets.Num(); ++Index)
    {
        if (Widgets[Index].Get() == Widget)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

void UGameViewportSubsystem::Compact()
{
    // Runs backwards so that a removal shifts only entries already checked.
    for (int32 Index = Widgets.Num() - 1; Index >= 0; --Index)
    {
        if (!IsValid(Widgets[Index].Get()))
        {
            Widgets.RemoveAt(Index);
            Slots.RemoveAt(Index);
        }
    }
}

bool UGameViewportSubsystem::IsWidgetAdded(const UWidget* Widget) const
{
    return FindEntry(Widget) != INDEX_NONE;
}

void UGameViewportSubsystem::AddWidget(UWidget* Widget, FGameViewportWidgetSlot Slot)
{
    if (!IsValid(Widget))
    {
        return;
    }
    Compact();
    if (IsWidgetAdded(Widget))
    {
        UE_LOG(LogUMG, Warning, TEXT("The widget '%s' was already added to the screen."), *Widget->GetName());
        return;
    }
    // Walks down from the top past strictly higher Z orders, so an equal one stays below the
    // newcomer. Adding 5 to 0, 5, 5, 10 steps over the 10 and inserts at index 3.
    int32 Insert = Widgets.Num();
    while (Insert > 0 && Slots[Insert - 1].ZOrder > Slot.ZOrder)
    {
        --Insert;
    }
    Widgets.Insert(Widget, Insert);
    Slots.Insert(Slot, Insert);
}

void UGameViewportSubsystem::RemoveWidget(UWidget* Widget)
{
    const int32 Index = FindEntry(Widget);
    if (Index != INDEX_NONE)
    {
        Widgets.RemoveAt(Index);
        Slots.RemoveAt(Index);
    }
    // Runs even when nothing was found, so a call with a null or destroyed widget still purges
    // dead entries.
    Compact();
}

FGameViewportWidgetSlot UGameViewportSubsystem::GetWidgetSlot(const UWidget* Widget) const
{
    const int32 Index = FindEntry(Widget);
    return Index != INDEX_NONE ? Slots[Index] : FGameViewportWidgetSlot();
}

TArray<UWidget*> UGameViewportSubsystem::GetWidgets() const
{
    TArray<UWidget*> Result;
    for (const TObjectPtr<UWidget>& Widget : Widgets)
    {
        if (IsValid(Widget.Get()))
        {
            Result.Add(Widget.Get());
        }
    }
    return Result;
}
