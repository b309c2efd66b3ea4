// Static helpers for Blueprints: opening a level with options and finding an actor.
#pragma once

#include "CoreMinimal.h"
#include "Data/ContainerInfo.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "FishFunctionLibrary.generated.h"

// A forward declaration is enough, since the signatures use AActor through pointers and
// TSubclassOf.
class AActor;

// Holds static functions and no data, so Blueprints call them without an instance.
UCLASS()
class TIDEWAKE_API UFishFunctionLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    // Levels and actors

    UFUNCTION(BlueprintCallable, Category = "FishFunctionLibrary", meta = (WorldContext = "WorldContextObject"))
    static void OpenLevelWithOptions(const UObject* WorldContextObject, FName LevelName,
                                     TMap<FString, FString> OptionsPaairs);

    // Gives null when the class is unset, no world is found or no actor matches, so callers must
    // check the result.
    UFUNCTION(BlueprintCallable, Category = "Actor")
    static AActor* GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass);

    // Container items

    UFUNCTION(BlueprintPure, Category = "FishFunctionLibrary", meta = (WorldContext = "WorldContextObject"))
    static int32 GetContainerItemHeight(const UObject* WorldContextObject, FContainerItem ContainerItem);

    // Pure and by value: the node has no execution pin, and the caller's item stays unchanged.
    UFUNCTION(BlueprintPure, Category = "FishFunctionLibrary", meta = (WorldContext = "WorldContextObject"))
    static int32 GetContainerItemWiidth(const UObject* WorldContextObject, FContainerItem ContainerItem);
};
