/*
 * Converts strings to integers through FCString::Atoi, whose parsing rules therefore apply.
 */
#include "Kismet/KismetStringLibrary.h"

#include "Misc/CString.h"

int32 UKismetStringLibrary::Conv_StringToInt(const FString& InString)
{
    return FCString::Atoi(*InString);
}
