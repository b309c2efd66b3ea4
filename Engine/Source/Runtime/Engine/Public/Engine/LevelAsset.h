// A level as content holds it: the game mode override, where the player starts and the placed actors.
// "Name" opens /Game/Maps/Name.Name; a path such as /Game/Levels/Battle opens /Game/Levels/Battle.Battle.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Templates/SubclassOf.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "LevelAsset.generated.h"

USTRUCT(BlueprintType)
struct ENGINE_API FLevelActorPlacement
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, Category = "Placement")
    TSubclassOf<AActor> Class;

    /** None gives the actor a generated name. */
    UPROPERTY(EditAnywhere, Category = "Placement")
    FName Name;

    UPROPERTY(EditAnywhere, Category = "Placement")
    FVector Location = FVector(0, 0, 0);

    UPROPERTY(EditAnywhere, Category = "Placement")
    FRotator Rotation = FRotator(0, 0, 0);

    UPROPERTY(EditAnywhere, Category = "Placement")
    TArray<FName> Tags;
};

UCLASS(BlueprintType)
class ENGINE_API ULevelAsset : public UObject
{
    GENERATED_BODY()

public:
    /** None: the project's global default game mode. */
    UPROPERTY(EditAnywhere, Category = "Level")
    TSubclassOf<AGameModeBase> GameModeOverride;

    UPROPERTY(EditAnywhere, Category = "Level")
    FVector PlayerStartLocation = FVector(0, 0, 0);

    UPROPERTY(EditAnywhere, Category = "Level")
    FRotator PlayerStartRotation = FRotator(0, 0, 0);

    /** Spawned in this order when the level loads, before the game mode. */
    UPROPERTY(EditAnywhere, Category = "Level")
    TArray<FLevelActorPlacement> Actors;

    /** Adds a placement, for levels made in code. */
    FLevelActorPlacement& AddActor(TSubclassOf<AActor> ActorClass, FName ActorName = NAME_None,
                                   FVector ActorLocation = FVector(0, 0, 0));

    /** "/Game/Maps/Name.Name" for a bare name; a package path gets its asset name appended. */
    static FString ResolveLevelPath(const FString& LevelName);
};
