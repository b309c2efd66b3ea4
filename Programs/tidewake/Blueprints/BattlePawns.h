// The battle level's two pawn Blueprints: the player's, which carries the fishing rod, and the fish's, whose
// maxima the level script sets from the fish configuration.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Gameplay/Components/FishingRodComponent.h"
#include "PawnWithSkill.h"
#include "BattlePawns.generated.h"

UCLASS(BlueprintStandIn = "/Game/Blueprints/Battle/BP_PlayerBattlePawn")
class ABP_PlayerBattlePawn_C : public APawnWithSkill
{
    GENERATED_BODY()

public:
    ABP_PlayerBattlePawn_C();

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rod")
    TObjectPtr<UFishingRodComponent> FishingRod;

    /** The rod table and the rod's name, handed to the rod before it begins play. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rod")
    TObjectPtr<UDataTable> RodTable;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rod")
    FName RodName;

protected:
    void BeginPlay() override;
};

UCLASS(BlueprintStandIn = "/Game/Blueprints/Battle/BP_FishBattlePawn")
class ABP_FishBattlePawn_C : public APawnWithSkill
{
    GENERATED_BODY()
};
