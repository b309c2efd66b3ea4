// Framework enumerations and small structures shared by actors, components and the world.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

namespace EEndPlayReason
{
enum Type : int
{
    /** The actor or component was explicitly destroyed. */
    Destroyed,
    /** The world is being unloaded for a level transition. */
    LevelTransition,
    EndPlayInEditor,
    RemovedFromWorld,
    /** The game is shutting down. */
    Quit,
};
}

enum class ETeleportType : uint8
{
    None,
    TeleportPhysics,
    ResetPhysics,
};

enum class ESpawnActorCollisionHandlingMethod : uint8
{
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

enum ERelativeTransformSpace : int
{
    RTS_World,
    RTS_Actor,
    RTS_Component,
    RTS_ParentBoneSpace,
};

enum class EAttachmentRule : uint8
{
    KeepRelative,
    KeepWorld,
    SnapToTarget,
};

struct ENGINE_API FAttachmentTransformRules
{
    EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;
    bool bWeldSimulatedBodies = false;

    FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
        : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {
    }

    static const FAttachmentTransformRules KeepRelativeTransform;
    static const FAttachmentTransformRules KeepWorldTransform;
    static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
    static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

struct ENGINE_API FDetachmentTransformRules
{
    EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;
    bool bCallModify = true;

    FDetachmentTransformRules(EAttachmentRule InRule, bool bInCallModify)
        : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
    {
    }

    static const FDetachmentTransformRules KeepRelativeTransform;
    static const FDetachmentTransformRules KeepWorldTransform;
};

/** Asked by the game mode before it lets a pause holder go; unbound means "yes". */
DECLARE_DELEGATE_RetVal(bool, FCanUnpause);

/** What a body is to queries and to other bodies. The game's trace channels follow the engine's own. */
enum ECollisionChannel : int
{
    ECC_WorldStatic,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
    ECC_EngineTraceChannel1,
    ECC_EngineTraceChannel2,
    ECC_EngineTraceChannel3,
    ECC_EngineTraceChannel4,
    ECC_EngineTraceChannel5,
    ECC_EngineTraceChannel6,
    ECC_GameTraceChannel1,
    ECC_GameTraceChannel2,
    ECC_GameTraceChannel3,
    ECC_GameTraceChannel4,
    ECC_GameTraceChannel5,
    ECC_GameTraceChannel6,
    ECC_GameTraceChannel7,
    ECC_GameTraceChannel8,
    ECC_GameTraceChannel9,
    ECC_GameTraceChannel10,
    ECC_GameTraceChannel11,
    ECC_GameTraceChannel12,
    ECC_GameTraceChannel13,
    ECC_GameTraceChannel14,
    ECC_GameTraceChannel15,
    ECC_GameTraceChannel16,
    ECC_GameTraceChannel17,
    ECC_GameTraceChannel18,
    ECC_OverlapAll_Deprecated,
    ECC_MAX,
};

/** How a body answers a channel; the weaker of two bodies' answers to each other decides. */
enum ECollisionResponse : int
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
    ECR_MAX,
};

namespace ECollisionEnabled
{
enum Type : int
{
    NoCollision,
    QueryOnly,
    PhysicsOnly,
    QueryAndPhysics,
    ProbeOnly,
    QueryAndProbe,
};
}

/** Whether the setting takes part in traces, sweeps and overlaps. */
inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics ||
           Enabled == ECollisionEnabled::QueryAndProbe;
}

/** A response per channel. */
struct ENGINE_API FCollisionResponseContainer
{
    uint8 EnumArray[32];

    FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
    explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse) { SetAllChannels(DefaultResponse); }

    void SetAllChannels(ECollisionResponse NewResponse)
    {
        for (uint8& Response : EnumArray)
        {
            Response = uint8(NewResponse);
        }
    }
    bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
    {
        if (Channel < 0 || Channel >= 32)
        {
            return false;
        }
        const bool bChanged = EnumArray[Channel] != uint8(NewResponse);
        EnumArray[Channel] = uint8(NewResponse);
        return bChanged;
    }
    ECollisionResponse GetResponse(ECollisionChannel Channel) const
    {
        return Channel >= 0 && Channel < 32 ? ECollisionResponse(EnumArray[Channel]) : ECR_Ignore;
    }
    bool operator==(const FCollisionResponseContainer& Other) const
    {
        for (int32 Index = 0; Index < 32; ++Index)
        {
            if (EnumArray[Index] != Other.EnumArray[Index])
            {
                return false;
            }
        }
        return true;
    }
};

enum EMoveComponentFlags : int
{
    MOVECOMP_NoFlags = 0,
    MOVECOMP_IgnoreBases = 1 << 0,
    MOVECOMP_SkipPhysicsMove = 1 << 1,
    MOVECOMP_NeverIgnoreBlockingOverlaps = 1 << 2,
    MOVECOMP_DisableBlockingOverlapDispatch = 1 << 3,
};

/** Movement of a character: what its update does. */
enum EMovementMode : uint8
{
    MOVE_None,
    MOVE_Walking,
    MOVE_NavWalking,
    MOVE_Falling,
    MOVE_Swimming,
    MOVE_Flying,
    MOVE_Custom,
    MOVE_MAX,
};
