/*
 * Appends a key mapping to the context and returns a reference, good until the array next grows.
 */
#include "InputMappingContext.h"

#include "InputAction.h"

FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Action, FKey ToKey)
{
    FEnhancedActionKeyMapping& Mapping = Mappings.AddDefaulted_GetRef();
    Mapping.Action = const_cast<UInputAction*>(Action);
    Mapping.Key = ToKey;
    return Mapping;
}
