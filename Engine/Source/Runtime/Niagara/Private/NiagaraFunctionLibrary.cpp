/*
 * Turns each spawn call into a record appended to one process-wide list, and creates no component.
 * The spawn, read and reset functions all reach that list through a single accessor, so they see
 * the same requests.
 */
#include "NiagaraFunctionLibrary.h"

#include "NiagaraComponent.h"
#include "NiagaraSystem.h"

namespace
{
TArray<FNiagaraSpawnRequest>& SpawnRequests()
{
    // Built on first use and kept until the process ends, so requests pile up across worlds until
    // ResetSpawnRequests is called.
    static TArray<FNiagaraSpawnRequest> Requests;
    return Requests;
}
} // namespace

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAtLocation(const UObject* WorldContextObject,
                                                                  UNiagaraSystem* SystemTemplate, FVector Location,
                                                                  FRotator Rotation, FVector Scale, bool bAutoDestroy,
                                                                  bool bAutoActivate, ENCPoolMethod PoolingMethod,
                                                                  bool bPreCullCheck)
{
    FNiagaraSpawnRequest Request;
    Request.System = SystemTemplate;
    // The path is stored as text beside the weak pointer, so a request still names its system
    // after that object is destroyed. A null template is recorded too, with an empty path.
    Request.SystemPath = SystemTemplate ? SystemTemplate->GetPathName() : FString();
    Request.Location = Location;
    Request.Rotation = Rotation;
    Request.Scale = Scale;
    Request.bAutoDestroy = bAutoDestroy;
    Request.bAutoActivate = bAutoActivate;
    Request.PoolingMethod = PoolingMethod;
    Request.bPreCullCheck = bPreCullCheck;
    SpawnRequests().Add(Request);
    return nullptr;
}

const TArray<FNiagaraSpawnRequest>& UNiagaraFunctionLibrary::GetSpawnRequests()
{
    // This is the live list, not a snapshot: later spawns and resets show through a reference the
    // caller keeps.
    return SpawnRequests();
}

void UNiagaraFunctionLibrary::ResetSpawnRequests()
{
    SpawnRequests().Reset();
}
