// Modal message dialogs. Headless, a dialog is written to the log and answered at once: with the button a test
// queued, or else the affirmative one (Ok, Yes, Continue). Every dialog shown is recorded so tests can read it.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Internationalization/Text.h"

namespace EAppMsgType
{
enum Type
{
    Ok,
    YesNo,
    OkCancel,
    YesNoCancel,
    CancelRetryContinue,
    YesNoYesAllNoAll,
    YesNoYesAllNoAllCancel,
    YesNoYesAll,
};
}

namespace EAppReturnType
{
enum Type
{
    No,
    Yes,
    YesAll,
    NoAll,
    Cancel,
    Ok,
    Retry,
    Continue,
};
}

CORE_API const TCHAR* LexToString(EAppMsgType::Type MessageType);
CORE_API const TCHAR* LexToString(EAppReturnType::Type ReturnType);

struct CORE_API FMessageDialog
{
    static EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message);
    static EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message, const FText& Title);
};

/** One dialog as it was shown and answered. */
struct FShownMessageDialog
{
    EAppMsgType::Type MessageType = EAppMsgType::Ok;
    FText Title;
    FText Message;
    EAppReturnType::Type Answer = EAppReturnType::Ok;
};

/** The headless side of FMessageDialog: scripted answers and the record of dialogs shown. */
struct CORE_API FHeadlessMessageDialogs
{
    /** The next dialogs opened take these answers, in order; then the affirmative default applies again. */
    static void QueueAnswer(EAppReturnType::Type Answer);
    static const TArray<FShownMessageDialog>& GetShownDialogs();
    /** Forgets queued answers and shown dialogs. */
    static void Reset();
};
