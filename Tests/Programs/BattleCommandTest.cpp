// The host's "battle" command on the bundled content: one battle through the battle level's script, its stamped
// log and summary, and clear failures for options that name nothing.
#include "Programs/HostCommandTestFixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace
{
// Runs the host's battle command in process through the base fixture and judges it by exit code,
// captured output and captured errors. Two tests play battles that must succeed and look for
// pieces of the log; a parameterized suite on top passes bad options and expects a failure whose
// message names the problem.
class BattleCommand : public FHostCommandTest
{
};

TEST_F(BattleCommand, FightsTheBundledBattleToAWinnerAndShowsEveryEffectKind)
{
    // The fixed seed makes the random choices repeatable, so the effects looked for below do not
    // come and go between runs.
    ASSERT_EQ(RunHost({"--seed", "7", "battle"}), 0) << Errors.str() << Output.str();
    EXPECT_TRUE(OutputHas("== Battle summary"));
    EXPECT_TRUE(OutputHas("Winner: "));
    EXPECT_TRUE(OutputHas("鱼竿: Bamboo 造成伤害 ")) << "the rod hits on its own clock";
    for (const char* Description : {"点损耗", "点恢复", "冷却时间在正常战斗中增加", "冷却进度加快", "倍率进展",
                                    "耐久度回复", "鱼竿的伤害增加", "增强目标技能", "减少目标受到的伤害"})
    {
        EXPECT_TRUE(OutputHas(Description)) << Description;
    }
    EXPECT_TRUE(OutputHas("] LogTemp: Warning: 技能：")) << "lines are stamped with battle seconds";
    EXPECT_FALSE(OutputHas("Target 与 Condition 不匹配")) << "the bundled triggers are configured soundly";
}

TEST_F(BattleCommand, ATimeLimitEndsTheBattleWithAWinner)
{
    ASSERT_EQ(RunHost({"battle", "--seconds", "2", "--fish", "Shark", "--rod", "carbon"}), 0) << Errors.str();
    EXPECT_TRUE(OutputHas("时间到"));
    EXPECT_TRUE(OutputHas("鲨鱼"));
}

struct FBadOption
{
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* Name;
    std::vector<const char*> Arguments;
    const char* Message;
    /** Failing cases print their name. */
    friend void PrintTo(const FBadOption& Case, std::ostream* Out) { *Out << Case.Name; }
};

// BattleCommand brings RunHost and the captured streams, and WithParamInterface adds the parameter
// without a second Test base.
class BattleCommandRefuses : public BattleCommand, public ::testing::WithParamInterface<FBadOption>
{
};

TEST_P(BattleCommandRefuses, OptionsThatNameNothing)
{
    const FBadOption& Case = GetParam();
    std::vector<const char*> Arguments = {"battle"};
    Arguments.insert(Arguments.end(), Case.Arguments.begin(), Case.Arguments.end());
    const int32 Result = RunHost(Arguments);
    EXPECT_NE(Result, 0);
    EXPECT_NE(Errors.str().find(Case.Message), std::string::npos) << Errors.str();
}

// A bare name is turned into an asset path before loading, so Whale is reported as
// /Game/Data/Fish/Whale.Whale. A full path is taken as given, which lets the bag case name an
// asset of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    BattleCommand, BattleCommandRefuses,
    ::testing::Values(FBadOption{"UnknownFish", {"--fish", "Whale"}, "--fish /Game/Data/Fish/Whale.Whale"},
                      FBadOption{"FishThatIsABag", {"--fish", "/Game/Data/Bags/CarpBag.CarpBag"}, "not a fish"},
                      FBadOption{"UnknownBag", {"--bag", "Nothing"}, "--bag /Game/Data/Bags/Nothing.Nothing"},
                      FBadOption{"UnknownRod", {"--rod", "Steel"}, "--rod Steel is not a rod"},
                      FBadOption{"NegativeSeconds", {"--seconds", "-3"}, "--seconds"}),
    [](const ::testing::TestParamInfo<FBadOption>& Info) { return Info.param.Name; });
} // namespace
