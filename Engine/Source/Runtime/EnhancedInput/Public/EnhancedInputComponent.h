// The input component of Enhanced Input: bindings of actions' trigger events to handlers, run in binding order
// (started bindings before the others) when the player input evaluates the frame.
#pragma once

#include "Components/InputComponent.h"
#include "CoreMinimal.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "UObject/WeakObjectPtr.h"
#include "EnhancedInputComponent.generated.h"

/** The events of an action's trigger state, as flags. */
enum class ETriggerEvent : uint8
{
    None = 0,
    Triggered = 1 << 0,
    Started = 1 << 1,
    Ongoing = 1 << 2,
    Canceled = 1 << 3,
    Completed = 1 << 4,
};

/** One BindAction: the action, the event, and the handler on its object. */
class ENHANCEDINPUT_API FEnhancedInputActionEventBinding
{
public:
    FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InEvent, const UObject* InObject,
                                     TFunction<void(const FInputActionInstance&)> InHandler, uint32 InHandle)
        : Action(InAction), TriggerEvent(InEvent), Object(InObject), Handler(MoveTemp(InHandler)), Handle(InHandle)
    {
    }

    const UInputAction* GetAction() const { return Action.Get(); }
    ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
    uint32 GetHandle() const { return Handle; }
    /** Runs the handler unless its object is gone. */
    void Execute(const FInputActionInstance& Instance) const;

private:
    TWeakObjectPtr<const UInputAction> Action;
    ETriggerEvent TriggerEvent;
    FWeakObjectPtr Object;
    TFunction<void(const FInputActionInstance&)> Handler;
    uint32 Handle;
};

UCLASS(Transient)
class ENHANCEDINPUT_API UEnhancedInputComponent : public UInputComponent
{
    GENERATED_BODY()

public:
    /** Handlers may take nothing, the action's value, or the action instance. */
    template <class UserClass>
    FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                                 UserClass* Object, void (UserClass::*Func)())
    {
        return AddBinding(Action, TriggerEvent, Object,
                          [Object, Func](const FInputActionInstance&) { (Object->*Func)(); });
    }
    template <class UserClass>
    FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                                 UserClass* Object, void (UserClass::*Func)(const FInputActionValue&))
    {
        return AddBinding(Action, TriggerEvent, Object,
                          [Object, Func](const FInputActionInstance& Instance)
                          { (Object->*Func)(Instance.GetValue()); });
    }
    template <class UserClass>
    FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                                 UserClass* Object,
                                                 void (UserClass::*Func)(const FInputActionInstance&))
    {
        return AddBinding(Action, TriggerEvent, Object,
                          [Object, Func](const FInputActionInstance& Instance) { (Object->*Func)(Instance); });
    }

    const TArray<TUniquePtr<FEnhancedInputActionEventBinding>>& GetActionEventBindings() const
    {
        return EnhancedActionEventBindings;
    }
    bool RemoveBindingByHandle(uint32 Handle);
    void ClearActionEventBindings() { EnhancedActionEventBindings.Empty(); }

private:
    FEnhancedInputActionEventBinding& AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                                 const UObject* Object,
                                                 TFunction<void(const FInputActionInstance&)> Handler);

    TArray<TUniquePtr<FEnhancedInputActionEventBinding>> EnhancedActionEventBindings;
    uint32 NextHandle = 1;
};
