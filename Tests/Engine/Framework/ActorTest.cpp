// Actors and components in a world: begin play, ticking, destruction, iteration and collection.
#include "EngineUtils.h"
#include "FrameworkTestTypes.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "TestSupport/EngineTestFixture.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"

namespace
{
class ActorTest : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // The journal is one list for the whole process, so lines from an earlier test would
        // otherwise be counted here.
        FFrameworkJournal::Reset();
        Level = MakeLevel(TEXT("Arena"), ATestGameMode::StaticClass());
    }

    // Built afresh in SetUp; a test adds its actors before it opens the level.
    ULevelAsset* Level = nullptr;
};

TEST_F(ActorTest, ComponentsBeginPlayInsideTheActorsBeginPlayBeforeItsBlueprintPart)
{
    Level->AddActor(ATestRecordingActor::StaticClass(), TEXT("Hero"));
    ASSERT_TRUE(OpenLevel(Level));

    // The actor writes Before and After around Super::BeginPlay, so whatever stands between them
    // happened inside that call: first the components in creation order, then the Blueprint event,
    // which notes whether both components had begun.
    const TArray<FString> Expected = {
        TEXT("Hero.BeginPlay.Before"), TEXT("First.BeginPlay"),
        TEXT("Second.BeginPlay"),      TEXT("Hero.ReceiveBeginPlay.ComponentsBegun"),
        TEXT("Hero.BeginPlay.After"),
    };
    TArray<FString> HeroLines;
    // Opening a level also records lines from the game mode, so only the actor and its two
    // components are kept for the comparison.
    for (const FString& Line : FFrameworkJournal::Lines())
    {
        if (Line.StartsWith(TEXT("Hero.")) || Line.StartsWith(TEXT("First.")) || Line.StartsWith(TEXT("Second.")))
        {
            HeroLines.Add(Line);
        }
    }
    EXPECT_EQ(HeroLines, Expected);
}

TEST_F(ActorTest, LevelLoadInitialisesTheGameModeBeforeBeginPlayOfEveryActorInLevelOrder)
{
    Level->AddActor(ATestRecordingActor::StaticClass(), TEXT("A"));
    Level->AddActor(ATestRecordingActor::StaticClass(), TEXT("B"));
    ASSERT_TRUE(OpenLevel(Level, TEXT("?Mode=Duel")));

    const UWorld* World = GetWorld();
    ASSERT_TRUE(World->HasBegunPlay());
    EXPECT_TRUE(World->PersistentLevel->Actors[0]->IsA<AWorldSettings>()) << "world settings come first";
    EXPECT_TRUE(World->PersistentLevel->Actors[0]->HasActorBegunPlay());
    // The journal is in order of time, so a smaller index means an earlier event. The expected
    // order is InitGame, A, B and then the game mode's own BeginPlay.
    const int32 InitGame = FFrameworkJournal::IndexOf(TEXT("GameMode.InitGame"));
    const int32 A = FFrameworkJournal::IndexOf(TEXT("A.BeginPlay.Before"));
    const int32 B = FFrameworkJournal::IndexOf(TEXT("B.BeginPlay.Before"));
    const int32 GameMode = FFrameworkJournal::IndexOf(TEXT("GameMode.BeginPlay"));
    EXPECT_LT(InitGame, A);
    EXPECT_LT(A, B);
    EXPECT_LT(B, GameMode) << "placed actors come before the actors the game spawns";
    // The options string reaches the game mode unchanged, with its leading question mark.
    EXPECT_EQ(GetGameMode()->OptionsString, TEXT("?Mode=Duel"));
    EXPECT_EQ(GetGameMode<ATestGameMode>()->InitGameMapName, TEXT("Arena"));
    ASSERT_NE(GetPlayerPawn(), nullptr) << "the player's controller possesses the default pawn";
    EXPECT_EQ(GetPlayerPawn()->GetController(), GetPlayerController());
    EXPECT_TRUE(GetPlayerPawn()->IsPlayerControlled());
}

TEST_F(ActorTest, ActorSpawnedAfterPlayBeganBeginsPlayAtTheEndOfSpawning)
{
    ASSERT_TRUE(OpenLevel(Level));
    // The world is already playing, so BeginPlay of the actor and its components has run by the
    // time this returns. No tick is needed before the checks.
    ATestRecordingActor* Late = SpawnActor<ATestRecordingActor>(FVector(10, 20, 30));
    ASSERT_NE(Late, nullptr);
    EXPECT_TRUE(Late->HasActorBegunPlay());
    EXPECT_TRUE(Late->First->HasBegunPlay());
    EXPECT_EQ(Late->GetActorLocation(), FVector(10, 20, 30));
}

TEST_F(ActorTest, ActorTicksBeforeItsComponentsInSpawnOrder)
{
    ASSERT_TRUE(OpenLevel(Level));
    ATestRecordingActor* One = SpawnActor<ATestRecordingActor>();
    ATestRecordingActor* Two = SpawnActor<ATestRecordingActor>();
    // Drops the lines from loading and spawning, so that the journal holds one frame only.
    FFrameworkJournal::Reset();
    Tick();

    // Spawned actors get generated names, so the lines are looked up through GetName.
    const int32 OneTick = FFrameworkJournal::IndexOf(One->GetName() + TEXT(".Tick"));
    const int32 TwoTick = FFrameworkJournal::IndexOf(Two->GetName() + TEXT(".Tick"));
    const int32 FirstComponentTick = FFrameworkJournal::IndexOf(TEXT("First.Tick"));
    ASSERT_NE(FirstComponentTick, INDEX_NONE);
    EXPECT_LT(OneTick, TwoTick);
    // IndexOf gives the first component tick of either actor. If even that comes after the second
    // actor's tick, both actors ticked before the First component of either.
    EXPECT_LT(TwoTick, FirstComponentTick) << "actors tick pre-physics, components during physics";
    // Both actors name their component First, so two equal lines mean one tick each.
    EXPECT_EQ(FFrameworkJournal::Count(TEXT("First.Tick")), 2);
}

TEST_F(ActorTest, OnlyTicksFlaggedToTickWhenPausedRunWhilePaused)
{
    ASSERT_TRUE(OpenLevel(Level));
    ATestRecordingActor* Normal = SpawnActor<ATestRecordingActor>();
    ATestPausedTickActor* Paused = SpawnActor<ATestPausedTickActor>();
    // The result says whether the pause state changed, so the same call repeated gives false.
    ASSERT_TRUE(UGameplayStatics::SetGamePaused(GetWorld(), true));
    EXPECT_FALSE(UGameplayStatics::SetGamePaused(GetWorld(), true)) << "already paused: nothing changes";
    EXPECT_TRUE(UGameplayStatics::IsGamePaused(GetWorld()));
    // Taken after pausing, so that the two frames below can be compared against an exact value.
    const double TimeBefore = GetWorld()->GetTimeSeconds();
    FFrameworkJournal::Reset();

    TickFrames(2);

    EXPECT_EQ(FFrameworkJournal::Count(Normal->GetName() + TEXT(".Tick")), 0);
    EXPECT_EQ(FFrameworkJournal::Count(Paused->GetName() + TEXT(".Tick")), 2);
    EXPECT_EQ(FFrameworkJournal::Count(TEXT("First.Tick")), 0);
    EXPECT_EQ(GetWorld()->GetTimeSeconds(), TimeBefore) << "game time stops while paused";
    EXPECT_TRUE(UGameplayStatics::SetGamePaused(GetWorld(), false));
    EXPECT_FALSE(UGameplayStatics::IsGamePaused(GetWorld()));
}

TEST_F(ActorTest, PauseStopsTheTimers)
{
    ASSERT_TRUE(OpenLevel(Level));
    int32 Calls = 0;
    FTimerHandle Handle;
    // Loops every 0.1 s and counts its calls in a local variable.
    GetWorld()->GetTimerManager().SetTimer(
        Handle, [&Calls]() { ++Calls; }, 0.1f, true);
    // Uses up half of the interval before the pause.
    Tick(0.05f);
    UGameplayStatics::SetGamePaused(GetWorld(), true);
    // Ten frames of 0.05 s make 0.5 s, enough for several calls if paused time counted.
    TickFrames(10, 0.05f);
    EXPECT_EQ(Calls, 0);
    UGameplayStatics::SetGamePaused(GetWorld(), false);
    // The timer goes on from the 0.05 s it had already waited, so its first call falls within
    // these three frames.
    TickFrames(3, 0.05f);
    EXPECT_EQ(Calls, 1);
}

TEST_F(ActorTest, DestroyEndsPlayAndIteratorsSkipTheActorAtOnce)
{
    ASSERT_TRUE(OpenLevel(Level));
    ATestRecordingActor* Kept = SpawnActor<ATestRecordingActor>();
    ATestRecordingActor* Destroyed = SpawnActor<ATestRecordingActor>();
    // Made while both actors are alive, to show that an iterator checks each actor when it moves
    // on and does not trust what it saw at the start.
    TActorIterator<ATestRecordingActor> BeforeDestroy(GetWorld());

    Destroyed->Destroy();

    EXPECT_EQ(FFrameworkJournal::Count(Destroyed->GetName() + TEXT(".EndPlay.Destroyed")), 1);
    // The pointer can still be read because no collection has run since Destroy.
    EXPECT_TRUE(Destroyed->IsPendingKillPending());
    EXPECT_TRUE(Destroyed->First->IsGarbage()) << "its components are marked as garbage with it";
    TArray<AActor*> Found;
    for (ATestRecordingActor* Actor : TActorRange<ATestRecordingActor>(GetWorld()))
    {
        Found.Add(Actor);
    }
    EXPECT_EQ(Found, TArray<AActor*>({Kept}));
    TArray<AActor*> FromOlderIterator;
    for (; BeforeDestroy; ++BeforeDestroy)
    {
        FromOlderIterator.Add(*BeforeDestroy);
    }
    EXPECT_EQ(FromOlderIterator, TArray<AActor*>({Kept})) << "an iterator made earlier skips it when it gets there";
}

TEST_F(ActorTest, CollectingGarbageNullsReflectedReferencesToDestroyedActors)
{
    ASSERT_TRUE(OpenLevel(Level));
    UTestReferenceHolder* Holder = NewObject<UTestReferenceHolder>();
    // The holder belongs to no level, so without the root it would be collected too and its
    // references could not be checked.
    Holder->AddToRoot();
    ATestRecordingActor* Doomed = SpawnActor<ATestRecordingActor>();
    ATestRecordingActor* Kept = SpawnActor<ATestRecordingActor>();
    Holder->Actor = Doomed;
    // One dead and one living actor in the same array show that only the reference to the dead one
    // is cleared.
    Holder->Actors = {Doomed, Kept};
    const TWeakObjectPtr<AActor> Weak = Doomed;

    Doomed->Destroy();
    EXPECT_EQ(Weak.Get(), nullptr) << "a weak pointer reads null as soon as its object is garbage";
    GetEngine()->ForceGarbageCollection();
    // Gives the requested collection a frame to run in before the references are read.
    Tick();

    EXPECT_EQ(Holder->Actor, nullptr);
    // The element is set to null and not removed, so Kept stays at index 1.
    ASSERT_EQ(Holder->Actors.Num(), 2);
    EXPECT_EQ(Holder->Actors[0], nullptr);
    EXPECT_EQ(Holder->Actors[1], Kept);
    EXPECT_TRUE(IsValid(Kept)) << "the level keeps live actors";
    // The fixture does not know about this root, so the test has to undo it.
    Holder->RemoveFromRoot();
}
} // namespace
