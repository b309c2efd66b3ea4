// The sailing input script's text form: one timed event per line, read whole before anything runs.
//
//   # a comment; blank lines are skipped
//   <seconds> key <Key> down|up            a button, by engine key name (W, LeftShift, F, SpaceBar, ...)
//   <seconds> axis <Key> <x> [<y>]         an analog key held at a value (Gamepad_Left2D 0 1)
//   <seconds> mouse <x> <y>                the cursor placed in viewport pixels
//   <seconds> touch <finger> begin|move|end <x> <y>
//
// Seconds are game time from the start, zero or more; lines may come in any order and run in time order.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/InputScript.h"

struct FInputScriptParseResult
{
    FInputScript Script;
    /** Empty when the text was read; else "line N: what is wrong". */
    FString Error;
    bool IsValid() const { return Error.IsEmpty(); }
};

FInputScriptParseResult ParseInputScriptText(const FString& Text);
