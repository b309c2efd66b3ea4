/*
 * Hands out the hit's actor and component from the handles it stores.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

AActor* FHitResult::GetActor() const
{
    return HitActor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
    return Component.Get();
}
