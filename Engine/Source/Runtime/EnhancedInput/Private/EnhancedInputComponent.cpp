/*
 * Keeps the list of action event bindings and runs a binding's handler on request. Each binding
 * gets a handle from a running counter, by which it is found or removed later.
 */
#include "EnhancedInputComponent.h"

void FEnhancedInputActionEventBinding::Execute(const FInputActionInstance& Instance) const
{
    if (Object.IsValid() && Handler)
    {
        Handler(Instance);
    }
}

FEnhancedInputActionEventBinding&
UEnhancedInputComponent::AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent, const UObject* Object,
                                    TFunction<void(const FInputActionInstance&)> Handler)
{
    // Each binding has its own allocation, so the returned reference survives growth of the array
    // and ends when the binding is removed.
    EnhancedActionEventBindings.Add(
        MakeUnique<FEnhancedInputActionEventBinding>(Action, TriggerEvent, Object, MoveTemp(Handler), NextHandle++));
    return *EnhancedActionEventBindings.Last();
}

bool UEnhancedInputComponent::RemoveBindingByHandle(uint32 Handle)
{
    const int32 Removed =
        EnhancedActionEventBindings.RemoveAll([Handle](const TUniquePtr<FEnhancedInputActionEventBinding>& Binding)
                                              { return Binding->GetHandle() == Handle; });
    return Removed > 0;
}
