// The harbour: the people there speak to the player, as their Blueprints do. A quest that waits for a dialogue
// (its trigger) is offered by playing that dialogue to its end.
#include "DataAsset/QuestAsset.h"
#include "Engine/AssetManager.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Play/QuestReport.h"
#include "Play/Scenes/PlayScenes.h"

namespace
{
// Offers quests through their dialogues and never accepts one directly: playing a dialogue to its
// end is what may change the quest records, and the report then shows the effect.
class FHarbourScene final : public FPlayScene
{
public:
    const TCHAR* GetTitle() const override { return TEXT("Harbour"); }
    EPlaySceneResult Play(FPlaythrough& Playthrough) override
    {
        UQuestManager* Quests = Playthrough.GetSubsystem<UQuestManager>();
        TArray<FPrimaryAssetId> Ids;
        UAssetManager::Get().GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("QuestAsset")), Ids);
        // One report serves the whole visit. PrintChanges takes a new snapshot each time, so what
        // is printed after a dialogue belongs to that dialogue alone.
        FQuestReport Report(Playthrough);
        int32 NumSpoken = 0;
        for (const FPrimaryAssetId& Id : Ids)
        {
            const UQuestAsset* Quest = Cast<UQuestAsset>(UAssetManager::Get().GetPrimaryAssetPath(Id).TryLoad());
            // The state is asked for at each quest's turn, not up front. If two quests share a
            // trigger and the first playing starts both, the second is skipped and the dialogue is
            // not repeated. Without a quest manager every quest is skipped.
            if (!Quest || !IsValid(Quest->DialogueTrigger) || !Quests ||
                Quests->GetQuestState(Quest->QuestID) != EQuestState::NotStarted)
            {
                continue;
            }
            UDialogueAsset* Dialogue = Quest->DialogueTrigger;
            // The lines are printed before the dialogue is played, so the account gives the words
            // first and the quest changes after them.
            for (const FDialogueLine& Line : Dialogue->Lines)
            {
                Playthrough.Say(FString::Printf(TEXT("%s: %s"), *Line.Speaker.ToString(), *Line.Text.ToString()));
            }
            Dialogue->PlayToEnd();
            ++NumSpoken;
            Report.PrintChanges();
        }
        if (NumSpoken == 0)
        {
            Playthrough.Say(TEXT("nobody in the harbour has anything new to say"));
        }
        return EPlaySceneResult::Continue;
    }
};
} // namespace

TUniquePtr<FPlayScene> MakeHarbourScene()
{
    return MakeUnique<FHarbourScene>();
}
