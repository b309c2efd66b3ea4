// The host's common options: where content, config and saves are looked for.
#include "HostCommand.h"
#include "Misc/Paths.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Checks how the host settles its common options and what it does with values it cannot use. The
// first test calls ApplyHostOptions directly; the others run whole command lines in process,
// mostly through RunHost, which adds the saved and content folders and returns the exit code with
// both streams. Each test makes its own FTestEnvironment, so saves go to that environment's Saved
// folder. Refusals are table-driven, and the last two tests cover the top of the seconds range and
// a save that fails.
TEST(HostOptions, ConfigFolderSitsBesideTheContentFolderWithOrWithoutATrailingSlash)
{
    FTestEnvironment Environment;
    for (const TCHAR* Content : {TEXT("/tmp/Project/Content"), TEXT("/tmp/Project/Content/")})
    {
        FHostOptions Options;
        Options.ContentDir = Content;
        Options.SavedDir = TEXT("/tmp/Project/Saved");
        // ConfigDir is not set here, so it has to be derived: both spellings of the content folder
        // give /tmp/Project/Config/, and the content folder itself ends up with one trailing
        // slash.
        ApplyHostOptions(Options);
        EXPECT_EQ(Options.ContentDir, TEXT("/tmp/Project/Content/")) << Content;
        EXPECT_EQ(Options.ConfigDir, TEXT("/tmp/Project/Config/")) << Content;
    }
}

TEST(HostOptions, ACommandLineNeverInheritsTheOptionsOfAnEarlierOneInTheSameProcess)
{
    FTestEnvironment Environment;
    const std::string Content = std::string(TIDEWAKE_SOURCE_DIR) + "/Content";
    const std::string Saved = std::string(*Environment.GetSavedDir());
    auto RunFrames = [&](std::vector<const char*> Tail)
    {
        // The common options stand before the run command, and Tail holds the options of the
        // command itself.
        std::vector<const char*> ArgV = {"tidewake", "--content", Content.c_str(), "--saved", Saved.c_str(), "run"};
        ArgV.insert(ArgV.end(), Tail.begin(), Tail.end());
        std::ostringstream Out;
        std::ostringstream Err;
        EXPECT_EQ(RunHostCommandLine(int32(ArgV.size()), ArgV.data(), Out, Err), 0) << Err.str();
        return Out.str();
    };
    // Half a second gives 30 frames, which is 60 frames a second. The next call names no seconds
    // and must get 10 x 60 = 600; 30 again would mean that the parsed value had survived the first
    // call.
    EXPECT_NE(RunFrames({"--seconds", "0.5"}).find("for 30 frames"), std::string::npos);
    EXPECT_NE(RunFrames({}).find("for 600 frames"), std::string::npos) << "the default of 10 seconds applies again";
}

namespace
{
struct FHostRun
{
    int32 ExitCode = 0;
    std::string Out;
    std::string Err;
};

/** The host on the bundled content, with saves in the environment's Saved folder; Options go before the command. */
FHostRun RunHost(const FTestEnvironment& Environment, std::vector<std::string> Arguments)
{
    const std::string Saved(*Environment.GetSavedDir());
    std::vector<std::string> All = {"tidewake", "--saved", Saved};
    // A case that tests --content brings its own value, so the default is added only when the
    // option is absent.
    if (std::find(Arguments.begin(), Arguments.end(), "--content") == Arguments.end())
    {
        All.insert(All.end(), {"--content", std::string(TIDEWAKE_SOURCE_DIR) + "/Content"});
    }
    // The caller's arguments go last but may open with more common options, such as --fps,
    // followed by the command.
    All.insert(All.end(), Arguments.begin(), Arguments.end());
    std::vector<const char*> ArgV;
    for (const std::string& Argument : All)
    {
        // These pointers refer to the strings in All, so All must not change from here until the
        // host has returned.
        ArgV.push_back(Argument.c_str());
    }
    std::ostringstream Out;
    std::ostringstream Err;
    FHostRun Run;
    Run.ExitCode = RunHostCommandLine(int32(ArgV.size()), ArgV.data(), Out, Err);
    Run.Out = Out.str();
    Run.Err = Err.str();
    return Run;
}

struct FRefusedCase
{
    const char* Name;
    // Owned strings, because one case builds its path from the source folder at run time.
    std::vector<std::string> Arguments;
    /** Part of what the host prints. */
    const char* Message;
};

// GoogleTest finds this operator when it prints a parameter, so a failing case shows its name and
// not its raw bytes.
std::ostream& operator<<(std::ostream& Stream, const FRefusedCase& Case)
{
    return Stream << Case.Name;
}

class HostRefusesOption : public ::testing::TestWithParam<FRefusedCase>
{
};

TEST_P(HostRefusesOption, WithAMessageAndANonZeroExitCodeBeforeAnythingRuns)
{
    FTestEnvironment Environment;
    const FHostRun Run = RunHost(Environment, GetParam().Arguments);
    EXPECT_NE(Run.ExitCode, 0);
    // Output with this word would mean that the game had started before the option was refused.
    EXPECT_EQ(Run.Out.find("Ran "), std::string::npos) << "nothing runs";
    EXPECT_NE(Run.Err.find(GetParam().Message), std::string::npos) << Run.Err;
    // The bound guards against numbers written out in full: 1e308 alone would take 309 digits.
    EXPECT_LT(Run.Err.size(), 400u) << "the message stays short";
}

// The seconds cases cover more than large and negative values: nan and inf can parse as numbers,
// and nan compares false with both ends of a range, so a plain "below 0 or above 3600" check would
// let it through.
INSTANTIATE_TEST_SUITE_P(
    HostOptions, HostRefusesOption,
    ::testing::Values(
        FRefusedCase{"SecondsBeyondAnHour", {"run", "--seconds", "1e12"}, "must be a number from 0 to 3600, not 1e12"},
        FRefusedCase{"SecondsNearTheLargestDouble", {"run", "--seconds", "1e308"}, "from 0 to 3600"},
        FRefusedCase{"SecondsNotANumber", {"run", "--seconds", "nan"}, "from 0 to 3600, not nan"},
        FRefusedCase{"SecondsInfinite", {"run", "--seconds", "inf"}, "from 0 to 3600, not inf"},
        FRefusedCase{"SecondsNegative", {"run", "--seconds", "-1"}, "from 0 to 3600, not -1"},
        FRefusedCase{"FpsBeyondAThousand", {"--fps", "100000", "run", "--seconds", "1"}, "100000"},
        FRefusedCase{"FpsZero", {"--fps", "0", "run"}, "--fps"},
        FRefusedCase{"EmptyLevel", {"run", "--level", ""}, "--level: must not be empty"},
        FRefusedCase{"EmptyContent", {"--content", "", "run"}, "--content: must not be empty"},
        FRefusedCase{"EmptyConfig", {"--config", "", "run"}, "--config: must not be empty"},
        FRefusedCase{"EmptySaved", {"--saved", "", "run"}, "--saved: must not be empty"},
        FRefusedCase{"EmptyAsset", {"content", "show", ""}, "must not be empty"},
        FRefusedCase{"MissingContentFolder",
                     {"--content", "/nonexistent", "content", "check"},
                     "--content /nonexistent: no such folder"},
        FRefusedCase{"ContentFolderThatIsAFile",
                     {"--content", std::string(TIDEWAKE_SOURCE_DIR) + "/README.md", "content", "check"},
                     "README.md: is a file, not a folder"}),
    [](const ::testing::TestParamInfo<FRefusedCase>& Info) { return std::string(Info.param.Name); });
} // namespace

TEST(HostOptions, SecondsAtTheTopOfTheRangeAreStillTaken)
{
    FTestEnvironment Environment;
    // The upper end of the range is included. One frame a second keeps the full hour down to 3600
    // frames.
    const FHostRun Run = RunHost(Environment, {"--fps", "1", "run", "--seconds", "3600"});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_NE(Run.Out.find("for 3600 frames at 1 fps"), std::string::npos) << Run.Out;
}

TEST(HostOptions, ASaveThatFailsFailsTheCommandAndSaysWhatBecameOfTheSlot)
{
    FTestEnvironment Environment;
    // The first start writes the slot; with SaveGames a file that write cannot succeed.
    const std::filesystem::path SaveGames =
        std::filesystem::path(std::string(*Environment.GetSavedDir())) / "SaveGames";
    std::filesystem::create_directories(SaveGames.parent_path());
    // A file where the folder belongs makes the write fail without relying on permissions. The
    // temporary stream closes at the end of the statement, so the file exists before the host
    // starts.
    std::ofstream(SaveGames) << "x";

    // Zero seconds still starts the game, and that start is what writes the slot.
    const FHostRun Run = RunHost(Environment, {"run", "--seconds", "0"});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_NE(Run.Err.find("tidewake run: the game could not be saved"), std::string::npos) << Run.Err;
    EXPECT_NE(Run.Err.find("there was no save in this slot, and there is none"), std::string::npos) << Run.Err;
    // No save existed before, so the message for a preserved older save must not appear.
    EXPECT_EQ(Run.Err.find("previous save is unchanged"), std::string::npos) << Run.Err;

    // With the obstacle gone the same command succeeds in the same Saved folder, which ties the
    // failure above to that file.
    std::filesystem::remove(SaveGames);
    EXPECT_EQ(RunHost(Environment, {"run", "--seconds", "0"}).ExitCode, 0) << "a command that saves fine succeeds";
}
