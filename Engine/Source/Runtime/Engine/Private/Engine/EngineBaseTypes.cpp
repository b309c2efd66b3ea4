/*
 * Handles a tick function's enabled state around registration, and parses travel URLs of the form
 * map?option?key=value. A URL splits into Map and the list Op; relative travel starts from a base
 * URL and overrides it key by key, while other travel takes the text alone.
 */
#include "Engine/EngineBaseTypes.h"

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
    bTickEnabled = bInEnabled;
    if (!bRegistered)
    {
        // Records an explicit choice, so that RegisterTickFunction does not replace it with
        // bStartWithTickEnabled.
        bEnableSetBeforeRegistration = true;
    }
}

void FTickFunction::RegisterTickFunction()
{
    if (bRegistered)
    {
        return;
    }
    if (!bEnableSetBeforeRegistration)
    {
        bTickEnabled = bStartWithTickEnabled;
    }
    bRegistered = true;
}

// With base options Name=A and listen, the relative text "?Name=B" keeps the base map and gives
// listen, Name=B: the old Name entry is removed and the new one appended.
FURL::FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type)
{
    const FString Text(TextURL ? TextURL : TEXT(""));
    const int32 FirstQuestion = Text.Find(TEXT("?"), ESearchCase::CaseSensitive);
    Map = FirstQuestion == INDEX_NONE ? Text : Text.Left(FirstQuestion);
    Map.TrimStartAndEndInline();

    TArray<FString> NewOptions;
    if (FirstQuestion != INDEX_NONE)
    {
        Text.RightChop(FirstQuestion + 1).ParseIntoArray(NewOptions, TEXT("?"), true);
    }

    if (Type == TRAVEL_Relative && Base)
    {
        if (Map.IsEmpty())
        {
            Map = Base->Map;
        }
        Op = Base->Op;
        for (const FString& Option : NewOptions)
        {
            // A new value for a key replaces the old one.
            FString Key = Option;
            Option.Split(TEXT("="), &Key, nullptr);
            Op.RemoveAll(
                [&Key](const FString& Existing)
                {
                    FString ExistingKey = Existing;
                    Existing.Split(TEXT("="), &ExistingKey, nullptr);
                    return ExistingKey == Key;
                });
            Op.Add(Option);
        }
    }
    else
    {
        Op = MoveTemp(NewOptions);
    }
}

bool FURL::HasOption(const TCHAR* Test) const
{
    return GetOption(Test, nullptr) != nullptr;
}

// Match may end in "=" or not; both find the same key. The result points into the string stored in
// Op, so it is valid only while that entry is unchanged.
const TCHAR* FURL::GetOption(const TCHAR* Match, const TCHAR* Default) const
{
    const FString MatchString(Match);
    const bool bWantsValue = MatchString.EndsWith(TEXT("="));
    const FString Key = bWantsValue ? MatchString.LeftChop(1) : MatchString;
    for (const FString& Option : Op)
    {
        FString OptionKey = Option;
        FString OptionValue;
        if (!Option.Split(TEXT("="), &OptionKey, &OptionValue))
        {
            OptionKey = Option;
        }
        if (OptionKey == Key)
        {
            const int32 Equals = Option.Find(TEXT("="), ESearchCase::CaseSensitive);
            // "Name=B" yields "B". An option without "=" yields its terminating null, an empty but
            // non-null string, which is how HasOption recognizes bare flags.
            return Equals == INDEX_NONE ? *Option + Option.Len() : *Option + Equals + 1;
        }
    }
    return Default;
}

FString FURL::OptionsToString() const
{
    FString Result;
    for (const FString& Option : Op)
    {
        Result += TEXT("?");
        Result += Option;
    }
    return Result;
}
