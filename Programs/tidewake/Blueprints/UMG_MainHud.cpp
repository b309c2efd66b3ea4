/*
 * Each tutorial call replaces the hidden set, keeping only names found in Parts and each of them
 * once, and the description marks those parts as hidden.
 */
#include "UMG_MainHud.h"

void UUMG_MainHud_C::TutorialHideUI_Implementation(const TArray<FName>& UINames)
{
    HiddenParts.Empty();
    for (const FName& Name : UINames)
    {
        if (Parts.Contains(Name))
        {
            HiddenParts.AddUnique(Name);
        }
    }
}

FString UUMG_MainHud_C::DescribeParts() const
{
    FString Result;
    for (const FName& Part : Parts)
    {
        if (!Result.IsEmpty())
        {
            Result += TEXT(", ");
        }
        Result += Part.ToString() + (IsPartShown(Part) ? TEXT("") : TEXT(" (hidden)"));
    }
    return Result;
}
