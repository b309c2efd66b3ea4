// Concrete user widgets for the viewport and Slate suites.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UMGTestTypes.generated.h"

UCLASS()
class UTestPlainUserWidget : public UUserWidget
{
    GENERATED_BODY()
};

/** Counts how often it entered and left the viewport. */
UCLASS()
class UTestLifecycleWidget : public UUserWidget
{
    GENERATED_BODY()

public:
    int32 Constructs = 0;
    int32 Destructs = 0;

protected:
    void NativeConstruct() override { ++Constructs; }
    void NativeDestruct() override { ++Destructs; }
};

UCLASS()
class UTestDerivedLifecycleWidget : public UTestLifecycleWidget
{
    GENERATED_BODY()
};
