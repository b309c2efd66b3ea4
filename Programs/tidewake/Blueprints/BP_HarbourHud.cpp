/*
 * Creates the main HUD widget at begin play and adds it to the viewport.
 */
#include "BP_HarbourHud.h"

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "UMG_MainHud.h"

void ABP_HarbourHud_C::BeginPlay()
{
    Super::BeginPlay();
    if (UUserWidget* Hud = CreateWidget<UUserWidget>(GetWorld(), UUMG_MainHud_C::StaticClass()))
    {
        Hud->AddToViewport(0);
    }
}
