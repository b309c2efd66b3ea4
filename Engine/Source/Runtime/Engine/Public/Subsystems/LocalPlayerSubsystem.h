// Subsystems made for every local player (input modules keep their per-player state here).
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "LocalPlayerSubsystem.generated.h"

class ULocalPlayer;

UCLASS(Abstract)
class ENGINE_API ULocalPlayerSubsystem : public USubsystem
{
    GENERATED_BODY()

public:
    ULocalPlayer* GetLocalPlayer() const;
    template <typename T> T* GetLocalPlayer() const { return Cast<T>(GetLocalPlayer()); }
};
