// What Blueprints and designers see of the battle's runtime classes and rod rows: editor text, categories, and
// the flags that decide what is edited and what Blueprints may read or write.
#include "Definations.h"
#include "FishingRodSKill_Base.h"
#include "Gameplay/Components/FishingRodComponent.h"
#include "Skill/Skill.h"
#include "Skill/SkillEffect.h"
#include "Skill/SkillManager.h"
#include "Skill/SkillTrigger.h"

#include <gtest/gtest.h>

namespace
{
// Class lookup first, struct lookup second, so that rows can name either kind, such as the class
// Skill or the struct SkillContext. The unnamed namespace keeps this helper local to its source
// file, so an equally named one elsewhere does not clash with it at link time.
const UStruct* FindType(const TCHAR* Path)
{
    if (const UClass* Class = FindClassByPath(Path))
    {
        return Class;
    }
    return FindStructByPath(Path);
}

// Each row combines editor text and access for one property. Text columns may be null and are then
// skipped, while the two flag columns are checked for every row. A type or property that is not
// found ends the test; a wrong text or flag is reported and the loop continues.
TEST(ReflectedBattleTypes, PropertiesCarryTheirEditorTextCategoryAndAccess)
{
    struct FCase
    {
        const TCHAR* TypePath;
        const TCHAR* Property;
        const TCHAR* ToolTip; // nullptr: not checked
        // Null skips the check, as for ToolTip.
        const TCHAR* Category;
        // Flags that must be present together; CPF_None requires nothing.
        EPropertyFlags Set;
        // Flags of which none may be present. CPF_BlueprintReadOnly here, next to
        // CPF_BlueprintVisible in Set, means that Blueprints may also write the property.
        EPropertyFlags Unset;
    };
    // The same pair of columns states different rights: RemainingTime is visible with read-only
    // forbidden, so graphs can change it, while BagPosition requires read-only, so graphs can just
    // read it. The row for bGameEnd asks for visibility without settling which of the two applies.
    const FCase Cases[] = {
        {TEXT("/Script/Tidewake.SkillContext"), TEXT("SkillManager"), TEXT("敌人"), TEXT("SkillContext"),
         CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly},
        {TEXT("/Script/Tidewake.SkillContext"), TEXT("OwnerSkill"), TEXT("所属的技能"), TEXT("SkillContext"),
         CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly},
        {TEXT("/Script/Tidewake.SkillData"), TEXT("SkillTrigger"),
         TEXT("被动技能触发器，没有配置的话为光环类技能默认进行触发"), TEXT("SkillData"), CPF_Edit, CPF_None},
        {TEXT("/Script/Tidewake.FishingRod"), TEXT("Tenacity_Add"), TEXT("附加的附加的韧性值"), TEXT("FishingRod"),
         CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly},
        {TEXT("/Script/Tidewake.FishingRod"), TEXT("DamageCD"), TEXT("鱼竿伤害CD"), TEXT("FishingRod"), CPF_Edit,
         CPF_None},
        {TEXT("/Script/Tidewake.FishingRodSkill"), TEXT("SkillClass"), TEXT("鱼钩技能"), TEXT("FishingRodSkill"),
         CPF_Edit | CPF_BlueprintVisible, CPF_None},
        {TEXT("/Script/Tidewake.FishingRodComponent"), TEXT("FishRodDataTable"), TEXT("鱼竿配置文件"),
         TEXT("FishingRodComponent"), CPF_Edit, CPF_BlueprintVisible},
        {TEXT("/Script/Tidewake.FishingRodComponent"), TEXT("FishRodData"), TEXT("鱼竿数据"), nullptr,
         CPF_BlueprintVisible, CPF_Edit | CPF_BlueprintReadOnly},
        {TEXT("/Script/Tidewake.FishingRodComponent"), TEXT("FRSkills"), nullptr, nullptr,
         CPF_BlueprintVisible | CPF_BlueprintReadOnly, CPF_Edit},
        {TEXT("/Script/Tidewake.Skill"), TEXT("RemainingTime"), TEXT("剩余冷却时间"), TEXT("Skill"),
         CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly},
        {TEXT("/Script/Tidewake.Skill"), TEXT("BagPosition"), TEXT("背包位置"), TEXT("Skill"),
         CPF_Edit | CPF_BlueprintReadOnly, CPF_None},
        {TEXT("/Script/Tidewake.Skill"), TEXT("Owner"), TEXT("技能所有者"), TEXT("Skill"), CPF_Edit, CPF_None},
        {TEXT("/Script/Tidewake.SkillManager"), TEXT("PawnInfo"), nullptr, TEXT("SkillManager"), CPF_BlueprintVisible,
         CPF_Edit | CPF_BlueprintReadOnly},
        {TEXT("/Script/Tidewake.SkillManager"), TEXT("bGameEnd"), nullptr, TEXT("SkillManager"), CPF_BlueprintVisible,
         CPF_Edit},
        {TEXT("/Script/Tidewake.SkillTrigger"), TEXT("AuraTriggerConfig"), nullptr, TEXT("SkillTrigger"),
         CPF_BlueprintReadOnly, CPF_Edit},
        // Kept alive by the skill, seen by nobody.
        {TEXT("/Script/Tidewake.Skill"), TEXT("SkillTriggers"), nullptr, nullptr, CPF_None,
         CPF_Edit | CPF_BlueprintVisible},
        {TEXT("/Script/Tidewake.SkillEffect"), TEXT("OwnerSkill"), nullptr, nullptr, CPF_None,
         CPF_Edit | CPF_BlueprintVisible},
    };
    for (const FCase& Case : Cases)
    {
        const UStruct* Type = FindType(Case.TypePath);
        ASSERT_NE(Type, nullptr) << Case.TypePath;
        const FProperty* Property = Type->FindPropertyByName(Case.Property);
        ASSERT_NE(Property, nullptr) << Case.TypePath << "." << Case.Property;
        // Skipping on null also keeps a null pointer out of the string comparison.
        if (Case.ToolTip)
        {
            EXPECT_EQ(Property->GetMetaData(TEXT("ToolTip")), Case.ToolTip) << Case.Property;
        }
        if (Case.Category)
        {
            EXPECT_EQ(Property->GetMetaData(TEXT("Category")), Case.Category) << Case.Property;
        }
        // Type and property both go into the message because the name alone is not unique:
        // OwnerSkill occurs in SkillContext and in SkillEffect.
        EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Set)) << Case.TypePath << "." << Case.Property;
        EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Unset)) << Case.TypePath << "." << Case.Property;
    }
}

// Checks how functions appear as nodes: which flags they need and which they must not have. Flags
// in neither column are free, so GetSkillsAround passes whether or not it is const, while
// GetSkillCount must be.
TEST(ReflectedBattleTypes, FunctionsAreTheNodesBlueprintsCall)
{
    struct FCase
    {
        const UClass* Class;
        const TCHAR* Function;
        EFunctionFlags Set;
        // Forbidding FUNC_BlueprintPure next to a required FUNC_BlueprintCallable keeps the node's
        // execution pins, so a graph decides when it runs. AddBagWithSkills and
        // ApplyRemainingTimeOffset are held to this.
        EFunctionFlags Unset;
    };
    // Init of SkillTrigger is an event that Blueprints may implement but not call, while OnTrigger
    // is one they call. OnSkillExecute has FUNC_None as Set: it must be found by reflection and
    // must not be callable.
    const FCase Cases[] = {
        {USkillManager::StaticClass(), TEXT("GetAllPawns"), FUNC_BlueprintCallable, FUNC_BlueprintPure},
        {USkillManager::StaticClass(), TEXT("GetSkillsAround"), FUNC_BlueprintPure, FUNC_None},
        {USkillManager::StaticClass(), TEXT("GetSkillCount"), FUNC_BlueprintPure | FUNC_Const, FUNC_None},
        {USkillManager::StaticClass(), TEXT("AddBagWithSkills"), FUNC_BlueprintCallable, FUNC_BlueprintPure},
        {USkill::StaticClass(), TEXT("SkillExecuteAble"), FUNC_BlueprintPure, FUNC_None},
        {USkill::StaticClass(), TEXT("ApplyRemainingTimeOffset"), FUNC_BlueprintCallable, FUNC_BlueprintPure},
        {USkillEffect::StaticClass(), TEXT("GetSkillEffectDes"), FUNC_BlueprintPure, FUNC_None},
        {USkillTrigger::StaticClass(), TEXT("Init"), FUNC_BlueprintEvent, FUNC_BlueprintCallable},
        {USkillTrigger::StaticClass(), TEXT("OnTrigger"), FUNC_BlueprintCallable, FUNC_None},
        {USkillTrigger::StaticClass(), TEXT("OnSkillExecute"), FUNC_None, FUNC_BlueprintCallable},
        {UFishingRodSKill_Base::StaticClass(), TEXT("Init"), FUNC_BlueprintEvent, FUNC_None},
    };
    for (const FCase& Case : Cases)
    {
        // The lookup is by string, so a renamed function shows up here and not at compile time.
        const UFunction* Function = Case.Class->FindFunctionByName(Case.Function);
        ASSERT_NE(Function, nullptr) << Case.Function;
        // The masked flags must equal the whole Set. For GetSkillCount that means both
        // FUNC_BlueprintPure and FUNC_Const; with FUNC_None both sides are 0.
        EXPECT_EQ(uint32(Function->FunctionFlags) & uint32(Case.Set), uint32(Case.Set)) << Case.Function;
        // The opposite mask must come out as 0, so one forbidden bit fails the row. With FUNC_None
        // it is 0 for any function.
        EXPECT_EQ(uint32(Function->FunctionFlags) & uint32(Case.Unset), 0u) << Case.Function;
    }
    // Native only: effects and triggers call these, Blueprints do not see them.
    EXPECT_EQ(USkillManager::StaticClass()->FindFunctionByName(TEXT("GetTargetsBySelector")), nullptr);
    // Null is the wanted result: exposing the function to reflection would make the lookup succeed
    // and this line fail. The string must match the C++ name, since an unknown name gives null
    // too.
    EXPECT_EQ(USkillManager::StaticClass()->FindFunctionByName(TEXT("GetSkillIndex")), nullptr);
}
} // namespace
