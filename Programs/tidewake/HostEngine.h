// The engine as the host runs it: one game instance, fixed-rate frames as fast as the machine goes.
#pragma once

#include "CoreMinimal.h"
#include "HostCommand.h"

class UGameInstance;
class UWorld;

class FHostEngine
{
public:
    /** Starts the engine and creates the game instance of the project's GameInstanceClass (else UGameInstance). */
    explicit FHostEngine(const FHostOptions& Options);
    /** Shuts the game down and collects everything it made. */
    ~FHostEngine();
    FHostEngine(const FHostEngine&) = delete;
    FHostEngine& operator=(const FHostEngine&) = delete;

    /** Opens the first level (the project's default map when empty) and starts the game instance; false when the
     *  level does not exist. */
    bool Start(const FString& Level = FString());
    /** One frame of 1/fps seconds. */
    void Tick();
    /** The frames that cover Seconds of game time. */
    void RunFor(double Seconds);

    UGameInstance* GetGameInstance() const;
    UWorld* GetWorld() const;
    int32 GetFps() const { return Fps; }
    int64 GetFramesRun() const { return FramesRun; }

private:
    int32 Fps = 60;
    int64 FramesRun = 0;
};
