// A mapping context as a content asset: keys mapped to actions. A mapping may negate a key's value and swap its
// first two axes, the two modifiers that turn four keys into one two-axis action.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "InputCoreTypes.h"
#include "InputMappingContext.generated.h"

class UInputAction;

USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FEnhancedActionKeyMapping
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
    TObjectPtr<UInputAction> Action;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
    FKey Key;

    /** The Negate modifier: every axis of the key's value changes sign. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Modifiers")
    bool bNegate = false;

    /** The Swizzle Input Axis Values modifier in its default order (YXZ): X and Y change places. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Modifiers")
    bool bSwizzleYXZ = false;
};

UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputMappingContext : public UDataAsset
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mappings")
    TArray<FEnhancedActionKeyMapping> Mappings;

    FEnhancedActionKeyMapping& MapKey(const UInputAction* Action, FKey ToKey);
    const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }
};
