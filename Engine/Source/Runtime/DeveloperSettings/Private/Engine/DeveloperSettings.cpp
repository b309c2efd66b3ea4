/*
 * Supplies the default container, category and section names under which a settings class is
 * listed, and derives the editor's section title from the section name.
 */
#include "Engine/DeveloperSettings.h"

UDeveloperSettings::UDeveloperSettings()
{
    CategoryName = FName(TEXT("Game"));
}

FName UDeveloperSettings::GetContainerName() const
{
    return FName(TEXT("Project"));
}

FName UDeveloperSettings::GetCategoryName() const
{
    return CategoryName;
}

FName UDeveloperSettings::GetSectionName() const
{
    // GetClass() is the object's actual class, so subclasses that set no SectionName still get
    // separate sections.
    return SectionName.IsNone() ? GetClass()->GetFName() : SectionName;
}

#if WITH_EDITOR
FText UDeveloperSettings::GetSectionText() const
{
    return FText::FromName(GetSectionName());
}

FText UDeveloperSettings::GetSectionDescription() const
{
    return FText::GetEmpty();
}
#endif
