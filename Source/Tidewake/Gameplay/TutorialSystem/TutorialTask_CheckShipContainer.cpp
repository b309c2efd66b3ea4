/*
 * Waits for the ship container to reach a set size by reacting to the save object's update event
 * instead of polling. Execute binds the handler, and each broadcast then looks up the current save
 * object and compares its item count. The outer serves twice: it leads to the world, and it is the
 * manager told to complete the step.
 */
#include "Gameplay/TutorialSystem/TutorialTask_CheckShipContainer.h"

#include "Data/PlayerInfoSaveGame.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Gameplay/Subsystem/GameInfoManager.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"

namespace
{
// Null when there is no game instance or no manager, so callers need only test the result.
UPlayerInfoSaveGame* CurrentSaveObject(const UGameInstance* GameInstance)
{
    const UGameInfoManager* GameInfoManager = UGameInstance::GetSubsystem<UGameInfoManager>(GameInstance);
    return GameInfoManager ? GameInfoManager->GetPlayerInfo() : nullptr;
}
} // namespace

void UTutorialTask_CheckShipContainer::Execute_Implementation(AGameModeBase* GameMode)
{
    Super::Execute_Implementation(GameMode);
    if (!GameMode)
    {
        return;
    }
    UPlayerInfoSaveGame* SaveObject = CurrentSaveObject(GameMode->GetGameInstance());
    if (!IsValid(SaveObject))
    {
        UE_LOG(LogTemp, Error, TEXT("船舱检查教程任务：没有存档对象，无法监听船舱更新，此步骤不会因船舱完成"));
        return;
    }
    // Held weakly: the binding lapses once this task is collected after its step.
    SaveObject->OnShipContainerUpdate.AddDynamic(this, &UTutorialTask_CheckShipContainer::OnShipContainerUpdate);
}

void UTutorialTask_CheckShipContainer::BeforTutorialComplete_Implementation()
{
    Super::BeforTutorialComplete_Implementation();
}

void UTutorialTask_CheckShipContainer::OnShipContainerUpdate()
{
    // The event carries no arguments, so the world is reached through the outer.
    const UWorld* World = GetOuter() ? GetOuter()->GetWorld() : nullptr;
    const UPlayerInfoSaveGame* SaveObject = CurrentSaveObject(World ? World->GetGameInstance() : nullptr);
    if (!IsValid(SaveObject))
    {
        UE_LOG(LogTemp, Error, TEXT("船舱检查教程任务：船舱已更新，但找不到当前存档对象，步骤未完成"));
        return;
    }
    // Exact match, not a minimum: with ReqItemsCount 3, updates at 2 or 4 items leave the step
    // running.
    if (SaveObject->ShipContainerItems.Num() != ReqItemsCount)
    {
        return;
    }
    if (UTutorialManagerSubsystem* TutorialManager = Cast<UTutorialManagerSubsystem>(GetOuter()))
    {
        TutorialManager->CompleteTutorialStep();
    }
}
