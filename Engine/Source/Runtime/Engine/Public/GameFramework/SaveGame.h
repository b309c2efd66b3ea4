#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SaveGame.generated.h"

/**
 * The base of every object written to a save slot (UGameplayStatics::SaveGameToSlot). A subclass's properties
 * marked SaveGame are what the slot holds; this class has none of its own and is never saved itself.
 */
UCLASS(abstract, Blueprintable, BlueprintType)
class ENGINE_API USaveGame : public UObject
{
    GENERATED_BODY()
};
