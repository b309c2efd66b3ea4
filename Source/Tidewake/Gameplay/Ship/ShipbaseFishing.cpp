// The fishing toggle and the bite: starting takes the steering context away and waits a random time; the bite or
// a cancel gives it back.
#include "EnhancedInputSubsystems.h"
#include "Gameplay/Ship/Shipbase.h"
#include "Settings/GameConfigSettings.h"
#include "TimerManager.h"

void AShipbase::Fishing()
{
    if (!bIsFishing)
    {
        bIsFishing = true;
        OnFishingBegin();
        if (UEnhancedInputLocalPlayerSubsystem* Subsystem = GetInputSubsystem())
        {
            Subsystem->RemoveMappingContext(MoveMappingContext);
        }
        const float Wait = GetDefault<UGameConfigSettings>()->GetRandomWaitingTime();
        UE_LOG(LogTemp, Display, TEXT("Fishing Time: %f"), Wait);
        // Bound to the ship, so that a ship destroyed or a level left before the bite never receives it.
        GetWorldTimerManager().SetTimer(FishingTimerHandle, this, &AShipbase::OnBiteTimerElapsed, Wait, false, -1.0f);
        return;
    }

    bIsFishing = false;
    OnFishingCancel();
    GetWorldTimerManager().ClearTimer(FishingTimerHandle);
    if (UEnhancedInputLocalPlayerSubsystem* Subsystem = GetInputSubsystem())
    {
        Subsystem->AddMappingContext(MoveMappingContext, 0);
    }
}

void AShipbase::OnBiteTimerElapsed()
{
    OnFishingComplete();
    bIsFishing = false;
    if (UEnhancedInputLocalPlayerSubsystem* Subsystem = GetInputSubsystem())
    {
        Subsystem->AddMappingContext(MoveMappingContext, 0);
    }
}
