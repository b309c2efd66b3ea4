/*
 * Declares a scene component type that adds no members to USceneComponent.
 */
#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "NiagaraComponent.generated.h"

UCLASS(BlueprintType)
class NIAGARA_API UNiagaraComponent : public USceneComponent
{
    GENERATED_BODY()
};
