/*
 * Reports a level's owning world and creates its tick lists on first use.
 */
#include "Engine/Level.h"

#include "Engine/World.h"

UWorld* ULevel::GetWorld() const
{
    return OwningWorld;
}

FTickTaskLevel& ULevel::GetTickTaskLevel()
{
    if (!TickTaskLevel)
    {
        TickTaskLevel = MakeUnique<FTickTaskLevel>();
    }
    return *TickTaskLevel;
}
