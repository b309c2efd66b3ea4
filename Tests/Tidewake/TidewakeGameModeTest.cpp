// The battle game mode: its start gate opening BattaleWatingTime after begin play, and the default classes it looks
// up by Blueprint path.
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Settings/GameConfigSettings.h"
#include "TestSupport/EngineTestFixture.h"
#include "TidewakeGameMode.h"
#include "TidewakePlayerController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
class TidewakeGameMode : public FEngineTestFixture
{
protected:
    /** Opens a level of this game mode with the given start delay; the level's game mode, or null. */
    ATidewakeGameMode* OpenBattle(const TCHAR* LevelName, float BattaleWatingTime)
    {
        GetMutableDefault<UGameConfigSettings>()->BattaleWatingTime = BattaleWatingTime;
        if (!OpenLevel(MakeLevel(LevelName, ATidewakeGameMode::StaticClass())))
        {
            return nullptr;
        }
        return GetGameMode<ATidewakeGameMode>();
    }
};

TEST_F(TidewakeGameMode, GateOpensOnlyOnceTheConfiguredDelayHasPassed)
{
    ATidewakeGameMode* GameMode = OpenBattle(TEXT("Battle"), 2.f);
    ASSERT_NE(GameMode, nullptr);
    EXPECT_FALSE(GameMode->IsBattleStarted());

    TickFor(1.9f);
    EXPECT_FALSE(GameMode->IsBattleStarted()) << "still within the delay";
    TickFor(0.15f);
    EXPECT_TRUE(GameMode->IsBattleStarted());

    TickFor(5.f);
    EXPECT_TRUE(GameMode->IsBattleStarted()) << "the gate never closes again";
}

TEST_F(TidewakeGameMode, TheDelayComesFromTheGameConfigSettings)
{
    Env().WriteConfigFile(TEXT("GameConfig"), TEXT("[/Script/Tidewake.GameConfigSettings]\nBattaleWatingTime=0.5\n"));
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Battle"), ATidewakeGameMode::StaticClass())));
    const ATidewakeGameMode* GameMode = GetGameMode<ATidewakeGameMode>();
    ASSERT_NE(GameMode, nullptr);
    TickFor(0.4f);
    EXPECT_FALSE(GameMode->IsBattleStarted());
    TickFor(0.15f);
    EXPECT_TRUE(GameMode->IsBattleStarted());
}

TEST_F(TidewakeGameMode, ADelayOfZeroOrLessArmsNoTimerAndTheGateStaysClosed)
{
    const float Delays[] = {0.f, -1.f};
    int32 Level = 0;
    for (const float Delay : Delays)
    {
        const ATidewakeGameMode* GameMode = OpenBattle(*FString::Printf(TEXT("Battle%d"), Level++), Delay);
        ASSERT_NE(GameMode, nullptr);
        TickFor(2.f);
        EXPECT_FALSE(GameMode->IsBattleStarted()) << Delay;
    }
}

TEST_F(TidewakeGameMode, PauseHoldsTheDelayAndNeverClosesAnOpenGate)
{
    ATidewakeGameMode* GameMode = OpenBattle(TEXT("Battle"), 1.f);
    ASSERT_NE(GameMode, nullptr);
    TickFor(0.5f);
    ASSERT_TRUE(UGameplayStatics::SetGamePaused(GameMode, true));
    TickFor(3.f);
    EXPECT_FALSE(GameMode->IsBattleStarted()) << "the timer clock stands still while paused";

    UGameplayStatics::SetGamePaused(GameMode, false);
    TickFor(0.6f);
    EXPECT_TRUE(GameMode->IsBattleStarted());

    UGameplayStatics::SetGamePaused(GameMode, true);
    Tick();
    EXPECT_TRUE(GameMode->IsBattleStarted()) << "pausing does not change the flag";
}

TEST_F(TidewakeGameMode, EachLevelBringsAGameModeThatWaitsAgain)
{
    ATidewakeGameMode* First = OpenBattle(TEXT("Battle"), 1.f);
    ASSERT_NE(First, nullptr);
    TickFor(1.1f);
    ASSERT_TRUE(First->IsBattleStarted());
    const TWeakObjectPtr<ATidewakeGameMode> WeakFirst(First); // the old one may be freed and its memory reused

    const ATidewakeGameMode* Second = OpenBattle(TEXT("BossBattle"), 1.f);
    ASSERT_NE(Second, nullptr);
    ASSERT_FALSE(WeakFirst.IsValid()) << "the first level's game mode went with its level";
    EXPECT_FALSE(Second->IsBattleStarted());
    TickFor(1.1f);
    EXPECT_TRUE(Second->IsBattleStarted());
}

TEST_F(TidewakeGameMode, LeavingTheLevelBeforeTheDelayEndsLeavesNoTimerBehind)
{
    // The timers belong to the game instance and outlive the level; the old game mode's must lapse with it.
    const ATidewakeGameMode* First = OpenBattle(TEXT("Battle"), 1.f);
    ASSERT_NE(First, nullptr);
    const TWeakObjectPtr<const ATidewakeGameMode> WeakFirst(First);
    TickFor(0.5f);

    const ATidewakeGameMode* Second = OpenBattle(TEXT("Harbour"), 2.f);
    ASSERT_NE(Second, nullptr);
    TickFor(1.f);
    EXPECT_FALSE(WeakFirst.IsValid());
    EXPECT_FALSE(Second->IsBattleStarted()) << "the first level's delay does not open the second's gate";
    TickFor(1.1f);
    EXPECT_TRUE(Second->IsBattleStarted());
}

TEST_F(TidewakeGameMode, WithoutTheBlueprintClassesTheEngineDefaultsStay)
{
    const ATidewakeGameMode* GameMode = OpenBattle(TEXT("Battle"), 1.f);
    ASSERT_NE(GameMode, nullptr);
    EXPECT_EQ(GameMode->DefaultPawnClass.Get(), APawn::StaticClass());
    EXPECT_EQ(GameMode->PlayerControllerClass.Get(), ATidewakePlayerController::StaticClass());
    ASSERT_NE(GetPlayerController(), nullptr);
    EXPECT_EQ(GetPlayerController()->GetClass(), ATidewakePlayerController::StaticClass());
    EXPECT_TRUE(FindClassByPath(TEXT("/Script/Tidewake.TidewakeGameMode")) == ATidewakeGameMode::StaticClass());
}

/** Constructs game modes twice in a fresh process; exits 0 when exactly one error was logged per missing class. */
[[noreturn]] void ConstructGameModesAndCheckTheLookupErrors()
{
    FTestEnvironment Environment;
    (void)GetDefault<ATidewakeGameMode>();
    (void)NewObject<ATidewakeGameMode>();
    const bool bLoggedOncePerPath =
        Environment.GetLog().Count(ELogVerbosity::Error) == 2 &&
        Environment.LogContains(TEXT("/Game/TopDown/Blueprints/BP_TopDownCharacter.BP_TopDownCharacter_C")) &&
        Environment.LogContains(
            TEXT("/Game/TopDown/Blueprints/BP_TopDownPlayerController.BP_TopDownPlayerController_C"));
    std::_Exit(bLoggedOncePerPath ? 0 : 1);
}

TEST(TidewakeGameModeDeathTest, MissingBlueprintClassesAreEachReportedOncePerProcess)
{
    // The lookups run the first time a game mode is constructed in a process, so a process of its own shows them.
    const std::string PreviousStyle = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ConstructGameModesAndCheckTheLookupErrors(), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, PreviousStyle);
}
} // namespace
