// The engine: its worlds, the game instance, level loading and travel, and the frame.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class UWorld;
class UGameInstance;
class ULevelAsset;
class AGameModeBase;

enum class EGetWorldErrorMode
{
    /** Null, with a warning naming the object. */
    LogAndReturnNull,
    ReturnNull,
    Assert,
};

UCLASS(Transient)
class ENGINE_API UEngine : public UObject
{
    GENERATED_BODY()

public:
    /** Every world there is; the game instance's current world among them. */
    UPROPERTY(Transient)
    TArray<TObjectPtr<UWorld>> Worlds;

    UPROPERTY(Transient)
    TObjectPtr<UGameInstance> GameInstance;

    /** Shuts down the game instance and destroys every world. */
    virtual void PreExit();

    UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;
    UWorld* GetWorldFromContextObjectChecked(const UObject* Object) const
    {
        return GetWorldFromContextObject(Object, EGetWorldErrorMode::Assert);
    }

    // Game instance
    /** Creates, initialises and gives a local player to a game instance of Class (UGameInstance when null). */
    UGameInstance* CreateGameInstance(TSubclassOf<UGameInstance> Class = nullptr);
    /** [/Script/EngineSettings.GameMapsSettings] GameInstanceClass of the Engine config, else UGameInstance. */
    static UClass* GetGameInstanceClassFromConfig();
    /** GameDefaultMap of the same section; empty when unset. */
    static FString GetDefaultMapFromConfig();
    /** GlobalDefaultGameMode of the same section, else AGameModeBase. */
    static UClass* GetGlobalDefaultGameModeFromConfig();

    // Levels and travel
    /** The level asset a map name or path names, found in memory or loaded from content; null when none. */
    static ULevelAsset* FindLevelAsset(const FString& MapName);
    /** Whether a level by that name or path exists. */
    static bool MakeSureMapNameIsValid(const FString& MapName);
    /** Replaces the game instance's world with the level URL names. A level that does not exist logs a warning,
     *  returns false and leaves the current world running. */
    bool LoadMap(UGameInstance* InGameInstance, const FURL& URL, FString& Error);
    /** Travel is performed at the start of the next frame. */
    void SetClientTravel(UWorld* InWorld, const TCHAR* NextURL, ETravelType InTravelType);
    bool HasPendingTravel() const { return !TravelURL.IsEmpty(); }
    /** The URL asked for since the last frame began, "Map?Options"; empty when none. */
    const FString& GetPendingTravelURL() const { return TravelURL; }
    /** Performs the pending travel; the frame calls this first. */
    void TickWorldTravel();

    // The frame
    /** Travel, then every world (actors, components, timers, world tickables), then the tickables of no world,
     *  then end-of-frame garbage collection when requested. */
    virtual void Tick(float DeltaSeconds, bool bIdleMode = false);
    /** Collects garbage at the end of this frame. */
    void ForceGarbageCollection(bool bFullPurge = false) { bGarbageCollectionRequested = true; }

private:
    FString TravelURL;
    ETravelType TravelType = TRAVEL_Absolute;
    bool bGarbageCollectionRequested = false;
    /** The worlds one frame ticks; kept so that a frame does not allocate the list. */
    TArray<UWorld*> TickingWorlds;
};

/** The running engine; null before start-up and after shut-down. */
extern ENGINE_API UEngine* GEngine;
