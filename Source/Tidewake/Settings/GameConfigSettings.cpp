#include "Settings/GameConfigSettings.h"

// The ends are used as they stand: reversed ends give values between them, both ends can come out.
float UGameConfigSettings::GetRandomWaitingTime() const
{
    return FMath::FRandRange(MinWaitingTime, MaxWaitingTime);
}

FName UGameConfigSettings::GetCategoryName() const
{
    return FName(TEXT("GameConfig"));
}
