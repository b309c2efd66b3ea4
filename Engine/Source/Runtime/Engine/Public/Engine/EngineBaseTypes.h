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

/** What the world asks of an actor's or component's tick; the world calls the owner directly. */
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

    void SetTickFunctionEnable(bool bInEnabled);
    bool IsTickFunctionEnabled() const { return bTickEnabled; }
    bool IsTickFunctionRegistered() const { return bRegistered; }

    void RegisterTickFunction();
    void UnRegisterTickFunction() { bRegistered = false; }
    /** Registered and enabled; paused worlds also need bTickEvenWhenPaused. */
    bool ShouldTick(bool bWorldPaused) const
    {
        return bRegistered && bTickEnabled && (!bWorldPaused || bTickEvenWhenPaused);
    }

private:
    bool bRegistered = false;
    bool bTickEnabled = false;
    bool bEnableSetBeforeRegistration = false;
};

struct ENGINE_API FActorTickFunction : public FTickFunction
{
    AActor* Target = nullptr;
};

struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
    FActorComponentTickFunction() { TickGroup = TG_DuringPhysics; }
    UActorComponent* Target = nullptr;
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
