/*
 * Offers static helpers that find a world through a context object and then query it or act on it.
 * WorldOf does the lookup, and its callers turn a null world into null, false, zero or an empty
 * result. The option functions need no world: they parse strings such as "?Map=Arena?Team=2", with
 * GrabOption cutting off one pair at a time and GetKeyValue splitting it.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY_STATIC(LogLevel, Log, All);

namespace
{
UWorld* WorldOf(const UObject* WorldContextObject)
{
    // A context object that leads to no world is logged and gives null instead of stopping the
    // program.
    return GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull)
                   : nullptr;
}
} // namespace

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
    const UWorld* World = WorldOf(WorldContextObject);
    if (!World)
    {
        return nullptr;
    }
    const TArray<APlayerController*> Controllers = World->GetPlayerControllers();
    // The index check also turns away negative numbers.
    return Controllers.IsValidIndex(PlayerIndex) ? Controllers[PlayerIndex] : nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
    const APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
    return PlayerController ? PlayerController->GetPawnOrSpectator() : nullptr;
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
    const UGameInstance* GameInstance = GetGameInstance(WorldContextObject);
    APlayerController* PlayerController = GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
    // The request is made through the first local player's controller; without one the pause state
    // stays as it is.
    return PlayerController ? PlayerController->SetPause(bPaused) : false;
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World && World->IsPaused();
}

double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetTimeSeconds() : 0.0;
}

double UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetDeltaSeconds() : 0.0;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
    UWorld* World = WorldOf(WorldContextObject);
    if (!World || !GEngine)
    {
        return;
    }
    FString Command = LevelName.ToString();
    if (Options.Len() > 0)
    {
        // The separator is added here, so Options comes without a leading one: "Arena" and
        // "listen" make "Arena?listen".
        Command += TEXT("?");
        Command += Options;
    }
    // Built only to resolve and check the map name against the current URL; the travel itself is
    // given the command string.
    const FURL TestURL(&World->URL, *Command, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative);
    if (!UEngine::MakeSureMapNameIsValid(TestURL.Map))
    {
        UE_LOG(LogLevel, Warning, TEXT("WARNING: The map '%s' does not exist."), *TestURL.Map);
        return;
    }
    GEngine->SetClientTravel(World, *Command, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative);
}

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetMapName() : FString();
}

// Cuts the first pair off Options. "?A=1?B=2" gives Result "A=1" and leaves "?B=2"; the next call
// gives "B=2" and leaves an empty string, on which a third call returns false. Text without a
// leading "?" is refused and left unchanged.
bool UGameplayStatics::GrabOption(FString& Options, FString& Result)
{
    if (!Options.StartsWith(TEXT("?"), ESearchCase::CaseSensitive))
    {
        return false;
    }
    Result = Options.RightChop(1);
    const int32 NextInResult = Result.Find(TEXT("?"), ESearchCase::CaseSensitive);
    if (NextInResult != INDEX_NONE)
    {
        Result = Result.Left(NextInResult);
    }
    Options = Options.RightChop(1);
    const int32 NextInOptions = Options.Find(TEXT("?"), ESearchCase::CaseSensitive);
    // The next "?" stays in Options because the following call insists on it; without it parsing
    // would end after one pair.
    Options = NextInOptions != INDEX_NONE ? Options.RightChop(NextInOptions) : FString();
    return true;
}

void UGameplayStatics::GetKeyValue(const FString& Pair, FString& Key, FString& Value)
{
    // Splits at the first "=" only, so "Cmd=a=b" gives the key "Cmd" and the value "a=b".
    const int32 EqualsIndex = Pair.Find(TEXT("="), ESearchCase::CaseSensitive);
    if (EqualsIndex != INDEX_NONE)
    {
        Key = Pair.Left(EqualsIndex);
        Value = Pair.RightChop(EqualsIndex + 1);
    }
    else
    {
        // A bare word such as "listen" is a key with an empty value.
        Key = Pair;
        Value = FString();
    }
}

// Takes Options by value because GrabOption eats the string. The first match wins:
// "?Team=1?Team=2" gives "1" for "Team". A missing key and a key without a value both give an
// empty string; HasOption tells them apart.
FString UGameplayStatics::ParseOption(FString Options, const FString& Key)
{
    FString Pair, PairKey, PairValue;
    while (GrabOption(Options, Pair))
    {
        GetKeyValue(Pair, PairKey, PairValue);
        if (Key == PairKey)
        {
            return PairValue;
        }
    }
    return FString();
}

bool UGameplayStatics::HasOption(FString Options, const FString& InKey)
{
    FString Pair, PairKey, PairValue;
    while (GrabOption(Options, Pair))
    {
        GetKeyValue(Pair, PairKey, PairValue);
        if (InKey == PairKey)
        {
            return true;
        }
    }
    return false;
}

int32 UGameplayStatics::GetIntOption(const FString& Options, const FString& Key, int32 DefaultValue)
{
    const FString Value = ParseOption(Options, Key);
    // The default covers only a missing or empty value. Text that is not a number goes through
    // Atoi, so "?Bots=abc" gives 0.
    return Value.IsEmpty() ? DefaultValue : FCString::Atoi(*Value);
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                           TArray<AActor*>& OutActors)
{
    // Emptied before the checks, so an early return cannot leave results of an earlier search in
    // the array.
    OutActors.Reset();
    if (!ActorClass.Get())
    {
        return;
    }
    if (const UWorld* World = WorldOf(WorldContextObject))
    {
        for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
        {
            OutActors.Add(*It);
        }
    }
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
    if (!ActorClass.Get())
    {
        return nullptr;
    }
    if (const UWorld* World = WorldOf(WorldContextObject))
    {
        for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
        {
            // Stops at the first actor the iterator yields; with several matches, which one that
            // is depends on the iteration order.
            return *It;
        }
    }
    return nullptr;
}

void UGameplayStatics::GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors)
{
    OutActors.Reset();
    if (Tag.IsNone())
    {
        return;
    }
    if (const UWorld* World = WorldOf(WorldContextObject))
    {
        // Goes through the world's actors one by one, so the cost grows with their number, not
        // with the number of matches.
        for (TActorIterator<AActor> It(World); It; ++It)
        {
            if (It->ActorHasTag(Tag))
            {
                OutActors.Add(*It);
            }
        }
    }
}
