// Reflected types the content tests load, save and edit.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Engine/DataAsset.h"
#include "Engine/DataTable.h"
#include "GameplayTagContainer.h"
#include "Misc/MessageDialog.h"
#include "Modules/ModuleManager.h"
#include "Templates/EnumAsByte.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Package.h"
#include "UObject/PropertyChangedEvent.h"
#include "ContentTestTypes.generated.h"

// Second carries a display name that differs from its identifier, so code that mixes up the two
// can be caught.
UENUM()
enum class EContentTestKind : uint8
{
    First,
    Second UMETA(DisplayName = "二"),
    Third,
};

// The older enum style, a plain enum inside a namespace. Its size is not fixed to one byte by the
// declaration, which is why the asset below holds it through TEnumAsByte.
UENUM()
namespace EContentTestLegacy
{
enum Type
{
    Alpha,
    Beta,
};
}

// Used both as a single member and as an array element. Every member has an initial value, so JSON
// that gives only X has 0 and false to fall back on for the others.
USTRUCT()
struct FContentTestSlot
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, Category = "Slot")
    int32 X = 0;

    UPROPERTY(EditAnywhere, Category = "Slot")
    int32 Y = 0;

    UPROPERTY(EditAnywhere, Category = "Slot")
    bool bIsActive = false;
};

// The columns of the test tables. The row's own name is not a member: table files give it as
// "Name" beside the columns.
USTRUCT()
struct FContentTestRow : public FTableRowBase
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, Category = "Row")
    FName RodName;

    UPROPERTY(EditAnywhere, Category = "Row")
    int32 Damage = 0;

    UPROPERTY(EditAnywhere, Category = "Row")
    FText Label;
};

/** A row structure that is not the tables' one. */
USTRUCT()
struct FContentTestOtherRow : public FTableRowBase
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, Category = "Row")
    int32 Other = 0;
};

/** One property of every kind content can hold. */
UCLASS()
class UContentTestAsset : public UDataAsset
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, Category = "Kinds")
    bool bFlag = false;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    int8 Tiny = 0;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    int32 Count = 0;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    int64 Big = 0;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    uint8 Byte = 0;
    // The upper half of this range does not fit in an int64, and above 2^53 a double can no longer
    // hold every integer, so the value has to stay an unsigned integer all the way through.
    UPROPERTY(EditAnywhere, Category = "Kinds")
    uint64 Huge = 0;
    // The native default is not zero, so a value that was left alone can be told from one that was
    // reset.
    UPROPERTY(EditAnywhere, Category = "Kinds")
    float Ratio = 0.5f;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    double Precise = 0.0;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FString Label;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FName Key;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FText Title;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    EContentTestKind Kind = EContentTestKind::First;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TEnumAsByte<EContentTestLegacy::Type> Legacy = EContentTestLegacy::Alpha;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FGuid Id;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FIntPoint Cell = FIntPoint(0, 0);
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FVector Offset = FVector(0.0, 0.0, 0.0);
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FContentTestSlot Slot;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TArray<FContentTestSlot> Slots;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TArray<int32> Numbers;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TSet<FName> Names;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TMap<FName, int32> Weights;
    // Keyed by number, while object keys in JSON are text, so this map needs a key conversion that
    // the name-keyed Weights does not.
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TMap<int32, FString> ByNumber;
    // A hard reference to the same type, so assets can form chains and loops. PostLoad below looks
    // through it to see how far loading has come.
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TObjectPtr<UContentTestAsset> Other;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TArray<TObjectPtr<UContentTestAsset>> Others;
    // Soft references hold a path and do not load their target by themselves, unlike Other and
    // Others.
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TSoftObjectPtr<UContentTestAsset> Soft;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FSoftObjectPath SoftPath;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TSubclassOf<UContentTestAsset> ClassRef;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    TSoftClassPtr<UObject> SoftClass;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FPrimaryAssetId AssetId;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FGameplayTag Tag;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FGameplayTagContainer Tags;
    UPROPERTY(EditAnywhere, Category = "Kinds")
    FDataTableCategoryHandle RodHandle;

    // The lower limit is a bare number and the upper one a quoted string, so code reading the
    // metadata meets both spellings. The default is 1 because 0 would lie below ClampMin.
    UPROPERTY(EditAnywhere, Category = "Editor", meta = (ClampMin = 1, ClampMax = "10"))
    int32 Clamped = 1;
    UPROPERTY(EditAnywhere, Category = "Editor", meta = (ClampMin = 0, ClampMax = 1))
    float ClampedRatio = 0.5f;
    // Shown in the editor but not editable there, in contrast to the EditAnywhere properties
    // above.
    UPROPERTY(VisibleAnywhere, Category = "Editor")
    int32 ReadOnlyInEditor = 0;
    /** Not editable, yet content may set it. */
    UPROPERTY()
    int32 Hidden = 0;
    // Transient marks a value that is not meant to be saved with the asset.
    UPROPERTY(Transient)
    int32 RuntimeOnly = 0;

    // This counter and the flag after it are not UPROPERTYs, so reflection does not see them and
    // content can neither set nor save them. Each object counts its own PostLoad calls, which
    // makes a missing or repeated call visible.
    int32 PostLoadCalls = 0;
    bool bOtherWasReadBeforePostLoad = false;

    void PostLoad() override
    {
        Super::PostLoad();
        ++PostLoadCalls;
        // Other alone only proves that this object's own reference was filled in. Looking one link
        // further shows whether the referenced asset had its properties read before this call:
        // with A and B pointing at each other, A records true only if B's reference is already
        // set. If the referenced asset has no Other of its own, the result is false whatever the
        // order.
        bOtherWasReadBeforePostLoad = Other && Other->Other;
    }
};

// Adds no members. It gives the properties typed to the base class, such as Other or ClassRef, a
// value that is valid without being exactly that class.
UCLASS()
class UContentTestDerivedAsset : public UContentTestAsset
{
    GENERATED_BODY()
};

/** Keeps its id unique the way designers' assets do: fresh on duplication, checked on edit. */
UCLASS()
class UContentTestQuest : public UDataAsset
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, Category = "Quest")
    int32 QuestID = 0;

    UPROPERTY(EditAnywhere, Category = "Quest")
    TArray<FContentTestSlot> Steps;

    // These three arrays record the hook calls in order and are not UPROPERTYs. The edited
    // property and the member can differ: changing X inside Steps names X as the property and
    // Steps as the member.
    TArray<bool> PostDuplicateCalls;
    TArray<FName> EditedProperties;
    TArray<FName> EditedMembers;

    void PostDuplicate(bool bDuplicateForPIE) override
    {
        Super::PostDuplicate(bDuplicateForPIE);
        PostDuplicateCalls.Add(bDuplicateForPIE);
        // A copy made for play in the editor represents the same quest, so it keeps its id. The
        // call is recorded before this exit, so both kinds of duplication show up.
        if (bDuplicateForPIE)
        {
            return;
        }
        int32 MaxId = 0;
        for (UContentTestQuest* Quest : RegisteredQuests())
        {
            MaxId = FMath::Max(MaxId, Quest->QuestID);
        }
        // One above the highest registered id cannot collide with any of them: ids 3 and 7 give 8.
        // With no registered quest the maximum stays 0 and the id becomes 1.
        QuestID = MaxId + 1;
    }

    void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override
    {
        Super::PostEditChangeProperty(PropertyChangedEvent);
        EditedProperties.Add(PropertyChangedEvent.GetPropertyName());
        EditedMembers.Add(PropertyChangedEvent.GetMemberPropertyName());
        // Only a changed id can create a clash, and the scan below may load every registered
        // quest, so other edits stop here. The macro makes a renamed member a compile error
        // instead of a silent mismatch.
        if (PropertyChangedEvent.GetPropertyName() != GET_MEMBER_NAME_CHECKED(UContentTestQuest, QuestID))
        {
            return;
        }
        for (UContentTestQuest* Quest : RegisteredQuests())
        {
            // The edited quest may be in the registry itself and would match its own id, so it is
            // passed over.
            if (Quest != this && Quest->QuestID == QuestID)
            {
                FMessageDialog::Open(
                    EAppMsgType::Ok,
                    FText::FromString(FString::Printf(TEXT("QuestID %d 已被使用：%s"), QuestID, *Quest->GetName())),
                    FText::FromString(TEXT("QuestID 重复警告")));
                // One dialog per edit is enough, even if several quests share the id. The new id
                // is kept, since nothing here restores the old one.
                return;
            }
        }
    }

private:
    static TArray<UContentTestQuest*> RegisteredQuests()
    {
        IAssetRegistry& Registry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
        TArray<FAssetData> Assets;
        // The last argument includes subclasses, so quests of derived classes count towards unique
        // ids too.
        Registry.GetAssetsByClass(FTopLevelAssetPath(TEXT("/Script/TidewakeTests"), TEXT("ContentTestQuest")), Assets,
                                  true);
        TArray<UContentTestQuest*> Quests;
        for (const FAssetData& Asset : Assets)
        {
            // The registry lists assets as data, and GetAsset turns an entry into an object,
            // loading it if needed. The cast leaves out entries that yield no quest, so callers
            // can use the result without null checks.
            if (UContentTestQuest* Quest = Cast<UContentTestQuest>(Asset.GetAsset()))
            {
                Quests.Add(Quest);
            }
        }
        return Quests;
    }
};

/** Stands in for a Blueprint subclass whose defaults live in content. */
UCLASS(BlueprintStandIn = "/Game/Tests/BP_ContentTestThing")
class UBP_ContentTestThing_C : public UContentTestAsset
{
    GENERATED_BODY()
};

/** A Blueprint of a Blueprint: its defaults start from its parent's. */
UCLASS(BlueprintStandIn = "/Game/Tests/BP_ContentTestChild")
class UBP_ContentTestChild_C : public UBP_ContentTestThing_C
{
    GENERATED_BODY()
};

/** A stand-in of its own for the content check, so other tests still see their stand-ins' defaults unread. */
UCLASS(BlueprintStandIn = "/Game/Checked/BP_ContentTestChecked")
class UBP_ContentTestChecked_C : public UContentTestAsset
{
    GENERATED_BODY()
};

/** A stand-in whose content defaults are broken on purpose. */
UCLASS(BlueprintStandIn = "/Game/Tests/BP_ContentTestBroken")
class UBP_ContentTestBroken_C : public UContentTestAsset
{
    GENERATED_BODY()
};
