// Opening a level with an options map, and finding the first actor of a class.
#include "Engine/Framework/FrameworkTestTypes.h"
#include "Kismet/GameplayStatics.h"
#include "TestSupport/EngineTestFixture.h"
#include "Utils/FishFunctionLibrary.h"

namespace
{
// Each test starts in MapSystemTest with Doreve ready as a destination. Doreve gets ATestGameMode
// so that a test can read the options string that arrived there.
class FishFunctionLibrary : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        MakeLevel(TEXT("MapSystemTest"));
        MakeLevel(TEXT("Doreve"), ATestGameMode::StaticClass());
        // A fatal failure here keeps the test body from running in the wrong level.
        ASSERT_TRUE(OpenLevel(TEXT("MapSystemTest")));
    }
};

struct FOptionsCase
{
    // An array fixes the order in which pairs are added; a TMap that has only been added to
    // iterates in that order.
    TArray<TPair<FString, FString>> Pairs;
    const TCHAR* ExpectedOptions;
};

// Nothing is escaped: the value a?b=c goes in as it is, although its tail then reads like a
// separate option b=c.
TEST_F(FishFunctionLibrary, OptionsArePairsInMapOrderCopiedVerbatim)
{
    const FOptionsCase Cases[] = {
        {{}, TEXT("")},
        {{{TEXT("enemyConfig"), TEXT("/Game/Data/Fish/Eel.Eel")}, {TEXT("fromMap"), TEXT("MapSystemTest")}},
         TEXT("?enemyConfig=/Game/Data/Fish/Eel.Eel?fromMap=MapSystemTest")},
        {{{TEXT("fromMap"), TEXT("a?b=c")}, {TEXT("x"), TEXT("=")}}, TEXT("?fromMap=a?b=c?x==")},
    };
    for (const FOptionsCase& Case : Cases)
    {
        TMap<FString, FString> Options;
        for (const TPair<FString, FString>& Pair : Case.Pairs)
        {
            Options.Add(Pair.Key, Pair.Value);
        }
        // No tick runs inside the loop, so the travel stays pending and each case reads the URL
        // its own call has just set.
        UFishFunctionLibrary::OpenLevelWithOptions(GetWorld(), FName(TEXT("Doreve")), Options);
        const FString Expected = FString(Case.ExpectedOptions);
        EXPECT_EQ(GetEngine()->GetPendingTravelURL(),
                  Expected.IsEmpty() ? FString(TEXT("Doreve")) : TEXT("Doreve?") + Expected)
            << "the level name, then '?' and the options when there are any";
    }
}

TEST_F(FishFunctionLibrary, BattleLevelOpensWithTheEnemyAndMapOptions)
{
    // Absolute travel: the options of the level being left are not carried over.
    ASSERT_TRUE(OpenLevel(TEXT("MapSystemTest"), TEXT("?fromMap=Old?stale=1")));
    TMap<FString, FString> Options;
    Options.Add(TEXT("enemyConfig"), TEXT("/Game/Data/Fish/Eel.Eel"));
    Options.Add(TEXT("fromMap"), TEXT("MapSystemTest"));
    UFishFunctionLibrary::OpenLevelWithOptions(GetGameInstance(), FName(TEXT("Doreve")), Options);
    EXPECT_EQ(GetWorld()->GetMapName(), TEXT("MapSystemTest")) << "the level changes when the engine travels";

    // The pending travel happens in this tick, which is why the world and game mode are fetched
    // again afterwards.
    Tick();

    ASSERT_EQ(GetWorld()->GetMapName(), TEXT("Doreve"));
    // An exact match on this string also shows that stale=1 and fromMap=Old from the previous
    // level are gone.
    const FString& Received = GetGameMode<ATestGameMode>()->OptionsString;
    EXPECT_EQ(Received, TEXT("?enemyConfig=/Game/Data/Fish/Eel.Eel?fromMap=MapSystemTest"));
    EXPECT_EQ(UGameplayStatics::ParseOption(Received, TEXT("enemyConfig")), TEXT("/Game/Data/Fish/Eel.Eel"));
    EXPECT_EQ(UGameplayStatics::ParseOption(Received, TEXT("fromMap")), TEXT("MapSystemTest"));
}

// The WorldContext metadata names the parameter that Blueprint fills in by itself and hides;
// without it the pin stays visible and must be connected.
TEST_F(FishFunctionLibrary, BlueprintNodesShowTheContextPinOnlyWhereNoWorldContextIsDeclared)
{
    const UClass* Library = UFishFunctionLibrary::StaticClass();
    const UFunction* OpenLevel = Library->FindFunctionByName(FName(TEXT("OpenLevelWithOptions")));
    const UFunction* GetActor = Library->FindFunctionByName(FName(TEXT("GetActorOfClass")));
    // The loop dereferences both pointers, and a lookup by name gives null when no such function
    // is exposed to reflection.
    ASSERT_NE(OpenLevel, nullptr);
    ASSERT_NE(GetActor, nullptr);
    for (const UFunction* Function : {OpenLevel, GetActor})
    {
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Static)) << *Function->GetName();
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << *Function->GetName();
        EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure)) << *Function->GetName();
    }
    EXPECT_EQ(OpenLevel->GetMetaData(FName(TEXT("Category"))), TEXT("FishFunctionLibrary"));
    EXPECT_EQ(OpenLevel->GetMetaData(FName(TEXT("WorldContext"))), TEXT("WorldContextObject"));
    EXPECT_EQ(GetActor->GetMetaData(FName(TEXT("Category"))), TEXT("Actor"));
    EXPECT_FALSE(GetActor->HasMetaData(FName(TEXT("WorldContext"))));
}

TEST_F(FishFunctionLibrary, GetActorOfClassWithoutAClassReturnsNullEvenWithAWorld)
{
    // With an actor present, a null result comes from the missing class and not from an empty
    // level.
    SpawnActor<ATestRecordingActor>();
    Log().Clear(); // only what the lookups log counts
    EXPECT_EQ(UFishFunctionLibrary::GetActorOfClass(GetWorld(), nullptr), nullptr);
    EXPECT_EQ(UFishFunctionLibrary::GetActorOfClass(nullptr, nullptr), nullptr);
    EXPECT_EQ(Log().Count(ELogVerbosity::Warning), 0) << "no world is looked for";
}

// Of the three actors spawned, the second is expected: the first is destroyed, and the third
// matches the class exactly but comes later.
TEST_F(FishFunctionLibrary, GetActorOfClassFindsTheFirstIncludingSubclassesAndSkipsDestroyedActors)
{
    ATestRecordingActor* Destroyed = SpawnActor<ATestRecordingActor>();
    ATestPausedTickActor* Subclass = SpawnActor<ATestPausedTickActor>();
    SpawnActor<ATestRecordingActor>();
    Destroyed->Destroy();

    EXPECT_EQ(UFishFunctionLibrary::GetActorOfClass(GetWorld(), ATestRecordingActor::StaticClass()), Subclass);
    // The controller serves as context here, and MapSystemTest was made without ATestGameMode, so
    // the search has a world but no match.
    EXPECT_EQ(UFishFunctionLibrary::GetActorOfClass(GetPlayerController(), ATestGameMode::StaticClass()), nullptr);
}

TEST_F(FishFunctionLibrary, GetActorOfClassWithoutAWorldLogsAndReturnsNull)
{
    // Created without an outer, the object lands in the transient package and leads to no world.
    // AActor as the class rules out a mere lack of matches.
    UObject* Outsider = NewObject<UTestReferenceHolder>();
    EXPECT_EQ(UFishFunctionLibrary::GetActorOfClass(Outsider, AActor::StaticClass()), nullptr);
    EXPECT_TRUE(Log().Contains(TEXT("No world was found for object")));
}
} // namespace
