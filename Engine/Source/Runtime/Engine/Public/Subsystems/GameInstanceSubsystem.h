// Subsystems made for every game instance; they live as long as it does, across level changes.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "GameInstanceSubsystem.generated.h"

class UGameInstance;

UCLASS(Abstract)
class ENGINE_API UGameInstanceSubsystem : public USubsystem
{
    GENERATED_BODY()

public:
    UGameInstance* GetGameInstance() const;
};
