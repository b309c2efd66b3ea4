/*
 * Defines the global GObjectSlotTable object, which has static storage duration.
 */
#include "UObject/ObjectSlotTable.h"

FObjectSlotTable GObjectSlotTable;
