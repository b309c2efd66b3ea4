/*
 * Sets up the sailing level's actors and leads from a catch to the battle. Constructors fix the
 * collision boxes and default classes, and BeginPlay puts on the hull. When fishing completes, the
 * point under the cursor supplies the fish, whose asset path travels to the battle level as an
 * option.
 */
#include "Blueprints/SailingBlueprints.h"

#include "Engine/CollisionProfile.h"
#include "GameFramework/PlayerController.h"
#include "Utils/FishFunctionLibrary.h"

DEFINE_LOG_CATEGORY_STATIC(LogSailing, Log, All);

void ABP_Ship_C::BeginPlay()
{
    Super::BeginPlay();
    if (HullMesh)
    {
        GetShipMesh()->SetStaticMesh(HullMesh);
    }
}

// The fish is the one of the fishing point under the fishing cursor; with none there, nothing bites.
void ABP_Ship_C::OnFishingComplete_Implementation()
{
    const APlayerController* PlayerController = Cast<APlayerController>(GetController());
    FHitResult Hit;
    // No player controller, no hit, or a hit on another kind of actor all end up as null here.
    const AFishingPoint* Point =
        PlayerController && PlayerController->GetHitResultUnderCursor(ECC_GameTraceChannel1, false, Hit)
            ? Cast<AFishingPoint>(Hit.GetActor())
            : nullptr;
    if (!Point || Point->FishInfo.IsNull())
    {
        UE_LOG(LogSailing, Display, TEXT("The fish got away: no fishing point under the cursor"));
        return;
    }
    const FString EnemyConfig = Point->FishInfo.ToString();
    UE_LOG(LogSailing, Display, TEXT("A fish bites at %s: %s"), *Point->GetName(), *EnemyConfig);
    TMap<FString, FString> Options;
    // The key must match the one the battle level's script parses, or its default fish appears
    // instead.
    Options.Add(TEXT("enemyConfig"), EnemyConfig);
    UFishFunctionLibrary::OpenLevelWithOptions(this, BattleLevelName, Options);
}

ABP_SeaWall_C::ABP_SeaWall_C()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName, false);
    // Extents are half sizes, so the wall measures 100 by 4000 by 600.
    Box->SetBoxExtent(FVector(50, 2000, 300), false);
    RootComponent = Box.Get();
}

ABP_FishingPoint_C::ABP_FishingPoint_C()
{
    BoxComponent->SetBoxExtent(FVector(300, 300, 200), false);
}

ABP_SailingGameMode_C::ABP_SailingGameMode_C()
{
    DefaultPawnClass = ABP_Ship_C::StaticClass();
    PlayerControllerClass = APlayerController::StaticClass();
}
