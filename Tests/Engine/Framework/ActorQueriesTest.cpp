// Facilities the game's Blueprint-facing code calls: components by class, editor labels, statistics ids, and the
// string-to-integer conversion of Blueprint nodes.
#include "FrameworkTestTypes.h"
#include "Kismet/KismetStringLibrary.h"
#include "TestSupport/EngineTestFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// Gives each test a freshly opened level to spawn actors in, and an empty journal.
class ActorQueries : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        FFrameworkJournal::Reset();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Arena"), ATestGameMode::StaticClass())));
    }
};

TEST_F(ActorQueries, GetComponentByClassFindsTheFirstComponentOfTheClassOrASubclass)
{
    ATestRecordingActor* Actor = SpawnActor<ATestRecordingActor>();
    UActorComponent* Found = Actor->GetComponentByClass(UTestRecordingComponent::StaticClass());
    ASSERT_NE(Found, nullptr);
    // The lookup by class object and the templated one have to agree on the same instance, not
    // merely on the type.
    EXPECT_EQ(Found, Actor->FindComponentByClass<UTestRecordingComponent>());
    EXPECT_EQ(Actor->GetComponentByClass(UActorComponent::StaticClass()), Found) << "a subclass counts";
    // Both an actor without such a component and a null class give null, so callers need one check
    // for either case.
    EXPECT_EQ(SpawnActor<ATestPawn>()->GetComponentByClass(UTestRecordingComponent::StaticClass()), nullptr);
    EXPECT_EQ(Actor->GetComponentByClass(nullptr), nullptr);
}

TEST_F(ActorQueries, AnActorLabelIsEmptyUntilSet)
{
    ATestPawn* Pawn = SpawnActor<ATestPawn>();
    EXPECT_TRUE(Pawn->GetActorLabel().IsEmpty());
    Pawn->SetActorLabel(TEXT("玩家"));
    EXPECT_EQ(Pawn->GetActorLabel(), TEXT("玩家"));
    EXPECT_NE(Pawn->GetName(), TEXT("玩家")) << "the label is not the object name";
}

TEST_F(ActorQueries, ObjectsHaveAStatisticsIdThatCarriesNothing)
{
    // The id can be passed on to profiling code, but it does not name a statistic.
    EXPECT_FALSE(SpawnActor<ATestPawn>()->GetStatID().IsValidStat());
}

struct FStringToIntCase
{
    // Used as the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* Name;
    const TCHAR* Text;
    int32 Expected;
    /** Failing cases print their name. */
    friend void PrintTo(const FStringToIntCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class StringToInt : public ::testing::TestWithParam<FStringToIntCase>
{
};

TEST_P(StringToInt, ReadsTheWholeNumberAtTheStart)
{
    // Reading stops at the first character that cannot continue the integer: "2.5" gives 2 without
    // rounding, and "  7s" skips the blanks and gives 7. Text without a leading number gives 0,
    // which cannot be told from a real "0".
    EXPECT_EQ(UKismetStringLibrary::Conv_StringToInt(GetParam().Text), GetParam().Expected);
}

// The two long cases lie outside the 32-bit range, which ends at 2147483647 and -2147483648. They
// must stop at those limits and not wrap round.
INSTANTIATE_TEST_SUITE_P(
    KismetStringLibrary, StringToInt,
    ::testing::Values(FStringToIntCase{"Whole", TEXT("3"), 3}, FStringToIntCase{"FractionDropped", TEXT("2.5"), 2},
                      FStringToIntCase{"Negative", TEXT("-4"), -4}, FStringToIntCase{"LeadingBlanks", TEXT("  7s"), 7},
                      FStringToIntCase{"Empty", TEXT(""), 0}, FStringToIntCase{"NotANumber", TEXT("abc"), 0},
                      FStringToIntCase{"Saturates", TEXT("99999999999"), MAX_int32},
                      FStringToIntCase{"SaturatesBelow", TEXT("-99999999999"), MIN_int32}),
    [](const ::testing::TestParamInfo<FStringToIntCase>& Info) { return Info.param.Name; });
} // namespace
