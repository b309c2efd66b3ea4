// Actors and objects that the input, collision, movement and camera tests drive: a recorder of action events, walls,
// overlap volumes and a character that records what it hits.
#pragma once

#include "Camera/CameraComponent.h"
#include "Camera/CameraShakeBase.h"
#include "Components/BoxComponent.h"
#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "InputAction.h"
#include "UObject/Object.h"
#include "GameplayTestTypes.generated.h"

/** What the gameplay test types heard, in order. */
struct FGameplayJournal
{
    static TArray<FString>& Lines();
    static void Add(const FString& Line) { Lines().Add(Line); }
    static void Reset() { Lines().Reset(); }
};

/** Records action events as "Label:Action.Event=value". */
UCLASS()
class UTestInputRecorder : public UObject
{
    GENERATED_BODY()

public:
    FString Label;

    void OnStarted(const FInputActionInstance& Instance) { Record(TEXT("Started"), Instance); }
    void OnTriggered(const FInputActionInstance& Instance) { Record(TEXT("Triggered"), Instance); }
    void OnCompleted(const FInputActionInstance& Instance) { Record(TEXT("Completed"), Instance); }
    void OnCanceled(const FInputActionInstance& Instance) { Record(TEXT("Canceled"), Instance); }

private:
    void Record(const TCHAR* Event, const FInputActionInstance& Instance);
};

/** A static block: a box that blocks every channel. */
UCLASS()
class ATestWallActor : public AActor
{
    GENERATED_BODY()

public:
    ATestWallActor();

    UPROPERTY()
    TObjectPtr<UBoxComponent> Box;
};

/** A box that overlaps everything and records its component's and its actor's overlap events. */
UCLASS()
class ATestOverlapVolume : public AActor
{
    GENERATED_BODY()

public:
    ATestOverlapVolume();

    UPROPERTY()
    TObjectPtr<UBoxComponent> Box;

    UFUNCTION()
    void OnBoxBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                           int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    UFUNCTION()
    void OnBoxEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                         int32 OtherBodyIndex);

    void NotifyActorBeginOverlap(AActor* OtherActor) override;
    void NotifyActorEndOverlap(AActor* OtherActor) override;
};

/** A character that records its capsule's begin overlaps and its hits. */
UCLASS()
class ATestCharacter : public ACharacter
{
    GENERATED_BODY()

public:
    ATestCharacter();

    UFUNCTION()
    void OnCapsuleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                               UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
                               const FHitResult& SweepResult);

    void NotifyActorBeginOverlap(AActor* OtherActor) override;
    void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                   FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

    TArray<FHitResult> Hits;
};

UCLASS()
class UTestCameraShake : public UCameraShakeBase
{
    GENERATED_BODY()
};

/** A root, an arm on it and a camera at the arm's end. */
UCLASS()
class ATestCameraRig : public AActor
{
    GENERATED_BODY()

public:
    ATestCameraRig();

    UPROPERTY()
    TObjectPtr<USceneComponent> Root;

    UPROPERTY()
    TObjectPtr<USpringArmComponent> Arm;

    UPROPERTY()
    TObjectPtr<UCameraComponent> Camera;
};

UCLASS()
class ATestCharacterGameMode : public AGameModeBase
{
    GENERATED_BODY()

public:
    ATestCharacterGameMode();
};
