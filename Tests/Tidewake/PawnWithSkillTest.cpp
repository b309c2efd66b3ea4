// The battle pawn: endurance, damage reduction and tenacity, the damage and endurance notifications, and what
// Blueprints see of it.
#include "PawnWithSkill.h"
#include "TestSupport/EngineTestFixture.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Checks the pawn's arithmetic on endurance and tenacity by spawning it in a small level, applying
// offsets and comparing the resulting values and notifications. A negative offset is a hit, which
// the reduction lessens and which raises both notifications; zero or more is a heal, which raises
// only the endurance one. Tenacity takes plain offsets and stays silent. The closing test uses no
// level and compares the reflected properties and functions with tables.
class PawnWithSkill : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        // Spawning needs a world. A fatal failure here makes GoogleTest skip the test body, so no
        // test runs without one.
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("Battle"))));
    }

    /** A pawn whose maxima are set before it begins play, as its Blueprint defaults would be. */
    APawnWithSkill* SpawnPawn(float MaxEndurance, float MaxTenacity)
    {
        FActorSpawnParameters Parameters;
        // Deferring makes SpawnActor return before the pawn begins play, which leaves time to set
        // the maxima. FinishSpawning then lets BeginPlay copy them into the current values; maxima
        // set after that would come too late.
        Parameters.bDeferConstruction = true;
        APawnWithSkill* Pawn = GetWorld()->SpawnActor<APawnWithSkill>(Parameters);
        Pawn->MaxEndurance = MaxEndurance;
        Pawn->MaxTenacity = MaxTenacity;
        Pawn->FinishSpawning(FTransform());
        return Pawn;
    }

    /** Counts the two notifications and remembers the last damage source. */
    struct FListener
    {
        int32 Damaged = 0;
        int32 EnduranceChanged = 0;
        UObject* LastSource = nullptr;

        explicit FListener(APawnWithSkill* Pawn)
        {
            // Both lambdas capture this, so a listener must stay at its address, neither moved nor
            // destroyed, for as long as the pawn may broadcast.
            Pawn->OnDamaged.AddLambda(
                [this](UObject* Source)
                {
                    ++Damaged;
                    LastSource = Source;
                });
            Pawn->OnEnduranceChanged.AddLambda([this]() { ++EnduranceChanged; });
        }
    };
};

TEST_F(PawnWithSkill, BeginPlayFillsEnduranceAndTenacityToTheirMaxima)
{
    const APawnWithSkill* Pawn = SpawnPawn(120.f, 30.f);
    EXPECT_FLOAT_EQ(Pawn->CurrentEndurance, 120.f);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), 120.f);
    EXPECT_FLOAT_EQ(Pawn->GetMaxEndurance(), 120.f);
    EXPECT_FLOAT_EQ(Pawn->CurrentTenacity, 30.f);
    EXPECT_FLOAT_EQ(Pawn->DamageReduce, 0.f);
    EXPECT_FLOAT_EQ(Pawn->TenacityStun_Time, 5.f);

    // Left at its default the maximum tenacity is 0, and so is the tenacity that gates the pawn's skills.
    EXPECT_FLOAT_EQ(SpawnPawn(50.f, 0.f)->CurrentTenacity, 0.f);
}

// One call of ApplyyEndurance. ExpectedChange is the signed difference from the starting
// endurance, and bDamaged tells whether OnDamaged should fire.
struct FEnduranceCase
{
    float Offset;
    float DamageReduce;
    float ExpectedChange;
    bool bDamaged;
};

TEST_F(PawnWithSkill, HitsAreLessenedByTheReductionButAlwaysCostAtLeastOne)
{
    // For a hit the change is the offset plus the reduction, but no weaker than -1: -10 with 4
    // gives -6, while -3 with 5 would give +2 and so becomes -1. The floor also lifts a tiny hit
    // of -0.25 to -1, and leaves -1.5 alone.
    const FEnduranceCase Cases[] = {
        {-10.f, 0.f, -10.f, true},  {-10.f, 4.f, -6.f, true},
        {-10.f, -2.f, -12.f, true}, // a negative reduction makes hits larger
        {-3.f, 5.f, -1.f, true},    // a reduction beyond the hit still costs 1
        {-0.25f, 0.f, -1.f, true},  {-1.5f, 0.f, -1.5f, true},
        {0.f, 5.f, 0.f, false},   // a heal of 0 changes nothing
        {7.5f, 3.f, 7.5f, false}, // heals ignore the reduction
    };
    for (const FEnduranceCase& Case : Cases)
    {
        // A fresh pawn for each case starts again at 100 with no earlier listeners bound, so the
        // cases cannot affect one another.
        APawnWithSkill* Pawn = SpawnPawn(100.f, 10.f);
        Pawn->DamageReduce = Case.DamageReduce;
        FListener Listener(Pawn);
        // Any non-null object would serve as the source; the test only checks that the same
        // pointer arrives.
        UObject* Source = Pawn->GetWorld();

        Pawn->ApplyyEndurance(Case.Offset, Source);

        EXPECT_FLOAT_EQ(Pawn->CurrentEndurance, 100.f + Case.ExpectedChange) << Case.Offset << " " << Case.DamageReduce;
        EXPECT_EQ(Listener.Damaged, Case.bDamaged ? 1 : 0) << Case.Offset << " " << Case.DamageReduce;
        EXPECT_EQ(Listener.LastSource, Case.bDamaged ? Source : nullptr);
        // This holds even for the heal of 0, which is announced although the value stays at 100.
        EXPECT_EQ(Listener.EnduranceChanged, 1) << "every change, heal or hit, is announced";
    }
}

TEST_F(PawnWithSkill, EnduranceIsNotClampedAndReachingZeroDoesNothingFurther)
{
    APawnWithSkill* Pawn = SpawnPawn(20.f, 10.f);
    Pawn->ApplyyEndurance(15.f, nullptr);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), 35.f) << "a heal may pass the maximum";

    // The reduction is still 0, so the full hit counts: 35 - 50 = -15, and the next one takes it
    // to -20.
    Pawn->ApplyyEndurance(-50.f, nullptr);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), -15.f) << "a hit may pass zero";
    Pawn->ApplyyEndurance(-5.f, nullptr);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), -20.f);
    // Passing zero must not destroy the pawn; it goes on taking hits.
    EXPECT_TRUE(IsValid(Pawn));
    EXPECT_FLOAT_EQ(Pawn->GetMaxEndurance(), 20.f);
}

TEST_F(PawnWithSkill, AHitThatIsNotANumberCostsOneAndKeepsEnduranceANumber)
{
    APawnWithSkill* Pawn = SpawnPawn(40.f, 10.f);
    FListener Listener(Pawn);
    // Every ordered comparison with NaN is false, so the result depends on how the pawn's
    // conditions are phrased. NaN must fall on the hit side and end at the minimum cost, taking 40
    // to 39, because adding it would turn endurance into NaN for good.
    Pawn->ApplyyEndurance(std::numeric_limits<float>::quiet_NaN(), nullptr);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), 39.f);
    EXPECT_EQ(Listener.Damaged, 1) << "it counts as a hit";

    // Here the offset is sound but -10 plus NaN is NaN again, so the minimum cost must apply after
    // the reduction is added: 39 becomes 38.
    Pawn->DamageReduce = std::numeric_limits<float>::quiet_NaN();
    Pawn->ApplyyEndurance(-10.f, nullptr);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), 38.f) << "so does a reduction that is not a number";
}

TEST_F(PawnWithSkill, SetDamageReduceReplacesTheReduction)
{
    APawnWithSkill* Pawn = SpawnPawn(100.f, 10.f);
    Pawn->SetDamageReduce(5);
    Pawn->SetDamageReduce(3);
    EXPECT_FLOAT_EQ(Pawn->DamageReduce, 3.f);
    // With 3 in force the hit costs 7 and leaves 93. Had the two values been added up to 8, it
    // would cost 2 and leave 98.
    Pawn->ApplyyEndurance(-10.f, nullptr);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), 93.f);
}

TEST_F(PawnWithSkill, TenacityChangesByTheOffsetWithoutLimitOrNotification)
{
    APawnWithSkill* Pawn = SpawnPawn(100.f, 10.f);
    FListener Listener(Pawn);
    // 10 - 25 = -15 goes below zero, and adding 40 then gives 25, above the maximum of 10.
    Pawn->ApplyyTenacity(-25.f);
    EXPECT_FLOAT_EQ(Pawn->CurrentTenacity, -15.f);
    Pawn->ApplyyTenacity(40.f);
    EXPECT_FLOAT_EQ(Pawn->CurrentTenacity, 25.f);
    EXPECT_FLOAT_EQ(Pawn->GetEndurance(), 100.f);
    // Neither counter can go below zero, so a sum of 0 means that both are 0.
    EXPECT_EQ(Listener.Damaged + Listener.EnduranceChanged, 0);
}

TEST_F(PawnWithSkill, ChangesGoThroughTheBlueprintEventsSoABlueprintCanReplaceThem)
{
    APawnWithSkill* Pawn = SpawnPawn(100.f, 10.f);
    Pawn->ApplyyEndurance(-4.f, nullptr);
    Pawn->ApplyyTenacity(1.f);
    // The calls must show up as raised events under their reflected names, since that is the route
    // by which a Blueprint override takes over.
    EXPECT_EQ(CountRaisedEvents(Pawn, TEXT("ApplyyEndurance")), 1);
    EXPECT_EQ(CountRaisedEvents(Pawn, TEXT("ApplyyTenacity")), 1);
}

TEST_F(PawnWithSkill, TicksAsAnActor)
{
    const APawnWithSkill* Pawn = SpawnPawn(10.f, 10.f);
    EXPECT_TRUE(Pawn->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Pawn->IsActorTickEnabled());
}

TEST(PawnWithSkillReflection, BlueprintsSeeTheBattleStateAndDesignersEditOnlyTheMaxima)
{
    const UClass* Class = FindClassByPath(TEXT("/Script/Tidewake.PawnWithSkill"));
    // Ties the script path to the native class. Reflection drops the A prefix, and Blueprint
    // assets refer to the class by this path.
    ASSERT_EQ(Class, APawnWithSkill::StaticClass());
    EXPECT_TRUE(Class->IsChildOf(APawn::StaticClass()));
    EXPECT_EQ(Class->GetMetaData(TEXT("HideCategories")), TEXT("Navigation"));

    struct FPropertyCase
    {
        const TCHAR* Name;
        bool bEditable;
        const TCHAR* Category;
        const TCHAR* ToolTip;
    };
    // The rows must follow the order in which the class declares its properties, because the loop
    // below pairs them by index.
    const FPropertyCase Cases[] = {
        {TEXT("CurrentEndurance"), false, TEXT("PawnWithSkill"), TEXT("当前耐久度")},
        {TEXT("DamageReduce"), false, TEXT("PawnWithSkill"), TEXT("减伤值")},
        {TEXT("MaxEndurance"), true, TEXT("Default"), TEXT("最大耐久度")},
        {TEXT("CurrentTenacity"), false, TEXT("PawnWithSkill"), TEXT("当前韧性")},
        {TEXT("MaxTenacity"), true, TEXT("Default"), TEXT("最大韧性")},
        {TEXT("TenacityStun_Time"), true, TEXT("Default"), TEXT("韧性归零时眩晕时长")},
    };
    TArray<FString> Names;
    for (const FProperty* Property : Class->GetOwnProperties())
    {
        Names.Add(Property->GetName());
    }
    // This has to be fatal: with more properties than rows, the loop would read past the end of
    // Cases.
    ASSERT_EQ(Names.Num(), int32(std::size(Cases))) << "no other reflected properties";
    for (int32 Index = 0; Index < Names.Num(); ++Index)
    {
        const FPropertyCase& Case = Cases[Index];
        EXPECT_EQ(Names[Index], Case.Name) << "declaration order";
        const FProperty* Property = Class->FindPropertyByName(Case.Name);
        ASSERT_NE(Property, nullptr);
        EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_Edit), Case.bEditable) << Case.Name;
        EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible)) << Case.Name;
        // Visible and not read-only means that Blueprint graphs may also write the value, even
        // where the details panel does not offer it for editing.
        EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly)) << Case.Name;
        EXPECT_EQ(Property->GetMetaData(TEXT("Category")), Case.Category) << Case.Name;
        EXPECT_EQ(Property->GetMetaData(TEXT("ToolTip")), Case.ToolTip) << Case.Name;
    }

    struct FFunctionCase
    {
        const TCHAR* Name;
        EFunctionFlags Flags;
    };
    // BlueprintEvent together with Native marks a function that has a C++ body and can still be
    // overridden in a Blueprint.
    const FFunctionCase Functions[] = {
        {TEXT("ApplyyEndurance"), FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_Native},
        {TEXT("ApplyyTenacity"), FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_Native},
        {TEXT("GetEndurance"), FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const},
        {TEXT("GetMaxEndurance"), FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const},
    };
    for (const FFunctionCase& Case : Functions)
    {
        const UFunction* Function = Class->FindFunctionByName(Case.Name);
        ASSERT_NE(Function, nullptr) << Case.Name;
        // Masking and comparing demands every listed flag and tolerates extra ones.
        // HasAnyFunctionFlags would be too weak here, as it passes when a single flag of the
        // combination is set.
        EXPECT_EQ(uint32(Function->FunctionFlags) & uint32(Case.Flags), uint32(Case.Flags)) << Case.Name;
    }
    EXPECT_EQ(Class->FindFunctionByName(TEXT("SetDamageReduce")), nullptr) << "native only";
}
} // namespace
