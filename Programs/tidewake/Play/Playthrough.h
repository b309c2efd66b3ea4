// What the scenes of one game share: the engine and its game instance, the account printed as the game goes,
// the faults met on the way, and what one scene hands to the next (the fish on the line, the battle's outcome).
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "HostCommand.h"
#include "HostEngine.h"

#include <iosfwd>

/** How one game is played; filled from the command line or by a test. */
struct FPlaySettings
{
    /** The seed the runtime's generator starts from. */
    int32 Seed = 0;
    /** Every engine log line goes into the account, not only the errors. */
    bool bLog = false;
    /** The map configuration walked after the first catch. */
    FString MapConfigPath = TEXT("/Game/Data/Map/DA_MapConfig.DA_MapConfig");
    /** The ship a new game starts with. */
    FString ShipPath = TEXT("/Game/Data/Ships/DA_Skiff.DA_Skiff");
    /** The warehouse shape a new game starts with. */
    FString WarehouseShapePath = TEXT("/Game/Data/Shapes/Warehouse.Warehouse");
};

/** The end of a battle as the catch scene needs it. */
enum class EBattleOutcome : uint8
{
    None,
    PlayerWon,
    FishWon,
};

class FPlaythrough;

/** Lines said while it lives are indented one step deeper. */
class FAccountIndent
{
public:
    explicit FAccountIndent(FPlaythrough& InPlaythrough);
    ~FAccountIndent();
    FAccountIndent(const FAccountIndent&) = delete;
    FAccountIndent& operator=(const FAccountIndent&) = delete;

private:
    FPlaythrough& Playthrough;
};

class FPlaythrough
{
public:
    FPlaythrough(const FHostOptions& InOptions, const FPlaySettings& InSettings, std::ostream& InOut);
    ~FPlaythrough();
    FPlaythrough(const FPlaythrough&) = delete;
    FPlaythrough& operator=(const FPlaythrough&) = delete;

    const FHostOptions& GetOptions() const { return Options; }
    const FPlaySettings& GetSettings() const { return Settings; }
    std::ostream& Out() { return Account; }

    /** Creates the engine and its game instance (the save is loaded then); once only. */
    FHostEngine& CreateEngine();
    bool HasEngine() const { return Engine.IsValid(); }
    FHostEngine& GetEngine() { return *Engine; }
    UGameInstance* GetGameInstance() const { return Engine ? Engine->GetGameInstance() : nullptr; }
    template <class T> T* GetSubsystem() const { return UGameInstance::GetSubsystem<T>(GetGameInstance()); }

    /** A line of the account, indented under its scene (and deeper inside a nested part, see FAccountIndent). */
    void Say(const FString& Line);
    const FString& GetIndent() const { return Indent; }
    /** A fault met on the way: reported in the account, and the game ends with a non-zero exit code. */
    void Fault(const FString& What);
    int32 GetNumFaults() const { return NumFaults; }

    /** The fish on the line, by object path, from the bite until its battle ends. */
    FString FishOnTheLine;
    EBattleOutcome LastOutcome = EBattleOutcome::None;

private:
    FHostOptions Options;
    FPlaySettings Settings;
    std::ostream& Account;
    friend class FAccountIndent;
    FString Indent = TEXT("  ");
    TUniquePtr<FHostEngine> Engine;
    TUniquePtr<class FPlayLogDevice> LogDevice;
    int32 NumFaults = 0;
};
