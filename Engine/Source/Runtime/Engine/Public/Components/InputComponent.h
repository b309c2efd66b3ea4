// The component through which a pawn or controller receives input; input modules derive their own.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UInputComponent();

    /** The class made for input: [/Script/Engine.InputSettings] DefaultInputComponentClass of the Input
     *  config, else the enhanced input component when that module is linked (the engine's base setting), else
     *  UInputComponent. */
    static UClass* GetDefaultInputComponentClass();
};
