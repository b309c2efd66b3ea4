// Blueprint helpers of the AI module: the simple move of a controller's pawn to a place.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "AIBlueprintHelperLibrary.generated.h"

class AController;

UCLASS()
class AIMODULE_API UAIBlueprintHelperLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    /** The controller's pawn follows a path to Goal (made for the controller when it has none). */
    UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
    static void SimpleMoveToLocation(AController* Controller, const FVector& Goal);
};
