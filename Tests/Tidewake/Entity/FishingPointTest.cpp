// A fishing point answers traces on the first project trace channel only: no visibility hit, no blocked pawn.
#include "Engine/Gameplay/GameplayTestTypes.h"
#include "Entity/FishingPoint.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Spawns one fishing point at X 300 and questions it in two ways: the same line is traced on two
// channels, and a test character is swept onto it. The box settings are read first, so a failing
// trace can be told apart from a wrongly set-up box.
class FishingPoint : public FEngineTestFixture
{
};

TEST_F(FishingPoint, OnlyTheFishingChannelSeesTheSpot)
{
    ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Bay"))));
    AFishingPoint* Point = SpawnActor<AFishingPoint>(FVector(300, 0, 0));
    ASSERT_NE(Point, nullptr);
    EXPECT_EQ(Point->GetRootComponent(), Point->BoxComponent) << "its box places it";
    EXPECT_EQ(Point->BoxComponent->GetName(), TEXT("Box"));
    EXPECT_EQ(Point->BoxComponent->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Point->BoxComponent->GetUnscaledBoxExtent(), FVector(32, 32, 32));
    EXPECT_FALSE(Point->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Point->FishInfo.IsNull());

    // The box reaches 32 units either side of X 300, so the segment from 0 to 600 passes right
    // through it.
    FHitResult Hit;
    ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(600, 0, 0), ECC_GameTraceChannel1));
    EXPECT_EQ(Hit.GetActor(), Point);
    EXPECT_FALSE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(600, 0, 0), ECC_Visibility));

    // The sweep ends at the box's centre, so a blocking response would show in MoveHit and an
    // overlap in the last check.
    ATestCharacter* Walker = SpawnActor<ATestCharacter>(FVector(0, 0, 0));
    FHitResult MoveHit;
    Walker->SetActorLocation(FVector(300, 0, 0), true, &MoveHit);
    EXPECT_FALSE(MoveHit.bBlockingHit);
    EXPECT_FALSE(Walker->IsOverlappingActor(Point));
}
} // namespace
