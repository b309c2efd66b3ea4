// Editor operations on content assets, headless: what the editor does when a designer duplicates an asset or
// edits a property in the details panel, so that the assets' editor hooks run as they do in the editor.
#pragma once

#include "CoreMinimal.h"

#if WITH_EDITOR

class UObject;

DECLARE_LOG_CATEGORY_EXTERN(LogAssetEditing, Log, All);

struct ENGINE_API FAssetEditing
{
    /**
     * Duplicates a content asset next to itself under NewAssetName: DuplicateObject into the new package (which runs
     * PostDuplicate(false)), then, with bSave, writes the copy to its file. Null, with an error line, when the source
     * is not a content asset, the name is not a valid asset name or an asset of that name exists.
     */
    static UObject* DuplicateAsset(UObject* SourceAsset, const FString& NewAssetName, bool bSave = true);

    /**
     * Sets a property from text as the details panel does: the text is imported into the value at PropertyPath
     * ("QuestID", "Slots[2].X", "PassiveTriggerConfig.PercentageValue"), a number is clamped to the property's
     * ClampMin and ClampMax, and then the asset's PostEditChangeProperty runs. Only editable properties can be set.
     * False, with an error line and nothing changed, when the path or the text does not fit.
     */
    static bool SetPropertyValue(UObject* Asset, const FString& PropertyPath, const FString& ValueText);

    /** Writes the asset to its content file. */
    static bool SaveAsset(const UObject* Asset);
};

#endif // WITH_EDITOR
