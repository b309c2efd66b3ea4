// The game's viewport, headless: a size in pixels and the mouse cursor's place in it, when there is a mouse.
// Nothing is drawn; the host and tests make one and move the mouse, controllers read it.
#pragma once

#include "CoreMinimal.h"
#include "Math/IntPoint.h"
#include "UObject/Object.h"
#include "GameViewportClient.generated.h"

class UGameInstance;

/** The render target of a viewport client: its size and, with a mouse, where the cursor is. */
class ENGINE_API FViewport
{
public:
    explicit FViewport(FIntPoint InSize) : Size(InSize) {}

    FIntPoint GetSizeXY() const { return Size; }
    void SetSizeXY(FIntPoint InSize) { Size = InSize; }
    bool HasMouse() const { return bHasMouse; }
    void SetHasMouse(bool bInHasMouse) { bHasMouse = bInHasMouse; }
    int32 GetMouseX() const { return MouseX; }
    int32 GetMouseY() const { return MouseY; }
    /** Places the cursor; without a mouse nothing moves. */
    void SetMouse(int32 X, int32 Y);

private:
    FIntPoint Size;
    int32 MouseX = 0;
    int32 MouseY = 0;
    bool bHasMouse = true;
};

UCLASS(Transient)
class ENGINE_API UGameViewportClient : public UObject
{
    GENERATED_BODY()

public:
    UGameViewportClient();
    ~UGameViewportClient() override;

    /** A viewport of Size for the game instance, given to each of its local players. */
    static UGameViewportClient* CreateHeadless(UGameInstance* GameInstance, FIntPoint Size);

    /** False (Out unchanged) without a viewport or a mouse. */
    bool GetMousePosition(FVector2D& MousePosition) const;
    /** 0 x 0 without a viewport. */
    void GetViewportSize(FVector2D& OutViewportSize) const;

    TUniquePtr<FViewport> Viewport;
};
