// A component with collision: a shape in the world's collision scene, its collision settings (enabled, object
// type, a response per channel, a preset name), its overlaps and their events, and swept moves.
#pragma once

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "UObject/ScriptDelegates.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
                                             AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                             OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
                                              AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                              OtherBodyIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent, AActor*,
                                              OtherActor, UPrimitiveComponent*, OtherComp, FVector, NormalImpulse,
                                              const FHitResult&, Hit);

/** One overlap a component holds. */
struct FOverlapInfo
{
    TWeakObjectPtr<UPrimitiveComponent> OverlapComponent;
    bool bFromSweep = false;
    FHitResult SweepResult;
};

UCLASS(BlueprintType, Blueprintable, Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    UPrimitiveComponent();

    UPROPERTY(BlueprintAssignable, Category = "Collision")
    FComponentBeginOverlapSignature OnComponentBeginOverlap;

    UPROPERTY(BlueprintAssignable, Category = "Collision")
    FComponentEndOverlapSignature OnComponentEndOverlap;

    UPROPERTY(BlueprintAssignable, Category = "Collision")
    FComponentHitSignature OnComponentHit;

    // Collision settings
    /** Takes a preset's enabled state, object type and responses; an unknown name keeps the settings (logged). */
    void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
    FName GetCollisionProfileName() const { return CollisionProfileName; }
    void SetCollisionEnabled(ECollisionEnabled::Type NewType);
    ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
    bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(CollisionEnabled); }
    void SetCollisionObjectType(ECollisionChannel Channel);
    ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
    void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const
    {
        return ResponseToChannels.GetResponse(Channel);
    }
    const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return ResponseToChannels; }
    void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
    bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

    /** The body's shape in world units (scale applied). */
    virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const
    {
        return FCollisionShape::MakeSphere(Inflation);
    }

    // Overlaps
    const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }
    bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
    bool IsOverlappingActor(const AActor* Other) const;
    void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
    void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
    /** Finds what this component and its attached primitives overlap now and raises the begin and end events. */
    bool UpdateOverlaps(const TArray<FOverlapInfo>* PendingOverlaps = nullptr, bool bDoNotifies = true);
    /** Defers UpdateOverlaps while a movement scope is open (see FScopedMovementUpdate). */
    bool IsDeferringMovementUpdates() const { return ScopedMovementDepth > 0; }

    /** The weaker of this component's response to Other's object type and Other's response to this one's. */
    ECollisionResponse GetResponseToComponent(const UPrimitiveComponent* Other) const;

    void DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit);

    /** Moves by Delta; with bSweep the shape stops at the first body that blocks it and OutHit reports it. */
    bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                           EMoveComponentFlags MoveFlags, ETeleportType Teleport) override;

    void OnRegister() override;
    void OnUnregister() override;
    void BeginPlay() override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

protected:
    void OnUpdateTransform(ETeleportType Teleport) override;
    /** The body's shape or scale changed: the collision scene rebuilds it. */
    void RecreatePhysicsState();

private:
    friend struct FScopedMovementUpdate;

    void SyncWithScene();
    void BeginComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies);
    void EndComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies);
    /** Overlaps of this component alone. */
    void UpdateOwnOverlaps(bool bDoNotifies);

    UPROPERTY(EditAnywhere, Category = "Collision")
    FName CollisionProfileName;

    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer ResponseToChannels;

    UPROPERTY(EditAnywhere, Category = "Collision")
    bool bGenerateOverlapEvents = true;

    TArray<FOverlapInfo> OverlappingComponents;
    FVector SceneScale = FVector::OneVector;
    int32 ScopedMovementDepth = 0;
    bool bOverlapsPendingUpdate = false;
};

/** While it lives, overlap updates of the component wait; they run once when the outermost scope closes. */
struct ENGINE_API FScopedMovementUpdate
{
    explicit FScopedMovementUpdate(USceneComponent* Component);
    ~FScopedMovementUpdate();
    FScopedMovementUpdate(const FScopedMovementUpdate&) = delete;
    FScopedMovementUpdate& operator=(const FScopedMovementUpdate&) = delete;

private:
    UPrimitiveComponent* Owner = nullptr;
};
