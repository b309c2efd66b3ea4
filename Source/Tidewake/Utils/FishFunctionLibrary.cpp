/*
 * Blueprint-facing helpers that keep no state. Opening a level flattens a map into a URL options
 * string, the actor search walks the context object's world, and the container functions forward
 * to the item's own getters.
 */
#include "Utils/FishFunctionLibrary.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"

// Keys and values are copied verbatim, so a value holding '?' or '=' reaches the options string unchanged.
void UFishFunctionLibrary::OpenLevelWithOptions(const UObject* WorldContextObject, FName LevelName,
                                                TMap<FString, FString> OptionsPaairs)
{
    FString Options;
    for (const TPair<FString, FString>& Pair : OptionsPaairs)
    {
        // Each pair brings its own '?': Map=A and Mode=2 give "?Map=A?Mode=2", and an empty map
        // gives an empty string.
        Options += TEXT("?") + Pair.Key + TEXT("=") + Pair.Value;
    }
    // The true makes the travel absolute, so the current level's options are not carried over.
    UGameplayStatics::OpenLevel(WorldContextObject, LevelName, true, Options);
}

// Without a class nothing is looked up, not even the world.
AActor* UFishFunctionLibrary::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
    if (!ActorClass)
    {
        return nullptr;
    }
    UWorld* World = GEngine
                        ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull)
                        : nullptr;
    if (!World)
    {
        return nullptr;
    }
    // Subclasses match too, and the first hit ends the search.
    for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
    {
        return *It;
    }
    return nullptr;
}

int32 UFishFunctionLibrary::GetContainerItemHeight(const UObject* WorldContextObject, FContainerItem ContainerItem)
{
    return ContainerItem.GetHeight();
}

int32 UFishFunctionLibrary::GetContainerItemWiidth(const UObject* WorldContextObject, FContainerItem ContainerItem)
{
    return ContainerItem.GetWidth();
}
