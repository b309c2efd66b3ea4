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
