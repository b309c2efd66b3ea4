// The data model's reflection data is what Blueprints, saved assets and designers see: the Chinese editor text,
// the enumerators' names and the flags that decide what is editable, saved or visible.
#include "Data/ContainerInfo.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/FishInfoConfigAsset.h"
#include "DataAsset/FishingRewardDataAsset.h"
#include "DataAsset/QuestAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Definations.h"
#include "Gameplay/Subsystem/TutorialManagerSubsystem.h"
#include "Gameplay/TutorialSystem/TutorialTask_Base.h"
#include "Widget/TutorialControlWidget_Base.h"
#include "Quest/QuestTypes.h"

#include <gtest/gtest.h>

namespace
{
// Tries the path as a class first and as a struct second, because the tables mix both: SkillAsset
// is a class, SkillEffectData a struct. A class is itself a UStruct, so one return type serves
// both and callers read metadata and properties the same way. Callers assert that the result is
// not null before they use it.
const UStruct* FindType(const TCHAR* Path)
{
    if (const UClass* Class = FindClassByPath(Path))
    {
        return Class;
    }
    return FindStructByPath(Path);
}

// One expected piece of editor text, found by type, optional property and metadata key. The
// strings are literals, so the raw pointers stay valid for the whole run.
struct FMetaCase
{
    // Reflection path of the form /Script/Module.Type, with the C++ prefix of the type left out:
    // USkillAsset is written SkillAsset.
    const TCHAR* TypePath;
    const TCHAR* Property; // nullptr: the type itself
    // Metadata key: ToolTip and Category hold text for display, ClampMax a limit kept as text,
    // EditCondition an expression that decides whether the field can be edited.
    const TCHAR* Key;
    // The whole string expected under the key. Numbers are text here too, as the ClampMax of "10"
    // shows.
    const TCHAR* Value;
};
} // namespace

// A missing type or property is an ASSERT, which leaves the test at once and skips the rows after
// it; a differing text is an EXPECT, which reports the row and goes on. Unreal's header tool
// builds a ToolTip from the comment above a declaration when none is given explicitly, so
// rewording such a comment in a game header can change what these rows see.
TEST(ReflectedDataModel, EditorTextMatchesWhatDesignersSee)
{
    // Some texts have structure that must survive: the tooltip of the QuestAsset type has a line
    // break between its two sentences, and the bar in Quest|Completion is how Unreal nests one
    // category in another. The EditCondition of Endurance names the enumerator together with its
    // enum. Several of the later rows expect the type's own name as Category, for example
    // TutorialManagerSubsystem for bTutorialing.
    const FMetaCase Cases[] = {
        {TEXT("/Script/Tidewake.ShapeAsset"), TEXT("Slots"), TEXT("ToolTip"), TEXT("存储格子状态")},
        {TEXT("/Script/Tidewake.ShapeAsset"), TEXT("ShapeWidth"), TEXT("ClampMax"), TEXT("10")},
        {TEXT("/Script/Tidewake.ShapeSlot"), TEXT("bIsActive"), TEXT("ToolTip"), TEXT("该槽位是否为激活状态")},
        {TEXT("/Script/Tidewake.ContainerInfo"), nullptr, TEXT("ToolTip"), TEXT("仓库")},
        {TEXT("/Script/Tidewake.ContainerItemSaveData"), nullptr, TEXT("ToolTip"),
         TEXT("可序列化的容器物品数据（仅用于存档）")},
        {TEXT("/Script/Tidewake.FishingRewardDataAsset"), nullptr, TEXT("ToolTip"), TEXT("鱼获配置")},
        {TEXT("/Script/Tidewake.FishingRewardDataAsset"), TEXT("QuestTargetInfo"), TEXT("ToolTip"),
         TEXT("鱼获对应的任务信息")},
        {TEXT("/Script/Tidewake.PlacedSkillInfo"), nullptr, TEXT("ToolTip"), TEXT("背包中摆放的技能信息")},
        {TEXT("/Script/Tidewake.PlacedSkillInfo"), TEXT("PositionX"), TEXT("Category"), TEXT("Placed Skill Position")},
        {TEXT("/Script/Tidewake.BagConfigAsset"), TEXT("PlacedSkills"), TEXT("ToolTip"), TEXT("背包中放置的技能列表")},
        {TEXT("/Script/Tidewake.SkillAsset"), TEXT("SkillID"), TEXT("ToolTip"), TEXT("技能ID")},
        {TEXT("/Script/Tidewake.SkillAsset"), TEXT("Endurance"), TEXT("EditCondition"),
         TEXT("triggerType == ESkillTriggerType::ActiveSkill")},
        {TEXT("/Script/Tidewake.SkillAsset"), TEXT("SkillTexture"), TEXT("AllowedClasses"),
         TEXT("/Script/Engine.Texture2D")},
        {TEXT("/Script/Tidewake.TargetSelector"), nullptr, TEXT("ToolTip"), TEXT("对象选择器")},
        {TEXT("/Script/Tidewake.TargetSelector"), TEXT("bAll"), TEXT("ToolTip"), TEXT("目标是否全部还是指定数目")},
        {TEXT("/Script/Tidewake.SkillEffectData"), TEXT("ParamAddition"), TEXT("ToolTip"),
         TEXT("技能配置补充，不需要为空")},
        {TEXT("/Script/Tidewake.AuraTriggerConfig"), TEXT("PercentageValue"), TEXT("ToolTip"), TEXT("百分比值 (0-1)")},
        {TEXT("/Script/Tidewake.FishInfoConfigAsset"), nullptr, TEXT("ToolTip"), TEXT("敌人 鱼的信息配置")},
        {TEXT("/Script/Tidewake.FishInfoConfigAsset"), TEXT("StunTime"), TEXT("ToolTip"), TEXT("韧性归零时的眩晕时长")},
        {TEXT("/Script/Tidewake.QuestAsset"), nullptr, TEXT("ToolTip"),
         TEXT("任务数据资产\n在编辑器中创建并配置任务内容")},
        {TEXT("/Script/Tidewake.QuestAsset"), TEXT("PrerequisiteQuestIDs"), TEXT("ToolTip"),
         TEXT("完成这些任务后才能触发当前任务, 不填写默认激活接受")},
        {TEXT("/Script/Tidewake.QuestAsset"), TEXT("CompletionCondition"), TEXT("Category"), TEXT("Quest|Completion")},
        {TEXT("/Script/Tidewake.QuestObjective"), TEXT("TargetID"), TEXT("ToolTip"),
         TEXT("目标ID（物品ID、敌人ID、地点Tag等）")},
        {TEXT("/Script/Tidewake.QuestProgress"), nullptr, TEXT("ToolTip"), TEXT("任务进度数据（运行时）")},
        {TEXT("/Script/Tidewake.MarketQuestDialogue"), TEXT("QuestID"), TEXT("ToolTip"), TEXT("任务ID")},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("Dialogue"), TEXT("ToolTip"), TEXT("教程对话")},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("Quest"), TEXT("ToolTip"), TEXT("教程任务")},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("TutorialUI"), TEXT("ToolTip"), TEXT("需要显示的ui")},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("UIControlParams"), TEXT("ToolTip"), TEXT("控制ui的显示")},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("TutorialTaskClass"), TEXT("ToolTip"), TEXT("引导task")},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("StepName"), TEXT("Category"), TEXT("Tutorial Asset")},
        // No editor text where the game gives none.
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("StepName"), TEXT("ToolTip"), TEXT("")},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("TutorialTaskObject"), TEXT("ToolTip"), TEXT("")},
        {TEXT("/Script/Tidewake.TutorialManagerSubsystem"), TEXT("bTutorialing"), TEXT("ToolTip"), TEXT("")},
        {TEXT("/Script/Tidewake.TutorialTask_CheckShipContainer"), TEXT("ReqItemsCount"), TEXT("ToolTip"), TEXT("")},
        {TEXT("/Script/Tidewake.TutorialUIControlParam"), TEXT("HiddenUINames"), TEXT("Category"),
         TEXT("TutorialUIControlParam")},
        {TEXT("/Script/Tidewake.TutorialManagerSubsystem"), TEXT("bTutorialing"), TEXT("Category"),
         TEXT("TutorialManagerSubsystem")},
        {TEXT("/Script/Tidewake.TutorialTask_CheckShipContainer"), TEXT("ReqItemsCount"), TEXT("Category"),
         TEXT("TutorialTask_CheckShipContainer")},
        {TEXT("/Script/Tidewake.DialogueWidget_Base"), TEXT("DialogueAsset"), TEXT("Category"),
         TEXT("Dialogue Widget")},
    };
    for (const FMetaCase& Case : Cases)
    {
        const UStruct* Type = FindType(Case.TypePath);
        ASSERT_NE(Type, nullptr) << Case.TypePath;
        // A null property name selects the metadata of the type itself. The continue keeps that
        // null out of the property lookup below.
        if (!Case.Property)
        {
            EXPECT_EQ(Type->GetMetaData(Case.Key), Case.Value) << Case.TypePath;
            continue;
        }
        const FProperty* Property = Type->FindPropertyByName(Case.Property);
        ASSERT_NE(Property, nullptr) << Case.TypePath << "." << Case.Property;
        // The message gives type and property but not the key. Two rows for one property, such as
        // StepName with Category and with ToolTip, are told apart by the expected value that gtest
        // prints.
        EXPECT_EQ(Property->GetMetaData(Case.Key), Case.Value) << Case.TypePath << "." << Case.Property;
    }
}

// Starts from the number and not from the C++ enumerator, so a shifted order shows up as a wrong
// name. ESkillEffectType 3 must be Charge: with implicit numbering, a new enumerator placed before
// it would push Charge to 4 and the row would fail.
TEST(ReflectedDataModel, EnumeratorsKeepTheirOrderDisplayNamesAndTooltips)
{
    struct FEnumCase
    {
        const UEnum* Enum;
        // Written as a plain number on purpose of the check; UEnum takes its values as int64.
        int64 Value;
        // Short name without the enum's scope: Charge, not ESkillEffectType::Charge.
        const TCHAR* Name;
        // Text the editor shows. The rows for Type3 and Zero expect the enumerator's own name
        // here, the others a separate text.
        const TCHAR* DisplayName;
        const TCHAR* ToolTip; // nullptr: none
    };
    const FEnumCase Cases[] = {
        {StaticEnum<ESkillEffectType>(), 0, TEXT("Damage"), TEXT("拉力"), TEXT("对对方耐力造成损耗")},
        {StaticEnum<ESkillEffectType>(), 3, TEXT("Charge"), TEXT("充能"),
         TEXT("使技能的冷却进度加快 正数是增加技能的剩余冷却时间，负数是减少技能的剩余冷却时间")},
        {StaticEnum<ESkillEffectType>(), 8, TEXT("DamageReduce"), TEXT("减伤"), TEXT("减少所受的伤害")},
        {StaticEnum<EEffectTargetType>(), 4, TEXT("AroundSkill"), TEXT("当前装备周围的装备"), nullptr},
        {StaticEnum<ESkillType>(), 2, TEXT("Type3"), TEXT("Type3"), nullptr},
        {StaticEnum<ESkillSize>(), 1, TEXT("Medium"), TEXT("中"), TEXT("技能占用格子 3x2")},
        {StaticEnum<ESkillTriggerType>(), 2, TEXT("AuraSkill"), TEXT("光环技能"), nullptr},
        {StaticEnum<EPassiveTriggerCondition>(), 0, TEXT("ItemTriggered"), TEXT("指定物品触发时，激活"), nullptr},
        {StaticEnum<EAuraTriggerCondition>(), 4, TEXT("EquipmentCountNotLessThan"), TEXT("装备物品数量不少于"),
         nullptr},
        {StaticEnum<ERarityType>(), 1, TEXT("UnCommon"), TEXT("精良"), nullptr},
        {StaticEnum<EItemDegreeType>(), 0, TEXT("Zero"), TEXT("Zero"), nullptr},
        {StaticEnum<EItemDegreeType>(), 3, TEXT("TwentySeven"), TEXT("270度"), nullptr},
        {StaticEnum<ERewardRarityType>(), 2, TEXT("Rare"), TEXT("稀有"), nullptr},
        {StaticEnum<EQuestState>(), 3, TEXT("Failed"), TEXT("失败"), nullptr},
        {StaticEnum<EQuestObjectiveType>(), 0, TEXT("CollectItem"), TEXT("收集物品并交付"), nullptr},
    };
    for (const FEnumCase& Case : Cases)
    {
        // Names are looked up by value, but an enumerator's metadata by index. The two differ as
        // soon as an enum has gaps or explicit values, so the value is converted first.
        const int32 Index = Case.Enum->GetIndexByValue(Case.Value);
        // Has to stop the test: in UEnum's metadata calls INDEX_NONE means the enum type itself,
        // so going on would check the wrong tooltip.
        ASSERT_NE(Index, INDEX_NONE) << Case.Name;
        EXPECT_EQ(Case.Enum->GetNameStringByValue(Case.Value), Case.Name);
        EXPECT_EQ(Case.Enum->GetDisplayNameTextByValue(Case.Value).ToString(), Case.DisplayName) << Case.Name;
        // Compares presence in both directions: a row with a null tooltip fails if one appears,
        // and a row with a text fails if it is gone.
        EXPECT_EQ(Case.Enum->HasMetaData(TEXT("ToolTip"), Index), Case.ToolTip != nullptr) << Case.Name;
        if (Case.ToolTip)
        {
            EXPECT_EQ(Case.Enum->GetMetaData(TEXT("ToolTip"), Index), Case.ToolTip) << Case.Name;
        }
    }
    // Without an index the lookup reads the metadata of the enum type, not that of an enumerator.
    EXPECT_EQ(StaticEnum<EEffectTargetType>()->GetMetaData(TEXT("ToolTip")), TEXT("技能选择器类型"));
    EXPECT_EQ(StaticEnum<EQuestState>()->GetMetaData(TEXT("ToolTip")), TEXT("任务状态"));
    // The skill categories carry no editor text of their own.
    EXPECT_FALSE(StaticEnum<ESkillType>()->HasMetaData(TEXT("ToolTip")));
}

// Checks property flags by type path, then function flags by class. A property row lists bits that
// must be present and bits that must be absent; a bit in neither list is left unchecked. The row
// for QuestProgress.CurrentProgress, for example, says nothing about CPF_BlueprintReadOnly, so the
// test passes with or without it.
TEST(ReflectedDataModel, AccessFlagsDecideWhatIsEditedSavedAndSeen)
{
    struct FFlagCase
    {
        const TCHAR* TypePath;
        const TCHAR* Property;
        // Bits that must be present together. CPF_None asks for nothing and passes for any
        // property that exists.
        EPropertyFlags Set;
        // Bits of which not one may be present; CPF_None forbids nothing.
        EPropertyFlags Unset;
    };
    // Unreal sets CPF_Edit for the Visible specifiers as well as the Edit ones and marks the
    // former with CPF_EditConst. No row names CPF_EditConst, so CPF_Edit here means shown in the
    // details panel, not necessarily changeable there.
    const FFlagCase Cases[] = {
        // Save records reach only the save game.
        {TEXT("/Script/Tidewake.ContainerItemSaveData"), TEXT("RewardItemAssetId"), CPF_SaveGame,
         CPF_Edit | CPF_BlueprintVisible},
        // Speed is battle state: Blueprints change it, the details panel does not show it.
        {TEXT("/Script/Tidewake.SkillAsset"), TEXT("Speed"), CPF_BlueprintVisible, CPF_Edit | CPF_BlueprintReadOnly},
        {TEXT("/Script/Tidewake.FishInfoConfigAsset"), TEXT("FishID"), CPF_Edit | CPF_BlueprintReadOnly, CPF_None},
        {TEXT("/Script/Tidewake.BagConfigAsset"), TEXT("PlacedSkills"), CPF_Edit | CPF_BlueprintReadOnly, CPF_None},
        {TEXT("/Script/Tidewake.QuestProgress"), TEXT("CurrentProgress"), CPF_BlueprintVisible, CPF_Edit},
        // The runtime bags are kept alive by reflection but hidden from Blueprints and the editor.
        {TEXT("/Script/Tidewake.FishingRodConfigSubsystem"), TEXT("playerInventoryConfig"), CPF_None,
         CPF_Edit | CPF_BlueprintVisible},
        // A step row is read, never written, by Blueprints; its task object is seen by nobody.
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("Quest"), CPF_Edit | CPF_BlueprintReadOnly, CPF_None},
        {TEXT("/Script/Tidewake.TutorialStep"), TEXT("TutorialTaskObject"), CPF_None, CPF_Edit | CPF_BlueprintVisible},
        {TEXT("/Script/Tidewake.TutorialUIControlParam"), TEXT("TutorialControlUIClass"),
         CPF_Edit | CPF_BlueprintReadOnly, CPF_None},
        {TEXT("/Script/Tidewake.TutorialManagerSubsystem"), TEXT("OnStepComplete"), CPF_BlueprintAssignable, CPF_Edit},
        {TEXT("/Script/Tidewake.TutorialManagerSubsystem"), TEXT("bTutorialing"), CPF_BlueprintReadOnly, CPF_Edit},
        {TEXT("/Script/Tidewake.TutorialManagerSubsystem"), TEXT("TutorialTaskObject"), CPF_None,
         CPF_Edit | CPF_BlueprintVisible},
        {TEXT("/Script/Tidewake.TutorialTask_CheckShipContainer"), TEXT("ReqItemsCount"),
         CPF_Edit | CPF_BlueprintReadOnly, CPF_None},
        {TEXT("/Script/Tidewake.DialogueWidget_Base"), TEXT("DialogueAsset"), CPF_Edit | CPF_BlueprintReadOnly,
         CPF_None},
    };
    for (const FFlagCase& Case : Cases)
    {
        const UStruct* Type = FindType(Case.TypePath);
        ASSERT_NE(Type, nullptr) << Case.TypePath;
        const FProperty* Property = Type->FindPropertyByName(Case.Property);
        ASSERT_NE(Property, nullptr) << Case.TypePath << "." << Case.Property;
        // The required set must be complete, while on the next line a single forbidden bit is
        // enough to fail: CPF_Edit | CPF_BlueprintVisible as Unset rules out either one alone.
        EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Set)) << Case.Property;
        EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Unset)) << Case.Property;
    }

    // Pure nodes that change state, as the game's Blueprint graphs call them.
    struct FFunctionCase
    {
        // A class pointer instead of a path, since FindFunctionByName belongs to UClass.
        const UClass* Class;
        const TCHAR* Function;
        // Required bits; this table has no column for forbidden ones, so those are checked after
        // the loop. FUNC_None asks just that the function is reflected, as for OnDialogueComplete.
        EFunctionFlags Flags;
    };
    // In Unreal a pure node has no execution pins and runs when another node needs its output.
    // Making AddContainerItem or RemoveContainerItem an ordinary callable node would therefore
    // change when graphs run them.
    const FFunctionCase Functions[] = {
        {UContainerInfo::StaticClass(), TEXT("AddContainerItem"), FUNC_BlueprintPure},
        {UContainerInfo::StaticClass(), TEXT("RemoveContainerItem"), FUNC_BlueprintPure},
        {UContainerInfo::StaticClass(), TEXT("LoadFromSaveData"), FUNC_BlueprintCallable},
        {UShapeAsset::StaticClass(), TEXT("IsSlotActive"), FUNC_BlueprintPure | FUNC_Const},
        {UBagConfigAsset::StaticClass(), TEXT("CanPlaceSkill"), FUNC_BlueprintPure | FUNC_Const},
        {UQuestAsset::StaticClass(), TEXT("OnDialogueComplete"), FUNC_None},
        {UTutorialManagerSubsystem::StaticClass(), TEXT("GetCurrentTutorialStep"), FUNC_BlueprintPure | FUNC_Const},
        {UTutorialManagerSubsystem::StaticClass(), TEXT("SetTutorialCompleteOnLevelLoaded"), FUNC_BlueprintCallable},
        // Bound dynamically to a dialogue's end, so reflected, but no Blueprint calls it.
        {UTutorialManagerSubsystem::StaticClass(), TEXT("OnDialogueCompleted"), FUNC_None},
        {UTutorialTask_Base::StaticClass(), TEXT("Execute"), FUNC_BlueprintEvent},
        {UTutorialTask_Base::StaticClass(), TEXT("BeforTutorialComplete"), FUNC_BlueprintEvent},
        {UTutorialControlWidget_Base::StaticClass(), TEXT("TutorialHideUI"), FUNC_BlueprintEvent},
    };
    for (const FFunctionCase& Case : Functions)
    {
        // Functions are found by string, so renaming one still compiles and fails here at run
        // time. Spellings such as BeforTutorialComplete have to match the declaration.
        const UFunction* Function = Case.Class->FindFunctionByName(Case.Function);
        ASSERT_NE(Function, nullptr) << Case.Function;
        // Masks the function's flags with the wanted ones and expects the wanted ones back. For
        // IsSlotActive both FUNC_BlueprintPure and FUNC_Const must survive the mask; further flags
        // do no harm.
        EXPECT_EQ(uint32(Function->FunctionFlags) & uint32(Case.Flags), uint32(Case.Flags)) << Case.Function;
    }
    // SetSlotActive must be reflected and yet not callable from Blueprints, so it has to be found
    // before its flags can be read.
    const UFunction* SetSlotActive = UShapeAsset::StaticClass()->FindFunctionByName(TEXT("SetSlotActive"));
    ASSERT_NE(SetSlotActive, nullptr);
    EXPECT_FALSE(SetSlotActive->HasAnyFunctionFlags(FUNC_BlueprintCallable));
    // Here null is the expected result: no reflected function may have this name. An unknown name
    // gives null as well, so the string must follow the C++ spelling if the function is renamed.
    EXPECT_EQ(UShapeAsset::StaticClass()->FindFunctionByName(TEXT("FIndSlotIndex")), nullptr);
    // The table row for this function shows that it exists; this part adds that neither Blueprint
    // flag is set. Dynamic delegates bind by function name, which is why it has to stay reflected.
    const UFunction* DialogueEnd =
        UTutorialManagerSubsystem::StaticClass()->FindFunctionByName(TEXT("OnDialogueCompleted"));
    ASSERT_NE(DialogueEnd, nullptr);
    EXPECT_FALSE(DialogueEnd->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure));
}
