// Reflected actors, components, subsystems and objects that the framework tests drive; each records what happens
// to it in FFrameworkJournal.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "FrameworkTestTypes.generated.h"

/** What the test types did, in order, as "Name.Event" lines. */
struct FFrameworkJournal
{
    static TArray<FString>& Lines();
    static void Add(const FString& Line) { Lines().Add(Line); }
    static void Reset() { Lines().Reset(); }
    static int32 Count(const FString& Line);
    static int32 IndexOf(const FString& Line) { return Lines().Find(Line); }
};

UCLASS()
class UTestRecordingComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    UTestRecordingComponent();

    void BeginPlay() override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

UCLASS()
class ATestRecordingActor : public AActor
{
    GENERATED_BODY()

public:
    ATestRecordingActor();

    UPROPERTY()
    TObjectPtr<UTestRecordingComponent> First;

    UPROPERTY()
    TObjectPtr<UTestRecordingComponent> Second;

    void Tick(float DeltaSeconds) override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    void ReceiveBeginPlay_Implementation() override;

    /** Counts the calls of the object-bound timers set on this actor. */
    void OnTimer();
    int32 TimerCalls = 0;

protected:
    void BeginPlay() override;
};

/** Ticks while paused; its component does not. */
UCLASS()
class ATestPausedTickActor : public ATestRecordingActor
{
    GENERATED_BODY()

public:
    ATestPausedTickActor();
};

/** A pawn with a place in the world. */
UCLASS()
class ATestPawn : public APawn
{
    GENERATED_BODY()

public:
    ATestPawn();
};

/** Spawns ATestPawn for players. */
UCLASS()
class ATestGameMode : public AGameModeBase
{
    GENERATED_BODY()

public:
    ATestGameMode();
    void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;

    FString InitGameMapName;

protected:
    void BeginPlay() override;
};

UCLASS()
class UTestGameInstance : public UGameInstance
{
    GENERATED_BODY()

protected:
    void OnStart() override;
};

/** The test subsystems exist only while a test enables them, so no other test's game instance gets them. */
UCLASS(Abstract)
class UTestSubsystemBase : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    static bool bEnabled;
    bool ShouldCreateSubsystem(UObject* Outer) const override { return bEnabled; }
    void Deinitialize() override;
};

/** Declared before its dependency, so registration order alone would make it first. */
UCLASS()
class UTestDependentSubsystem : public UTestSubsystemBase
{
    GENERATED_BODY()

public:
    void Initialize(FSubsystemCollectionBase& Collection) override;

    UPROPERTY()
    TObjectPtr<UGameInstanceSubsystem> Dependency;
};

UCLASS()
class UTestDependencySubsystem : public UTestSubsystemBase
{
    GENERATED_BODY()

public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
};

UCLASS()
class UTestRefusedSubsystem : public UTestSubsystemBase
{
    GENERATED_BODY()

public:
    bool ShouldCreateSubsystem(UObject* Outer) const override { return false; }
};

/** A timer target and a holder of references, for the timer and collection tests. */
UCLASS()
class UTestReferenceHolder : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY()
    TObjectPtr<AActor> Actor;

    UPROPERTY()
    TArray<TObjectPtr<AActor>> Actors;

    void OnTimer() { ++TimerCalls; }
    int32 TimerCalls = 0;
};

UCLASS(Config = FrameworkTest)
class UTestConfigObject : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY(Config)
    int32 Count = 7;

    UPROPERTY(Config)
    float Speed = 1.5f;

    UPROPERTY(Config)
    bool bEnabled = false;

    UPROPERTY(Config)
    FString Title = TEXT("Untitled");

    UPROPERTY(Config)
    FName Tag;

    UPROPERTY(Config)
    FIntPoint Size = FIntPoint(1, 1);

    UPROPERTY(Config)
    TArray<int32> Numbers;

    UPROPERTY(Config)
    TArray<FString> Paths;

    UPROPERTY()
    int32 NotConfig = 3;
};

UCLASS(BlueprintStandIn = "/Game/Tests/BP_TestPawn")
class ABP_TestPawn_C : public APawn
{
    GENERATED_BODY()
};
