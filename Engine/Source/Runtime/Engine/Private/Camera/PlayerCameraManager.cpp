/*
 * Works out the player's view once a tick and keeps it in a cache that other code reads between
 * ticks. The view comes from the view target, or from the owning controller when the target is
 * gone. A change of target marks the cache stale, and the next read or tick fills it again. Shakes
 * are kept in a list here and dropped by the same update once their duration has run out.
 */
#include "Camera/PlayerCameraManager.h"

#include "Camera/CameraShakeBase.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

APlayerCameraManager::APlayerCameraManager()
{
    PrimaryActorTick.bCanEverTick = true;
    // After movement and the camera arms, as the engine updates cameras late in the frame.
    PrimaryActorTick.TickGroup = TG_PostUpdateWork;
}

UCameraShakeBase* APlayerCameraManager::StartCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, float Scale,
                                                         ECameraShakePlaySpace PlaySpace, FRotator UserPlaySpaceRot)
{
    if (!ShakeClass)
    {
        return nullptr;
    }
    UCameraShakeBase* Shake = NewObject<UCameraShakeBase>(this, ShakeClass.Get());
    if (!Shake)
    {
        return nullptr;
    }
    Shake->ShakeScale = Scale;
    ActiveShakes.Add(Shake);
    FStartedCameraShake Started;
    Started.ShakeClass = ShakeClass;
    Started.Scale = Scale;
    Started.PlaySpace = PlaySpace;
    Started.UserPlaySpaceRot = UserPlaySpaceRot;
    const UWorld* World = GetWorld();
    Started.StartTime = World ? World->GetTimeSeconds() : 0.0;
    Shake->StartTime = Started.StartTime;
    StartedShakes.Add(Started);
    return Shake;
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
    // The owner is set first because SetViewTarget falls back on it when given null.
    PCOwner = PC;
    SetViewTarget(PC);
}

void APlayerCameraManager::SetViewTarget(AActor* NewViewTarget)
{
    ViewTarget = NewViewTarget ? NewViewTarget : PCOwner.Get();
    bCameraCacheValid = false;
}

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
    AActor* Target = ViewTarget.Get();
    if (!IsValid(Target))
    {
        Target = PCOwner.Get();
    }
    FMinimalViewInfo View;
    // With neither a target nor an owner left, the default view is cached and still counts as
    // valid.
    if (IsValid(Target))
    {
        Target->CalcCamera(DeltaTime, View);
    }
    CameraCache = View;
    bCameraCacheValid = true;

    // A shake with a duration ends once it has played that long.
    const UWorld* World = GetWorld();
    const double Now = World ? World->GetTimeSeconds() : 0.0;
    // A shake started at 10.0 with a duration of 2 is dropped at 12.0. One whose duration is zero
    // or less is not ended by time.
    ActiveShakes.RemoveAll([Now](const TObjectPtr<UCameraShakeBase>& Shake)
                           { return !Shake || (Shake->Duration > 0.f && Now - Shake->StartTime >= Shake->Duration); });
}

const FMinimalViewInfo& APlayerCameraManager::GetCameraCacheView()
{
    if (!bCameraCacheValid)
    {
        UpdateCamera(0.f);
    }
    return CameraCache;
}

void APlayerCameraManager::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    UpdateCamera(DeltaSeconds);
}
