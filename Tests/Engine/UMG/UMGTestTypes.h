// A concrete user widget for the viewport and Slate suites.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UMGTestTypes.generated.h"

UCLASS()
class UTestPlainUserWidget : public UUserWidget
{
    GENERATED_BODY()
};
