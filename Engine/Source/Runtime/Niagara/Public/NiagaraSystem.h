// An effect asset. A process that cannot render has nothing to simulate, so a system is only its path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NiagaraSystem.generated.h"

UCLASS(BlueprintType)
class NIAGARA_API UNiagaraSystem : public UObject
{
    GENERATED_BODY()
};
