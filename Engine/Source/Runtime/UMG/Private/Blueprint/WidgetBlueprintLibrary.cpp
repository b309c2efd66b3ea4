/*
 * Finds live user widgets by scanning objects of the requested class and keeping those that belong
 * to the caller's world. The scan does not depend on the viewport, which is consulted only for the
 * top-level filter.
 */
#include "Blueprint/WidgetBlueprintLibrary.h"

#include "Engine/Engine.h"
#include "Engine/World.h"

void UWidgetBlueprintLibrary::GetAllWidgetsOfClass(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets,
                                                   TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly)
{
    // Emptied before the checks, so a failed call leaves no results from an earlier one.
    FoundWidgets.Empty();
    if (!WidgetClass.Get() || !WorldContextObject || !GEngine)
    {
        return;
    }
    const UWorld* World = GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
    if (!World)
    {
        return;
    }
    ForEachObjectOfClass(WidgetClass.Get(),
                         [&](UObject* Object)
                         {
                             // The static cast holds because TSubclassOf limits WidgetClass to
                             // UUserWidget and its subclasses.
                             UUserWidget* Widget = static_cast<UUserWidget*>(Object);
                             // The class default object is a template, not a widget in use, so it
                             // is skipped.
                             if (Widget->HasAnyFlags(RF_ClassDefaultObject) || Widget->GetWorld() != World)
                             {
                                 return;
                             }
                             if (!TopLevelOnly || Widget->IsInViewport())
                             {
                                 FoundWidgets.Add(Widget);
                             }
                         });
}
