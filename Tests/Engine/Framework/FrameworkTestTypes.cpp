/*
 * Turns engine callbacks into lines of text in one shared journal, so that a test can check the
 * order of events by index and their repetition by count. Components, actors, the game mode, the
 * game instance and the subsystems append lines from their lifecycle overrides, and whether an
 * append stands before or after the Super call decides what its line proves. The journal is static
 * and keeps growing from test to test until it is reset. The subsystems also depend on a static
 * switch that starts off, so a test has to raise it before it creates a game instance.
 */
#include "FrameworkTestTypes.h"

#include "Engine/World.h"
#include "TimerManager.h"

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
TArray<FString>& FFrameworkJournal::Lines()
{
    static TArray<FString> Journal;
    return Journal;
}

// Compares whole lines: counting "Old.EndPlay" does not include "Old.EndPlay.Destroyed".
int32 FFrameworkJournal::Count(const FString& Line)
{
    int32 Result = 0;
    for (const FString& Entry : Lines())
    {
        Result += Entry == Line ? 1 : 0;
    }
    return Result;
}

UTestRecordingComponent::UTestRecordingComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UTestRecordingComponent::BeginPlay()
{
    Super::BeginPlay();
    FFrameworkJournal::Add(GetName() + TEXT(".BeginPlay"));
}

void UTestRecordingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    FFrameworkJournal::Add(GetName() + TEXT(".EndPlay"));
    Super::EndPlay(EndPlayReason);
}

void UTestRecordingComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                            FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    FFrameworkJournal::Add(GetName() + TEXT(".Tick"));
}

ATestRecordingActor::ATestRecordingActor()
{
    PrimaryActorTick.bCanEverTick = true;
    First = CreateDefaultSubobject<UTestRecordingComponent>(TEXT("First"));
    Second = CreateDefaultSubobject<UTestRecordingComponent>(TEXT("Second"));
    SetRootComponent(First);
    Second->SetupAttachment(First);
}

// The two lines bracket the base call, so whatever that call journals, such as the components' own
// BeginPlay lines, lands between them.
void ATestRecordingActor::BeginPlay()
{
    FFrameworkJournal::Add(GetName() + TEXT(".BeginPlay.Before"));
    Super::BeginPlay();
    FFrameworkJournal::Add(GetName() + TEXT(".BeginPlay.After"));
}

void ATestRecordingActor::ReceiveBeginPlay_Implementation()
{
    FFrameworkJournal::Add(GetName() + (First->HasBegunPlay() && Second->HasBegunPlay()
                                            ? TEXT(".ReceiveBeginPlay.ComponentsBegun")
                                            : TEXT(".ReceiveBeginPlay.ComponentsNotBegun")));
}

void ATestRecordingActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    FFrameworkJournal::Add(GetName() + TEXT(".Tick"));
}

// Every reason other than LevelTransition is written as Destroyed, so that suffix does not prove a
// Destroy call.
void ATestRecordingActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    FFrameworkJournal::Add(GetName() + (EndPlayReason == EEndPlayReason::LevelTransition
                                            ? TEXT(".EndPlay.LevelTransition")
                                            : TEXT(".EndPlay.Destroyed")));
    Super::EndPlay(EndPlayReason);
}

void ATestRecordingActor::OnTimer()
{
    ++TimerCalls;
}

ATestPausedTickActor::ATestPausedTickActor()
{
    PrimaryActorTick.bTickEvenWhenPaused = true;
}

ATestPawn::ATestPawn()
{
    // An actor takes its location from its root component, so without one the pawn could not stand
    // at a player start.
    SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

ATestGameMode::ATestGameMode()
{
    DefaultPawnClass = ATestPawn::StaticClass();
}

void ATestGameMode::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
    Super::InitGame(MapName, Options, ErrorMessage);
    InitGameMapName = MapName;
    FFrameworkJournal::Add(TEXT("GameMode.InitGame"));
}

void ATestGameMode::BeginPlay()
{
    Super::BeginPlay();
    FFrameworkJournal::Add(TEXT("GameMode.BeginPlay"));
}

// The line grows with what is already true at the call: with subsystems created and play begun it
// reads "GameInstance.OnStart.WithSubsystems.AfterBeginPlay".
void UTestGameInstance::OnStart()
{
    Super::OnStart();
    const UWorld* StartedWorld = GetWorld();
    FFrameworkJournal::Add(FString(TEXT("GameInstance.OnStart")) +
                           (GetSubsystem<UTestDependentSubsystem>() ? TEXT(".WithSubsystems") : TEXT("")) +
                           (StartedWorld && StartedWorld->HasBegunPlay() ? TEXT(".AfterBeginPlay") : TEXT("")));
}

bool UTestSubsystemBase::bEnabled = false;

void UTestSubsystemBase::Deinitialize()
{
    FFrameworkJournal::Add(GetClass()->GetName() + TEXT(".Deinitialize"));
    Super::Deinitialize();
}

// Begin and End enclose the dependency request, so a dependency initialised on demand leaves its
// line between them.
void UTestDependentSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    FFrameworkJournal::Add(TEXT("TestDependentSubsystem.Initialize.Begin"));
    Dependency = Collection.InitializeDependency<UTestDependencySubsystem>();
    FFrameworkJournal::Add(TEXT("TestDependentSubsystem.Initialize.End"));
}

void UTestDependencySubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    // The dependent is already recorded, so a lookup from here finds it half-made.
    const bool bDependentRecorded = GetGameInstance()->GetSubsystem<UTestDependentSubsystem>() != nullptr;
    FFrameworkJournal::Add(bDependentRecorded ? TEXT("TestDependencySubsystem.Initialize.DependentRecorded")
                                              : TEXT("TestDependencySubsystem.Initialize"));
}
