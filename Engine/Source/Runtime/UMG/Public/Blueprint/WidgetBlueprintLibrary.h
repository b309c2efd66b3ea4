// Widget functions for Blueprints: finding the live user widgets of a class.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "WidgetBlueprintLibrary.generated.h"

UCLASS()
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    /** Every live user widget of WidgetClass (subclasses included) whose world is the context's world, in the
     *  object table's order. TopLevelOnly keeps only the widgets shown in the viewport; without it nested
     *  widgets and widgets shown nowhere count too. FoundWidgets is emptied first. */
    UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Widget",
              meta = (WorldContext = "WorldContextObject", DeterminesOutputType = "WidgetClass",
                      DynamicOutputParam = "FoundWidgets"))
    static void GetAllWidgetsOfClass(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets,
                                     TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly = true);
};
