/*
 * Records the tutorial manager's completed steps in order and tells whether the tutorial runs,
 * finding both members by property name.
 */
#include "TutorialRunListener.h"

#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "UObject/UnrealType.h"

bool UTutorialRunListener::Listen(UTutorialManagerSubsystem& Tutorial)
{
    const FProperty* Property = Tutorial.GetClass()->FindPropertyByName(TEXT("OnStepComplete"));
    FOnStepComplete* Event = Property ? Property->ContainerPtrToValuePtr<FOnStepComplete>(&Tutorial) : nullptr;
    // A class without the property makes Listen fail with nothing bound.
    if (!Event)
    {
        return false;
    }
    // Listening twice still records each step once.
    Event->AddUniqueDynamic(this, &UTutorialRunListener::OnStepComplete);
    return true;
}

bool UTutorialRunListener::IsTutorialRunning(const UTutorialManagerSubsystem& Tutorial)
{
    const FProperty* Property = Tutorial.GetClass()->FindPropertyByName(TEXT("bTutorialing"));
    const bool* Value = Property ? Property->ContainerPtrToValuePtr<bool>(&Tutorial) : nullptr;
    // A missing property counts as not running.
    return Value && *Value;
}

void UTutorialRunListener::OnStepComplete(int32 CompleteIndex)
{
    CompletedSteps.Add(CompleteIndex);
}
