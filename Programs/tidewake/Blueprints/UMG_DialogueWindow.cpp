/*
 * Starts the widget's dialogue on construction and steps it with a looping world timer, which is
 * cleared once the dialogue is no longer playing or the widget is destructed.
 */
#include "UMG_DialogueWindow.h"

#include "Engine/World.h"

void UUMG_DialogueWindow_C::NativeConstruct()
{
    Super::NativeConstruct();
    UDialogueAsset* Dialogue = DialogueAsset;
    if (!Dialogue)
    {
        return;
    }
    UWorld* World = GetWorld();
    // Without a world there is no timer to step the lines, so the dialogue is then run through at
    // once, as for an interval of 0.
    if (SecondsPerLine <= 0.f || !World)
    {
        Dialogue->PlayToEnd();
        return;
    }
    Dialogue->StartDialogue();
    if (Dialogue->IsPlaying())
    {
        World->GetTimerManager().SetTimer(LineTimer, this, &UUMG_DialogueWindow_C::ShowNextLine, SecondsPerLine, true);
    }
}

void UUMG_DialogueWindow_C::NativeDestruct()
{
    if (UWorld* World = GetWorld())
    {
        World->GetTimerManager().ClearTimer(LineTimer);
    }
    Super::NativeDestruct();
}

void UUMG_DialogueWindow_C::ShowNextLine()
{
    UDialogueAsset* Dialogue = DialogueAsset;
    if (!Dialogue || !Dialogue->IsPlaying())
    {
        if (UWorld* World = GetWorld())
        {
            World->GetTimerManager().ClearTimer(LineTimer);
        }
        return;
    }
    // The last line's end raises the dialogue's finish, which may close this window from inside the call.
    Dialogue->AdvanceDialogue();
}
