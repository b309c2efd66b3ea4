// Spawning effects. Headless nothing is spawned and the result is null, as in a process that cannot render; each
// request is recorded, for tests and the host to read.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "UObject/WeakObjectPtr.h"
#include "NiagaraFunctionLibrary.generated.h"

class UNiagaraComponent;
class UNiagaraSystem;

enum class ENCPoolMethod : uint8
{
    None,
    AutoRelease,
    ManualRelease,
    ManualRelease_OnComplete,
    FreeInPool,
};

/** One SpawnSystemAtLocation call, as it was asked. */
struct FNiagaraSpawnRequest
{
    TWeakObjectPtr<UNiagaraSystem> System;
    FString SystemPath;
    FVector Location = FVector::ZeroVector;
    FRotator Rotation = FRotator(0, 0, 0);
    FVector Scale = FVector::OneVector;
    bool bAutoDestroy = true;
    bool bAutoActivate = true;
    ENCPoolMethod PoolingMethod = ENCPoolMethod::None;
    bool bPreCullCheck = true;
};

UCLASS()
class NIAGARA_API UNiagaraFunctionLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    static UNiagaraComponent* SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate,
                                                    FVector Location, FRotator Rotation = FRotator(0, 0, 0),
                                                    FVector Scale = FVector(1, 1, 1), bool bAutoDestroy = true,
                                                    bool bAutoActivate = true,
                                                    ENCPoolMethod PoolingMethod = ENCPoolMethod::None,
                                                    bool bPreCullCheck = true);

    /** The requests since the last reset, oldest first. */
    static const TArray<FNiagaraSpawnRequest>& GetSpawnRequests();
    static void ResetSpawnRequests();
};
