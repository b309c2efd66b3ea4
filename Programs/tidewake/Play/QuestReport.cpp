/*
 * Tells what happened to the player's quests between two moments by comparing copies of the quest
 * save data. FQuestReport takes the first copy when it is constructed, and each PrintChanges
 * compares it with a new one, prints the differences and keeps the new copy for the next call.
 */
#include "Play/QuestReport.h"

#include "DataAsset/QuestAsset.h"
#include "Engine/AssetManager.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Play/Playthrough.h"

namespace
{
// The result points into Records and holds only while that array is unchanged; null when the quest
// has no record.
const FQuestSaveData* FindRecord(const TArray<FQuestSaveData>& Records, int32 QuestID)
{
    return Records.FindByPredicate([QuestID](const FQuestSaveData& Record) { return Record.QuestID == QuestID; });
}
} // namespace

// Loads the quest assets one after another until the ID matches, so an unknown ID loads them all.
// Assets that fail to load are skipped.
UQuestAsset* FindQuestAsset(int32 QuestID)
{
    TArray<FPrimaryAssetId> Ids;
    UAssetManager::Get().GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("QuestAsset")), Ids);
    for (const FPrimaryAssetId& Id : Ids)
    {
        UQuestAsset* Quest = Cast<UQuestAsset>(UAssetManager::Get().GetPrimaryAssetPath(Id).TryLoad());
        if (Quest && Quest->QuestID == QuestID)
        {
            return Quest;
        }
    }
    return nullptr;
}

FString DescribeQuest(int32 QuestID)
{
    const UQuestAsset* Quest = FindQuestAsset(QuestID);
    return FString::Printf(TEXT("%d %s"), QuestID, Quest ? *Quest->QuestName.ToString() : TEXT("(no such quest)"));
}

FString DescribeQuestProgress(const FQuestSaveData& Record)
{
    const UQuestAsset* Quest = FindQuestAsset(Record.QuestID);
    if (!Quest)
    {
        return FString();
    }
    FString Text;
    for (int32 Index = 0; Index < Quest->Objectives.Num(); ++Index)
    {
        const FQuestObjective& Objective = Quest->Objectives[Index];
        // A completed quest counts each objective as done, whatever its record holds: with 3 of 5
        // stored it shows 5/5. The saved arrays may be shorter than the asset's list, and an
        // objective without an entry shows 0/5.
        const bool bDone = Record.QuestState == EQuestState::Completed ||
                           (Record.ObjectiveCompleted.IsValidIndex(Index) && Record.ObjectiveCompleted[Index]);
        const int32 Progress = bDone                                          ? Objective.RequiredAmount
                               : Record.ObjectiveProgress.IsValidIndex(Index) ? Record.ObjectiveProgress[Index]
                                                                              : 0;
        Text += FString::Printf(TEXT("%s%s %d/%d"), Text.IsEmpty() ? TEXT("") : TEXT(", "),
                                *Objective.TargetID.QuestTargetName.ToString(), Progress, Objective.RequiredAmount);
    }
    return Text;
}

// TakeSnapshot reads Playthrough, so that member has to be declared, and thus initialised, ahead
// of Before.
FQuestReport::FQuestReport(FPlaythrough& InPlaythrough) : Playthrough(InPlaythrough), Before(TakeSnapshot())
{
}

void FQuestReport::PrintChanges()
{
    const TArray<FQuestSaveData> After = TakeSnapshot();
    for (const FQuestSaveData& Record : After)
    {
        const FQuestSaveData* Earlier = FindRecord(Before, Record.QuestID);
        const FString Quest = DescribeQuest(Record.QuestID);
        // Tested first, so a quest both accepted and completed since the last copy gives one line,
        // as completed. A quest that has left the save data gives none, since only the new records
        // are walked.
        if (Record.QuestState == EQuestState::Completed && (!Earlier || Earlier->QuestState != EQuestState::Completed))
        {
            Playthrough.Say(FString::Printf(TEXT("quest %s: completed"), *Quest));
        }
        else if (!Earlier)
        {
            Playthrough.Say(FString::Printf(TEXT("quest %s: accepted (%s)"), *Quest, *DescribeQuestProgress(Record)));
        }
        else if (Earlier->ObjectiveProgress != Record.ObjectiveProgress ||
                 Earlier->ObjectiveCompleted != Record.ObjectiveCompleted)
        {
            Playthrough.Say(FString::Printf(TEXT("quest %s: %s"), *Quest, *DescribeQuestProgress(Record)));
        }
    }
    // Moves the baseline forward, so the next call does not repeat these changes.
    Before = After;
}

// Without a quest manager the copy is empty, so quests that appear later are reported as new.
TArray<FQuestSaveData> FQuestReport::TakeSnapshot() const
{
    const UQuestManager* Quests = Playthrough.GetSubsystem<UQuestManager>();
    return Quests ? Quests->GetQuestSaveData() : TArray<FQuestSaveData>();
}
