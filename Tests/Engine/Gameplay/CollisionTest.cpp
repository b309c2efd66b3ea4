// Collision queries and overlaps by the engine's rules on top of the collision library: traces and sweeps by channel,
// ignored actors, responses that weaken each other, and begin and end overlap events in the engine's order.
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameplayTestTypes.h"
#include "TestSupport/EngineTestFixture.h"

namespace
{
// Each test places its own bodies in an empty level with a cleared journal. Overlap tests compare
// the whole journal as one string, so a missing, extra or misplaced event fails the same check.
class Collision : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        FGameplayJournal::Reset();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("CollisionArena"))));
    }

    std::string Journal() const { return std::string(*FString::Join(FGameplayJournal::Lines(), TEXT(" | "))); }
};

TEST_F(Collision, ALineTraceStopsAtTheFirstBodyThatBlocksItsChannelAndSkipsIgnoredActors)
{
    ATestWallActor* Near = SpawnActor<ATestWallActor>(FVector(200, 0, 0));
    ATestWallActor* Far = SpawnActor<ATestWallActor>(FVector(600, 0, 0));
    // Only this channel changes; the visibility trace below must still stop at the near box.
    Near->Box->SetCollisionResponseToChannel(ECC_GameTraceChannel1, ECR_Ignore);

    FHitResult Hit;
    ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
    EXPECT_EQ(Hit.GetActor(), Near);
    EXPECT_NEAR(Hit.Location.X, 200 - 32, 0.01) << "the near face of the 32 cm box";
    EXPECT_NEAR(Hit.ImpactNormal.X, -1, 1e-3);
    // Time is the fraction of the trace covered: 168 of 1000 cm gives 0.168.
    EXPECT_NEAR(Hit.Time, (200 - 32) / 1000.0, 1e-4);

    ASSERT_TRUE(
        GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_GameTraceChannel1));
    EXPECT_EQ(Hit.GetActor(), Far) << "the near box ignores that channel";

    FCollisionQueryParams Params;
    Params.AddIgnoredActor(Near);
    Params.AddIgnoredActor(Far);
    EXPECT_FALSE(
        GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility, Params));
    // Hit still held the far wall from the trace before, so this also checks that a miss clears
    // it.
    EXPECT_FALSE(Hit.bBlockingHit);
}

TEST_F(Collision, OverlappingBodiesAreTouchesOfAMultiTraceBeforeTheBlockAndNeverStopASingleOne)
{
    ATestOverlapVolume* Volume = SpawnActor<ATestOverlapVolume>(FVector(200, 0, 0));
    ATestWallActor* Wall = SpawnActor<ATestWallActor>(FVector(600, 0, 0));

    TArray<FHitResult> Hits;
    // The wall alone makes this true; a touch is listed but does not count as a block.
    EXPECT_TRUE(GetWorld()->LineTraceMultiByChannel(Hits, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_WorldDynamic));
    ASSERT_EQ(Hits.Num(), 2);
    EXPECT_EQ(Hits[0].GetActor(), Volume);
    EXPECT_FALSE(Hits[0].bBlockingHit);
    EXPECT_EQ(Hits[1].GetActor(), Wall);
    EXPECT_TRUE(Hits[1].bBlockingHit);

    // The query's own responses weaken the bodies': a query that only overlaps static bodies is not blocked.
    FCollisionResponseParams OverlapStatic;
    // The weaker of the two responses wins: the wall blocks, the query only overlaps, and the pair
    // comes out as an overlap, which a single trace passes over.
    OverlapStatic.CollisionResponse.SetResponse(ECC_WorldStatic, ECR_Overlap);
    FHitResult Hit;
    EXPECT_FALSE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_WorldDynamic,
                                                      FCollisionQueryParams(), OverlapStatic));
}

TEST_F(Collision, ASphereSweepStopsWhereTheSphereTouchesAndReportsAStartInsideABody)
{
    ATestWallActor* Wall = SpawnActor<ATestWallActor>(FVector(500, 0, 0));
    FHitResult Hit;
    ASSERT_TRUE(GetWorld()->SweepSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity,
                                                 ECC_Camera, FCollisionShape::MakeSphere(12.f)));
    EXPECT_EQ(Hit.GetActor(), Wall);
    // Location is the centre of the swept shape, not the contact point: 456, with the wall's face
    // at 468.
    EXPECT_NEAR(Hit.Location.X, 500 - 32 - 12, 0.1) << "the sphere's centre where it touches";
    EXPECT_FALSE(Hit.bStartPenetrating);

    // The wall fills X from 468 to 532, so a start at 490 is already inside it and the sweep
    // covers no distance.
    ASSERT_TRUE(GetWorld()->SweepSingleByChannel(Hit, FVector(490, 0, 0), FVector(1000, 0, 0), FQuat::Identity,
                                                 ECC_Camera, FCollisionShape::MakeSphere(12.f)));
    EXPECT_TRUE(Hit.bStartPenetrating);
    EXPECT_EQ(Hit.Time, 0.f);
    EXPECT_NEAR(Hit.ImpactNormal.X, -1.0, 1e-3) << "out of the body the nearest way";
    // The sphere's far side is at 502 and has to go back to the face at 468, which makes 34 cm.
    EXPECT_NEAR(Hit.PenetrationDepth, 490 + 12 - 468, 0.1);
}

TEST_F(Collision, BeginOverlapRaisesTheMoversEventThenTheOthersThenBothActorsAndEndOverlapLikewise)
{
    ATestOverlapVolume* Volume = SpawnActor<ATestOverlapVolume>(FVector(300, 0, 0));
    // The journal prints actor names, so both are fixed before any event can be raised.
    Volume->Rename(TEXT("Volume"));
    ATestCharacter* Mover = SpawnActor<ATestCharacter>(FVector(0, 0, 0));
    Mover->Rename(TEXT("Mover"));

    // The capsule overlaps from X = 300 - 32 - 34 = 234 on, so 290 is well inside. The move is not
    // swept, yet overlaps are still updated.
    Mover->SetActorLocation(FVector(290, 0, 0));
    EXPECT_EQ(Journal(), "Mover.ComponentBeginOverlap(Volume) | Volume.ComponentBeginOverlap(Mover) | "
                         "Mover.ActorBeginOverlap(Volume) | Volume.ActorBeginOverlap(Mover)");
    EXPECT_TRUE(Mover->IsOverlappingActor(Volume));
    EXPECT_TRUE(Volume->IsOverlappingActor(Mover));
    FGameplayJournal::Reset();

    Mover->SetActorLocation(FVector(295, 0, 0));
    EXPECT_EQ(Journal(), "") << "still overlapping: no new events";

    Mover->SetActorLocation(FVector(0, 0, 0));
    // The mover's side is absent because ATestCharacter records begin events only.
    EXPECT_EQ(Journal(), "Volume.ComponentEndOverlap(Mover) | Volume.ActorEndOverlap(Mover)");
    EXPECT_FALSE(Mover->IsOverlappingActor(Volume));
}

TEST_F(Collision, NoOverlapWithoutOverlapEventsOnBothOrWithResponsesThatBlockOrIgnore)
{
    ATestOverlapVolume* Volume = SpawnActor<ATestOverlapVolume>(FVector(300, 0, 0));
    ATestCharacter* Mover = SpawnActor<ATestCharacter>(FVector(0, 0, 0));

    // The character keeps its own overlap events on, so the box's flag alone decides here.
    Volume->Box->SetGenerateOverlapEvents(false);
    Mover->SetActorLocation(FVector(300, 0, 0));
    EXPECT_FALSE(Mover->IsOverlappingActor(Volume));

    Volume->Box->SetGenerateOverlapEvents(true);
    EXPECT_TRUE(Mover->IsOverlappingActor(Volume)) << "turning the events on finds the overlap";

    Volume->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
    // The changed response ends the overlap at once, without a move.
    EXPECT_FALSE(Mover->IsOverlappingActor(Volume));
    Volume->Box->SetCollisionResponseToAllChannels(ECR_Block);
    // A move of 1 cm has the overlaps worked out again while the capsule is still inside the box.
    Mover->SetActorLocation(FVector(301, 0, 0));
    EXPECT_FALSE(Mover->IsOverlappingActor(Volume)) << "two bodies that block each other do not overlap";
}

TEST_F(Collision, AQueryOnlyBoxThatBlocksOneTraceChannelIsInvisibleToOtherChannelsAndToPawns)
{
    AActor* Spot = SpawnActor<AActor>(FVector(0, 0, 0));
    UBoxComponent* Box = NewObject<UBoxComponent>(Spot, TEXT("Box"));
    // All settings and the position are in place before RegisterComponent, so the box enters the
    // world with its final responses.
    Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Box->SetCollisionResponseToAllChannels(ECR_Ignore);
    Box->SetCollisionResponseToChannel(ECC_GameTraceChannel1, ECR_Block);
    Box->SetWorldLocation(FVector(300, 0, 0));
    Box->RegisterComponent();

    FHitResult Hit;
    EXPECT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(600, 0, 0), ECC_GameTraceChannel1));
    EXPECT_EQ(Hit.GetComponent(), Box);
    EXPECT_FALSE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(600, 0, 0), ECC_Visibility));

    ATestCharacter* Walker = SpawnActor<ATestCharacter>(FVector(0, 0, 0));
    FHitResult MoveHit;
    // The move is swept so that a blocking box would stop the character short of 300 and fill
    // MoveHit.
    Walker->SetActorLocation(FVector(300, 0, 0), true, &MoveHit);
    EXPECT_FALSE(MoveHit.bBlockingHit);
    EXPECT_NEAR(Walker->GetActorLocation().X, 300, 1e-6);
    EXPECT_FALSE(Walker->IsOverlappingActor(Spot));
}

TEST_F(Collision, ProfilesGiveTheEnginesPresetsAndAnUnknownNameKeepsTheSettings)
{
    ATestCharacter* Character = SpawnActor<ATestCharacter>();
    const UPrimitiveComponent* Capsule = Cast<UPrimitiveComponent>(Character->GetRootComponent());
    EXPECT_EQ(Capsule->GetCollisionObjectType(), ECC_Pawn);
    EXPECT_EQ(Capsule->GetCollisionResponseToChannel(ECC_Visibility), ECR_Ignore);
    EXPECT_EQ(Capsule->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Block);

    ATestWallActor* Wall = SpawnActor<ATestWallActor>();
    Wall->Box->SetCollisionProfileName(TEXT("OverlapAll"));
    EXPECT_EQ(Wall->Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Wall->Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
    // An unknown name must change nothing, so the profile set just before is still the one
    // reported, and the log names the bad one.
    Wall->Box->SetCollisionProfileName(TEXT("NoSuchProfile"));
    EXPECT_EQ(Wall->Box->GetCollisionProfileName(), FName(TEXT("OverlapAll")));
    EXPECT_TRUE(Log().Contains(TEXT("there is no collision profile 'NoSuchProfile'")));
}
} // namespace
