// The sailing input script's text form and the sail command: events read in time order, malformed lines refused
// with their number and what is wrong before anything runs, and the default script sailing to a bite.
#include "HostCommand.h"
#include "Misc/FileHelper.h"
#include "Sailing/InputScriptText.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Checks the sailing script parser on text alone, then the sail command that runs such scripts. A
// good text must give events sorted by time, and a bad one must give an error naming its line and
// an empty script. The command tests go through the host's full command line with a fixed seed and
// read its exit code and printed text. They cover the default script, a refused script and a
// script without events, the last two written to files under the test's root folder.
TEST(InputScriptText, EveryEventKindIsReadAndRunsInTimeOrder)
{
    // The lines are out of time order on purpose: 1.5 comes first in the text but must end up
    // fourth, after 0 and the two events at 0.5.
    const FInputScriptParseResult Parsed = ParseInputScriptText(TEXT("# sail\n"
                                                                     "1.5 key W up\n"
                                                                     "\n"
                                                                     "0   key w down   # names ignore case\n"
                                                                     "0.5 axis Gamepad_Left2D 0.25 -1\n"
                                                                     "0.5 axis Gamepad_LeftX 1\n"
                                                                     "2 mouse 10 20\n"
                                                                     "3 touch 1 begin 5 6\n"));
    ASSERT_TRUE(Parsed.IsValid()) << *Parsed.Error;
    const TArray<FInputScriptEvent>& Events = Parsed.Script.GetEvents();
    // Eight lines give six events, since the comment line and the blank line produce none.
    ASSERT_EQ(Events.Num(), 6);
    EXPECT_EQ(Events[0].Type, EInputScriptEventType::KeyDown);
    EXPECT_EQ(Events[0].Key, EKeys::W);
    // Two events share the time 0.5 and must keep the order they were written in, so the stick
    // with two values comes before the one with a single value.
    EXPECT_EQ(Events[1].Value, FVector2D(0.25, -1));
    // An axis given one number has it as X, with Y left at 0.
    EXPECT_EQ(Events[2].Value, FVector2D(1, 0));
    EXPECT_EQ(Events[3].Type, EInputScriptEventType::KeyUp);
    EXPECT_EQ(Events[4].Type, EInputScriptEventType::MouseMove);
    EXPECT_EQ(Events[5].Type, EInputScriptEventType::TouchBegin);
    EXPECT_EQ(Events[5].Finger, 1);
}

struct FMalformedCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* Name;
    const TCHAR* Text;
    const TCHAR* Error;
};

class InputScriptTextErrors : public ::testing::TestWithParam<FMalformedCase>
{
};

TEST_P(InputScriptTextErrors, AMalformedLineIsRefusedWithItsNumberAndWhatIsWrong)
{
    const FInputScriptParseResult Parsed = ParseInputScriptText(GetParam().Text);
    EXPECT_EQ(std::string(*Parsed.Error), std::string(GetParam().Error));
    EXPECT_TRUE(Parsed.Script.IsEmpty()) << "nothing of a refused script is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptTextErrors,
    ::testing::Values(
        FMalformedCase{"BadTime", TEXT("0 key W down\nsoon key W up"),
                       TEXT("line 2: 'soon' is not a time in seconds (zero or more)")},
        FMalformedCase{"NegativeTime", TEXT("-1 key W down"),
                       TEXT("line 1: '-1' is not a time in seconds (zero or more)")},
        FMalformedCase{"UnknownKey", TEXT("0 key Warp down"), TEXT("line 1: unknown key 'Warp'")},
        FMalformedCase{"KeyState", TEXT("0 key W pressed"), TEXT("line 1: a key goes 'down' or 'up', not 'pressed'")},
        FMalformedCase{"UnknownEvent", TEXT("# c\n\n1 jump"),
                       TEXT("line 3: unknown event 'jump' (key, axis, mouse or touch)")},
        FMalformedCase{"MissingValue", TEXT("1 mouse 10"), TEXT("line 1: 'mouse' takes 4 to 4 words, not 3")},
        FMalformedCase{"NotANumber", TEXT("1 axis Gamepad_Left2D left"), TEXT("line 1: 'left' is not a number (x)")},
        FMalformedCase{"Finger", TEXT("1 touch 12 begin 0 0"), TEXT("line 1: a finger is 0 to 9, not '12'")},
        FMalformedCase{"TimeOnly", TEXT("1"), TEXT("line 1: expected '<seconds> <event> ...'")}),
    [](const ::testing::TestParamInfo<FMalformedCase>& Info) { return Info.param.Name; });

class SailCommand : public ::testing::Test
{
protected:
    // Tail goes after the word "sail", so it holds that command's own options, while the folders
    // and the seed stand before it. Out and Err are replaced on each call, not added to.
    int32 Sail(std::vector<const char*> Tail, std::string& Out, std::string& Err)
    {
        std::vector<const char*> ArgV = {"tidewake", "--content", Content.c_str(), "--saved", Saved.c_str(),
                                         "--seed",   "3",         "sail"};
        ArgV.insert(ArgV.end(), Tail.begin(), Tail.end());
        std::ostringstream OutStream;
        std::ostringstream ErrStream;
        const int32 Result = RunHostCommandLine(int32(ArgV.size()), ArgV.data(), OutStream, ErrStream);
        Out = OutStream.str();
        Err = ErrStream.str();
        return Result;
    }

    // Must stay above Saved: members are initialised in the order they are declared, and Saved
    // asks Environment for its folder.
    FTestEnvironment Environment;
    const std::string Content = std::string(TIDEWAKE_SOURCE_DIR) + "/Content";
    const std::string Saved = std::string(*Environment.GetSavedDir());
};

TEST_F(SailCommand, TheDefaultScriptBouncesOffTheWallAndReachesABiteThatOpensTheBattle)
{
    std::string Out;
    std::string Err;
    ASSERT_EQ(Sail({}, Out, Err), 0) << Err;
    EXPECT_NE(Out.find("bounce: launched with"), std::string::npos) << Out;
    EXPECT_NE(Out.find("camera shake BP_WallShake_C scale 1"), std::string::npos);
    EXPECT_NE(Out.find("OnFishingBegin"), std::string::npos);
    EXPECT_NE(Out.find("OnFishingComplete"), std::string::npos);
    EXPECT_NE(Out.find("battle opened: Doreve with enemyConfig=/Game/Data/Fish/Carp.Carp"), std::string::npos);
    EXPECT_NE(Out.find("heading"), std::string::npos);
}

TEST_F(SailCommand, AMalformedScriptIsRefusedBeforeAnythingRuns)
{
    const FString Script = Environment.GetRootDir() / TEXT("bad.txt");
    // The first line is valid, so a command that ran events while still reading would have begun
    // to sail before it met the second.
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("0 key W down\n1 key W sideways\n"), *Script));
    std::string Out;
    std::string Err;
    // The refusal is looked for on the process's own standard error and not in the Err stream
    // passed to the command, so it has to be captured around the call.
    testing::internal::CaptureStderr();
    const int32 Result = Sail({"--input", *Script}, Out, Err);
    const std::string Stderr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Result, 2);
    EXPECT_NE(Stderr.find("line 2: a key goes 'down' or 'up', not 'sideways'"), std::string::npos) << Stderr;
    EXPECT_EQ(Out.find("Sailing"), std::string::npos) << "nothing ran";
}

TEST_F(SailCommand, WithoutInputTheShipFishesNeverAndTheTimeRunsOut)
{
    const FString Script = Environment.GetRootDir() / TEXT("idle.txt");
    // A file with only a comment is a valid script without events. Naming it also keeps the
    // default script, which would sail to a bite, from being used.
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("# nothing\n"), *Script));
    std::string Out;
    std::string Err;
    // The short limit ends the run after one second of sailing. Finding no bite is a normal
    // outcome with exit code 0.
    ASSERT_EQ(Sail({"--input", *Script, "--seconds", "1"}, Out, Err), 0);
    EXPECT_NE(Out.find("No bite within 1 s"), std::string::npos) << Out;
}
} // namespace
