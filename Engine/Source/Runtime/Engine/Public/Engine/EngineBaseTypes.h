// Tick groups and tick functions, level-tick kinds and the travel URL: the engine's basic framework types.
#pragma once

#include "CoreMinimal.h"

class AActor;
class UActorComponent;

enum ETickingGroup : uint8
{
    TG_PrePhysics,
    TG_StartPhysics,
    TG_DuringPhysics,
    TG_EndPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
    TG_LastDemotable,
    TG_NewlySpawned,
    TG_MAX,
};

enum ELevelTick : uint8
{
    LEVELTICK_TimeOnly = 0,
    LEVELTICK_ViewportsOnly = 1,
    LEVELTICK_All = 2,
    LEVELTICK_PauseTick = 3,
};

class FTickTaskLevel;

/** What the world asks of an actor's or component's tick. A registered function sits in its level's tick list
 *  until it is unregistered or destroyed. */
struct ENGINE_API FTickFunction
{
    ETickingGroup TickGroup = TG_PrePhysics;
    /** Ticks while the world is paused. */
    bool bTickEvenWhenPaused = false;
    /** Without it the function never registers, whatever else is set. */
    bool bCanEverTick = false;
    /** The enabled state taken at registration, unless SetTickFunctionEnable was called before. */
    bool bStartWithTickEnabled = true;
    bool bAllowTickOnDedicatedServer = true;

    FTickFunction() = default;
    /** A copy takes the settings, not the registration. */
    FTickFunction(const FTickFunction& Other);
    FTickFunction& operator=(const FTickFunction& Other);
    virtual ~FTickFunction();

    void SetTickFunctionEnable(bool bInEnabled);
    bool IsTickFunctionEnabled() const { return bTickEnabled; }
    bool IsTickFunctionRegistered() const { return bRegistered; }

    /** Joins the level's tick list (none: registered, but nothing ticks it). */
    void RegisterTickFunction(class ULevel* Level);
    void UnRegisterTickFunction();
    /** Registered and enabled; paused worlds also need bTickEvenWhenPaused. */
    bool ShouldTick(bool bWorldPaused) const
    {
        return bRegistered && bTickEnabled && (!bWorldPaused || bTickEvenWhenPaused);
    }

    /** Calls the owner's tick, when the owner can still tick. */
    virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) {}

protected:
    /** Component ticks of a group run after its actor ticks. */
    bool bComponentTick = false;

private:
    friend class FTickTaskLevel;

    void CopySettings(const FTickFunction& Other);

    bool bRegistered = false;
    bool bTickEnabled = false;
    bool bEnableSetBeforeRegistration = false;
    /** Where it sits while listed. */
    FTickTaskLevel* TickTaskLevel = nullptr;
    ETickingGroup ListedGroup = TG_PrePhysics;
    int32 ListIndex = INDEX_NONE;
};

struct ENGINE_API FActorTickFunction : public FTickFunction
{
    AActor* Target = nullptr;
    void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
    FActorComponentTickFunction()
    {
        TickGroup = TG_DuringPhysics;
        bComponentTick = true;
    }
    UActorComponent* Target = nullptr;
    void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

/**
 * A level's registered tick functions, one list per tick group for actors and one for components, in the order
 * they registered. A frame walks them in place: functions registered meanwhile join at the end (a group's walk
 * stops where it began), unregistered ones leave a gap, and gaps close when the walk is over, so a steady frame
 * copies and allocates nothing.
 */
class ENGINE_API FTickTaskLevel
{
public:
    FTickTaskLevel() = default;
    FTickTaskLevel(const FTickTaskLevel&) = delete;
    FTickTaskLevel& operator=(const FTickTaskLevel&) = delete;
    ~FTickTaskLevel();

    void Add(FTickFunction& Function);
    void Remove(FTickFunction& Function);
    /** The group's actor ticks, then its component ticks. */
    void RunTickGroup(ETickingGroup Group, float DeltaTime, ELevelTick TickType, bool bPaused);
    /** Every group from First to Last in order, then EndFrame. */
    void RunTickGroups(ETickingGroup First, ETickingGroup Last, float DeltaTime, ELevelTick TickType, bool bPaused);
    /** Closes gaps and moves functions whose TickGroup changed since they registered. */
    void EndFrame()
    {
        if (bNeedsCompaction)
        {
            Compact();
        }
    }
    int32 NumListed() const;

private:
    TArray<FTickFunction*>& ListFor(const FTickFunction& Function, ETickingGroup Group)
    {
        return Function.bComponentTick ? ComponentTicks[Group] : ActorTicks[Group];
    }
    void RunList(TArray<FTickFunction*>& List, ETickingGroup Group, float DeltaTime, ELevelTick TickType, bool bPaused);
    void Compact();

    TArray<FTickFunction*> ActorTicks[TG_MAX];
    TArray<FTickFunction*> ComponentTicks[TG_MAX];
    bool bNeedsCompaction = false;
};

enum ETravelType : uint8
{
    TRAVEL_Absolute,
    TRAVEL_Partial,
    TRAVEL_Relative,
    TRAVEL_MAX,
};

/** A travel URL as far as a standalone game uses it: "Map?Key=Value?Flag". */
struct ENGINE_API FURL
{
    FString Map;
    /** The options without their '?', in order; empty options are dropped. */
    TArray<FString> Op;

    FURL() = default;
    /** Parses TextURL; relative travel keeps Base's options that the new URL does not set. */
    FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type);

    bool HasOption(const TCHAR* Test) const;
    /** The value of "Key=Value" (Match is "Key="), or of a bare "Key" when Match names it; Default otherwise. */
    const TCHAR* GetOption(const TCHAR* Match, const TCHAR* Default) const;
    /** "?A=1?B" */
    FString OptionsToString() const;
    FString ToString() const { return Map + OptionsToString(); }
};
