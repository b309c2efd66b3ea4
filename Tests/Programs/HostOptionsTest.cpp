// The host's common options: where content, config and saves are looked for.
#include "HostCommand.h"
#include "Misc/Paths.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Checks how host options become project folders, first through ApplyHostOptions alone and then
// through whole command lines run one after another in one process.
TEST(HostOptions, ConfigFolderSitsBesideTheContentFolderWithOrWithoutATrailingSlash)
{
    FTestEnvironment Environment;
    for (const TCHAR* Content : {TEXT("/tmp/Project/Content"), TEXT("/tmp/Project/Content/")})
    {
        FHostOptions Options;
        Options.ContentDir = Content;
        Options.SavedDir = TEXT("/tmp/Project/Saved");
        ApplyHostOptions(Options);
        // ApplyHostOptions writes its results back into Options. ConfigDir was left unset, so it
        // is derived from the content folder's parent, and both spellings must end in exactly one
        // slash.
        EXPECT_EQ(Options.ContentDir, TEXT("/tmp/Project/Content/")) << Content;
        EXPECT_EQ(Options.ConfigDir, TEXT("/tmp/Project/Config/")) << Content;
    }
}

TEST(HostOptions, ACommandLineNeverInheritsTheOptionsOfAnEarlierOneInTheSameProcess)
{
    FTestEnvironment Environment;
    const std::string Content = std::string(TIDEWAKE_SOURCE_DIR) + "/Content";
    const std::string Saved = std::string(*Environment.GetSavedDir());
    // Shared options go before the "run" command and Tail after it. ArgV only borrows the text of
    // Content and Saved, which outlive each call.
    auto RunFrames = [&](std::vector<const char*> Tail)
    {
        std::vector<const char*> ArgV = {"tidewake", "--content", Content.c_str(), "--saved", Saved.c_str(), "run"};
        ArgV.insert(ArgV.end(), Tail.begin(), Tail.end());
        std::ostringstream Out;
        std::ostringstream Err;
        EXPECT_EQ(RunHostCommandLine(int32(ArgV.size()), ArgV.data(), Out, Err), 0) << Err.str();
        return Out.str();
    };
    // Half a second gives 30 frames, so 60 make a second and the default 10 seconds give 600. The
    // explicit value must run first: if it leaked, the second run would report 30 again.
    EXPECT_NE(RunFrames({"--seconds", "0.5"}).find("for 30 frames"), std::string::npos);
    EXPECT_NE(RunFrames({}).find("for 600 frames"), std::string::npos) << "the default of 10 seconds applies again";
}
