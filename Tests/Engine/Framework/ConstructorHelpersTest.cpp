// Classes found by asset path from a constructor.
#include "FrameworkTestTypes.h"
#include "GameFramework/PlayerController.h"
#include "TestSupport/TestEnvironment.h"
#include "UObject/ConstructorHelpers.h"

#include <gtest/gtest.h>

namespace
{
TEST(ConstructorHelpers, ClassFinderFindsABlueprintClassByItsAssetPath)
{
    // Made before the finder, so that its log receives whatever the finder reports.
    FTestEnvironment Environment;
    ConstructorHelpers::FClassFinder<APawn> Finder(TEXT("/Game/Tests/BP_TestPawn"));
    EXPECT_TRUE(Finder.Succeeded());
    // The path names the asset without a suffix, and the finder arrives at the generated class
    // ending in _C.
    EXPECT_EQ(Finder.Class.Get(), ABP_TestPawn_C::StaticClass());
    EXPECT_EQ(Environment.GetLog().Num(), 0);
}

TEST(ConstructorHelpers, ClassFinderLogsAnErrorNamingThePathWhenNoClassFits)
{
    FTestEnvironment Environment;
    ConstructorHelpers::FClassFinder<APawn> Missing(TEXT("/Game/Tests/BP_Missing"));
    // This class exists, but it is a pawn and not a player controller, so the base check turns it
    // down.
    ConstructorHelpers::FClassFinder<APlayerController> WrongBase(TEXT("/Game/Tests/BP_TestPawn"));

    EXPECT_FALSE(Missing.Succeeded());
    EXPECT_FALSE(WrongBase.Succeeded()) << "a class that does not derive from the base is not found";
    EXPECT_EQ(Environment.GetLog().Count(ELogVerbosity::Error), 2);
    // The message holds the expanded path: BP_Missing becomes BP_Missing.BP_Missing_C.
    EXPECT_TRUE(Environment.LogContains(TEXT("/Game/Tests/BP_Missing.BP_Missing_C")));
}
} // namespace
