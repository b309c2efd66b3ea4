/*
 * Steps through an asset's lines with a single index, where INDEX_NONE means not playing; every
 * ending, whether from an empty list, the last line or a direct call, goes through FinishDialogue,
 * which resets the index before raising the event.
 */
#include "DialogueAsset.h"

DEFINE_LOG_CATEGORY(LogDialogue);

void UDialogueAsset::StartDialogue()
{
    UE_LOG(LogDialogue, Display, TEXT("Dialogue %s started"), *GetName());
    if (Lines.IsEmpty())
    {
        FinishDialogue();
        return;
    }
    CurrentLineIndex = 0;
    ShowCurrentLine();
}

bool UDialogueAsset::AdvanceDialogue()
{
    if (!IsPlaying())
    {
        return false;
    }
    if (CurrentLineIndex + 1 >= Lines.Num())
    {
        FinishDialogue();
        // Stops PlayToEnd's loop after one pass, even when a listener started the dialogue again
        // during the broadcast.
        return false;
    }
    ++CurrentLineIndex;
    ShowCurrentLine();
    return true;
}

void UDialogueAsset::FinishDialogue()
{
    CurrentLineIndex = INDEX_NONE;
    ++FinishCount;
    UE_LOG(LogDialogue, Display, TEXT("Dialogue %s finished"), *GetName());
    // Last: a listener may start this dialogue again.
    OnDialogueFinished.Broadcast();
}

void UDialogueAsset::PlayToEnd()
{
    StartDialogue();
    while (AdvanceDialogue())
    {
    }
}

void UDialogueAsset::ShowCurrentLine() const
{
    const FDialogueLine& Line = Lines[CurrentLineIndex];
    UE_LOG(LogDialogue, Display, TEXT("%s: %s"), *Line.Speaker.ToString(), *Line.Text.ToString());
}
