// The player's two runtime skill bags, kept for the whole game instance (not saved):
// - the rod slot, made empty on the rod's shape or handed over whole;
// - the backpack, a private copy of the designer's bag that skills are placed into first-fit.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "FishingRodConfigSubsystem.generated.h"

UCLASS()
class TIDEWAKE_API UFishingRodConfigSubsystem : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintCallable, Category = "PlayerInventorySubsystem")
    void CreateFishingRodInventory(UShapeAsset* FishingRodShape, UBagConfigAsset* PlayerBagConfig);

    UFUNCTION(BlueprintCallable, Category = "PlayerInventorySubsystem")
    void SetFishingRodConfig(UBagConfigAsset* FishingRodConfig);

    UFUNCTION(BlueprintPure, Category = "PlayerInventorySubsystem")
    UBagConfigAsset* GetFishingRodInventory();

    UFUNCTION(BlueprintPure, Category = "PlayerInventorySubsystem")
    UBagConfigAsset* GetPlayerInventory();

    // Blueprint graphs call the next two as pure nodes: every evaluation places the skill again.

    UFUNCTION(BlueprintPure, Category = "PlayerInventorySubsystem")
    bool AddSkillToPlayerInventory(USkillAsset* SkillAsset);

    UFUNCTION(BlueprintPure, Category = "PlayerInventorySubsystem")
    bool AddSkillByConfig(USkillAsset* SkillAsset, UBagConfigAsset* InventoryConfig, FIntPoint Position);

private:
    UPROPERTY()
    TObjectPtr<UBagConfigAsset> fishingRodInventoryConfig = nullptr;

    UPROPERTY()
    TObjectPtr<UBagConfigAsset> playerInventoryConfig = nullptr;
};
