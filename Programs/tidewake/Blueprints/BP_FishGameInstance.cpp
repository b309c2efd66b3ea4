/*
 * Starts the tutorial by copying its steps out of the data table and handing them to the tutorial
 * manager. A missing manager or table, or a tutorial that has already ended, logs a line and
 * returns before any step is set.
 */
#include "BP_FishGameInstance.h"

#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"

DEFINE_LOG_CATEGORY(LogBlueprintUserMessages);

void UBP_FishGameInstance_C::InitTutorialSteps_Implementation()
{
    const UGameInfoManager* GameInfo = GetSubsystem<UGameInfoManager>();
    UTutorialManagerSubsystem* Tutorial = GetSubsystem<UTutorialManagerSubsystem>();
    if (!GameInfo || !Tutorial)
    {
        UE_LOG(LogBlueprintUserMessages, Error, TEXT("BP_FishGameInstance: no game-information or tutorial manager"));
        return;
    }
    if (!GameInfo->IsTutorialMode())
    {
        UE_LOG(LogBlueprintUserMessages, Display, TEXT("The tutorial has ended; no tutorial step starts"));
        return;
    }
    if (!TutorialStepTable)
    {
        UE_LOG(LogBlueprintUserMessages, Error, TEXT("BP_FishGameInstance: no tutorial step table is set"));
        return;
    }
    TArray<FTutorialStep*> Rows;
    TutorialStepTable->GetAllRows<FTutorialStep>(TEXT("BP_FishGameInstance"), Rows);
    TArray<FTutorialStep> Steps;
    for (const FTutorialStep* Row : Rows)
    {
        // The rows point into the table, so the steps are copied by value.
        Steps.Add(*Row);
    }
    // The steps must be in place before the current one can be applied.
    Tutorial->InitSteps(Steps);
    Tutorial->ApplyCurrentTutorialStep();
}
