/*
 * Places, finds and removes skills in a bag by rectangle arithmetic on the list of placed skills;
 * no separate occupancy grid has to be kept in step. Adding a skill first tests that every cell of
 * its footprint is active in the bag shape, then that the rectangle meets no placed one. Lookups
 * return list indices, which removal takes and which shift once an earlier entry is removed.
 */
#include "DataAsset/BagConfigAsset.h"

bool FPlacedSkillInfo::ContainsPosition(int32 X, int32 Y) const
{
    if (!SkillAsset)
    {
        return false;
    }
    // 64-bit sums: positions come from Blueprints and designers unchecked.
    const FIntPoint Footprint = SkillSizeToFootprint(SkillAsset->SkillSize);
    // The far edges are exclusive: with PositionX 2 and a footprint 2 wide, X = 2 and 3 match,
    // while 4 fails because 4 < 2 + 2 is false.
    return X >= PositionX && int64(X) < int64(PositionX) + Footprint.X && Y >= PositionY &&
           int64(Y) < int64(PositionY) + Footprint.Y;
}

bool UBagConfigAsset::AddSkill(USkillAsset* SkillObject, int32 PositionX, int32 PositionY)
{
    // IgnoreSelf is false here, so the same asset may be added twice, but only on cells its first
    // copy does not cover.
    if (!SkillObject || !CanPlaceSkill(SkillObject, PositionX, PositionY, false))
    {
        return false;
    }
    PlacedSkills.Emplace(SkillObject, PositionX, PositionY);
    return true;
}

// With IgnoreSelf a caller can test a new position for a skill already in the bag without
// colliding with its current place. A bag without a shape accepts nothing.
bool UBagConfigAsset::CanPlaceSkill(USkillAsset* SkillObject, int32 PositionX, int32 PositionY, bool IgnoreSelf) const
{
    if (!SkillObject || !BagShapeAsset)
    {
        return false;
    }
    if (!IsSkillWithinBagShape(SkillObject, PositionX, PositionY))
    {
        return false;
    }
    return !CheckSkillOverlap(SkillObject, PositionX, PositionY, IgnoreSelf);
}

void UBagConfigAsset::ClearAllSkills()
{
    PlacedSkills.Empty();
}

// Gives INDEX_NONE for a free cell. If entries edited in the asset overlap, the earliest in the
// list wins.
int32 UBagConfigAsset::GetSkillAtPosition(int32 X, int32 Y) const
{
    return PlacedSkills.IndexOfByPredicate([X, Y](const FPlacedSkillInfo& Entry)
                                           { return Entry.ContainsPosition(X, Y); });
}

int32 UBagConfigAsset::GetSkillCount() const
{
    return PlacedSkills.Num();
}

bool UBagConfigAsset::RemoveSkill(int32 SkillIndex)
{
    // Also rejects INDEX_NONE, so a result of GetSkillAtPosition can be passed on unchecked.
    if (!PlacedSkills.IsValidIndex(SkillIndex))
    {
        return false;
    }
    // RemoveAt keeps the order, so every later entry's index drops by one.
    PlacedSkills.RemoveAt(SkillIndex);
    return true;
}

void UBagConfigAsset::RemoveSkillAsset(USkillAsset* SkillAsset)
{
    // Only the first entry holding this asset is removed; further copies stay.
    const int32 Index = PlacedSkills.IndexOfByPredicate([SkillAsset](const FPlacedSkillInfo& Entry)
                                                        { return Entry.SkillAsset.Get() == SkillAsset; });
    if (Index != INDEX_NONE)
    {
        PlacedSkills.RemoveAt(Index);
    }
}

bool UBagConfigAsset::IsSkillWithinBagShape(USkillAsset* SkillObject, int32 PositionX, int32 PositionY) const
{
    if (!BagShapeAsset || !SkillObject)
    {
        return false;
    }
    const FIntPoint Footprint = SkillSizeToFootprint(SkillObject->SkillSize);
    // The 64-bit counter can step past MAX_int32, so the loop still ends for a position at the
    // very edge of the range.
    for (int64 X = PositionX; X < int64(PositionX) + Footprint.X; ++X)
    {
        for (int64 Y = PositionY; Y < int64(PositionY) + Footprint.Y; ++Y)
        {
            // A cell past the int32 range lies outside every shape.
            if (X > MAX_int32 || Y > MAX_int32 || !BagShapeAsset->IsSlotActive(int32(X), int32(Y)))
            {
                return false;
            }
        }
    }
    return true;
}

bool UBagConfigAsset::CheckSkillOverlap(USkillAsset* SkillObject, int32 PositionX, int32 PositionY,
                                        bool IgnoreSelf) const
{
    if (!SkillObject)
    {
        return false;
    }
    const FIntPoint Footprint = SkillSizeToFootprint(SkillObject->SkillSize);
    for (const FPlacedSkillInfo& Entry : PlacedSkills)
    {
        if (!Entry.SkillAsset)
        {
            continue;
        }
        const FIntPoint EntryFootprint = SkillSizeToFootprint(Entry.SkillAsset->SkillSize);
        // Two rectangles overlap only if their ranges cross on both axes. An entry at X 0, 2 wide,
        // leaves X 2 free (2 < 2 is false), but a skill at X 1 crosses it.
        const bool bOverlaps =
            PositionX < int64(Entry.PositionX) + EntryFootprint.X && Entry.PositionX < int64(PositionX) + Footprint.X &&
            PositionY < int64(Entry.PositionY) + EntryFootprint.Y && Entry.PositionY < int64(PositionY) + Footprint.Y;
        if (!bOverlaps)
        {
            continue;
        }
        if (IgnoreSelf && Entry.SkillAsset.Get() == SkillObject)
        {
            continue;
        }
        return true;
    }
    return false;
}
