// The harbour HUD's Blueprint: its named parts, of which a tutorial step hides those it names and shows the rest.
#pragma once

#include "CoreMinimal.h"
#include "Widget/TutorialControlWidget_Base.h"
#include "UMG_MainHud.generated.h"

UCLASS(BlueprintStandIn = "/Game/UI/HUD/UMG_MainHud")
class UUMG_MainHud_C : public UTutorialControlWidget_Base
{
    GENERATED_BODY()

public:
    void TutorialHideUI_Implementation(const TArray<FName>& UINames) override;

    bool IsPartShown(FName Part) const { return Parts.Contains(Part) && !HiddenParts.Contains(Part); }
    /** "QuestPanel, MapButton (hidden), ..." in the parts' order. */
    FString DescribeParts() const;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "HUD")
    TArray<FName> Parts;

private:
    TArray<FName> HiddenParts;
};
