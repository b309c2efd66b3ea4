/*
 * Hands out delegate IDs that count up from 1.
 */
#include "Delegates/IDelegateInstance.h"

uint64 FDelegateHandle::GenerateNewID()
{
    static uint64 NextID = 0;
    return ++NextID;
}
