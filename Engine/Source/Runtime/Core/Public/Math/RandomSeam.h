// The seam between FMath::Rand() and the C runtime's rand(), so tests can script the values drawn.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"

#include <initializer_list>

/**
 * Scripted values are returned by the next Rand() calls in order; after them Rand() falls back to rand(), or, in
 * strict mode, fails a check so a test sees a draw it did not expect.
 */
class FRandomSeam
{
public:
    /** Replaces any values still scripted. */
    CORE_API static void Script(std::initializer_list<int32> Values);
    CORE_API static void Script(const TArray<int32>& Values);
    CORE_API static void SetStrict(bool bInStrict);
    /** Drops the script, leaves strict mode and zeroes the draw count. */
    CORE_API static void Reset();
    /** Rand() calls since the last Reset. */
    CORE_API static int32 NumDrawn();
    CORE_API static int32 NumScriptedLeft();

    /** What FMath::Rand() returns. */
    CORE_API static int32 Draw();
};
