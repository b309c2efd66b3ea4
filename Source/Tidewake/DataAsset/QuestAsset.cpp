/*
 * Links a quest to its trigger dialogue at run time and guards its id in the editor. Initialize
 * must come first, since it stores the manager and subscribes to the dialogue; when the dialogue
 * ends, the quest marks it as done and asks the manager to accept it. In the editor, duplicating
 * picks a new QuestID and editing one searches the other quests for a clash.
 */
#include "DataAsset/QuestAsset.h"

#include "DataAsset/RegisteredAssets.h"
#include "Gameplay/Subsystem/QuestManager.h"
#include "Misc/MessageDialog.h"
#include "UObject/PropertyChangedEvent.h"

void UQuestAsset::Initialize(UQuestManager* InQuestManager)
{
    QuestManager = InQuestManager;
    // In the editor a loaded asset can outlive a play session, so the flag from an earlier run
    // must be cleared.
    bDialogueCompleted = false;
    if (IsValid(DialogueTrigger))
    {
        DialogueTrigger->OnDialogueFinished.AddDynamic(this, &UQuestAsset::OnDialogueComplete);
    }
}

bool UQuestAsset::Acceptable()
{
    // A finished dialogue overrides the designer's switch: even with AcceptAble false the quest
    // becomes acceptable.
    if (IsValid(DialogueTrigger) && bDialogueCompleted)
    {
        return true;
    }
    return AcceptAble;
}

void UQuestAsset::OnDialogueComplete()
{
    // Set before the call to AcceptQuest, so that Acceptable already answers true if it is asked
    // during acceptance.
    bDialogueCompleted = true;
    if (IsValid(QuestManager))
    {
        QuestManager->AcceptQuest(this, true);
    }
}

void UQuestAsset::PostDuplicate(bool bDuplicateForPIE)
{
    Super::PostDuplicate(bDuplicateForPIE);
    // A play-in-editor copy stands for the same quest, so it must keep the id that prerequisites
    // and saved progress refer to.
    if (bDuplicateForPIE)
    {
        return;
    }
    int32 MaxQuestID = 0;
    for (const UQuestAsset* Quest : Tidewake::LoadRegisteredAssetsOfClass<UQuestAsset>())
    {
        MaxQuestID = FMath::Max(MaxQuestID, Quest->QuestID);
    }
    QuestID = MaxQuestID + 1;
}

#if WITH_EDITOR
void UQuestAsset::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
    Super::PostEditChangeProperty(PropertyChangedEvent);
    // Property can be null when the change is not tied to a single property; edits to other fields
    // skip the search.
    if (!PropertyChangedEvent.Property ||
        PropertyChangedEvent.GetPropertyName() != GET_MEMBER_NAME_CHECKED(UQuestAsset, QuestID))
    {
        return;
    }
    // The search ends at the first holder, so the assets after it are never loaded.
    const UQuestAsset* Conflict = nullptr;
    Tidewake::ForEachRegisteredAssetOfClass<UQuestAsset>(
        [this, &Conflict](const UQuestAsset* Other)
        {
            // The registry also lists this very asset, which would otherwise clash with itself.
            if (Other != this && Other->QuestID == QuestID)
            {
                Conflict = Other;
            }
            return Conflict == nullptr;
        });
    if (!Conflict)
    {
        return;
    }
    const FString OtherName = Conflict->GetName();
    const FText Message = FText::FromString(FString::Printf(
        TEXT("QuestID %d 已被其他任务资产使用：\n%s\n\n请修改为不同的ID以避免冲突。"), QuestID, *OtherName));
    const FText Title = FText::FromString(TEXT("QuestID 重复警告"));
    // The dialog only informs: the duplicate id stays in the asset until the designer changes it.
    FMessageDialog::Open(EAppMsgType::Ok, Message, Title);
    UE_LOG(LogTemp, Warning, TEXT("QuestID %d 重复！已存在于资产: %s"), QuestID, *OtherName);
}
#endif
