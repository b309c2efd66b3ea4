// Objects that tick once per frame outside the actor tick: registered while they exist, asked every frame.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Stats/Stats.h"

class UWorld;

enum class ETickableTickType : uint8
{
    /** IsTickable() is asked every frame. */
    Conditional,
    Always,
    Never,
};

class ENGINE_API FTickableObjectBase
{
public:
    virtual ~FTickableObjectBase() = default;
    virtual void Tick(float DeltaTime) = 0;
    virtual ETickableTickType GetTickableTickType() const { return ETickableTickType::Conditional; }
    virtual bool IsTickable() const { return true; }
    virtual TStatId GetStatId() const = 0;
};

/** Registered by its constructor and unregistered by its destructor, so one made or destroyed while tickables
 *  tick is safe: a new one first ticks in the next frame, a destroyed one is skipped. */
class ENGINE_API FTickableGameObject : public FTickableObjectBase
{
public:
    FTickableGameObject();
    ~FTickableGameObject() override;
    FTickableGameObject(const FTickableGameObject&);
    FTickableGameObject& operator=(const FTickableGameObject&) { return *this; }

    /** The world whose tick ticks this object; without one it ticks once per frame after every world. */
    virtual UWorld* GetTickableGameObjectWorld() const { return nullptr; }
    virtual bool IsTickableWhenPaused() const { return false; }
    virtual bool IsTickableInEditor() const { return false; }

    /** Ticks the objects tied to World (or, with null, those tied to no world). */
    static void TickObjects(UWorld* World, ELevelTick TickType, bool bIsPaused, float DeltaSeconds);
};
