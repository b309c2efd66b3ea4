// The base of the widget Blueprints that can be dragged: while dragged, the UI manager shows the widget on top
// without taking hits and hands it every right-button press. Following the cursor and dropping are Blueprint's.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Input/Events.h"
#include "Layout/Geometry.h"
#include "DragableUserWidget.generated.h"

UCLASS()
class TIDEWAKE_API UDragableUserWidget : public UUserWidget
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintCallable, Category = "Dragable Widget")
    void BeginDrag(const FGeometry& InGeometry);

    UFUNCTION(BlueprintCallable, Category = "Dragable Widget")
    void EndDrag();

    UFUNCTION(BlueprintCallable, Category = "Dragable Widget")
    void SetWidgetDragable(bool Dragable);

    UFUNCTION(BlueprintImplementableEvent, Category = "Dragable Widget")
    void OnMouseButtonDownWhenDragging(const FPointerEvent& PointerEvent);

protected:
    // Read by Blueprint only.
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DragableUserWidget", meta = (ExposeOnSpawn = "true"))
    bool bDragable = false;

    UPROPERTY(BlueprintReadOnly, Category = "DragableUserWidget")
    bool bDraging = false;
};
