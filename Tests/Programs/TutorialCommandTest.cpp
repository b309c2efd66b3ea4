// The host's tutorial command on the bundled project: played to its end on a fresh save folder, and a second run
// that finds it ended.
#include "HostCommand.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Plays the tutorial through the host's command line, twice on one save folder, and looks for
// expected pieces of text in the output. The first run must reach the end and save that fact, and
// the second must find it there and start no step. Both runs take place in the test's own process.
struct FRunResult
{
    int32 ExitCode = 0;
    std::string Output;
};

FRunResult RunTutorial(const FTestEnvironment& Environment)
{
    const std::string Source(TIDEWAKE_SOURCE_DIR);
    const std::string Content = Source + "/Content/";
    const std::string Config = Source + "/Config/";
    // These strings are named locals because ArgV keeps only pointers to their characters, which
    // must stay valid until the command returns.
    const std::string Saved(*Environment.GetSavedDir());
    std::vector<const char*> ArgV = {"tidewake", "--content",   Content.c_str(), "--config", Config.c_str(),
                                     "--saved",  Saved.c_str(), "tutorial",      "--seed",   "3"};
    std::ostringstream Output;
    std::ostringstream Errors;
    FRunResult Result;
    Result.ExitCode = RunHostCommandLine(int32(ArgV.size()), ArgV.data(), Output, Errors);
    // All normal output comes first and all errors after it, so the position of an error here does
    // not show when it happened.
    Result.Output = Output.str() + Errors.str();
    return Result;
}

bool Contains(const std::string& Text, const std::string& Part)
{
    return Text.find(Part) != std::string::npos;
}
} // namespace

TEST(TutorialCommand, PlaysTheBundledTutorialToItsEndAndASecondRunFindsItEnded)
{
    // Shared by both runs, and this is what lets the second find the first one's save.
    FTestEnvironment Environment;

    const FRunResult First = RunTutorial(Environment);
    ASSERT_EQ(First.ExitCode, 0) << First.Output;
    // Each piece is searched for on its own, so the order of this list is not checked against the
    // order in the output.
    for (const char* Expected :
         {"Step 0: Welcome", "[99] UMG_DialogueWindow_C: dialogue DA_TutorialWelcome", "Step 1 complete (Lighthouse)",
          "Viewport in Startup (paused):", "QuestPanel (hidden), ShipHold (hidden), MapButton (hidden), FishingButton",
          "Player: clicks to continue", "which now holds 2 catches", "Step 3 complete (StowTheCatch)",
          "Player: sets sail for Doreve", "Viewport in Doreve:", "The tutorial has ended after 6 steps",
          "TutorialMode: false", "3 InProgress (followed)"})
    {
        EXPECT_TRUE(Contains(First.Output, Expected)) << Expected << "\n" << First.Output;
    }
    // The count at which the step ends is 2, as the list above expects, so a third catch would
    // mean that it ran on too long.
    EXPECT_FALSE(Contains(First.Output, "3 catches")) << "the step ends at the exact count";

    const FRunResult Second = RunTutorial(Environment);
    EXPECT_EQ(Second.ExitCode, 0) << Second.Output;
    EXPECT_TRUE(Contains(Second.Output, "The tutorial has ended already; no tutorial step started")) << Second.Output;
    EXPECT_FALSE(Contains(Second.Output, "Step 0")) << Second.Output;
}
