/*
 * Keeps a level's tick functions in lists by tick group, actors apart from components, and
 * separately parses travel URLs. A function and its FTickTaskLevel point at each other: the
 * function holds its list group and index, so it can be removed without a search, and whichever
 * side is destroyed first clears the link. Removal only blanks a slot, which keeps indexes valid
 * while a list is being run; Compact later closes the gaps and moves functions whose group has
 * changed. FURL splits text into a map and options, and can build on a base URL.
 */
#include "Engine/EngineBaseTypes.h"

#include "Engine/Level.h"

#include <initializer_list>

// Copies the settings but not the registration. The lists hold the address of one particular
// object, so a copy starts out unlisted and must be registered itself.
FTickFunction::FTickFunction(const FTickFunction& Other)
{
    CopySettings(Other);
}

FTickFunction& FTickFunction::operator=(const FTickFunction& Other)
{
    if (this != &Other)
    {
        CopySettings(Other);
    }
    return *this;
}

FTickFunction::~FTickFunction()
{
    // Without this a list would keep a pointer to a dead function.
    UnRegisterTickFunction();
}

void FTickFunction::CopySettings(const FTickFunction& Other)
{
    TickGroup = Other.TickGroup;
    bTickEvenWhenPaused = Other.bTickEvenWhenPaused;
    bCanEverTick = Other.bCanEverTick;
    bStartWithTickEnabled = Other.bStartWithTickEnabled;
    bAllowTickOnDedicatedServer = Other.bAllowTickOnDedicatedServer;
    bComponentTick = Other.bComponentTick;
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
    bTickEnabled = bInEnabled;
    if (!bRegistered)
    {
        // Remembers an explicit choice made early. With bStartWithTickEnabled true, a call with
        // false before registration still leaves the function disabled afterwards.
        bEnableSetBeforeRegistration = true;
    }
}

void FTickFunction::RegisterTickFunction(ULevel* Level)
{
    if (bRegistered)
    {
        return;
    }
    if (!bEnableSetBeforeRegistration)
    {
        bTickEnabled = bStartWithTickEnabled;
    }
    // Also set when Level is null; the function then counts as registered but is in no list.
    bRegistered = true;
    if (Level)
    {
        Level->GetTickTaskLevel().Add(*this);
    }
}

void FTickFunction::UnRegisterTickFunction()
{
    bRegistered = false;
    // Null when it was registered without a level or when the lists were destroyed first.
    if (TickTaskLevel)
    {
        TickTaskLevel->Remove(*this);
    }
}

// Functions can outlive the level's lists. Cutting their links here keeps a later
// UnRegisterTickFunction from reaching into freed memory.
FTickTaskLevel::~FTickTaskLevel()
{
    for (int32 Group = 0; Group < TG_MAX; ++Group)
    {
        for (TArray<FTickFunction*>* List : {&ActorTicks[Group], &ComponentTicks[Group]})
        {
            for (FTickFunction* Function : *List)
            {
                if (Function)
                {
                    Function->TickTaskLevel = nullptr;
                    Function->ListIndex = INDEX_NONE;
                }
            }
        }
    }
}

void FTickTaskLevel::Add(FTickFunction& Function)
{
    const ETickingGroup Group = Function.TickGroup < TG_MAX ? Function.TickGroup : TG_PrePhysics;
    TArray<FTickFunction*>& List = ListFor(Function, Group);
    Function.TickTaskLevel = this;
    // TickGroup may be changed while the function is listed, so the list it really sits in is
    // recorded for Remove.
    Function.ListedGroup = Group;
    Function.ListIndex = List.Add(&Function);
}

void FTickTaskLevel::Remove(FTickFunction& Function)
{
    TArray<FTickFunction*>& List = ListFor(Function, Function.ListedGroup);
    if (List.IsValidIndex(Function.ListIndex) && List[Function.ListIndex] == &Function)
    {
        // Blanked rather than erased: the other functions' ListIndex values stay right, and a
        // RunList in progress keeps its place.
        List[Function.ListIndex] = nullptr;
        bNeedsCompaction = true;
    }
    Function.TickTaskLevel = nullptr;
    Function.ListIndex = INDEX_NONE;
}

// Within a group the actor list runs before the component list.
void FTickTaskLevel::RunTickGroup(ETickingGroup Group, float DeltaTime, ELevelTick TickType, bool bPaused)
{
    if (ActorTicks[Group].Num() > 0)
    {
        RunList(ActorTicks[Group], Group, DeltaTime, TickType, bPaused);
    }
    if (ComponentTicks[Group].Num() > 0)
    {
        RunList(ComponentTicks[Group], Group, DeltaTime, TickType, bPaused);
    }
}

// Last is included. EndFrame runs once, after the final group.
void FTickTaskLevel::RunTickGroups(ETickingGroup First, ETickingGroup Last, float DeltaTime, ELevelTick TickType,
                                   bool bPaused)
{
    for (int32 Group = First; Group <= Last; ++Group)
    {
        RunTickGroup(ETickingGroup(Group), DeltaTime, TickType, bPaused);
    }
    EndFrame();
}

void FTickTaskLevel::RunList(TArray<FTickFunction*>& List, ETickingGroup Group, float DeltaTime, ELevelTick TickType,
                             bool bPaused)
{
    // Indexed, not iterated: a tick may register functions and so grow the list.
    const int32 Count = List.Num();
    // Count was taken before the loop, so functions added by a tick wait for the next run of this
    // list. The data pointer is fetched again on each pass because growth can move the array.
    for (int32 Index = 0; Index < Count; ++Index)
    {
        FTickFunction* Function = List.GetData()[Index];
        if (!Function)
        {
            continue;
        }
        // The group was changed after listing. The function is not run under its old group and
        // waits for Compact to move it.
        if (Function->TickGroup != Group)
        {
            bNeedsCompaction = true;
            continue;
        }
        if (Function->ShouldTick(bPaused))
        {
            Function->ExecuteTick(DeltaTime, TickType);
        }
    }
}

// Packs each list in place and renumbers it. With A, null, B, C where C has changed group, A keeps
// index 0, B moves from 2 to 1, the length becomes 2, and C goes into Moved.
void FTickTaskLevel::Compact()
{
    bNeedsCompaction = false;
    TArray<FTickFunction*> Moved;
    for (int32 Group = 0; Group < TG_MAX; ++Group)
    {
        for (TArray<FTickFunction*>* List : {&ActorTicks[Group], &ComponentTicks[Group]})
        {
            int32 Kept = 0;
            for (FTickFunction* Function : *List)
            {
                if (!Function)
                {
                    continue;
                }
                if (Function->TickGroup != Group && Function->TickGroup < TG_MAX)
                {
                    Moved.Add(Function);
                    continue;
                }
                Function->ListIndex = Kept;
                (*List)[Kept++] = Function;
            }
            // Keeps the memory, so refilling the list need not allocate.
            List->SetNum(Kept, EAllowShrinking::No);
        }
    }
    // Added only after the lists are packed, so Add appends each function to a list without gaps.
    for (FTickFunction* Function : Moved)
    {
        Add(*Function);
    }
}

// Blanked slots are not counted.
int32 FTickTaskLevel::NumListed() const
{
    int32 Count = 0;
    for (int32 Group = 0; Group < TG_MAX; ++Group)
    {
        for (const TArray<FTickFunction*>* List : {&ActorTicks[Group], &ComponentTicks[Group]})
        {
            for (const FTickFunction* Function : *List)
            {
                Count += Function ? 1 : 0;
            }
        }
    }
    return Count;
}

// Relative travel inherits the base's map, if none is given, and its options. Base
// "Hub?Name=A?Mode=1" with text "?Name=B" gives map "Hub" and options "Mode=1", "Name=B": the old
// Name goes and the new one lands at the end. Other travel types, or a null base, use the text
// alone.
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
            // An option without "=" is its own key, which is why Key starts as the whole text.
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

// "Name" and "Name=" look up the same key. For "Name=Bob" the "=" is at 4, so the result points at
// character 5, "Bob". A bare flag gives an empty but non-null string, which is what lets HasOption
// tell it from an absent one. The pointer leads into Op's own text and holds only while that
// option is unchanged.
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
            return Equals == INDEX_NONE ? *Option + Option.Len() : *Option + Equals + 1;
        }
    }
    return Default;
}

// Puts "?" before each option, so "A=1" and "B" become "?A=1?B", a form the constructor can parse
// again.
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
