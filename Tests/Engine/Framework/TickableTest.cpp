// Tickable objects: conditional ticking, tick types, pause, world order, and registration during a tick pass.
#include "FrameworkTestTypes.h"
#include "TestSupport/EngineTestFixture.h"
#include "Kismet/GameplayStatics.h"
#include "Tickable.h"

#include <functional>

namespace
{
// Runs hand-made tickables in an open level and checks which of them tick, in which frame and in
// what order. FTestTickable answers the engine's questions from public fields, so a test changes a
// field between frames and then counts ticks. Its base registers it on construction and removes it
// on destruction, so a local takes part from its declaration to the end of its scope.
class FTestTickable : public FTickableGameObject
{
public:
    explicit FTestTickable(FString InName, UWorld* InWorld = nullptr) : Name(MoveTemp(InName)), World(InWorld) {}

    void Tick(float DeltaTime) override
    {
        ++Ticks;
        FFrameworkJournal::Add(Name + TEXT(".Tick"));
        // The hook lets a test add or destroy tickables in the middle of a pass. Calling an empty
        // std::function throws, so tickables without a hook skip it.
        if (OnTick)
        {
            OnTick();
        }
    }
    ETickableTickType GetTickableTickType() const override { return TickType; }
    bool IsTickable() const override { return bTickable; }
    bool IsTickableWhenPaused() const override { return bWhenPaused; }
    UWorld* GetTickableGameObjectWorld() const override { return World; }
    TStatId GetStatId() const override { RETURN_QUICK_DECLARE_CYCLE_STAT(FTestTickable, STATGROUP_Tickables); }

    FString Name;
    // Null means the tickable belongs to no world; it then ticks after those of the world.
    UWorld* World = nullptr;
    ETickableTickType TickType = ETickableTickType::Conditional;
    bool bTickable = true;
    bool bWhenPaused = false;
    int32 Ticks = 0;
    std::function<void()> OnTick;
};

class TickableTest : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        FFrameworkJournal::Reset();
        MakeLevel(TEXT("Arena"));
        ASSERT_TRUE(OpenLevel(TEXT("Arena")));
    }
};

TEST_F(TickableTest, ConditionalTickableAsksIsTickableEveryFrame)
{
    FTestTickable Tickable(TEXT("Conditional"));
    Tick();
    Tickable.bTickable = false;
    Tick();
    Tickable.bTickable = true;
    Tick();
    // It ticks in the first and third frames and misses the second, when bTickable was false.
    EXPECT_EQ(Tickable.Ticks, 2);
}

TEST_F(TickableTest, AlwaysIgnoresIsTickableAndNeverNeverTicks)
{
    FTestTickable Always(TEXT("Always"));
    Always.TickType = ETickableTickType::Always;
    Always.bTickable = false;
    FTestTickable Never(TEXT("Never"));
    Never.TickType = ETickableTickType::Never;
    TickFrames(2);
    EXPECT_EQ(Always.Ticks, 2);
    EXPECT_EQ(Never.Ticks, 0);
}

TEST_F(TickableTest, PausedGameTicksOnlyTickablesThatTickWhenPaused)
{
    FTestTickable WorldLess(TEXT("WorldLess"));
    FTestTickable InWorld(TEXT("InWorld"), GetWorld());
    FTestTickable WhenPaused(TEXT("WhenPaused"));
    WhenPaused.bWhenPaused = true;
    ASSERT_TRUE(UGameplayStatics::SetGamePaused(GetWorld(), true));

    TickFrames(3);

    // Having no world does not exempt a tickable from the pause.
    EXPECT_EQ(WorldLess.Ticks, 0);
    EXPECT_EQ(InWorld.Ticks, 0);
    EXPECT_EQ(WhenPaused.Ticks, 3);
    ASSERT_TRUE(UGameplayStatics::SetGamePaused(GetWorld(), false));
    Tick();
    // Exactly 1: the three paused frames are not made up for.
    EXPECT_EQ(WorldLess.Ticks, 1);
    EXPECT_EQ(InWorld.Ticks, 1);
}

TEST_F(TickableTest, WorldTickablesTickWithTheirWorldBeforeThoseOfNoWorld)
{
    // Registered first, so registration order alone would put it ahead of InWorld.
    FTestTickable WorldLess(TEXT("WorldLess"));
    FTestTickable InWorld(TEXT("InWorld"), GetWorld());
    Tick();
    const TArray<FString> Expected = {TEXT("InWorld.Tick"), TEXT("WorldLess.Tick")};
    EXPECT_EQ(FFrameworkJournal::Lines(), Expected);
}

TEST_F(TickableTest, TickableMadeDuringThePassTicksNextFrameAndOneDestroyedBeforeItsTurnIsSkipped)
{
    TUniquePtr<FTestTickable> Made;
    FTestTickable Maker(TEXT("Maker"));
    TUniquePtr<FTestTickable> Doomed = MakeUnique<FTestTickable>(TEXT("Doomed")); // registered after Maker
    Maker.OnTick = [&]()
    {
        // Destroys a tickable that still waits for its turn in the running pass, so the pass must
        // not reach for it. In the second frame the pointer is already null and Reset does
        // nothing.
        Doomed.Reset();
        // Without this check the second frame would replace Made with a new object, whose Ticks
        // would again be 0.
        if (!Made)
        {
            Made = MakeUnique<FTestTickable>(TEXT("Made"));
        }
    };

    Tick();
    EXPECT_EQ(FFrameworkJournal::Count(TEXT("Doomed.Tick")), 0);
    ASSERT_TRUE(Made);
    EXPECT_EQ(Made->Ticks, 0) << "registered during the pass: it first ticks in the next frame";
    Tick();
    EXPECT_EQ(Made->Ticks, 1);
}
} // namespace
