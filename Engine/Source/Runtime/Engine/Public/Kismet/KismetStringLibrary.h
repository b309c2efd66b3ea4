// String conversions that Blueprints call as nodes.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetStringLibrary.generated.h"

UCLASS()
class ENGINE_API UKismetStringLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    /** The whole number at the start of the text after blanks ("3" and "2.5" give 3 and 2, "abc" and "" give 0);
     *  values beyond int32 saturate. */
    UFUNCTION(BlueprintPure, Category = "Utilities|String")
    static int32 Conv_StringToInt(const FString& InString);
};
