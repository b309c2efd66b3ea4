// The module's shared definitions: the structures and enumerations that several features of the game share.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "Definations.generated.h"

// Forward declarations are enough because the structures below name these classes just as pointers
// or class references. A source file that calls into one of them must include that class's own
// header. Including those headers here instead could form an include cycle with any that need this
// one.
class UBagConfigAsset;
class UDialogueAsset;
class UFishingRodSKill_Base;
class UQuestAsset;
class USkill;
class USkillManager;
class USkillTrigger;
class UTutorialControlWidget_Base;
class UTutorialTask_Base;
class UUserWidget;

// Shared enumerations and structures are declared below, grouped by the feature that owns them.

UCLASS()
class TIDEWAKE_API UDefinations : public UObject
{
    // The class declares no members. The shared types stand at file scope because the reflection
    // system does not accept a USTRUCT or UENUM nested inside a UCLASS.
    GENERATED_BODY()
};

// ---------------------------------------------------------------------------------------------------------------
// Skill battle: what a designer configures for a skill.
// ---------------------------------------------------------------------------------------------------------------

UENUM(BlueprintType)
enum class ESkillEffectType : uint8
{
    // Saved properties of this type keep the enumerator's name, so renaming one loses the choice
    // in existing assets unless a redirect is added. The meaning of FSkillEffectData::EffectValue
    // depends on which enumerator is chosen here.
    Damage UMETA(DisplayName = "拉力", ToolTip = "对对方耐力造成损耗"),
    Heal UMETA(DisplayName = "恢复", ToolTip = "对我方耐力进行恢复"),
    ModifyCooldown UMETA(DisplayName = "技能冷却修改", ToolTip = "修改技能冷却时间"),
    // The sign of the value matters here: by the tooltip, a positive number adds to the remaining
    // cooldown and a negative one takes away from it, so -2 shortens the wait.
    Charge UMETA(DisplayName = "充能", ToolTip = "使技能的冷却进度加快 "
                                                 "正数是增加技能的剩余冷却时间，负数是减少技能的剩余冷却时间"),
    ModifySpeed UMETA(DisplayName = "速度修改", ToolTip = "使技能冷却进度倍率进展 持续指定时间"),
    SkillEnduranceRestore UMETA(DisplayName = "技能耐久度恢复", ToolTip = "使技能耐久度恢复"),
    EnhanceFishRod UMETA(DisplayName = "增强鱼竿", ToolTip = "使鱼竿上海增加"),
    EnhanceSkill UMETA(DisplayName = "增强技能", ToolTip = "增强指定的技能数值"),
    DamageReduce UMETA(DisplayName = "减伤", ToolTip = "减少所受的伤害"),
};

/** 技能选择器类型 */
UENUM(BlueprintType)
enum class EEffectTargetType : uint8
{
    // The edit conditions in FTargetSelector spell these enumerators inside strings, which the C++
    // compiler does not check. Rename one and those strings must be changed by hand, or the fields
    // they control stop showing correctly.
    Target UMETA(DisplayName = "敌人"),
    Self UMETA(DisplayName = "自身"),
    // From here on the choice is a group of skills and no longer one side of the battle, so
    // FTargetSelector also offers a limit on how many are taken.
    TargetSkill UMETA(DisplayName = "对方的装备"),
    SelfSkill UMETA(DisplayName = "自身的装备"),
    AroundSkill UMETA(DisplayName = "当前装备周围的装备"),
    SelfSkillType UMETA(DisplayName = "自身指定分类的装备"),
    TargetSkillType UMETA(DisplayName = "对方指定分类的装备"),
};

// A classification with neutral labels. Within this header it serves as the filter of
// FTargetSelector, where it is offered for the two by-type choices, SelfSkillType and
// TargetSkillType.
UENUM(BlueprintType)
enum class ESkillType : uint8
{
    Type1 UMETA(DisplayName = "Type1"),
    Type2 UMETA(DisplayName = "Type2"),
    Type3 UMETA(DisplayName = "Type3"),
};

UENUM(BlueprintType)
enum class ESkillSize : uint8
{
    // The tooltips repeat the sizes that SkillSizeToFootprint returns, and nothing links the two.
    // Change a size in both places, or designers will read one footprint while the code uses
    // another.
    Small UMETA(DisplayName = "小", ToolTip = "技能占用格子 2x2"),
    Medium UMETA(DisplayName = "中", ToolTip = "技能占用格子 3x2"),
    Large UMETA(DisplayName = "大", ToolTip = "技能占用格子 4x2"),
};

// The passive and aura kinds each have their own condition enumeration and configuration structure
// below, FPassiveTriggerConfig and FAuraTriggerConfig. The active kind has no such structure in
// this header.
UENUM(BlueprintType)
enum class ESkillTriggerType : uint8
{
    ActiveSkill UMETA(DisplayName = "主动技能"),
    PassiveSkill UMETA(DisplayName = "被动技能"),
    AuraSkill UMETA(DisplayName = "光环技能"),
};

/** 被动技能触发条件类型 */
UENUM(BlueprintType)
enum class EPassiveTriggerCondition : uint8
{
    ItemTriggered UMETA(DisplayName = "指定物品触发时，激活"),
    DealDamage UMETA(DisplayName = "造成伤害"),
    SkillDurabilityDecrease UMETA(DisplayName = "物品耐久度减少"),
    SkillDurabilityRestore UMETA(DisplayName = "物品耐久度回复"),
    // The one passive condition that needs a number: choosing it reveals PercentageValue in
    // FPassiveTriggerConfig.
    HealthFirstBelowPercent UMETA(DisplayName = "生命值百分比首次低于"),
};

/** 光环技能触发条件类型 */
UENUM(BlueprintType)
enum class EAuraTriggerCondition : uint8
{
    // With no condition there is nothing to measure, so FAuraTriggerConfig hides its target,
    // percentage and count fields. The two health conditions reveal the percentage, and the two
    // equipment conditions reveal the count.
    None UMETA(DisplayName = "无条件"),
    HealthBelowPercent UMETA(DisplayName = "生命值低于"),
    HealthAbovePercent UMETA(DisplayName = "生命值高于"),
    EquipmentCountNotMoreThan UMETA(DisplayName = "装备物品数量不多于"),
    EquipmentCountNotLessThan UMETA(DisplayName = "装备物品数量不少于"),
};

// The order runs from the zero value Common up to Rare. Code that compares or casts the numbers
// depends on it, so a new rarity placed in the middle shifts those after it.
UENUM(BlueprintType)
enum class ERarityType : uint8
{
    Common UMETA(DisplayName = "普通"),
    UnCommon UMETA(DisplayName = "精良"),
    Rare UMETA(DisplayName = "稀有"),
};

/** The cells a skill of this size covers in a bag: X columns along PositionX, Y rows along PositionY. */
inline FIntPoint SkillSizeToFootprint(ESkillSize Size)
{
    // There is no default case, so a compiler with the matching warning enabled can point out an
    // enumerator added later without a footprint. Medium gives (3, 2): three columns by two rows,
    // six cells in all.
    switch (Size)
    {
    case ESkillSize::Small:
        return FIntPoint(2, 2);
    case ESkillSize::Medium:
        return FIntPoint(3, 2);
    case ESkillSize::Large:
        return FIntPoint(4, 2);
    }
    // Reached by a value outside the three enumerators, such as a bad cast from a number. The
    // result covers no cells, so a caller that divides by the size or loops over it must allow for
    // zero.
    return FIntPoint(0, 0);
}

/** 对象选择器 */
USTRUCT(BlueprintType)
struct FTargetSelector
{
    // SelecterType decides which other fields the editor shows. For TargetSkillType with bAll off,
    // they are SkillType, bAll and MaxEffectTargetNum, but not bIncludeSelf; for Target or Self,
    // none appear. Hiding a field does not reset it: a count of 3 stays stored after bAll is
    // switched back on, so code must test SelecterType and bAll before using the dependent fields.
    GENERATED_BODY()

    /** 技能选择器类型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    EEffectTargetType SelecterType = EEffectTargetType::Target;

    /** 指定技能的分类 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite,
              meta = (EditCondition = "SelecterType == EEffectTargetType::SelfSkillType || "
                                      "SelecterType == EEffectTargetType::TargetSkillType",
                      EditConditionHides))
    ESkillType SkillType = ESkillType::Type1;

    /** 目标是否全部还是指定数目 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite,
              meta = (EditCondition = "SelecterType != EEffectTargetType::Target && "
                                      "SelecterType != EEffectTargetType::Self",
                      EditConditionHides))
    bool bAll = true;

    /** 目标是否包含自身 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite,
              meta = (EditCondition = "SelecterType == EEffectTargetType::SelfSkill || "
                                      "SelecterType == EEffectTargetType::SelfSkillType",
                      EditConditionHides))
    bool bIncludeSelf = true;

    /** 指定数目 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite,
              meta = (EditCondition = "SelecterType != EEffectTargetType::Target && "
                                      "SelecterType != EEffectTargetType::Self && !bAll",
                      EditConditionHides))
    int32 MaxEffectTargetNum = 1;
};

/** 技能效果 */
USTRUCT(BlueprintType)
struct FSkillEffectData
{
    // One effect is a kind, a single number, an optional text parameter and a choice of targets.
    // The number has no unit or range of its own, so it must be read together with EffectType. A
    // freshly added entry is Damage of 0 aimed at Target.
    GENERATED_BODY()

    /** 技能类型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillEffectData")
    ESkillEffectType EffectType = ESkillEffectType::Damage;

    /** 技能值 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillEffectData")
    float EffectValue = 0.0f;

    /** 技能配置补充，不需要为空 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillEffectData")
    FString ParamAddition;

    /** 技能选择器 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillEffectData")
    FTargetSelector SkillSelecter;
};

/** 被动触发条件配置 */
USTRUCT(BlueprintType)
struct FPassiveTriggerConfig
{
    // The target selector is shown for every condition, while the percentage appears just for
    // HealthFirstBelowPercent. The percentage is a fraction, so the default 0.5 means half. The
    // clamp acts on editor input; a value assigned from code or Blueprint is not limited to 0 to
    // 1.
    GENERATED_BODY()

    /** 触发条件类型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PassiveTriggerConfig")
    EPassiveTriggerCondition Condition = EPassiveTriggerCondition::ItemTriggered;

    /** 触发目标 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PassiveTriggerConfig")
    FTargetSelector Target;

    /** 百分比值 (0-1) */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PassiveTriggerConfig",
              meta = (ClampMin = 0, ClampMax = 1,
                      EditCondition = "Condition == EPassiveTriggerCondition::HealthFirstBelowPercent",
                      EditConditionHides))
    float PercentageValue = 0.5f;
};

/** 光环技能触发条件配置 */
USTRUCT(BlueprintType)
struct FAuraTriggerConfig
{
    // Unlike the passive configuration, the target here is a bare EEffectTargetType, so it carries
    // no skill type, count or include-self choice. At most one of PercentageValue and CountValue
    // is shown for a condition; the other keeps its stored value and should not be read.
    // CountValue has a lower editor limit of 0 and no upper one.
    GENERATED_BODY()

    /** 触发条件类型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AuraTriggerConfig")
    EAuraTriggerCondition Condition = EAuraTriggerCondition::None;

    /** 触发目标 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AuraTriggerConfig",
              meta = (EditCondition = "Condition != EAuraTriggerCondition::None", EditConditionHides))
    EEffectTargetType Target = EEffectTargetType::Self;

    /** 百分比值 (0-1) */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AuraTriggerConfig",
              meta = (ClampMin = 0, ClampMax = 1,
                      EditCondition = "Condition == EAuraTriggerCondition::HealthBelowPercent || "
                                      "Condition == EAuraTriggerCondition::HealthAbovePercent",
                      EditConditionHides))
    float PercentageValue = 0.5f;

    /** 数量值 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AuraTriggerConfig",
              meta = (ClampMin = 0,
                      EditCondition = "Condition == EAuraTriggerCondition::EquipmentCountNotMoreThan || "
                                      "Condition == EAuraTriggerCondition::EquipmentCountNotLessThan",
                      EditConditionHides))
    int32 CountValue = 5;
};

// What an effect or a trigger runs with; the runtime skill builds it as {its manager, itself}.

USTRUCT(BlueprintType)
struct FSkillContext
{
    // The order of the two fields matters, because the structure is filled by position. Both
    // default to null, so a default-made context must be checked before use. The pointers keep
    // their objects alive only while the structure itself is reachable by the garbage collector,
    // as in a UPROPERTY; a copy in a plain local or a lambda capture does not.
    GENERATED_BODY()

    /** 敌人 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillContext")
    TObjectPtr<USkillManager> SkillManager = nullptr;

    /** 所属的技能 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillContext")
    TObjectPtr<USkill> OwnerSkill = nullptr;
};

// Data-table rows of the earlier, table-driven skill design: tables and Blueprints hold them, no native code reads
// them.

USTRUCT(BlueprintType)
struct FSkillData : public FTableRowBase
{
    // The bActiveSkill flag splits the row: CD, Speed and Endurance can be edited when it is on,
    // SkillTrigger when it is off. The fields of the other side are greyed out but keep their
    // values. SkillTexture is a soft path, so loading the table does not load the picture.
    // SkillEffects shares FSkillEffectData, so a change to that structure also changes what these
    // saved rows hold.
    GENERATED_BODY()

    /** 技能名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData")
    FText SkillName;

    /** 技能图片 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData",
              meta = (AllowedClasses = "/Script/Engine.Texture2D"))
    FSoftObjectPath SkillTexture;

    /** 技能Tag */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData")
    FGameplayTag SkillTag;

    /** 背包占用 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData")
    FIntPoint SkillWeight = FIntPoint(1, 1);

    /** 是否为主动技能 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData")
    bool bActiveSkill = true;

    /** 技能CD */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData", meta = (EditCondition = "bActiveSkill"))
    float CD = 0.0f;

    /** 技能CD速度 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData", meta = (EditCondition = "bActiveSkill"))
    float Speed = 1.0f;

    /** 技能耐久度 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData", meta = (EditCondition = "bActiveSkill"))
    int32 Endurance = 0;

    /** 被动技能触发器，没有配置的话为光环类技能默认进行触发 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData", meta = (EditCondition = "!bActiveSkill"))
    TSubclassOf<USkillTrigger> SkillTrigger = nullptr;

    /** 技能效果组 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillData")
    TArray<FSkillEffectData> SkillEffects;
};

// Points at one row of a skill table. The asset tag filter makes the editor's picker offer tables
// whose row structure is FSkillData, written without the F as reflection names it. It filters the
// picker alone, so a table assigned by code still needs its row type checked.
USTRUCT(BlueprintType)
struct FSkillDataConfig
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillDataConfig",
              meta = (RequiredAssetDataTags = "RowStructure=/Script/Tidewake.SkillData"))
    TObjectPtr<UDataTable> DataTable = nullptr;

    // This is the row key, not the SkillName text inside the row. Choosing another DataTable
    // leaves it unchanged, so a lookup can fail and must handle a missing row.
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkillDataConfig")
    FName SkillRowName = NAME_None;
};

// ---------------------------------------------------------------------------------------------------------------
// Skill battle: the fishing rod's data-table rows.
// ---------------------------------------------------------------------------------------------------------------

USTRUCT(BlueprintType)
struct FFishingRodSkill
{
    // The rod component makes one object for each entry that has a SkillClass, in array order. An
    // entry without a class is logged and skipped, with SkillName serving to identify it in that
    // message.
    GENERATED_BODY()

    /** 鱼竿技能名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRodSkill")
    FName SkillName = NAME_None;

    /** 鱼钩技能 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRodSkill")
    TSubclassOf<UFishingRodSKill_Base> SkillClass = nullptr;
};

// The rod component finds its row by FishingRod_Name and not by the row key, and takes the first
// match. Two rows with the same name are both legal in the table, but the later one is never
// reached by that search.
USTRUCT(BlueprintType)
struct FFishingRod : public FTableRowBase
{
    // DamageCD is in whole seconds, and a value of 0 or less makes the component hit on every
    // tick. Damage is written as a positive loss: 15 takes 15 endurance from the target. The two
    // bonuses raise both the current and the maximum value on the owning pawn. BagConfig is the
    // fallback bag, replaced at begin play when the rod configuration subsystem supplies a valid
    // one.
    GENERATED_BODY()

    /** 鱼竿名称 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRod")
    FName FishingRod_Name = NAME_None;

    /** 鱼竿伤害CD */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRod")
    int32 DamageCD = 0;

    /** 鱼竿伤害 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRod")
    int32 Damage = 0;

    /** 附加的耐力值 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRod")
    int32 Endurance_Add = 0;

    /** 附加的附加的韧性值 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRod")
    int32 Tenacity_Add = 0;

    /** 物品配置 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRod")
    TObjectPtr<UBagConfigAsset> BagConfig = nullptr;

    /** 技能效果组 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingRod")
    TArray<FFishingRodSkill> Skills;
};

// ---------------------------------------------------------------------------------------------------------------
// Quests
// ---------------------------------------------------------------------------------------------------------------

USTRUCT(BlueprintType)
struct FMarketQuestDialogue : public FTableRowBase
{
    // QuestID is ordinary row data, separate from the row key, so the table does not enforce that
    // it is unique. Rows left at the default all share the id 0.
    GENERATED_BODY()

    /** 任务对话 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MarketQuestDialogue")
    FText QuestTitle;

    /** 任务对话 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MarketQuestDialogue")
    FText QuestDialogue;

    /** 任务ID */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MarketQuestDialogue")
    int32 QuestID = 0;
};

// ---------------------------------------------------------------------------------------------------------------
// Node map: what a node holds, whether it can be entered, and how connections and layers are stored. The node
// class itself is declared with the map subsystem (Gameplay/Subsystem/FishingMapSubSystem.h).
// ---------------------------------------------------------------------------------------------------------------

class UFishingMapNode;

UENUM(BlueprintType)
enum class EMapNodeType : uint8
{
    Battle UMETA(DisplayName = "战斗"),
    Skill UMETA(DisplayName = "技能道具"),
    Boss UMETA(DisplayName = "关底Boss"),
};

// Moveable comes first and is therefore the zero value, so a zero-filled state reads as a node
// that can be entered. Code that needs a node closed must set Immovable explicitly.
UENUM(BlueprintType)
enum class EMapNodeState : uint8
{
    Moveable UMETA(DisplayName = "可移动到"),
    Immovable UMETA(DisplayName = "不可移动到"),
};

/** 连线 */
USTRUCT(BlueprintType)
struct FSimpleConnection
{
    // The link has a direction and names its ends by id, not by pointer. It can therefore be
    // copied or saved without holding the nodes, but whoever follows it must look the ids up and
    // allow for a node that is no longer there.
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SimpleConnection")
    FGuid FromNodeID;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SimpleConnection")
    FGuid ToNodeID;
};

/** 地图层 */
USTRUCT(BlueprintType)
struct FMapLayer
{
    // The wrapper is needed because a UPROPERTY cannot be an array of arrays; a map with several
    // layers can hold an array of this structure instead. The node pointers are strong references,
    // so a layer that is itself reachable keeps its nodes from being collected.
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MapLayer")
    TArray<TObjectPtr<UFishingMapNode>> Nodes;
};

// ---------------------------------------------------------------------------------------------------------------
// End of the node map.
// ---------------------------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------------------------
// Tutorial: the rows of the tutorial's step table. A control entry names a widget class, every live widget of which
// is handed the entry's part names to hide. The step's own task object is never written or read.
// ---------------------------------------------------------------------------------------------------------------

USTRUCT(BlueprintType)
struct FTutorialUIControlParam
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TutorialUIControlParam")
    TSubclassOf<UTutorialControlWidget_Base> TutorialControlUIClass;

    // FName comparison ignores letter case, but otherwise the spelling must match the part's name.
    // Nothing here checks the names against the chosen widget class.
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TutorialUIControlParam")
    TArray<FName> HiddenUINames;
};

// One row is one step, and its assets and classes are hard references: loading the table also
// loads the dialogues, quests and widget classes its rows name. The pointers may be left empty, so
// a reader must test each before using it.
USTRUCT(BlueprintType)
struct FTutorialStep : public FTableRowBase
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorial Asset")
    FName StepName;

    /** 教程对话 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorial Asset")
    TObjectPtr<UDialogueAsset> Dialogue = nullptr;

    /** 教程任务 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorial Asset")
    TObjectPtr<UQuestAsset> Quest = nullptr;

    /** 需要显示的ui */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorial Asset")
    TSubclassOf<UUserWidget> TutorialUI;

    /** 控制ui的显示 */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorial Asset")
    TArray<FTutorialUIControlParam> UIControlParams;

    /** 引导task */
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorial Asset")
    TSubclassOf<UTutorialTask_Base> TutorialTaskClass;

    UPROPERTY()
    TObjectPtr<UTutorialTask_Base> TutorialTaskObject = nullptr;
};
