/*
 * Chooses the class used for new input components: the one named in the input settings, else the
 * enhanced input component, else the plain engine class.
 */
#include "Components/InputComponent.h"

#include "Misc/ConfigCacheIni.h"

UInputComponent::UInputComponent()
{
}

UClass* UInputComponent::GetDefaultInputComponentClass()
{
    FString ClassPath;
    if (GConfig && GConfig->GetString(TEXT("/Script/Engine.InputSettings"), TEXT("DefaultInputComponentClass"),
                                      ClassPath, GInputIni))
    {
        UClass* Class = FindClassByPath(ClassPath);
        if (Class && Class->IsChildOf(UInputComponent::StaticClass()))
        {
            return Class;
        }
        UE_LOG(LogTemp, Warning, TEXT("DefaultInputComponentClass '%s' is not an input component class"), *ClassPath);
    }
    // The engine's base setting names the enhanced input component when that module is linked.
    UClass* Enhanced = FindClassByPath(TEXT("/Script/EnhancedInput.EnhancedInputComponent"));
    // Also reached when the configured class is missing or unrelated, so a bad setting costs a
    // warning and the caller still gets a usable class.
    return Enhanced && Enhanced->IsChildOf(UInputComponent::StaticClass()) ? Enhanced : UInputComponent::StaticClass();
}
