/*
 * Checks the footprint a skill size stands for, the life of a skill's id, and the defaults of new
 * skills and effect entries. The id is created when the asset is initialised, is replaced only
 * when it is all zero, and is carried over unchanged by duplication. Most tests build rooted
 * skills through the base fixture; the footprint test needs no objects at all.
 */
#include "DataAsset/SkillAsset.h"

#include "Tidewake/DataModelTestFixture.h"

namespace
{
class SkillAsset : public FDataModelTest
{
};
} // namespace

TEST(SkillSizeToFootprint, GivesColumnsTimesRowsAndNothingForUnknownSizes)
{
    struct FCase
    {
        // A raw byte, so that values outside the enumeration, such as 3 and 255, can be cast and
        // passed in. Those have to give an empty 0 x 0 footprint.
        uint8 Size;
        FIntPoint Footprint;
    };
    const FCase Cases[] = {{0, {2, 2}}, {1, {3, 2}}, {2, {4, 2}}, {3, {0, 0}}, {255, {0, 0}}};
    for (const FCase& Case : Cases)
    {
        const FIntPoint Footprint = SkillSizeToFootprint(static_cast<ESkillSize>(Case.Size));
        EXPECT_EQ(Footprint.X, Case.Footprint.X) << "size " << int32(Case.Size);
        EXPECT_EQ(Footprint.Y, Case.Footprint.Y) << "size " << int32(Case.Size);
    }
}

TEST_F(SkillAsset, GetSkillSizeFollowsTheAssetsSize)
{
    USkillAsset* Skill = MakeSkill(ESkillSize::Large);
    EXPECT_EQ(Skill->GetSkillSize().X, 4);
    EXPECT_EQ(Skill->GetSkillSize().Y, 2);
    // The footprint is worked out from SkillSize on each call and not stored, so changing the size
    // turns 4 columns into 3 at once.
    Skill->SkillSize = ESkillSize::Medium;
    EXPECT_EQ(Skill->GetSkillSize().X, 3);
}

TEST_F(SkillAsset, EveryNewAssetGetsItsOwnNonZeroId)
{
    const USkillAsset* First = MakeRooted<USkillAsset>();
    const USkillAsset* Second = MakeRooted<USkillAsset>();
    EXPECT_TRUE(First->SkillID.IsValid());
    EXPECT_TRUE(Second->SkillID.IsValid());
    EXPECT_NE(First->SkillID, Second->SkillID);
}

TEST_F(SkillAsset, PostInitPropertiesReplacesOnlyAnAllZeroId)
{
    USkillAsset* Skill = MakeRooted<USkillAsset>();
    // One non-zero part is enough for an id to count as set, so this is the smallest kind of id
    // that has to survive.
    const FGuid Kept(1, 0, 0, 0);
    Skill->SkillID = Kept;
    // Creation has already run this once; the repeated call must not give an existing asset a new
    // identity.
    Skill->PostInitProperties();
    EXPECT_EQ(Skill->SkillID, Kept);

    Skill->SkillID = FGuid();
    Skill->PostInitProperties();
    EXPECT_TRUE(Skill->SkillID.IsValid());
}

TEST_F(SkillAsset, DuplicateIsCopiedWholeIdIncluded)
{
    // The map's skill node hands out such copies; the battle finds skills by this id.
    USkillAsset* Source = MakeSkill(ESkillSize::Medium);
    Source->CD = 2.5f;
    // The copy is not rooted, which is enough here because nothing collects garbage before
    // TearDown.
    USkillAsset* Copy = DuplicateObject(Source, GetTransientPackage());
    ASSERT_NE(Copy, nullptr);
    EXPECT_NE(Copy, Source);
    // Unlike fish and quest duplicates, which get a new number, a skill copy must keep the id; a
    // fresh one would break the lookup.
    EXPECT_EQ(Copy->SkillID, Source->SkillID);
    EXPECT_EQ(Copy->SkillSize, ESkillSize::Medium);
    EXPECT_FLOAT_EQ(Copy->CD, 2.5f);
}

TEST_F(SkillAsset, NewAssetIsActiveWithNoDurabilityAndNoCooldown)
{
    const USkillAsset* Skill = MakeRooted<USkillAsset>();
    EXPECT_EQ(Skill->triggerType, ESkillTriggerType::ActiveSkill);
    EXPECT_EQ(Skill->Endurance, 0);
    EXPECT_FLOAT_EQ(Skill->CD, 0.0f);
    EXPECT_FLOAT_EQ(Skill->Speed, 1.0f);
    EXPECT_EQ(Skill->SkillSize, ESkillSize::Small);
    EXPECT_EQ(Skill->RarityType, ERarityType::Common);
}

TEST_F(SkillAsset, NewEffectEntryIsAZeroDamageOnTheEnemyPawn)
{
    // Entries added in the editor are built by the reflected structure's value operations.
    const UScriptStruct* Struct = FSkillEffectData::StaticStruct();
    TArray<uint8> Memory;
    // Zeroed bytes alone would leave bAll false and MaxEffectTargetNum at 0, so the checks below
    // prove that InitializeStruct applied the real defaults.
    Memory.SetNumZeroed(Struct->GetStructureSize());
    Struct->InitializeStruct(Memory.GetData());
    const FSkillEffectData& Effect = *reinterpret_cast<const FSkillEffectData*>(Memory.GetData());

    EXPECT_EQ(Effect.EffectType, ESkillEffectType::Damage);
    EXPECT_FLOAT_EQ(Effect.EffectValue, 0.0f);
    EXPECT_TRUE(Effect.ParamAddition.IsEmpty());
    EXPECT_EQ(Effect.SkillSelecter.SelecterType, EEffectTargetType::Target);
    EXPECT_EQ(Effect.SkillSelecter.SkillType, ESkillType::Type1);
    EXPECT_TRUE(Effect.SkillSelecter.bAll);
    EXPECT_TRUE(Effect.SkillSelecter.bIncludeSelf);
    EXPECT_EQ(Effect.SkillSelecter.MaxEffectTargetNum, 1);
    // The byte array frees its memory without running destructors, so the structure has to be
    // destroyed by hand first. The checks above are EXPECT and not ASSERT, so a failed one still
    // reaches this line.
    Struct->DestroyStruct(Memory.GetData());
}

TEST_F(SkillAsset, NewTriggerConfigurationsStartFromTheirDefaults)
{
    const USkillAsset* Skill = MakeRooted<USkillAsset>();
    EXPECT_EQ(Skill->AuraTriggerConfig.Condition, EAuraTriggerCondition::None);
    EXPECT_EQ(Skill->AuraTriggerConfig.Target, EEffectTargetType::Self);
    EXPECT_FLOAT_EQ(Skill->AuraTriggerConfig.PercentageValue, 0.5f);
    EXPECT_EQ(Skill->AuraTriggerConfig.CountValue, 5);
    EXPECT_EQ(Skill->PassiveTriggerConfig.Condition, EPassiveTriggerCondition::ItemTriggered);
    EXPECT_EQ(Skill->PassiveTriggerConfig.Target.SelecterType, EEffectTargetType::Target);
    EXPECT_FLOAT_EQ(Skill->PassiveTriggerConfig.PercentageValue, 0.5f);
}
