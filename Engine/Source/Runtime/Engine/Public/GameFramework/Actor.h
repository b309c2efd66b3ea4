// The base of everything placed in or spawned into a level.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class UWorld;
class ULevel;
class APawn;
class AController;
class UGameInstance;
class UInputComponent;
class FTimerManager;
struct FHitResult;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
    GENERATED_BODY()

public:
    AActor();

    /** Group pre-physics by default; registered when the actor begins play. */
    FActorTickFunction PrimaryActorTick;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
    TArray<FName> Tags;

    /** Made by the pawn or controller when it takes input from a local player. */
    UInputComponent* InputComponent = nullptr;

    // Spawning and initialisation, in the order the world calls them
    /** Sets owner, instigator and transform and registers the components; the rest waits for FinishSpawning. */
    void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator,
                             bool bDeferConstruction);
    void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false);
    virtual void PostActorCreated() {}
    virtual void OnConstruction(const FTransform& Transform) {}
    virtual void PreInitializeComponents() {}
    void InitializeComponents();
    virtual void PostInitializeComponents();
    bool IsActorInitialized() const { return bActorInitialized; }

    // Play
    /** Begins play once: the components first, then the Blueprint begin play. */
    void DispatchBeginPlay();
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    bool IsActorBeginningPlay() const { return bActorIsBeginningPlay; }
    virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
    virtual void Tick(float DeltaSeconds);
    /** Ends play of the actor, then of its components; runs once per begun play. */
    void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);
    virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

    /** Ends play, leaves the level and is marked as garbage with its components. */
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    /** The world is destroying this actor; ends its play. Overrides call the base. */
    virtual void Destroyed();
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
    bool IsPendingKillPending() const { return bActorIsBeingDestroyed || IsGarbage(); }

    void SetActorTickEnabled(bool bEnabled);
    bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
    void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

    // Components
    USceneComponent* GetRootComponent() const { return RootComponent; }
    bool SetRootComponent(USceneComponent* NewRootComponent);
    UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
    template <class T> T* FindComponentByClass() const
    {
        return static_cast<T*>(FindComponentByClass(T::StaticClass()));
    }
    /** The first owned component of the class or a subclass; the Blueprint-facing name of FindComponentByClass. */
    UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const
    {
        return FindComponentByClass(ComponentClass);
    }
    template <class T> T* GetComponentByClass() const { return FindComponentByClass<T>(); }
    template <class T> void GetComponents(TArray<T*>& OutComponents) const
    {
        OutComponents.Reset();
        for (UActorComponent* Component : OwnedComponents)
        {
            if (T* Typed = Cast<T>(Component))
            {
                OutComponents.Add(Typed);
            }
        }
    }
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);
    void RegisterAllComponents();
    void UnregisterAllComponents();

    // Transform: through the root component; without one, at the origin facing +X
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FQuat GetActorQuat() const;
    FVector GetActorScale3D() const;
    FTransform GetActorTransform() const;
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
    bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                     FHitResult* OutSweepHitResult = nullptr,
                                     ETeleportType Teleport = ETeleportType::None);
    void SetActorScale3D(FVector NewScale3D);
    void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void AddActorWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                               ETeleportType Teleport = ETeleportType::None);
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    FVector GetActorUpVector() const;

#if WITH_EDITOR
    /** The name the editor's outliner shows; empty until one is set. */
    const FString& GetActorLabel() const
    {
        return ActorLabel;
    }
    void SetActorLabel(const FString& NewActorLabel)
    {
        ActorLabel = NewActorLabel;
    }
#endif

    /** The tag is not None and is among Tags. */
    bool ActorHasTag(FName Tag) const;

    // Ownership
    AActor* GetOwner() const
    {
        return Owner;
    }
    template <class T> T* GetOwner() const
    {
        return Cast<T>(GetOwner());
    }
    virtual void SetOwner(AActor* NewOwner);
    APawn* GetInstigator() const
    {
        return Instigator;
    }
    void SetInstigator(APawn* InInstigator)
    {
        Instigator = InInstigator;
    }
    AController* GetInstigatorController() const;

    // World
    UWorld* GetWorld() const override;
    ULevel* GetLevel() const;
    /** The world's timer manager: the game instance's. */
    FTimerManager& GetWorldTimerManager() const;
    UGameInstance* GetGameInstance() const;
    template <class T> T* GetGameInstance() const
    {
        return Cast<T>(GetGameInstance());
    }
    bool HasAuthority() const
    {
        return true;
    }

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
    void ReceiveBeginPlay();

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
    void ReceiveTick(float DeltaSeconds);

    UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
    void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

protected:
    virtual void BeginPlay();

    UPROPERTY()
    TObjectPtr<USceneComponent> RootComponent;

    UPROPERTY()
    TObjectPtr<AActor> Owner;

    UPROPERTY(BlueprintReadWrite, Category = "Actor")
    TObjectPtr<APawn> Instigator;

private:
    friend class UWorld;
    friend class UActorComponent;

    /** Every component this actor owns, in creation order; held so they live as long as the actor. */
    UPROPERTY(Transient)
    TArray<TObjectPtr<UActorComponent>> OwnedComponents;

    void PostActorConstruction();

#if WITH_EDITOR
    FString ActorLabel;
#endif

    bool bActorInitialized = false;
    bool bHasFinishedSpawning = false;
    bool bActorHasBegunPlay = false;
    bool bActorIsBeginningPlay = false;
    bool bActorIsBeingDestroyed = false;
    bool bTickFunctionsRegistered = false;
};
