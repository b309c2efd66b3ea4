// A game with the game's own game instance on a project folder of the test's own: quest, shape and catch-item
// content written per test, the save slot read back from its real file, and restarts of the game instance.
#pragma once

#include "CoreMinimal.h"
#include "Data/PlayerInfoSaveGame.h"
#include "Gameplay/FishGameInstance.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Kismet/GameplayStatics.h"
#include "SaveGameSystem.h"
#include "TestSupport/EngineTestFixture.h"
#include "GameInfoTestFixture.generated.h"

#include <filesystem>
#include <functional>
#include <string>

/** Listens to OnShipContainerUpdate and runs a check while the broadcast is under way. */
UCLASS()
class UShipContainerListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void OnShipContainerUpdate()
    {
        ++HeardCount;
        if (OnHeard)
        {
            OnHeard();
        }
    }

    int32 HeardCount = 0;
    std::function<void()> OnHeard;
};

class FGameInfoTest : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        Env().WriteConfigFile(
            TEXT("Game"),
            TEXT("[/Script/Engine.AssetManagerSettings]\n"
                 "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"ShapeAsset\",AssetBaseClass=\"/Script/"
                 "Tidewake.ShapeAsset\",Directories=((Path=\"/Game/Data/Shapes\")))\n"
                 "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"QuestAsset\",AssetBaseClass=\"/Script/"
                 "Tidewake.QuestAsset\",Directories=((Path=\"/Game/Data/Quests\")))\n"
                 "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"FishingRewardDataAsset\",AssetBaseClass=\"/Script/"
                 "Tidewake.FishingRewardDataAsset\",Directories=((Path=\"/Game/Data/Rewards\")))\n"));
    }

    /** A quest with one objective counting TargetTag up to RequiredAmount. */
    void WriteQuest(int32 QuestID, bool bAcceptAble = true, const std::string& PrerequisiteIDs = "",
                    const std::string& TargetTag = "Quest.Target.Fish.Sardine", int32 RequiredAmount = 3)
    {
        const std::string Name = "Quest" + std::to_string(QuestID);
        Env().WriteContentFile(
            FString(("Data/Quests/" + Name + ".json").c_str()),
            FString(("{\"Class\": \"/Script/Tidewake.QuestAsset\", \"Properties\": {\"QuestID\": " +
                     std::to_string(QuestID) + ", \"QuestName\": \"" + Name + "\", \"AcceptAble\": " +
                     (bAcceptAble ? "true" : "false") + ", \"PrerequisiteQuestIDs\": [" + PrerequisiteIDs +
                     "], \"Objectives\": [{\"ObjectiveType\": \"CollectItem\", \"TargetID\": {\"TargetTag\": \"" +
                     TargetTag + "\"}, \"RequiredAmount\": " + std::to_string(RequiredAmount) + "}]}}\n")
                        .c_str()));
    }

    /** A fully active Width x Height shape at /Game/Data/Shapes/<Name>. */
    void WriteShape(const std::string& Name, int32 Width, int32 Height)
    {
        std::string Slots;
        for (int32 X = 0; X < Width; ++X)
        {
            for (int32 Y = 0; Y < Height; ++Y)
            {
                Slots += std::string(Slots.empty() ? "" : ", ") + "{\"X\": " + std::to_string(X) +
                         ", \"Y\": " + std::to_string(Y) + ", \"bIsActive\": true}";
            }
        }
        Env().WriteContentFile(FString(("Data/Shapes/" + Name + ".json").c_str()),
                               FString(("{\"Class\": \"/Script/Tidewake.ShapeAsset\", \"Properties\": "
                                        "{\"ShapeWidth\": " +
                                        std::to_string(Width) + ", \"ShapeHeight\": " + std::to_string(Height) +
                                        ", \"Slots\": [" + Slots + "]}}\n")
                                           .c_str()));
    }

    void WriteReward(const std::string& Name, const std::string& Shape)
    {
        Env().WriteContentFile(FString(("Data/Rewards/" + Name + ".json").c_str()),
                               FString(("{\"Class\": \"/Script/Tidewake.FishingRewardDataAsset\", \"Properties\": "
                                        "{\"RewardShape\": \"/Game/Data/Shapes/" +
                                        Shape + "." + Shape + "\"}}\n")
                                           .c_str()));
    }

    template <class T> static T* LoadAsset(const std::string& Folder, const std::string& Name)
    {
        return LoadObject<T>(nullptr, *FString(("/Game/Data/" + Folder + "/" + Name + "." + Name).c_str()));
    }

    /** Creates and initialises the game instance, as the engine does at launch (it starts with a level). */
    UFishGameInstance* StartGame() { return CreateGameInstance<UFishGameInstance>(); }

    /** Ends the game instance without saving, as quitting does, and launches a new one on the same folders. */
    UFishGameInstance* RestartGame()
    {
        if (UGameInstance* Previous = GetGameInstance())
        {
            Previous->Shutdown();
        }
        return StartGame();
    }

    UGameInfoManager* GameInfo() const { return UGameInstance::GetSubsystem<UGameInfoManager>(GetGameInstance()); }
    UQuestManager* Quests() const { return UGameInstance::GetSubsystem<UQuestManager>(GetGameInstance()); }
    UPlayerInfoSaveGame* PlayerInfo() const { return GameInfo() ? GameInfo()->GetPlayerInfo() : nullptr; }

    bool SlotExists() const { return UGameplayStatics::DoesSaveGameExist(TEXT("GameInfo"), 0); }
    std::filesystem::path SlotPath() const
    {
        return std::filesystem::path(FSaveGameSlots::GetSaveGamesDir().ToStdString()) / "GameInfo.sav";
    }

    /** What the slot file holds, read by the engine's loader into an object of its own. */
    UPlayerInfoSaveGame* ReadSlot() const
    {
        return Cast<UPlayerInfoSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("GameInfo"), 0));
    }

    /** The index of the first log line containing Text, or INDEX_NONE. */
    int32 FindLogLine(const FString& Text) const
    {
        const TArray<FString> Lines = const_cast<FGameInfoTest*>(this)->Log().Lines();
        for (int32 Index = 0; Index < Lines.Num(); ++Index)
        {
            if (Lines[Index].Contains(Text))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    static FContainerItemSaveData MakeRecord(int32 X, int32 Y, EItemDegreeType Degree, const TCHAR* RewardName)
    {
        FContainerItemSaveData Record;
        Record.PosX = X;
        Record.PosY = Y;
        Record.DegreeType = Degree;
        Record.RewardItemAssetId = FPrimaryAssetId(TEXT("FishingRewardDataAsset"), RewardName);
        return Record;
    }
};

/** Calls the save object's ship-hold update, which is reachable from Blueprints but protected in native code. */
struct FShipContainerAccess : UPlayerInfoSaveGame
{
    using UPlayerInfoSaveGame::SetShipContainerItems;

    static void Call(UPlayerInfoSaveGame* SaveGame, const TArray<FContainerItemSaveData>& Items)
    {
        // A member pointer named through this class reaches the protected function without a cast of the object.
        (SaveGame->*(&FShipContainerAccess::SetShipContainerItems))(Items);
    }
};
