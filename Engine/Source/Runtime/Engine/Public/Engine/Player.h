// Someone who plays: the owner of a player controller in each level.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Player.generated.h"

class APlayerController;

UCLASS(Transient)
class ENGINE_API UPlayer : public UObject
{
    GENERATED_BODY()

public:
    /** The controller of the current level; a new one is made in every level. */
    UPROPERTY(Transient)
    TObjectPtr<APlayerController> PlayerController;

    APlayerController* GetPlayerController(const UWorld* InWorld) const;
};
