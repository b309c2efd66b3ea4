// The end of the game: the save written once more, then read back from the slot and summarised, so the account
// shows what the next game will start from.
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Play/QuestReport.h"
#include "Play/Scenes/PlayScenes.h"
#include "Play/ShipHold.h"
#include "SaveGameSystem.h"

namespace
{
// Takes the name from the engine's reflection data, so TEnum has to be a reflected enum.
template <typename TEnum> FString EnumName(TEnum Value)
{
    return StaticEnum<TEnum>()->GetNameStringByValue(int64(Value));
}

// The separator depends on whether Text is still empty: 3 and 7 give "3", then "3, 7". An empty
// list leaves Text empty and gives "none".
FString JoinFish(const TArray<int32>& FishIds)
{
    FString Text;
    for (const int32 FishId : FishIds)
    {
        Text += FString::Printf(TEXT("%s%d"), Text.IsEmpty() ? TEXT("") : TEXT(", "), FishId);
    }
    return Text.IsEmpty() ? FString(TEXT("none")) : Text;
}

// Counts, ids and states come from the save object passed in, not from the running game's
// managers, so the caller decides which save is described. The hold is listed item by item, the
// warehouse by its number of catches only.
void Summarise(FPlaythrough& Playthrough, const UPlayerInfoSaveGame& Save)
{
    Playthrough.Say(FString::Printf(TEXT("tutorial: %s"), Save.TutorialMode ? TEXT("not ended") : TEXT("ended")));
    Playthrough.Say(FString::Printf(TEXT("ship: %s, level %d; hold %s"), *Save.ShipAssetID.ToString(), Save.ShipLevel,
                                    *Save.ShipContainerShapeID.ToString()));
    Playthrough.Say(FString::Printf(TEXT("hold: %d catches"), Save.ShipContainerItems.Num()));
    for (const FContainerItemSaveData& Item : Save.ShipContainerItems)
    {
        Playthrough.Say(FString::Printf(TEXT("  %s at (%d, %d) %s"), *DescribeReward(Item.RewardItemAssetId), Item.PosX,
                                        Item.PosY, *EnumName(Item.DegreeType)));
    }
    Playthrough.Say(FString::Printf(TEXT("warehouse %s: %d catches"), *Save.PlayerContainerShapeID.ToString(),
                                    Save.PlayerContainerItems.Num()));
    Playthrough.Say(FString::Printf(TEXT("fish defeated: %s"), *JoinFish(Save.Fish_defeated_IDS)));
    Playthrough.Say(FString::Printf(TEXT("quests: %d"), Save.QuestSaveData.Num()));
    for (const FQuestSaveData& Record : Save.QuestSaveData)
    {
        Playthrough.Say(FString::Printf(TEXT("  %s: %s%s (%s)"), *DescribeQuest(Record.QuestID),
                                        *EnumName(Record.QuestState), Record.bFollowing ? TEXT(", followed") : TEXT(""),
                                        *DescribeQuestProgress(Record)));
    }
}

// Writes, reads back and describes, in that order. A failed read is reported as a fault and still
// returns Continue, since the summary changes nothing that other scenes rely on.
class FSummaryScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Save"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        // Without the manager nothing is written, and the slot is read back as it stands.
        if (UGameInfoManager* GameInfo = Playthrough.GetSubsystem<UGameInfoManager>())
        {
            GameInfo->SaveGameInfo();
        }
        FSaveGameData Data;
        FString Error;
        const FString SlotPath = FSaveGameSlots::GetSlotFilePath(TEXT("GameInfo"));
        // Anything but Loaded, a missing slot included, ends the scene here, because Data is only
        // usable after a full read.
        if (FSaveGameSlots::ReadSlot(TEXT("GameInfo"), Data, Error) != ESaveGameSlotRead::Loaded)
        {
            Playthrough.Fault(FString::Printf(TEXT("the save does not read back: %s"), *Error));
            return EPlaySceneResult::Continue;
        }
        // Builds an object from the data just read, apart from the one the manager holds.
        // Summarising the manager's object would show what is in memory and would not reveal a
        // value that failed to reach the slot. The cast gives null for a save of another class.
        const UPlayerInfoSaveGame* Save = Cast<UPlayerInfoSaveGame>(FSaveGameReflection::CreateObject(Data, SlotPath));
        if (!Save)
        {
            Playthrough.Fault(TEXT("the save reads back as something other than this game's save"));
            return EPlaySceneResult::Continue;
        }
        Summarise(Playthrough, *Save);
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeSummaryScene()
{
    return MakeUnique<FSummaryScene>();
}
