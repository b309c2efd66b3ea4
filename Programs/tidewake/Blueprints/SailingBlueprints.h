// The sailing level's Blueprints: the ship with its hull and what a bite does, the sea's walls and fishing
// points, the shake of a wall hit, and the level's game mode.
#pragma once

#include "Camera/CameraShakeBase.h"
#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Entity/FishingPoint.h"
#include "GameFramework/GameModeBase.h"
#include "Gameplay/Ship/Shipbase.h"
#include "SailingBlueprints.generated.h"

/** The ship: puts its hull mesh on, and opens the battle with the fish of the point under the fishing cursor. */
UCLASS(BlueprintStandIn = "/Game/Blueprints/BP_Ship")
class ABP_Ship_C : public AShipbase
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, Category = "Ship")
    TObjectPtr<UStaticMesh> HullMesh;

    /** The level a bite opens. */
    UPROPERTY(EditAnywhere, Category = "Fishing")
    FName BattleLevelName = FName(TEXT("Doreve"));

protected:
    void BeginPlay() override;
    void OnFishingComplete_Implementation() override;
};

/** A stretch of sea wall: a box that blocks everything. */
UCLASS(BlueprintStandIn = "/Game/Blueprints/BP_SeaWall")
class ABP_SeaWall_C : public AActor
{
    GENERATED_BODY()

public:
    ABP_SeaWall_C();

    UPROPERTY(VisibleAnywhere, Category = "Wall")
    TObjectPtr<UBoxComponent> Box;
};

UCLASS(BlueprintStandIn = "/Game/Blueprints/BP_FishingPoint")
class ABP_FishingPoint_C : public AFishingPoint
{
    GENERATED_BODY()

public:
    ABP_FishingPoint_C();
};

UCLASS(BlueprintStandIn = "/Game/Blueprints/BP_WallShake")
class UBP_WallShake_C : public UCameraShakeBase
{
    GENERATED_BODY()
};

UCLASS(BlueprintStandIn = "/Game/Blueprints/BP_SailingGameMode")
class ABP_SailingGameMode_C : public AGameModeBase
{
    GENERATED_BODY()

public:
    ABP_SailingGameMode_C();
};
