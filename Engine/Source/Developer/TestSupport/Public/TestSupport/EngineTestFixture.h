// A test fixture that runs the engine: a game instance, levels made in memory or read from content, and frames
// stepped by hand. Everything it made is gone after each test.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LevelAsset.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <initializer_list>

/** A Blueprint (native or implementable) event raised on an object. */
struct FRaisedEvent
{
    const UObject* Object = nullptr;
    FString ObjectName;
    FString EventName;
};

class FEngineTestFixture : public ::testing::Test
{
protected:
    static constexpr float DefaultDeltaSeconds = 1.f / 60.f;

    void SetUp() override;
    void TearDown() override;

    FTestEnvironment& Env() { return *Environment; }
    FLogCapture& Log() { return Environment->GetLog(); }
    UEngine* GetEngine() const { return GEngine; }

    /** Creates and initialises the game instance (subsystems and the local player); it starts with the first
     *  OpenLevel. */
    UGameInstance* CreateGameInstance(TSubclassOf<UGameInstance> Class = nullptr);
    template <class T> T* CreateGameInstance() { return Cast<T>(CreateGameInstance(T::StaticClass())); }
    UGameInstance* GetGameInstance() const { return GEngine ? GEngine->GameInstance.Get() : nullptr; }

    /** A level in memory at /Game/Maps/<Name>.<Name>, kept until the end of the test. */
    ULevelAsset* MakeLevel(const FString& Name, TSubclassOf<AGameModeBase> GameMode = nullptr);
    /** Loads the level now (a UGameInstance is made if there is none). The first level starts the game instance,
     *  so OnStart follows its begin play. Options: "?Key=Value..." or "Key=Value...". */
    bool OpenLevel(const FString& NameOrPath, const FString& Options = FString());
    bool OpenLevel(const ULevelAsset* Level, const FString& Options = FString());

    /** One engine frame: pending travel, the worlds, the tickables, end-of-frame collection. As in the engine,
     *  a world counts a delta above 0.4 s as 0.4 s (tickables of no world get the delta unchanged). */
    void Tick(float DeltaSeconds = DefaultDeltaSeconds);
    void TickFrames(int32 Frames, float DeltaSeconds = DefaultDeltaSeconds);
    /** As many frames of DeltaSeconds as cover Seconds of the world's game time. */
    void TickFor(float Seconds, float DeltaSeconds = DefaultDeltaSeconds);

    UWorld* GetWorld() const;
    AGameModeBase* GetGameMode() const;
    template <class T> T* GetGameMode() const { return Cast<T>(GetGameMode()); }
    APlayerController* GetPlayerController() const;
    APawn* GetPlayerPawn() const;
    template <class T>
    T* SpawnActor(const FVector& Location = FVector(0, 0, 0), const FRotator& Rotation = FRotator(0, 0, 0))
    {
        UWorld* World = GetWorld();
        return World ? World->SpawnActor<T>(Location, Rotation) : nullptr;
    }

    void ScriptRandom(std::initializer_list<int32> Values) { FTestEnvironment::ScriptRandom(Values); }

    /** Blueprint events raised since the test began, in order. */
    const TArray<FRaisedEvent>& GetRaisedEvents() const { return RaisedEvents; }
    int32 CountRaisedEvents(const UObject* Object, const FString& EventName) const;
    bool WasEventRaised(const UObject* Object, const FString& EventName) const
    {
        return CountRaisedEvents(Object, EventName) > 0;
    }

private:
    static void RecordRaisedEvent(const UObject* Object, const TCHAR* EventName);

    TUniquePtr<FTestEnvironment> Environment;
    TArray<FRaisedEvent> RaisedEvents;
    TArray<UObject*> RootedLevels;
    static FEngineTestFixture* Current;
};
