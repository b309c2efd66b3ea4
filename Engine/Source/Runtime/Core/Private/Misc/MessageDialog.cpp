/*
 * Answers message dialogs without showing a window. Each call takes the oldest queued answer, or
 * an affirmative default when none is queued, then logs the dialog and records it. The queue and
 * the record live in one shared state, which lasts until it is reset.
 */
#include "Misc/MessageDialog.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogMessageDialog, Log, All);

namespace
{
struct FHeadlessDialogState
{
    TArray<EAppReturnType::Type> QueuedAnswers;
    TArray<FShownMessageDialog> Shown;
};

FHeadlessDialogState& DialogState()
{
    // Created on first use, so it is ready even when a dialog is opened during static
    // initialisation.
    static FHeadlessDialogState State;
    return State;
}

EAppReturnType::Type AffirmativeAnswer(EAppMsgType::Type MessageType)
{
    switch (MessageType)
    {
    case EAppMsgType::Ok:
    case EAppMsgType::OkCancel:
        return EAppReturnType::Ok;
    case EAppMsgType::CancelRetryContinue:
        return EAppReturnType::Continue;
    // Covers the message types that offer Yes. Those with a "yes to all" choice still get plain
    // Yes, so the default answers one question only.
    default:
        return EAppReturnType::Yes;
    }
}
} // namespace

const TCHAR* LexToString(EAppMsgType::Type MessageType)
{
    switch (MessageType)
    {
    case EAppMsgType::Ok:
        return TEXT("Ok");
    case EAppMsgType::YesNo:
        return TEXT("YesNo");
    case EAppMsgType::OkCancel:
        return TEXT("OkCancel");
    case EAppMsgType::YesNoCancel:
        return TEXT("YesNoCancel");
    case EAppMsgType::CancelRetryContinue:
        return TEXT("CancelRetryContinue");
    case EAppMsgType::YesNoYesAllNoAll:
        return TEXT("YesNoYesAllNoAll");
    case EAppMsgType::YesNoYesAllNoAllCancel:
        return TEXT("YesNoYesAllNoAllCancel");
    case EAppMsgType::YesNoYesAll:
        return TEXT("YesNoYesAll");
    }
    // Reached for a value outside the listed enumerators, so the log line always has valid text.
    return TEXT("Unknown");
}

const TCHAR* LexToString(EAppReturnType::Type ReturnType)
{
    switch (ReturnType)
    {
    case EAppReturnType::No:
        return TEXT("No");
    case EAppReturnType::Yes:
        return TEXT("Yes");
    case EAppReturnType::YesAll:
        return TEXT("YesAll");
    case EAppReturnType::NoAll:
        return TEXT("NoAll");
    case EAppReturnType::Cancel:
        return TEXT("Cancel");
    case EAppReturnType::Ok:
        return TEXT("Ok");
    case EAppReturnType::Retry:
        return TEXT("Retry");
    case EAppReturnType::Continue:
        return TEXT("Continue");
    }
    return TEXT("Unknown");
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message)
{
    return Open(MessageType, Message, FText::GetEmpty());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message, const FText& Title)
{
    FHeadlessDialogState& State = DialogState();
    EAppReturnType::Type Answer = AffirmativeAnswer(MessageType);
    if (State.QueuedAnswers.Num() > 0)
    {
        // Answers are used in the order they were queued, one per dialog. They are not checked
        // against the message type, so a queued Retry is returned even for an Ok dialog.
        Answer = State.QueuedAnswers[0];
        State.QueuedAnswers.RemoveAt(0);
    }
    UE_LOG(LogMessageDialog, Display, TEXT("Message dialog [%s] \"%s\": %s -> %s"), LexToString(MessageType),
           *Title.ToString(), *Message.ToString(), LexToString(Answer));

    FShownMessageDialog Shown;
    Shown.MessageType = MessageType;
    Shown.Title = Title;
    Shown.Message = Message;
    Shown.Answer = Answer;
    // Recorded after the answer is settled, so the entry holds what the caller actually received.
    State.Shown.Add(Shown);
    return Answer;
}

void FHeadlessMessageDialogs::QueueAnswer(EAppReturnType::Type Answer)
{
    DialogState().QueuedAnswers.Add(Answer);
}

// Returns the live array, not a copy: later dialogs add to it and Reset empties it. Copy any
// entries that must outlive those calls.
const TArray<FShownMessageDialog>& FHeadlessMessageDialogs::GetShownDialogs()
{
    return DialogState().Shown;
}

// Clears both lists, since a leftover answer would otherwise be given to the next unrelated
// dialog.
void FHeadlessMessageDialogs::Reset()
{
    DialogState().QueuedAnswers.Reset();
    DialogState().Shown.Reset();
}
