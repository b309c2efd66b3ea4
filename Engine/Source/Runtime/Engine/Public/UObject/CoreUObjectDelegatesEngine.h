// FCoreUObjectDelegates::PostLoadMapWithWorld: declared with FCoreUObjectDelegates in UObject/UObjectGlobals.h,
// defined by the Engine module and broadcast by UEngine::LoadMap once the new world has begun play.
#pragma once

#include "UObject/UObjectGlobals.h"
