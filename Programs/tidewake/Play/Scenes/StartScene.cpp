// The start of the game: the save slot looked at before anything can write it, the game instance started (its
// subsystems load the save), and for a new game the bundled ship with an empty hold and warehouse.
#include "DataAsset/ShipConfigAsset.h"
#include "Engine/World.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Misc/Paths.h"
#include "Play/QuestReport.h"
#include "Play/Scenes/PlayScenes.h"
#include "SaveGameSystem.h"

namespace
{
const TCHAR* const SaveSlot = TEXT("GameInfo");

enum class ESaveAtStart : uint8
{
    Found,
    None,
    /** Damaged: the engine's load keeps it aside and the game starts anew. */
    KeptAside,
    /** Something the game must not write over: the game does not start. */
    Untouchable,
};

/** The slot's path below the Saved folder, so the account reads the same wherever the game runs. */
FString SlotDisplayPath()
{
    const FString Path = FSaveGameSlots::GetSlotFilePath(SaveSlot);
    const FString& SavedDir = FPaths::ProjectSavedDir();
    return Path.StartsWith(SavedDir, ESearchCase::CaseSensitive) ? TEXT("Saved/") + Path.RightChop(SavedDir.Len())
                                                                 : Path;
}

ESaveAtStart InspectSave(FPlaythrough& Playthrough)
{
    FSaveGameData Data;
    FString Error;
    switch (FSaveGameSlots::ReadSlot(SaveSlot, Data, Error))
    {
    case ESaveGameSlotRead::Loaded:
        if (Data.Header.SaveGameClassName != UPlayerInfoSaveGame::StaticClass()->GetPathName())
        {
            Playthrough.Fault(FString::Printf(TEXT("%s holds a %s, not this game's save; it is left as it is"),
                                              *SlotDisplayPath(), *Data.Header.SaveGameClassName));
            return ESaveAtStart::Untouchable;
        }
        return ESaveAtStart::Found;
    case ESaveGameSlotRead::Missing:
        return ESaveAtStart::None;
    case ESaveGameSlotRead::Damaged:
        Playthrough.Fault(FString::Printf(TEXT("%s is damaged (%s); it is kept aside and a new game starts"),
                                          *SlotDisplayPath(), *Error));
        return ESaveAtStart::KeptAside;
    default:
        Playthrough.Fault(
            FString::Printf(TEXT("%s cannot be read (%s); it is left as it is"), *SlotDisplayPath(), *Error));
        return ESaveAtStart::Untouchable;
    }
}

struct FBundledShip
{
    UShipConfigAsset* Ship = nullptr;
    UShapeAsset* Hold = nullptr;
    UShapeAsset* Warehouse = nullptr;
};

/** The ship a game starts with, its first hold and the warehouse; false (reported) when they do not load. */
bool LoadBundledShip(FPlaythrough& Playthrough, FBundledShip& Out)
{
    const FPlaySettings& Settings = Playthrough.GetSettings();
    Out.Ship = LoadObject<UShipConfigAsset>(nullptr, *Settings.ShipPath);
    Out.Warehouse = LoadObject<UShapeAsset>(nullptr, *Settings.WarehouseShapePath);
    Out.Hold = Out.Ship && !Out.Ship->Level_ShipShapes.IsEmpty() ? Out.Ship->Level_ShipShapes[0].Get() : nullptr;
    if (Out.Hold && Out.Warehouse)
    {
        return true;
    }
    Playthrough.Fault(FString::Printf(TEXT("the game needs the ship %s with a hold shape and the warehouse %s"),
                                      *Settings.ShipPath, *Settings.WarehouseShapePath));
    return false;
}

/** What the new-game screen's Blueprint does: the ship's first hold and the warehouse, empty, then the ship. */
bool StartNewGame(FPlaythrough& Playthrough, UGameInfoManager& GameInfo)
{
    FBundledShip Bundled;
    if (!LoadBundledShip(Playthrough, Bundled))
    {
        return false;
    }
    GameInfo.CreateGameInfoAndSave(Bundled.Hold, Bundled.Warehouse);
    UPlayerInfoSaveGame* Save = GameInfo.GetPlayerInfo();
    Save->ShipAssetID = Bundled.Ship->GetPrimaryAssetId();
    Save->ShipLevel = 0;
    GameInfo.SaveGameInfo();
    Playthrough.Say(FString::Printf(TEXT("new game: the ship %s with a %dx%d hold, an empty warehouse"),
                                    *Bundled.Ship->ShipName.ToString(), Bundled.Hold->ShapeWidth,
                                    Bundled.Hold->ShapeHeight));
    return true;
}

/** A save made before the player had a ship (by the tutorial alone, say) gets the bundled one; what it holds stays,
 *  and the hold keeps any record that does not fit the new shape. */
bool EquipShipIfMissing(FPlaythrough& Playthrough, UGameInfoManager& GameInfo)
{
    UPlayerInfoSaveGame* Save = GameInfo.GetPlayerInfo();
    if (Save->ShipAssetID.IsValid() && Save->ShipContainerShapeID.IsValid())
    {
        return true;
    }
    FBundledShip Bundled;
    if (!LoadBundledShip(Playthrough, Bundled))
    {
        return false;
    }
    Save->ShipAssetID = Bundled.Ship->GetPrimaryAssetId();
    Save->ShipLevel = 0;
    Save->ShipContainerShapeID = Bundled.Hold->GetPrimaryAssetId();
    if (!Save->PlayerContainerShapeID.IsValid())
    {
        Save->PlayerContainerShapeID = Bundled.Warehouse->GetPrimaryAssetId();
    }
    GameInfo.SaveGameInfo();
    Playthrough.Say(FString::Printf(TEXT("the save had no ship: it gets %s with a %dx%d hold"),
                                    *Bundled.Ship->ShipName.ToString(), Bundled.Hold->ShapeWidth,
                                    Bundled.Hold->ShapeHeight));
    return true;
}

/** The quests the save (or the start) left in progress. */
void SayQuestsInProgress(FPlaythrough& Playthrough)
{
    const UQuestManager* Quests = Playthrough.GetSubsystem<UQuestManager>();
    if (!Quests)
    {
        return;
    }
    for (const FQuestSaveData& Record : Quests->GetQuestSaveData())
    {
        if (Record.QuestState == EQuestState::InProgress)
        {
            Playthrough.Say(FString::Printf(TEXT("quest %s in progress (%s)"), *DescribeQuest(Record.QuestID),
                                            *DescribeQuestProgress(Record)));
        }
    }
}

class FStartScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Start"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        const ESaveAtStart Save = InspectSave(Playthrough);
        if (Save == ESaveAtStart::Untouchable)
        {
            return EPlaySceneResult::Stop;
        }

        FHostEngine& Engine = Playthrough.CreateEngine();
        UGameInfoManager* GameInfo = Playthrough.GetSubsystem<UGameInfoManager>();
        if (!GameInfo)
        {
            Playthrough.Fault(TEXT("the game instance has no game-information manager"));
            return EPlaySceneResult::Stop;
        }
        const UPlayerInfoSaveGame* Loaded = Save == ESaveAtStart::Found ? GameInfo->GetPlayerInfo() : nullptr;
        if (Loaded)
        {
            Playthrough.Say(FString::Printf(TEXT("save loaded from %s: %d catches in the hold, %d fish defeated"),
                                            *SlotDisplayPath(), Loaded->ShipContainerItems.Num(),
                                            Loaded->Fish_defeated_IDS.Num()));
            if (!EquipShipIfMissing(Playthrough, *GameInfo))
            {
                return EPlaySceneResult::Stop;
            }
        }
        // A new game is made before the first level, as the title screen does, so that what starts with the
        // level (the tutorial) finds the new save object.
        else if (!StartNewGame(Playthrough, *GameInfo))
        {
            return EPlaySceneResult::Stop;
        }
        if (!Engine.Start())
        {
            Playthrough.Fault(TEXT("the default level could not be opened"));
            return EPlaySceneResult::Stop;
        }
        Playthrough.Say(FString::Printf(TEXT("the game starts in %s"), *Engine.GetWorld()->GetMapName()));
        SayQuestsInProgress(Playthrough);
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeStartScene()
{
    return MakeUnique<FStartScene>();
}
