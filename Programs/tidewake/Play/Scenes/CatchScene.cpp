// The catch of a battle won: each of the fish's catches into the ship's hold while there is room, the hold saved,
// the fish recorded as defeated, and the quests advanced by the tags of what was stored.
#include "DataAsset/FishInfoConfigAsset.h"
#include "Engine/AssetManager.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Play/QuestReport.h"
#include "Play/Scenes/PlayScenes.h"
#include "Play/ShipHold.h"

namespace
{
// Null when the id leads to no loadable object or to an object of another class; the caller
// reports it and goes on with the next catch.
UFishingRewardDataAsset* LoadReward(const FPrimaryAssetId& RewardId)
{
    return Cast<UFishingRewardDataAsset>(UAssetManager::Get().GetPrimaryAssetPath(RewardId).TryLoad());
}

/** The catches that found room. */
TArray<UFishingRewardDataAsset*> StoreInHold(FPlaythrough& Playthrough, const UFishInfoConfigAsset& Fish,
                                             UPlayerInfoSaveGame& Save)
{
    // Follows the order of Fish.Rewards. A reward listed twice is placed twice if there is room,
    // appears here twice, and so counts twice for the quests.
    TArray<UFishingRewardDataAsset*> Stored;
    FShipHold Hold;
    // Without its shape the hold cannot take anything, so the function returns before Store and
    // the records in Save stay as they are.
    if (!Hold.Load(Save))
    {
        Playthrough.Fault(FString::Printf(TEXT("the hold's shape %s does not load; the catch stays at sea"),
                                          *Save.ShipContainerShapeID.ToString()));
        return Stored;
    }
    for (const FContainerItemSaveData& Record : Hold.GetUnloadedRecords())
    {
        Playthrough.Say(FString::Printf(TEXT("the hold's %s at (%d, %d) no longer loads; its record is kept as it is"),
                                        *DescribeReward(Record.RewardItemAssetId), Record.PosX, Record.PosY));
    }
    // Each catch is tried on its own: one that does not load or fit is passed over, and a smaller
    // one later in the list may still find room.
    for (const FPrimaryAssetId& RewardId : Fish.Rewards)
    {
        UFishingRewardDataAsset* Reward = LoadReward(RewardId);
        if (!Reward)
        {
            Playthrough.Fault(
                FString::Printf(TEXT("the catch %s does not load; it stays at sea"), *RewardId.ToString()));
            continue;
        }
        // Filled in by Place, so position and rotation are read only after it has succeeded.
        FContainerItem Placed;
        if (!Hold.Place(*Reward, Placed))
        {
            Playthrough.Say(FString::Printf(TEXT("no room in the hold for %s: it goes back to the sea"),
                                            *Reward->RewardName.ToString()));
            continue;
        }
        Playthrough.Say(FString::Printf(TEXT("%s placed in the hold at (%d, %d)%s"), *Reward->RewardName.ToString(),
                                        Placed.ContainerStartPos.X, Placed.ContainerStartPos.Y,
                                        Placed.DegreeType == EItemDegreeType::Zero ? TEXT("") : TEXT(", turned")));
        Stored.Add(Reward);
    }
    // The placements so far exist only in Hold; Store carries them over to Save. With nothing
    // placed, Save is not touched. The count below is read from Save after this step and so
    // includes the new catches.
    if (!Stored.IsEmpty())
    {
        Hold.Store(Save);
    }
    Playthrough.Say(FString::Printf(TEXT("the hold holds %d catches"), Save.ShipContainerItems.Num()));
    return Stored;
}
} // namespace

void LandCatch(FPlaythrough& Playthrough, const FString& FishPath)
{
    const UFishInfoConfigAsset* Fish = LoadObject<UFishInfoConfigAsset>(nullptr, *FishPath);
    UGameInfoManager* GameInfo = Playthrough.GetSubsystem<UGameInfoManager>();
    UQuestManager* Quests = Playthrough.GetSubsystem<UQuestManager>();
    // The quest manager is not required here: without it the catch is still stored and the fish
    // recorded, and only the quest step is skipped.
    if (!Fish || !GameInfo || !GameInfo->GetPlayerInfo())
    {
        Playthrough.Fault(FString::Printf(TEXT("no catch from %s: the fish or the save is missing"), *FishPath));
        return;
    }

    // Built before anything below can alter a quest, since PrintChanges tells what has changed
    // since this snapshot.
    FQuestReport Report(Playthrough);
    const TArray<UFishingRewardDataAsset*> Stored = StoreInHold(Playthrough, *Fish, *GameInfo->GetPlayerInfo());
    // The defeat is recorded whatever became of the catches, even when the hold was full or did
    // not load.
    GameInfo->AddDefeatedFish(Fish->FishID);
    Playthrough.Say(
        FString::Printf(TEXT("%s (fish %d) recorded as defeated"), *Fish->FishName.ToString(), Fish->FishID));
    if (Quests)
    {
        // Progress counts stored catches, not the fish beaten. If three rewards with the same tag
        // are listed and two find room, the tag is advanced by 1 twice, so by 2 in all.
        for (const UFishingRewardDataAsset* Reward : Stored)
        {
            Quests->UpdateObjectiveByTargetID(Reward->QuestTargetInfo.TargetTag, 1);
        }
    }
    Report.PrintChanges();
}

namespace
{
class FCatchScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Catch"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        // None and FishWon both end here, so a battle that timed out or never took place yields no
        // catch.
        if (Playthrough.LastOutcome != EBattleOutcome::PlayerWon)
        {
            Playthrough.Say(TEXT("the fish got away: nothing to store"));
            Playthrough.FishOnTheLine.Reset();
            return EPlaySceneResult::Continue;
        }
        LandCatch(Playthrough, Playthrough.FishOnTheLine);
        // Cleared on this path as on the other, so a later battle scene finds no fish until a new
        // one has bitten.
        Playthrough.FishOnTheLine.Reset();
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeCatchScene()
{
    return MakeUnique<FCatchScene>();
}
