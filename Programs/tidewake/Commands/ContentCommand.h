// `tidewake content …`: check, show and edit the content files, running the assets' editor hooks headlessly.
#pragma once

#include "CoreMinimal.h"

#include <ostream>

namespace UE::Host
{
/**
 * content check                          load every asset and Blueprint default file, report errors (exit 1 on any)
 * content show <asset>                   print an asset's properties (or a Blueprint's defaults) as JSON
 * content duplicate <asset> <new name>   duplicate next to itself (PostDuplicate), write the new file
 * content set <asset> <property> <value> set a property as the editor does (clamps, PostEditChangeProperty), save
 * An asset is named by object path (/Game/Data/Shapes/Hull3.Hull3), package (/Game/Data/Shapes/Hull3) or file.
 * Results go to Out, errors to the log; message dialogs are answered with their affirmative button.
 */
int32 RunContentCommand(const TArray<FString>& Arguments, std::ostream& Out);

int32 RunContentCheck(std::ostream& Out);
int32 RunContentShow(const FString& AssetName, std::ostream& Out);
int32 RunContentDuplicate(const FString& AssetName, const FString& NewAssetName, std::ostream& Out);
int32 RunContentSet(const FString& AssetName, const FString& PropertyPath, const FString& ValueText, std::ostream& Out);
} // namespace UE::Host
