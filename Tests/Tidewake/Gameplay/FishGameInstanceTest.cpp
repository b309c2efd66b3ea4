// The game's game instance: the project's default, and the tutorial-steps event once the game has started.
#include "Tidewake/Gameplay/GameInfoTestFixture.h"

#include "Engine/LevelAsset.h"
#include "HostCommand.h"
#include "TestSupport/TestEnvironment.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace
{
// Checks the game instance at three levels: created directly by the fixture, looked up through the
// project's engine configuration, and run for a second by the host command line on the bundled
// content. The first two use the fixture's environment, while the host test makes its own and then
// reads back the save slot the run left behind.
class FishGameInstance : public FGameInfoTest
{
};
} // namespace

TEST_F(FishGameInstance, RaisesInitTutorialStepsOnceWhenTheGameStartsAfterTheSubsystemsAreUp)
{
    UFishGameInstance* GameInstance = StartGame();
    ASSERT_NE(GameInstance, nullptr);
    EXPECT_NE(GameInfo(), nullptr);
    // Creating the instance brings up its subsystems but does not start the game; the event waits
    // for the first level to open.
    EXPECT_FALSE(WasEventRaised(GameInstance, TEXT("InitTutorialSteps"))) << "not before the first level";

    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Startup"))));
    EXPECT_EQ(CountRaisedEvents(GameInstance, TEXT("InitTutorialSteps")), 1);

    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Harbour"))));
    EXPECT_EQ(CountRaisedEvents(GameInstance, TEXT("InitTutorialSteps")), 1) << "a level change is no new start";
}

TEST_F(FishGameInstance, ItsBlueprintIsTheBundledProjectsGameInstanceClass)
{
    // Copies the project's real DefaultEngine.ini into the test's configuration, so the class
    // lookup below reads the shipped setting.
    std::ifstream Bundled(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "Config" / "DefaultEngine.ini");
    const std::string Text((std::istreambuf_iterator<char>(Bundled)), std::istreambuf_iterator<char>());
    // A file that could not be opened also reads as empty text, so a wrong path stops the test
    // here.
    ASSERT_FALSE(Text.empty());
    Env().WriteConfigFile(TEXT("Engine"), FString(Text.c_str()));
    // The game's Blueprint, which hands the tutorial its steps, derives from the native class.
    UClass* Class = UEngine::GetGameInstanceClassFromConfig();
    EXPECT_EQ(Class, FindClassByPath(TEXT("/Game/Blueprints/BP_FishGameInstance.BP_FishGameInstance_C")));
    ASSERT_NE(Class, nullptr);
    EXPECT_TRUE(Class->IsChildOf(UFishGameInstance::StaticClass()));
}

TEST(FishGameInstanceHost, BundledGameStartsWithItAndWritesTheFirstSlotFromTheStartingQuest)
{
    FTestEnvironment Environment;
    const std::string Source(TIDEWAKE_SOURCE_DIR);
    // These strings are named locals because ArgV keeps bare pointers into them, which must stay
    // valid until the command line has run.
    const std::string Content = Source + "/Content/";
    const std::string Config = Source + "/Config/";
    const std::string Saved(*Environment.GetSavedDir());
    std::vector<const char*> ArgV = {"tidewake", "--content",   Content.c_str(), "--config",  Config.c_str(),
                                     "--saved",  Saved.c_str(), "run",           "--seconds", "1"};
    std::ostringstream Output;
    std::ostringstream Errors;
    ASSERT_EQ(RunHostCommandLine(int32(ArgV.size()), ArgV.data(), Output, Errors), 0) << Errors.str();

    UPlayerInfoSaveGame* Slot = Cast<UPlayerInfoSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("GameInfo"), 0));
    ASSERT_NE(Slot, nullptr);
    EXPECT_TRUE(Slot->TutorialMode);
    EXPECT_FALSE(Slot->QuestSaveData.IsEmpty());
    // The load of a local save failed during the run, so the slot read above was created by it and
    // not left from earlier.
    EXPECT_TRUE(Environment.LogContains(TEXT("本地存档不存在加载失败")));
}
