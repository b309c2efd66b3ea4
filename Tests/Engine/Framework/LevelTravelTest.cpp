// Opening levels: travel at the start of the next frame, what survives it, missing levels and levels from content.
#include "FrameworkTestTypes.h"
#include "Kismet/GameplayStatics.h"
#include "TestSupport/EngineTestFixture.h"
#include "TimerManager.h"
#include "UObject/CoreUObjectDelegatesEngine.h"

namespace
{
class LevelTravel : public FEngineTestFixture
{
protected:
    // The base fixture comes first because MakeLevel and OpenLevel build on it. Harbor is open
    // when a test starts, and the actors are named Old and New so their journal lines tell which
    // world wrote them.
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        FFrameworkJournal::Reset();
        MakeLevel(TEXT("Harbor"), ATestGameMode::StaticClass())
            ->AddActor(ATestRecordingActor::StaticClass(), TEXT("Old"));
        MakeLevel(TEXT("Battle"), ATestGameMode::StaticClass())
            ->AddActor(ATestRecordingActor::StaticClass(), TEXT("New"));
        ASSERT_TRUE(OpenLevel(TEXT("Harbor")));
    }
};

TEST_F(LevelTravel, TravelHappensAtTheStartOfTheNextFrameWithOptionsForTheNewGameMode)
{
    UWorld* OldWorld = GetWorld();
    // The raw pointer serves for the comparison before the travel; afterwards the world may be
    // freed, so the test asks the weak pointer instead.
    const TWeakObjectPtr<UWorld> WeakOldWorld = OldWorld;
    AActor* OldActor = UGameplayStatics::GetActorOfClass(OldWorld, ATestRecordingActor::StaticClass());
    UGameplayStatics::OpenLevel(OldActor, FName(TEXT("Battle")), true,
                                TEXT("enemyConfig=/Game/Fish/Eel.Eel?fromMap=Sea"));

    EXPECT_EQ(GetWorld(), OldWorld) << "the rest of this frame still runs in the old world";
    EXPECT_EQ(GetEngine()->GetPendingTravelURL(), TEXT("Battle?enemyConfig=/Game/Fish/Eel.Eel?fromMap=Sea"));
    // Drops the lines Harbor wrote when it opened; otherwise index 0 could not stand for the first
    // event of the travel.
    FFrameworkJournal::Reset();
    Tick();

    EXPECT_FALSE(WeakOldWorld.IsValid()) << "the old world is gone";
    ASSERT_EQ(GetWorld()->GetMapName(), TEXT("Battle"));
    EXPECT_EQ(FFrameworkJournal::IndexOf(TEXT("Old.EndPlay.LevelTransition")), 0) << "old actors end play first";
    EXPECT_NE(FFrameworkJournal::IndexOf(TEXT("New.Tick")), INDEX_NONE) << "the new world ticks in the same frame";
    const FString Options = GetGameMode()->OptionsString;
    // The options start with a question mark, although the caller passed them without one.
    // ParseOption finds nothing in a string that lacks it.
    EXPECT_EQ(Options, TEXT("?enemyConfig=/Game/Fish/Eel.Eel?fromMap=Sea"));
    EXPECT_EQ(UGameplayStatics::ParseOption(Options, TEXT("enemyConfig")), TEXT("/Game/Fish/Eel.Eel"));
    EXPECT_FALSE(GetEngine()->HasPendingTravel());
}

TEST_F(LevelTravel, TravelKeepsTheGameInstanceItsTimersAndLocalPlayer)
{
    UGameInstance* GameInstance = GetGameInstance();
    ULocalPlayer* LocalPlayer = GameInstance->GetFirstGamePlayer();
    const TWeakObjectPtr<APlayerController> OldController = GetPlayerController();
    int32 Calls = 0;
    FTimerHandle Handle;
    // Set in Harbor but due after 0.5 seconds of 0.1 second frames, while the travel happens in
    // the first of them, so the timer can fire only if it survives the change of world.
    GetWorld()->GetTimerManager().SetTimer(
        Handle, [&Calls]() { ++Calls; }, 0.5f, false);

    UGameplayStatics::OpenLevel(GetWorld(), FName(TEXT("Battle")));
    TickFor(1.f, 0.1f);

    EXPECT_EQ(GetGameInstance(), GameInstance);
    EXPECT_EQ(Calls, 1) << "the game instance's timer manager outlives the level";
    EXPECT_EQ(GameInstance->GetFirstGamePlayer(), LocalPlayer);
    ASSERT_NE(GetPlayerController(), nullptr);
    EXPECT_FALSE(OldController.IsValid()) << "every level gives the player a new controller";
    EXPECT_EQ(GetPlayerController()->GetLocalPlayer(), LocalPlayer);
}

TEST_F(LevelTravel, LevelThatDoesNotExistOnlyWarnsAndTheGameStaysInItsWorld)
{
    UWorld* World = GetWorld();
    Log().Clear(); // only what the travel logs counts
    UGameplayStatics::OpenLevel(World, FName(TEXT("Nowhere")));
    Tick();

    EXPECT_TRUE(Log().Contains(TEXT("Nowhere"))) << "the warning names the level";
    EXPECT_EQ(Log().Count(ELogVerbosity::Warning), 1);
    EXPECT_EQ(Log().Count(ELogVerbosity::Error), 0);
    // The same world, still in play, shows that a travel to a missing level does not tear down the
    // current one.
    EXPECT_EQ(GetWorld(), World);
    EXPECT_TRUE(World->HasBegunPlay());
}

TEST_F(LevelTravel, PostLoadMapIsBroadcastWithTheNewWorldAfterItBeganPlay)
{
    UWorld* Loaded = nullptr;
    bool bHadBegunPlay = false;
    FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda(
        [&](UWorld* World)
        {
            Loaded = World;
            // Read inside the broadcast, because after the frame the world has begun play whatever
            // the order was.
            bHadBegunPlay = World->HasBegunPlay();
        });

    UGameplayStatics::OpenLevel(GetWorld(), FName(TEXT("Battle")));
    Tick();

    EXPECT_EQ(Loaded, GetWorld());
    EXPECT_TRUE(bHadBegunPlay);
}

TEST_F(LevelTravel, LevelIsReadFromItsContentFile)
{
    // Maps/Reef.json under the content folder is what /Game/Maps/Reef names, and the last part of
    // the path becomes the map name. Class paths in the file leave out the C++ prefix, so
    // TestGameMode stands for ATestGameMode.
    Env().WriteContentFile(TEXT("Maps/Reef.json"), TEXT(R"({
  "Class": "/Script/Engine.LevelAsset",
  "Properties": {
    "GameModeOverride": "/Script/TidewakeTests.TestGameMode",
    "PlayerStartLocation": {"X": 100, "Y": 0, "Z": 0},
    "Actors": [
      {"Class": "/Script/TidewakeTests.TestRecordingActor", "Name": "Buoy",
       "Location": {"X": 5, "Y": 6, "Z": 0}, "Tags": ["Wall"]}
    ]
  }
})"));

    UGameplayStatics::OpenLevel(GetWorld(), FName(TEXT("/Game/Maps/Reef")));
    Tick();

    ASSERT_EQ(GetWorld()->GetMapName(), TEXT("Reef"));
    EXPECT_NE(GetGameMode<ATestGameMode>(), nullptr);
    AActor* Buoy = UGameplayStatics::GetActorOfClass(GetWorld(), ATestRecordingActor::StaticClass());
    ASSERT_NE(Buoy, nullptr);
    EXPECT_EQ(Buoy->GetName(), TEXT("Buoy"));
    EXPECT_EQ(Buoy->GetActorLocation(), FVector(5, 6, 0));
    EXPECT_TRUE(Buoy->ActorHasTag(FName(TEXT("Wall"))));
    // The default pawn of the test game mode appears at PlayerStartLocation from the file.
    EXPECT_EQ(GetPlayerPawn()->GetActorLocation(), FVector(100, 0, 0));
}
} // namespace
