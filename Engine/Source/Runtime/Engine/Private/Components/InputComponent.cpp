/*
 * Picks the class for input components: the one named in the input config if it is found and
 * derives from UInputComponent, otherwise UInputComponent itself.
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
        // An unknown path and a class of the wrong kind both end in the warning and the default.
        if (Class && Class->IsChildOf(UInputComponent::StaticClass()))
        {
            return Class;
        }
        UE_LOG(LogTemp, Warning, TEXT("DefaultInputComponentClass '%s' is not an input component class"), *ClassPath);
    }
    return UInputComponent::StaticClass();
}
