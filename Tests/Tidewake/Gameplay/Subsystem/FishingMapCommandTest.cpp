// The bundled map configuration and the host's "map" command that plays the map level's role on it.
#include "DataAsset/FishInfoConfigAsset.h"
#include "DataAsset/MapConfigAsset.h"
#include "Programs/HostCommandTestFixture.h"
#include "Misc/Paths.h"
#include "UObject/SoftObjectPath.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class FishingMapCommand : public FHostCommandTest
{
};
} // namespace

TEST_F(FishingMapCommand, BundledConfigurationNamesLoadableFishAndSkills)
{
    // The content root is pointed at the source tree before the first load, so the /Game paths
    // below resolve to the bundled assets.
    FPaths::SetProjectRoots(FString(TIDEWAKE_SOURCE_DIR) + TEXT("/Content/"),
                            FString(TIDEWAKE_SOURCE_DIR) + TEXT("/Config/"), Environment.GetSavedDir());
    const UMapConfigAsset* Config =
        LoadObject<UMapConfigAsset>(nullptr, TEXT("/Game/Data/Map/DA_MapConfig.DA_MapConfig"));
    ASSERT_NE(Config, nullptr);
    EXPECT_GE(Config->TotalLayers, 2);
    EXPECT_GE(Config->Layer_MinNodes, 1);
    ASSERT_FALSE(Config->FishConfigAssets.IsEmpty());
    ASSERT_FALSE(Config->RandomSkills.IsEmpty());
    for (const FSoftObjectPath& Fish : Config->FishConfigAssets)
    {
        // A soft path says nothing about its target until it is loaded. The cast gives null both
        // for an asset that is missing and for one of another class, so one check covers both.
        EXPECT_NE(Cast<UFishInfoConfigAsset>(Fish.TryLoad()), nullptr) << *Fish.ToString();
    }
    EXPECT_NE(Cast<UFishInfoConfigAsset>(Config->BossConfigAsset.TryLoad()), nullptr);
    for (const USkillAsset* Skill : Config->RandomSkills)
    {
        EXPECT_NE(Skill, nullptr);
    }
    EXPECT_EQ(Environment.GetLog().Count(ELogVerbosity::Error), 0);
}

TEST_F(FishingMapCommand, PrintsEveryLayerAndWalksOneNodePerLayerToTheBoss)
{
    ASSERT_EQ(RunHost({"--seed", "11", "map", "--walk"}), 0) << Errors.str();

    const std::string Text = Output.str();
    const std::string Header = "Map /Game/Data/Map/DA_MapConfig.DA_MapConfig: ";
    // rfind with position 0 matches only at the very start of the output. The layer count is then
    // read right after the header, so the counts below follow the configuration and need no number
    // of their own.
    ASSERT_EQ(Text.rfind(Header, 0), 0u) << Text;
    const int32 Layers = std::stoi(Text.substr(Header.size()));
    EXPECT_EQ(CountLines("Layer "), Layers);
    EXPECT_EQ(CountLines("  [0] Boss"), 1);
    EXPECT_EQ(CountLines("Enter "), Layers);
    EXPECT_EQ(CountLines("Enter 0:"), 1);
    EXPECT_NE(Text.find("Walked " + std::to_string(Layers) + " nodes, ending at the boss"), std::string::npos) << Text;
    // Battle and boss nodes fight through the battle level's script, each to a winner.
    EXPECT_EQ(CountLines("  battle: ") + CountLines("  skill ") + CountLines("  no skill"), Layers) << Text;
    // Such a line also starts with the battle prefix and would be counted as a node played in the
    // sum above, so it has to be ruled out separately.
    EXPECT_EQ(Text.find("  battle: no battle"), std::string::npos) << Text;
}

TEST_F(FishingMapCommand, AConfigurationThatDoesNotLoadFails)
{
    EXPECT_NE(RunHost({"map", "--map-config", "/Game/Data/Map/NoSuchMap.NoSuchMap"}), 0);
    EXPECT_EQ(CountLines("Layer "), 0);
}
