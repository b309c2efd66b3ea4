/*
 * Pins down the exact arithmetic of the random functions by scripting the raw draws through
 * FRandomSeam and comparing the results. The seam's script, strict flag and draw count are static,
 * so the fixture resets them before and after each test. Strict mode turns an unscripted draw into
 * a process failure, which some tests use to prove that a function draws nothing.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
class RandomSeam : public ::testing::Test
{
protected:
    void SetUp() override { FRandomSeam::Reset(); }
    void TearDown() override { FRandomSeam::Reset(); }
};
using RandomSeamDeathTest = RandomSeam;
} // namespace

TEST_F(RandomSeam, FRandIsTheMaskedDrawOver32767InFloat)
{
    // The last two values check the mask: 32773 keeps only 5 in its low 15 bits, and -1 has all of
    // them set, giving 32767 and so 1.0.
    FRandomSeam::Script({32767, 0, 16384, 32768 + 5, -1});
    EXPECT_EQ(FMath::FRand(), 1.0f);
    EXPECT_EQ(FMath::FRand(), 0.0f);
    EXPECT_EQ(FMath::FRand(), 16384.f / 32767.f);
    // Only the low 15 bits count.
    EXPECT_EQ(FMath::FRand(), 5.f / 32767.f);
    EXPECT_EQ(FMath::FRand(), 1.0f);
    EXPECT_EQ(FRandomSeam::NumDrawn(), 5);
}

TEST_F(RandomSeam, RandRangeFormula)
{
    struct FCase
    {
        int32 Min;
        int32 Max;
        int32 Drawn;
        int32 Expected;
    };
    // The unit value is scaled by the number of values in the range, truncated and added to Min.
    // Drawing 16384 for 0 to 2 gives 1.50005, so 1. A draw of 32767 would give 3, one past the
    // end, and must come out as 2. For 0 to 1 the step lies between 16383 and 16384.
    const FCase Cases[] = {
        {0, 2, 16384, 1}, {0, 1, 16383, 0},  {0, 1, 32767, 1}, {0, 1, 16384, 1}, {0, 2, 0, 0},
        {0, 2, 32767, 2}, {-3, 3, 32767, 3}, {-3, 3, 0, -3},   {7, 7, 12345, 7}, {1, 6, 10922, 2},
    };
    for (const FCase& Case : Cases)
    {
        FRandomSeam::Script({Case.Drawn});
        EXPECT_EQ(FMath::RandRange(Case.Min, Case.Max), Case.Expected)
            << "RandRange(" << Case.Min << ", " << Case.Max << ") drawing " << Case.Drawn;
        EXPECT_EQ(FRandomSeam::NumScriptedLeft(), 0);
    }
}

TEST_F(RandomSeam, AnEmptyRangeReturnsMinWithoutDrawing)
{
    // Any draw would now end the process, as nothing is scripted.
    FRandomSeam::SetStrict(true);
    EXPECT_EQ(FMath::RandRange(5, 3), 5);
    EXPECT_EQ(FMath::RandHelper(0), 0);
    EXPECT_EQ(FMath::RandHelper(-4), 0);
    EXPECT_EQ(FRandomSeam::NumDrawn(), 0);
}

TEST_F(RandomSeam, FRandRangeScalesTheUnitValueEvenWhenReversed)
{
    FRandomSeam::Script({0, 32767, 16384});
    EXPECT_EQ(FMath::FRandRange(5.f, 2.f), 5.f);
    EXPECT_EQ(FMath::FRandRange(5.f, 2.f), 2.f);
    const float Middle = FMath::FRandRange(5.f, 2.f);
    EXPECT_GE(Middle, 2.f);
    EXPECT_LE(Middle, 5.f);
    // Follows Min + (Max - Min) * unit with a negative span, giving about 3.49995.
    EXPECT_EQ(Middle, 5.f + (2.f - 5.f) * (16384.f / 32767.f));
    FRandomSeam::Script({32767});
    EXPECT_EQ(FMath::FRandRange(-1.0, 3.0), 3.0);
}

TEST_F(RandomSeam, HelpersDrawExactlyOneValueEach)
{
    FRandomSeam::Script({32767, 16383, 16384, 32767});
    // A full draw scales to 4 and is held to 3, the last valid index.
    EXPECT_EQ(FMath::RandHelper(4), 3);
    EXPECT_FALSE(FMath::RandBool());
    EXPECT_TRUE(FMath::RandBool());
    EXPECT_NEAR(FMath::FRandRange(0.0, 10.0), 10.0, 1e-9);
    EXPECT_EQ(FRandomSeam::NumDrawn(), 4);
}

TEST_F(RandomSeam, AfterTheScriptRandFallsBackToTheCRuntime)
{
    FRandomSeam::Script({7});
    EXPECT_EQ(FMath::Rand(), 7);
    FMath::RandInit(99);
    const int32 First = FMath::Rand();
    FMath::RandInit(99);
    EXPECT_EQ(FMath::Rand(), First);
    // One scripted draw plus two from the C runtime: the seam counts both kinds.
    EXPECT_EQ(FRandomSeam::NumDrawn(), 3);
}

TEST_F(RandomSeam, ScriptReplacesWhatIsLeft)
{
    FRandomSeam::Script({1, 2, 3});
    EXPECT_EQ(FMath::Rand(), 1);
    FRandomSeam::Script(TArray<int32>{9});
    // The unread 2 and 3 are dropped, not queued before the 9.
    EXPECT_EQ(FRandomSeam::NumScriptedLeft(), 1);
    EXPECT_EQ(FMath::Rand(), 9);
}

TEST_F(RandomSeam, SRandIsSeededAndSeparateFromRand)
{
    // With strict mode on and no script, SRand would fail here if it drew through the seam.
    FRandomSeam::SetStrict(true);
    FMath::SRandInit(42);
    const float First = FMath::SRand();
    const float Second = FMath::SRand();
    FMath::SRandInit(42);
    EXPECT_EQ(FMath::SRand(), First);
    EXPECT_EQ(FMath::SRand(), Second);
    EXPECT_GE(First, 0.f);
    EXPECT_LT(First, 1.f);
    EXPECT_EQ(FRandomSeam::NumDrawn(), 0);
}

TEST_F(RandomSeamDeathTest, StrictModeFailsOnAnUnscriptedDraw)
{
    FRandomSeam::SetStrict(true);
    // Scripting does not switch strict mode off, so the first draw succeeds and the second ends
    // the child process.
    FRandomSeam::Script({1});
    EXPECT_EQ(FMath::Rand(), 1);
    EXPECT_DEATH(FMath::Rand(), "nothing scripted");
}
