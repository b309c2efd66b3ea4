/*
 * Constructs an actor with its primary tick switched off by default.
 */
#include "GameFramework/Info.h"

AInfo::AInfo()
{
    PrimaryActorTick.bCanEverTick = false;
}
