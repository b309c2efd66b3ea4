// The engine's named collision presets: whether a body collides, what it is, and how it answers each channel.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "CollisionProfile.generated.h"

struct FCollisionResponseTemplate
{
    FName Name;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer ResponseToChannels;
};

UCLASS(Transient)
class ENGINE_API UCollisionProfile : public UObject
{
    GENERATED_BODY()

public:
    static const FName NoCollision_ProfileName;
    static const FName BlockAll_ProfileName;
    static const FName BlockAllDynamic_ProfileName;
    static const FName OverlapAll_ProfileName;
    static const FName OverlapAllDynamic_ProfileName;
    static const FName Pawn_ProfileName;
    static const FName PhysicsActor_ProfileName;
    static const FName Trigger_ProfileName;
    static const FName CustomCollisionProfileName;

    /** False for a name that is no preset. */
    static bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate);
};
