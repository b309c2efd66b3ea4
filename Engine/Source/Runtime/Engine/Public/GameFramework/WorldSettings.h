// The first actor of every level: its game mode override and the world's frame-time limits.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "WorldSettings.generated.h"

class AGameModeBase;

UCLASS(NotPlaceable)
class ENGINE_API AWorldSettings : public AInfo
{
    GENERATED_BODY()

public:
    AWorldSettings();

    /** The level's game mode; none means the project's default. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "GameMode")
    TSubclassOf<AGameModeBase> DefaultGameMode;

    /** A frame shorter than this still counts this long. */
    UPROPERTY(EditAnywhere, Category = "Tick")
    float MinUndilatedFrameTime = 0.0005f;

    /** A longer frame (a hitch) counts only this long. */
    UPROPERTY(EditAnywhere, Category = "Tick")
    float MaxUndilatedFrameTime = 0.4f;

    /** The frame time the world advances by. */
    virtual float FixupDeltaSeconds(float DeltaSeconds, float RealDeltaSeconds) const;
};
