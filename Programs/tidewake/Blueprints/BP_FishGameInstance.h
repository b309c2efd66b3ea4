// The game instance's Blueprint: when the game starts in tutorial mode, it reads the tutorial's steps from their
// data table, hands them to the tutorial manager and applies the first one.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Gameplay/FishGameInstance.h"
#include "BP_FishGameInstance.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogBlueprintUserMessages, Log, All);

UCLASS(BlueprintStandIn = "/Game/Blueprints/BP_FishGameInstance")
class UBP_FishGameInstance_C : public UFishGameInstance
{
    GENERATED_BODY()

public:
    void InitTutorialSteps_Implementation() override;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorial")
    TObjectPtr<UDataTable> TutorialStepTable = nullptr;
};
