// The quests as the account shows them: a snapshot of the quest records, and the changes since the last one.
#pragma once

#include "CoreMinimal.h"
#include "Quest/QuestTypes.h"

class FPlaythrough;
class UQuestAsset;

/** The bundled quest with this id (the object the quest manager holds), or null. */
UQuestAsset* FindQuestAsset(int32 QuestID);

/** "1 第一条鱼" */
FString DescribeQuest(int32 QuestID);

/** "沙丁鱼 1/3, 金枪鱼 0/1" for a record of the quest. */
FString DescribeQuestProgress(const FQuestSaveData& Record);

class FQuestReport
{
public:
    explicit FQuestReport(FPlaythrough& InPlaythrough);
    /** Prints every quest accepted, advanced or completed since the snapshot, then takes a new one. */
    void PrintChanges();

private:
    TArray<FQuestSaveData> TakeSnapshot() const;

    FPlaythrough& Playthrough;
    TArray<FQuestSaveData> Before;
};
