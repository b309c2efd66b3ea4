// A level: the actors of a world, in the order they were loaded or spawned (world settings first).
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;
class AWorldSettings;
class UWorld;

UCLASS(Transient)
class ENGINE_API ULevel : public UObject
{
    GENERATED_BODY()

public:
    /** Live actors in level order; a destroyed actor leaves at once. */
    UPROPERTY(Transient)
    TArray<TObjectPtr<AActor>> Actors;

    UPROPERTY(Transient)
    TObjectPtr<UWorld> OwningWorld;

    UPROPERTY(Transient)
    TObjectPtr<AWorldSettings> WorldSettings;

    UWorld* GetWorld() const override;
    AWorldSettings* GetWorldSettings() const { return WorldSettings; }

    /** The tick functions registered in this level, which the world's frame walks. */
    FTickTaskLevel& GetTickTaskLevel();

private:
    TUniquePtr<FTickTaskLevel> TickTaskLevel;
};
