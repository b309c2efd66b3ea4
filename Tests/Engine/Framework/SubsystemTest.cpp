// Game-instance subsystems: creation order with dependencies, lookup, lifetime, and the game instance's start.
#include "FrameworkTestTypes.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
class Subsystem : public FEngineTestFixture
{
protected:
    // The switch is raised before a test creates its game instance, because ShouldCreateSubsystem
    // answers with its value.
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        UTestSubsystemBase::bEnabled = true;
        FFrameworkJournal::Reset();
    }
    void TearDown() override
    {
        // The engine is torn down while the switch is still up. The switch is static, so leaving
        // it raised would give the test subsystems to game instances of later tests.
        FEngineTestFixture::TearDown();
        UTestSubsystemBase::bEnabled = false;
    }

    TArray<FString> JournalLinesStartingWith(const FString& Prefix) const
    {
        TArray<FString> Result;
        for (const FString& Line : FFrameworkJournal::Lines())
        {
            if (Line.StartsWith(Prefix))
            {
                Result.Add(Line);
            }
        }
        return Result;
    }
};

TEST_F(Subsystem, InitializeDependencyInitialisesTheDependencyFirstAndFindsTheDependentRecorded)
{
    UGameInstance* GameInstance = CreateGameInstance();

    // The dependent starts first, its InitializeDependency call runs the dependency's Initialize
    // in full, and then the dependent finishes.
    const TArray<FString> Expected = {
        TEXT("TestDependentSubsystem.Initialize.Begin"),
        TEXT("TestDependencySubsystem.Initialize.DependentRecorded"),
        TEXT("TestDependentSubsystem.Initialize.End"),
    };
    EXPECT_EQ(JournalLinesStartingWith(TEXT("Test")), Expected);
    auto* Dependent = GameInstance->GetSubsystem<UTestDependentSubsystem>();
    auto* Dependency = GameInstance->GetSubsystem<UTestDependencySubsystem>();
    ASSERT_NE(Dependent, nullptr);
    EXPECT_EQ(Dependent->Dependency, Dependency) << "InitializeDependency returns the subsystem it made";
    EXPECT_EQ(Dependent->GetOuter(), GameInstance);
    EXPECT_EQ(Dependency->GetGameInstance(), GameInstance);
}

TEST_F(Subsystem, RefusedAndAbstractSubsystemsAreNotCreated)
{
    UGameInstance* GameInstance = CreateGameInstance();
    EXPECT_EQ(GameInstance->GetSubsystem<UTestRefusedSubsystem>(), nullptr);
    // The two are the dependent and the dependency. UTestRefusedSubsystem answers false from its
    // own override, even with the switch raised.
    EXPECT_EQ(GameInstance->GetSubsystemArray<UTestSubsystemBase>().Num(), 2)
        << "the abstract base is not made, but a lookup by it finds its subclasses";
}

TEST_F(Subsystem, ShutdownDeinitializesInCreationOrder)
{
    UGameInstance* GameInstance = CreateGameInstance();
    // Drops the Initialize lines so the whole journal can be compared with the shutdown lines.
    FFrameworkJournal::Reset();

    GameInstance->Shutdown();

    // The dependency comes last, so it has not been deinitialised yet while the dependent shuts
    // down.
    const TArray<FString> Expected = {
        TEXT("TestDependentSubsystem.Deinitialize"),
        TEXT("TestDependencySubsystem.Deinitialize"),
    };
    EXPECT_EQ(FFrameworkJournal::Lines(), Expected) << "the dependent was recorded first, before its Initialize ran";
    EXPECT_EQ(GameInstance->GetSubsystem<UTestDependentSubsystem>(), nullptr);
}

TEST_F(Subsystem, SubsystemsLiveAsLongAsTheGameInstanceAcrossCollectionAndTravel)
{
    CreateGameInstance();
    MakeLevel(TEXT("First"));
    MakeLevel(TEXT("Second"));
    ASSERT_TRUE(OpenLevel(TEXT("First")));
    // A weak pointer does not keep the subsystem alive, so its validity at the end shows that the
    // game instance does.
    const TWeakObjectPtr<UTestDependentSubsystem> Dependent =
        GetGameInstance()->GetSubsystem<UTestDependentSubsystem>();

    GetEngine()->ForceGarbageCollection();
    Tick();
    ASSERT_TRUE(OpenLevel(TEXT("Second")));
    Tick();

    EXPECT_TRUE(Dependent.IsValid());
    EXPECT_EQ(Dependent->GetWorld(), GetWorld()) << "a subsystem's world is the game instance's current world";
}

TEST_F(Subsystem, OnStartRunsOnceAfterTheSubsystemsAndTheFirstLevelsBeginPlay)
{
    CreateGameInstance(UTestGameInstance::StaticClass());
    ULevelAsset* Level = MakeLevel(TEXT("First"), ATestGameMode::StaticClass());
    Level->AddActor(ATestRecordingActor::StaticClass(), TEXT("Placed"));
    MakeLevel(TEXT("Second"));
    // Creating the game instance is not enough to start it: OnStart waits for the first level.
    EXPECT_EQ(FFrameworkJournal::Count(TEXT("GameInstance.OnStart.WithSubsystems.AfterBeginPlay")), 0);

    ASSERT_TRUE(OpenLevel(TEXT("First")));
    // The second level is opened to show that another travel does not call OnStart again.
    ASSERT_TRUE(OpenLevel(TEXT("Second")));

    EXPECT_EQ(FFrameworkJournal::Count(TEXT("GameInstance.OnStart.WithSubsystems.AfterBeginPlay")), 1);
    EXPECT_LT(FFrameworkJournal::IndexOf(TEXT("Placed.BeginPlay.After")),
              FFrameworkJournal::IndexOf(TEXT("GameInstance.OnStart.WithSubsystems.AfterBeginPlay")));
}
} // namespace
