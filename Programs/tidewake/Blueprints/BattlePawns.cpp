#include "Blueprints/BattlePawns.h"

#include "Gameplay/Components/FishingRodComponent.h"

ABP_PlayerBattlePawn_C::ABP_PlayerBattlePawn_C()
{
    FishingRod = CreateDefaultSubobject<UFishingRodComponent>(TEXT("FishingRod"));
}

void ABP_PlayerBattlePawn_C::BeginPlay()
{
    // What the Blueprint's component details set; the base then begins the rod's play.
    FishingRod->FishRodDataTable.DataTable = RodTable;
    FishingRod->FishRodDataTable.RowContents = RodName;
    Super::BeginPlay();
}
