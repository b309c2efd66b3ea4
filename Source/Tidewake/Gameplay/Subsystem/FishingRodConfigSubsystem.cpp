/*
 * Holds two bag objects that callers fetch and fill: CreateFishingRodInventory sets up both,
 * SetFishingRodConfig swaps only the rod's, and skills go in through the bag's own AddSkill, whose
 * result tells whether the place was accepted.
 */
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"

void UFishingRodConfigSubsystem::CreateFishingRodInventory(UShapeAsset* FishingRodShape,
                                                           UBagConfigAsset* PlayerBagConfig)
{
    // The UPROPERTY member keeps the new bag from being garbage collected; being its outer does
    // not.
    fishingRodInventoryConfig = NewObject<UBagConfigAsset>(this);
    fishingRodInventoryConfig->BagShapeAsset = FishingRodShape;

    // A copy, so that placements never reach the designer's asset.
    playerInventoryConfig = PlayerBagConfig ? DuplicateObject(PlayerBagConfig, this) : nullptr;
}

void UFishingRodConfigSubsystem::SetFishingRodConfig(UBagConfigAsset* FishingRodConfig)
{
    fishingRodInventoryConfig = FishingRodConfig;
}

UBagConfigAsset* UFishingRodConfigSubsystem::GetFishingRodInventory()
{
    return fishingRodInventoryConfig;
}

UBagConfigAsset* UFishingRodConfigSubsystem::GetPlayerInventory()
{
    return playerInventoryConfig;
}

bool UFishingRodConfigSubsystem::AddSkillToPlayerInventory(USkillAsset* SkillAsset)
{
    if (!playerInventoryConfig || !playerInventoryConfig->BagShapeAsset)
    {
        return false;
    }
    const UShapeAsset* Shape = playerInventoryConfig->BagShapeAsset;
    // Column by column, top row first: the leftmost free place wins.
    for (int32 X = 0; X < Shape->ShapeWidth; ++X)
    {
        // On a shape 2 wide and 3 high the tries run (0,0), (0,1), (0,2), (1,0) and so on, ending
        // at the first success.
        for (int32 Y = 0; Y < Shape->ShapeHeight; ++Y)
        {
            if (playerInventoryConfig->AddSkill(SkillAsset, X, Y))
            {
                return true;
            }
        }
    }
    return false;
}

bool UFishingRodConfigSubsystem::AddSkillByConfig(USkillAsset* SkillAsset, UBagConfigAsset* InventoryConfig,
                                                  FIntPoint Position)
{
    // Only Position is tried, and a null bag gives false.
    return InventoryConfig && InventoryConfig->AddSkill(SkillAsset, Position.X, Position.Y);
}
