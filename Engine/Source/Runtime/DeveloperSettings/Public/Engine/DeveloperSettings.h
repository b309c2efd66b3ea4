// The base of project settings classes: a config class whose default object holds the values, listed in the
// project settings under a container, a category and a section.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DeveloperSettings.generated.h"

#ifndef DEVELOPERSETTINGS_API
#define DEVELOPERSETTINGS_API
#endif

UCLASS(Abstract)
class DEVELOPERSETTINGS_API UDeveloperSettings : public UObject
{
    GENERATED_BODY()

public:
    UDeveloperSettings();

    /** "Project": the settings container the class is listed in. */
    virtual FName GetContainerName() const;
    /** The category within the container; "Game" unless a class says otherwise. */
    virtual FName GetCategoryName() const;
    /** The section within the category: the class's name. */
    virtual FName GetSectionName() const;

#if WITH_EDITOR
    virtual FText GetSectionText() const;
    virtual FText GetSectionDescription() const;
#endif

protected:
    /** Read by GetCategoryName and GetSectionName; set in a constructor to move the class elsewhere. */
    FName CategoryName;
    FName SectionName;
};
