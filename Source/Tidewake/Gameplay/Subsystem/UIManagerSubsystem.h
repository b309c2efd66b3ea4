// The widget being dragged, for the whole game instance:
// - shows it on top of the viewport without letting it take hits, so the widgets under the cursor keep them;
// - remembers it weakly, so a destroyed widget reads as no drag at all;
// - hands it every right-button press anywhere in the application.
#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/WeakObjectPtr.h"
#include "UIManagerSubsystem.generated.h"

class UDragableUserWidget;

UCLASS()
class TIDEWAKE_API UUIManagerSubsystem : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    /** A widget dragged before is forgotten, but stays in the viewport. */
    UFUNCTION(BlueprintCallable, Category = "UIManagerSubsystem")
    void AddDragWidget(UPARAM(meta = (EditInline)) UDragableUserWidget* UserWidget);

    /** Takes the drag widget out of the viewport (its visibility stays as dragging left it). */
    UFUNCTION(BlueprintCallable, Category = "UIManagerSubsystem")
    void RemoveDragWidget();

    UFUNCTION(BlueprintPure, Category = "UIManagerSubsystem")
    UDragableUserWidget* GetDragWidget();

    // USubsystem
    void Initialize(FSubsystemCollectionBase& Collection) override;

private:
    void OnMouseButtonDown(const FPointerEvent& PointerEvent);

    TWeakObjectPtr<UDragableUserWidget> DragWidget;
};
