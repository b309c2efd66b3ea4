// Options strings as the game mode keeps them, and the world lookups of the gameplay statics.
#include "FrameworkTestTypes.h"
#include "Kismet/GameplayStatics.h"
#include "TestSupport/EngineTestFixture.h"

#include <gtest/gtest.h>

namespace
{
// bHas is kept apart from Expected because an empty result is ambiguous: "?Listen" is present
// without a value, and a missing key gives the same empty string.
struct FOptionCase
{
    const TCHAR* Options;
    const TCHAR* Key;
    const TCHAR* Expected;
    bool bHas;
};

// The rows pin the edge cases: a key matches in another letter case but not by prefix, text
// without a leading question mark holds no options, and the first of two equal keys wins.
// "?Formula=a=b=c" is cut at its first equals sign, which leaves "a=b=c" as the value.
TEST(UGameplayStatics, ParseOptionSplitsOnQuestionMarksThenOnTheFirstEquals)
{
    const FOptionCase Cases[] = {
        {TEXT("?enemyConfig=/Game/Fish/Eel.Eel?fromMap=MapSystemTest"), TEXT("fromMap"), TEXT("MapSystemTest"), true},
        {TEXT("?enemyConfig=/Game/Fish/Eel.Eel?fromMap=MapSystemTest"), TEXT("ENEMYCONFIG"), TEXT("/Game/Fish/Eel.Eel"),
         true},
        {TEXT("?Formula=a=b=c"), TEXT("Formula"), TEXT("a=b=c"), true},
        {TEXT("?Listen?Name=Bob"), TEXT("Listen"), TEXT(""), true},
        {TEXT("?Name=Bob"), TEXT("Nam"), TEXT(""), false},
        {TEXT("Name=Bob"), TEXT("Name"), TEXT(""), false},
        {TEXT(""), TEXT("Name"), TEXT(""), false},
        {TEXT("?A=1?A=2"), TEXT("A"), TEXT("1"), true},
    };
    for (const FOptionCase& Case : Cases)
    {
        EXPECT_EQ(UGameplayStatics::ParseOption(Case.Options, Case.Key), FString(Case.Expected))
            << Case.Options << " / " << Case.Key;
        EXPECT_EQ(UGameplayStatics::HasOption(Case.Options, Case.Key), Case.bHas) << Case.Options << " / " << Case.Key;
    }
}

// An empty value and a missing key both end in the default 9, while "3" is parsed and returned.
TEST(UGameplayStatics, GetIntOptionFallsBackToTheDefaultOnlyWhenTheValueIsEmpty)
{
    EXPECT_EQ(UGameplayStatics::GetIntOption(TEXT("?Lives=3"), TEXT("Lives"), 9), 3);
    EXPECT_EQ(UGameplayStatics::GetIntOption(TEXT("?Lives="), TEXT("Lives"), 9), 9);
    EXPECT_EQ(UGameplayStatics::GetIntOption(TEXT("?Other=1"), TEXT("Lives"), 9), 9);
}

class GameplayStaticsWorld : public FEngineTestFixture
{
};

TEST_F(GameplayStaticsWorld, WorldLookupsFollowTheContextObjectsWorld)
{
    // The level has to be open before the lookups, since its game mode and the player's controller
    // and pawn come with it.
    MakeLevel(TEXT("Arena"), ATestGameMode::StaticClass());
    ASSERT_TRUE(OpenLevel(TEXT("Arena")));
    AActor* Actor = SpawnActor<ATestRecordingActor>();

    EXPECT_EQ(UGameplayStatics::GetGameMode(Actor), GetGameMode());
    EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor), GetGameInstance());
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Actor, 0), GetPlayerController());
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Actor, 1), nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Actor, 0), GetPlayerPawn());
    EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Actor), TEXT("Arena"));
    TArray<AActor*> Actors;
    UGameplayStatics::GetAllActorsOfClass(Actor, ATestRecordingActor::StaticClass(), Actors);
    EXPECT_EQ(Actors, TArray<AActor*>({Actor}));
}

TEST_F(GameplayStaticsWorld, ContextWithoutAWorldLogsAWarningAndFindsNothing)
{
    // The holder is created without an outer that belongs to a world, so the lookups have nothing
    // to follow: GetGameMode gives null and SetGamePaused reports false.
    UObject* Outsider = NewObject<UTestReferenceHolder>();
    EXPECT_EQ(UGameplayStatics::GetGameMode(Outsider), nullptr);
    EXPECT_TRUE(Log().Contains(TEXT("No world was found for object")));
    EXPECT_FALSE(UGameplayStatics::SetGamePaused(Outsider, true));
}
} // namespace
