#include "Entity/FishingPoint.h"

AFishingPoint::AFishingPoint()
{
    PrimaryActorTick.bCanEverTick = false;

    BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    // Only traces and sweeps on the fishing channel see the spot: it blocks no movement and raises no overlap.
    BoxComponent->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    BoxComponent->SetCollisionResponseToAllChannels(ECR_Ignore);
    BoxComponent->SetCollisionResponseToChannel(ECC_GameTraceChannel1, ECR_Block);
    BoxComponent->SetupAttachment(RootComponent);
}

void AFishingPoint::BeginPlay()
{
    Super::BeginPlay();
}
