/*
 * Exercises the log macros, categories and assertion macros by logging for real and reading back
 * what an FLogCapture on the stack collected while it was in scope. Category verbosity, the stderr
 * switch and GEvaluations are global to the program, so the fixture puts them into a known state
 * before each test and restores the first two afterwards. Arguments that count their own
 * evaluation show whether a suppressed line costs anything. Cases that end the process run as
 * death tests and are matched against stderr instead of a capture.
 */
#include "CoreMinimal.h"
#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

// The second argument is the default verbosity and the third the ceiling. This one drops Log and
// Display at first but can be raised at run time.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
// Here the ceiling, Warning, is stricter than the default, Log, so the ceiling wins.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, Log, Warning);
DECLARE_LOG_CATEGORY_EXTERN(LogCoreTestExtern, Display, All);
DEFINE_LOG_CATEGORY(LogCoreTestExtern);

namespace
{
class FCoreTestLoggingClass
{
public:
    DECLARE_LOG_CATEGORY_CLASS(LogCoreTestClass, Error, All);
    static void Speak() { UE_LOG(LogCoreTestClass, Error, TEXT("from the class")); }
};
} // namespace
DEFINE_LOG_CATEGORY_CLASS(FCoreTestLoggingClass, LogCoreTestClass);

namespace
{
int32 GEvaluations = 0;

// Returns the new count, so the number printed in a log line also tells how many evaluations there
// have been since SetUp.
int32 CountedArgument()
{
    return ++GEvaluations;
}

class Logging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bWasStdErrEnabled = FOutputDeviceStdErr::IsEnabled();
        // Lines logged by a test would otherwise also go to stderr. A test that needs the device
        // switches it on itself.
        FOutputDeviceStdErr::SetEnabled(false);
        GEvaluations = 0;
        LogCoreTestQuiet.ResetFromDefault();
        LogCoreTestCompiledOut.ResetFromDefault();
    }
    void TearDown() override
    {
        FOutputDeviceStdErr::SetEnabled(bWasStdErrEnabled);
        LogCoreTestQuiet.ResetFromDefault();
        LogCoreTestCompiledOut.ResetFromDefault();
        LogTemp.ResetFromDefault();
    }
    bool bWasStdErrEnabled = true;
};
using LoggingDeathTest = Logging;

// Keeps the ensure at one source location, so repeated calls count as the same site. Writing
// ensure out twice in a test would make two sites.
bool EnsureAtOneSite(bool bValue)
{
    return ensure(bValue);
}
} // namespace

// Fatal to Display put their name in the line, while Log and the more verbose levels leave it out.
TEST_F(Logging, LinesHaveTheEngineForm)
{
    struct FCase
    {
        ELogVerbosity::Type Verbosity;
        const TCHAR* Expected;
    };
    const FCase Cases[] = {
        {ELogVerbosity::Fatal, TEXT("LogTemp: Fatal: text")},
        {ELogVerbosity::Error, TEXT("LogTemp: Error: text")},
        {ELogVerbosity::Warning, TEXT("LogTemp: Warning: text")},
        {ELogVerbosity::Display, TEXT("LogTemp: Display: text")},
        {ELogVerbosity::Log, TEXT("LogTemp: text")},
        {ELogVerbosity::Verbose, TEXT("LogTemp: text")},
        {ELogVerbosity::VeryVerbose, TEXT("LogTemp: text")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(
            FOutputDeviceHelper::FormatLogLine(Case.Verbosity, FName(TEXT("LogTemp")), TEXT("text")).ToStdString(),
            Case.Expected);
    }
    // With NAME_None the category and its separator vanish, but the verbosity name stays.
    EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Warning, NAME_None, TEXT("bare")).ToStdString(),
              "Warning: bare");
}

TEST_F(Logging, UeLogFormatsAndReachesCapture)
{
    FLogCapture Capture;
    UE_LOG(LogTemp, Warning, TEXT("%d fish named %s"), 3, TEXT("Cod"));
    UE_LOG(LogTemp, Log, TEXT("plain"));
    UE_LOG(LogTemp, Display, TEXT("shown"));
    // Must be an ASSERT, because the checks below index the first entry.
    ASSERT_EQ(Capture.Num(), 3);
    EXPECT_EQ(Capture.Entries()[0].Category, FName(TEXT("LogTemp")));
    EXPECT_EQ(Capture.Entries()[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Capture.Entries()[0].Message.ToStdString(), "3 fish named Cod");
    EXPECT_EQ(Capture.Lines(), (TArray<FString>{TEXT("LogTemp: Warning: 3 fish named Cod"), TEXT("LogTemp: plain"),
                                                TEXT("LogTemp: Display: shown")}));
    // The searched text spans the verbosity name and the message, so Contains looks at the
    // formatted line. The next check shows that it respects case.
    EXPECT_TRUE(Capture.Contains(TEXT("Warning: 3 fish")));
    EXPECT_FALSE(Capture.Contains(TEXT("warning: 3 fish")));
    EXPECT_EQ(Capture.Count(ELogVerbosity::Warning), 1);
    EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 0);
    Capture.Clear();
    EXPECT_EQ(Capture.Num(), 0);
}

TEST_F(Logging, SuppressedLinesDoNotEvaluateTheirArguments)
{
    FLogCapture Capture;
    // Each of these three is more verbose than its category allows: Warning for LogCoreTestQuiet,
    // Log for LogTemp. The arguments must stay unevaluated, so the count remains 0.
    UE_LOG(LogCoreTestQuiet, Log, TEXT("%d"), CountedArgument());
    UE_LOG(LogCoreTestQuiet, Display, TEXT("%d"), CountedArgument());
    UE_LOG(LogTemp, Verbose, TEXT("%d"), CountedArgument());
    EXPECT_EQ(GEvaluations, 0);
    EXPECT_EQ(Capture.Num(), 0);
    UE_LOG(LogCoreTestQuiet, Warning, TEXT("%d"), CountedArgument());
    EXPECT_EQ(GEvaluations, 1);
    EXPECT_TRUE(Capture.Contains(TEXT("LogCoreTestQuiet: Warning: 1")));

    // Works only because the category was defined with the ceiling All. The same Verbose level
    // then passes, and the second evaluation prints 2.
    LogCoreTestQuiet.SetVerbosity(ELogVerbosity::Verbose);
    UE_LOG(LogCoreTestQuiet, Verbose, TEXT("%d"), CountedArgument());
    EXPECT_EQ(GEvaluations, 2);
    EXPECT_TRUE(Capture.Contains(TEXT("LogCoreTestQuiet: 2")));
}

TEST_F(Logging, CompileTimeVerbosityCapsTheCategory)
{
    FLogCapture Capture;
    // Asking for VeryVerbose is cut down to the ceiling, so the category reports Warning and Log
    // and Display stay silent without evaluating their arguments.
    LogCoreTestCompiledOut.SetVerbosity(ELogVerbosity::VeryVerbose);
    EXPECT_EQ(LogCoreTestCompiledOut.GetVerbosity(), ELogVerbosity::Warning);
    UE_LOG(LogCoreTestCompiledOut, Log, TEXT("%d"), CountedArgument());
    UE_LOG(LogCoreTestCompiledOut, Display, TEXT("%d"), CountedArgument());
    EXPECT_EQ(GEvaluations, 0);
    UE_LOG(LogCoreTestCompiledOut, Error, TEXT("kept"));
    EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 1);
    EXPECT_TRUE(UE_LOG_ACTIVE(LogCoreTestCompiledOut, Warning));
    EXPECT_FALSE(UE_LOG_ACTIVE(LogCoreTestCompiledOut, Log));
}

TEST_F(Logging, ConditionalLogEvaluatesItsConditionOnlyWhenNotSuppressed)
{
    FLogCapture Capture;
    // Verbosity is tested before the condition, so this suppressed line leaves the count at 0. The
    // next two pass that test: the first evaluates 1 > 5 and logs nothing, the second evaluates 2
    // > 0 and logs.
    UE_CLOG(CountedArgument() > 0, LogCoreTestQuiet, Log, TEXT("hidden"));
    EXPECT_EQ(GEvaluations, 0);
    UE_CLOG(CountedArgument() > 5, LogCoreTestQuiet, Warning, TEXT("condition false"));
    UE_CLOG(CountedArgument() > 0, LogCoreTestQuiet, Warning, TEXT("condition true"));
    EXPECT_EQ(GEvaluations, 2);
    EXPECT_EQ(Capture.Lines(), (TArray<FString>{TEXT("LogCoreTestQuiet: Warning: condition true")}));
}

TEST_F(Logging, EveryDeclarationFormMakesACategoryWithItsDefaultVerbosity)
{
    FLogCapture Capture;
    // Dropped, since this category defaults to Display, which is stricter than Log.
    UE_LOG(LogCoreTestExtern, Log, TEXT("too verbose"));
    UE_LOG(LogCoreTestExtern, Display, TEXT("extern line"));
    FCoreTestLoggingClass::Speak();
    EXPECT_EQ(Capture.Lines(), (TArray<FString>{TEXT("LogCoreTestExtern: Display: extern line"),
                                                TEXT("LogCoreTestClass: Error: from the class")}));
    EXPECT_EQ(LogTemp.GetVerbosity(), ELogVerbosity::Log);
}

TEST_F(Logging, CategoriesAreFoundAndSetByName)
{
    EXPECT_EQ(FLogCategoryBase::FindCategory(FName(TEXT("LogTemp"))), &LogTemp);
    EXPECT_EQ(FLogCategoryBase::FindCategory(FName(TEXT("LogCoreTestNoSuchCategory"))), nullptr);
    // The lower-case spelling still finds LogCoreTestQuiet, as FName comparison ignores case. The
    // change outlives this test body and is undone in TearDown.
    EXPECT_EQ(FLogCategoryBase::SetVerbosityForCategory(FName(TEXT("logcoretestquiet")), ELogVerbosity::Error), 1);
    EXPECT_TRUE(LogCoreTestQuiet.IsSuppressed(ELogVerbosity::Warning));
    EXPECT_FALSE(LogCoreTestQuiet.IsSuppressed(ELogVerbosity::Error));
    EXPECT_EQ(ParseLogVerbosityFromString(TEXT("verbose")), ELogVerbosity::Verbose);
    EXPECT_STREQ(ToString(ELogVerbosity::Display), "Display");
}

TEST_F(Logging, CaptureLeavesTheLogWhenDestroyed)
{
    // Declared outside the inner block so that the log can be asked about the same address after
    // the capture has gone.
    FOutputDevice* Address = nullptr;
    {
        FLogCapture Capture;
        Address = &Capture;
        EXPECT_TRUE(GLog->IsRedirectingTo(Address));
    }
    EXPECT_FALSE(GLog->IsRedirectingTo(Address));
    // Still safe to log.
    UE_LOG(LogTemp, Warning, TEXT("after the capture"));
}

TEST_F(Logging, StdErrDeviceWritesEngineLinesOnlyWhileEnabled)
{
    ::testing::internal::CaptureStderr();
    // SetUp left the device off, so this line must be missing from the captured text. The exact
    // comparison at the end would fail if it were there.
    UE_LOG(LogTemp, Warning, TEXT("silenced"));
    FOutputDeviceStdErr::SetEnabled(true);
    UE_LOG(LogTemp, Warning, TEXT("to stderr %d"), 5);
    UE_LOG(LogTemp, Log, TEXT("plain line"));
    FOutputDeviceStdErr::SetEnabled(false);
    const std::string Output = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Output, "LogTemp: Warning: to stderr 5\nLogTemp: plain line\n");
}

TEST_F(Logging, EnsureLogsOncePerSiteAndReturnsTheValue)
{
    FLogCapture Capture;
    EXPECT_TRUE(EnsureAtOneSite(true));
    EXPECT_FALSE(EnsureAtOneSite(false));
    EXPECT_FALSE(EnsureAtOneSite(false));
    // Two failures at one site give one error, yet both calls returned false. The passing call
    // logged nothing.
    EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 1);
    EXPECT_TRUE(Capture.Contains(TEXT("Ensure condition failed: bValue")));

    // The condition is false in both rounds, and the Always form reports every failure, so the
    // error count goes from 1 to 1 + 2 = 3.
    for (int32 Index = 0; Index < 2; ++Index)
    {
        const bool bResult = ensureAlwaysMsgf(Index < 0, TEXT("round %d"), Index);
        EXPECT_FALSE(bResult);
    }
    EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 3);
    EXPECT_TRUE(Capture.Contains(TEXT("round 1")));
}

// EXPECT_DEATH runs its statement in a child process and matches the child's stderr. SetUp has
// turned the stderr device off, so the message has to get there regardless of that switch.
TEST_F(LoggingDeathTest, CheckPrintsTheExpressionFileAndLineThenAborts)
{
    const int32 Value = 1;
    // The pattern holds the literal text of the condition and this file's name, so renaming either
    // breaks it. The line number is matched as any digits, so moving the code does not.
    EXPECT_DEATH(check(Value == 2), "Assertion failed: Value == 2 \\[File:.*LoggingTest\\.cpp\\] \\[Line: [0-9]+\\]");
    EXPECT_DEATH(checkf(Value == 2, TEXT("value was %d"), Value), "value was 1");
    EXPECT_DEATH(checkNoEntry(), "Enclosing block should never be called");
}

TEST_F(LoggingDeathTest, FatalLogsThenAborts)
{
    // A Fatal line both logs and ends the process, so its formatted text is looked for in the
    // child's stderr.
    EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("sinking %d"), 7), "LogTemp: Fatal: sinking 7");
}
