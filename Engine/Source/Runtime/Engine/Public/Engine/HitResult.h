// What a trace or sweep hit: where, how far along, the surface normal, and the actor and component.
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"
#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
    GENERATED_BODY()

    FHitResult() = default;
    explicit FHitResult(float InTime) : Time(InTime) {}
    FHitResult(const FVector& Start, const FVector& End) : Time(1.f), Location(End), TraceStart(Start), TraceEnd(End) {}

    /** Along the trace from 0 (its start) to 1 (its end); 1 when nothing was hit. */
    UPROPERTY()
    float Time = 1.f;

    UPROPERTY()
    float Distance = 0.f;

    /** For a sweep, where the swept shape stopped; for a line trace, the impact point. */
    UPROPERTY()
    FVector Location = FVector::ZeroVector;

    UPROPERTY()
    FVector ImpactPoint = FVector::ZeroVector;

    UPROPERTY()
    FVector Normal = FVector::ZeroVector;

    UPROPERTY()
    FVector ImpactNormal = FVector::ZeroVector;

    UPROPERTY()
    FVector TraceStart = FVector::ZeroVector;

    UPROPERTY()
    FVector TraceEnd = FVector::ZeroVector;

    UPROPERTY()
    float PenetrationDepth = 0.f;

    UPROPERTY()
    int32 FaceIndex = INDEX_NONE;

    UPROPERTY()
    FName BoneName;

    UPROPERTY()
    bool bBlockingHit = false;

    /** The shape already overlapped what it hit where the sweep began. */
    UPROPERTY()
    bool bStartPenetrating = false;

    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
    bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
    void Reset(float InTime = 1.f, bool bPreserveTraceData = true)
    {
        const FVector SavedStart = TraceStart;
        const FVector SavedEnd = TraceEnd;
        *this = FHitResult(InTime);
        if (bPreserveTraceData)
        {
            TraceStart = SavedStart;
            TraceEnd = SavedEnd;
        }
    }

    TWeakObjectPtr<AActor> HitActor;
    TWeakObjectPtr<UPrimitiveComponent> Component;
};
