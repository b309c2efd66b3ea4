#include "DataAsset/SkillAsset.h"

USkillAsset::USkillAsset()
{
    SkillID = FGuid::NewGuid();
}

FIntPoint USkillAsset::GetSkillSize()
{
    return SkillSizeToFootprint(SkillSize);
}

void USkillAsset::PostInitProperties()
{
    Super::PostInitProperties();
    // A loaded or copied id is kept; only an all-zero one is replaced.
    if (!SkillID.IsValid())
    {
        SkillID = FGuid::NewGuid();
    }
}
