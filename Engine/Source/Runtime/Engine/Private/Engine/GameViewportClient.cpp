/*
 * Creates a viewport client around a viewport made from just a size, and answers mouse and size
 * queries from it.
 */
#include "Engine/GameViewportClient.h"

#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"

void FViewport::SetMouse(int32 X, int32 Y)
{
    // Without a mouse the position is dropped and the old one stays.
    if (bHasMouse)
    {
        MouseX = X;
        MouseY = Y;
    }
}

UGameViewportClient::UGameViewportClient() = default;

UGameViewportClient::~UGameViewportClient() = default;

UGameViewportClient* UGameViewportClient::CreateHeadless(UGameInstance* GameInstance, FIntPoint Size)
{
    if (!GameInstance)
    {
        return nullptr;
    }
    UGameViewportClient* Client = NewObject<UGameViewportClient>(GameInstance);
    Client->Viewport = MakeUnique<FViewport>(Size);
    // Reaches only the players that exist at this moment.
    for (ULocalPlayer* LocalPlayer : GameInstance->GetLocalPlayers())
    {
        if (LocalPlayer)
        {
            LocalPlayer->ViewportClient = Client;
        }
    }
    return Client;
}

bool UGameViewportClient::GetMousePosition(FVector2D& MousePosition) const
{
    // On false, MousePosition is left as the caller had it.
    if (!Viewport || !Viewport->HasMouse())
    {
        return false;
    }
    MousePosition = FVector2D(Viewport->GetMouseX(), Viewport->GetMouseY());
    return true;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutViewportSize) const
{
    // No viewport reads as size zero.
    OutViewportSize = Viewport ? FVector2D(Viewport->GetSizeXY()) : FVector2D(0, 0);
}
