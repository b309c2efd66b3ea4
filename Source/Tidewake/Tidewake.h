// The Tidewake game module: its log categories.
#pragma once

#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogTidewake, Log, All);

/** The top-down player controller's error about a missing Enhanced Input component. */
DECLARE_LOG_CATEGORY_EXTERN(LogTemplateCharacter, Log, All);
