/*
 * Tells which world a level belongs to from its stored pointer.
 */
#include "Engine/Level.h"

#include "Engine/World.h"

UWorld* ULevel::GetWorld() const
{
    return OwningWorld;
}
