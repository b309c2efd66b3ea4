// Save classes the save-game tests write and read: one property of every kind the file layout holds.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Templates/EnumAsByte.h"
#include "UObject/NoExportTypes.h"
#include "TestSaveGame.generated.h"

UENUM()
enum class ETestSaveMood : uint8
{
    Calm,
    Stormy,
    Foggy,
};

UENUM()
namespace ETestSaveLegacy
{
enum Type
{
    First,
    Second,
    Third,
};
}

/** Shaped like the game's save records: numbers, a flag, an enumerator, an asset id and parallel lists. */
USTRUCT()
struct FTestSaveRecord
{
    GENERATED_BODY()

    UPROPERTY(SaveGame)
    int32 Count = 0;

    UPROPERTY(SaveGame)
    bool bDone = false;

    UPROPERTY(SaveGame)
    ETestSaveMood Mood = ETestSaveMood::Calm;

    UPROPERTY(SaveGame)
    FPrimaryAssetId AssetId;

    UPROPERTY(SaveGame)
    TArray<int32> Progress;

    UPROPERTY(SaveGame)
    TArray<bool> Completed;

    /** Not marked SaveGame: a structure is still written whole. */
    UPROPERTY()
    FString Note;
};

UCLASS()
class UTestEverythingSaveGame : public USaveGame
{
    GENERATED_BODY()

public:
    UPROPERTY(SaveGame)
    int32 Coins = 0;

    UPROPERTY(SaveGame)
    bool bTutorial = true;

    UPROPERTY(SaveGame)
    uint8 Level = 0;

    UPROPERTY(SaveGame)
    int8 SmallSigned = 0;

    UPROPERTY(SaveGame)
    int16 MediumSigned = 0;

    UPROPERTY(SaveGame)
    int64 LargeSigned = 0;

    UPROPERTY(SaveGame)
    uint16 MediumUnsigned = 0;

    UPROPERTY(SaveGame)
    uint32 UnsignedValue = 0;

    UPROPERTY(SaveGame)
    uint64 LargeUnsigned = 0;

    UPROPERTY(SaveGame)
    float Weight = 0.f;

    UPROPERTY(SaveGame)
    double Distance = 0.0;

    UPROPERTY(SaveGame)
    ETestSaveMood Mood = ETestSaveMood::Calm;

    UPROPERTY(SaveGame)
    TEnumAsByte<ETestSaveLegacy::Type> Legacy = ETestSaveLegacy::First;

    UPROPERTY(SaveGame)
    FName Tag;

    UPROPERTY(SaveGame)
    FString Title;

    UPROPERTY(SaveGame)
    FPrimaryAssetId ShipAssetID;

    UPROPERTY(SaveGame)
    FGuid Guid;

    UPROPERTY(SaveGame)
    FVector Location = FVector::ZeroVector;

    UPROPERTY(SaveGame)
    FIntPoint Cell = FIntPoint(0, 0);

    UPROPERTY(SaveGame)
    FTestSaveRecord Record;

    UPROPERTY(SaveGame)
    TArray<FTestSaveRecord> Records;

    UPROPERTY(SaveGame)
    TArray<int32> Numbers;

    UPROPERTY(SaveGame)
    TArray<bool> Flags;

    UPROPERTY(SaveGame)
    TArray<uint8> Bytes;

    UPROPERTY(SaveGame)
    TArray<float> Weights;

    UPROPERTY(SaveGame)
    TArray<FString> Titles;

    UPROPERTY(SaveGame)
    TArray<FName> Tags;

    UPROPERTY(SaveGame)
    TArray<ETestSaveMood> Moods;

    UPROPERTY(SaveGame)
    TArray<FPrimaryAssetId> AssetIds;

    UPROPERTY(SaveGame)
    TArray<FIntPoint> Cells;

    /** Reflected but not SaveGame: never written, never read. */
    UPROPERTY()
    int32 NotSaved = 0;
};

/** Small objects for byte-exact checks of the file layout. */
UCLASS()
class UTestCoinsSaveGame : public USaveGame
{
    GENERATED_BODY()

public:
    UPROPERTY(SaveGame)
    int32 Coins = 0;
};

UCLASS()
class UTestFlagSaveGame : public USaveGame
{
    GENERATED_BODY()

public:
    UPROPERTY(SaveGame)
    bool bFlag = false;
};

UCLASS()
class UTestEmptySaveGame : public USaveGame
{
    GENERATED_BODY()
};
