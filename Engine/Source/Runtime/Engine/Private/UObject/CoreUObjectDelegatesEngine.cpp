/*
 * Gives the static map-load delegate PostLoadMapWithWorld its single definition.
 */
#include "UObject/CoreUObjectDelegatesEngine.h"

FCoreUObjectDelegates::FPostLoadMapDelegate FCoreUObjectDelegates::PostLoadMapWithWorld;
