// The bundled content of the data model: every asset loads cleanly, the asset manager finds the primary assets the
// save game and the quests rely on, and the designers' data keeps the rules the code enforces at run time.
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/FishInfoConfigAsset.h"
#include "DataAsset/FishingRewardDataAsset.h"
#include "DataAsset/QuestAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "DataAsset/SkillAsset.h"
#include "DialogueAsset.h"
#include "Engine/AssetManager.h"
#include "GameplayTagsManager.h"
#include "Logging/LogCapture.h"
#include "Misc/Paths.h"
#include "Serialization/JsonObjectSerializer.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace
{
// Loads the project's real data assets from the source tree and holds them to the rules that game
// code depends on. SetUp points the project roots at the source folders, LoadAll scans the folders
// listed here and keeps what it loads in Loaded, and LoadedOfClass picks one type out of that
// list. A test has to call LoadAll first, because otherwise LoadedOfClass returns nothing and the
// loops over it pass without checking anything. A new data folder is covered only once it is added
// to this list.
const TCHAR* const DataFolders[] = {TEXT("/Game/Data/Shapes"), TEXT("/Game/Data/Rewards"), TEXT("/Game/Data/Skills"),
                                    TEXT("/Game/Data/Bags"),   TEXT("/Game/Data/Fish"),    TEXT("/Game/Data/Dialogues"),
                                    TEXT("/Game/Data/Quests")};

class BundledContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The roots are shared by the whole process, so they are read before being replaced and
        // put back in TearDown.
        PreviousContent = FPaths::ProjectContentDir();
        PreviousConfig = FPaths::ProjectConfigDir();
        PreviousSaved = FPaths::ProjectSavedDir();
        const FString Source(TIDEWAKE_SOURCE_DIR);
        // A Saved root in the temporary folder keeps these tests away from the project's own
        // saves.
        const FString Saved(
            (std::filesystem::temp_directory_path() / "tidewake-bundled-content-saved/").string().c_str());
        FPaths::SetProjectRoots(Source + TEXT("/Content/"), Source + TEXT("/Config/"), Saved);
    }

    void TearDown() override
    {
        // Assets have to leave the root set before the collection, or it would keep them and the
        // next test would find them still in memory.
        for (UObject* Object : Loaded)
        {
            Object->RemoveFromRoot();
        }
        CollectGarbage();
        FPaths::SetProjectRoots(PreviousContent, PreviousConfig, PreviousSaved);
    }

    /** Every asset of the data-model folders, loaded and kept for the test. */
    TArray<UObject*> LoadAll()
    {
        for (const TCHAR* Folder : DataFolders)
        {
            TArray<FJsonAssetFileInfo> Files;
            FJsonAssetFile::ScanAssetFiles(Folder, Files);
            // An empty or renamed folder counts as a failure; otherwise its assets would silently
            // drop out of every check.
            EXPECT_FALSE(Files.IsEmpty()) << Folder;
            for (const FJsonAssetFileInfo& File : Files)
            {
                UObject* Asset = StaticLoadObject(UObject::StaticClass(), nullptr, *File.ObjectPath);
                EXPECT_NE(Asset, nullptr) << *File.ObjectPath;
                if (Asset)
                {
                    // Loaded is a plain member of a test class, which the garbage collector does
                    // not see, so rooting is what keeps these pointers valid.
                    Asset->AddToRoot();
                    // Appends without looking for duplicates, so a second LoadAll in one test
                    // would list each asset twice and break the uniqueness checks.
                    Loaded.Add(Asset);
                }
            }
        }
        return Loaded;
    }

    // Cast also accepts subclasses, so assets of a derived type are included.
    template <typename T> TArray<T*> LoadedOfClass()
    {
        TArray<T*> Result;
        for (UObject* Object : Loaded)
        {
            if (T* Typed = Cast<T>(Object))
            {
                Result.Add(Typed);
            }
        }
        return Result;
    }

    TArray<UObject*> Loaded;
    FString PreviousContent;
    FString PreviousConfig;
    FString PreviousSaved;
};
} // namespace

TEST_F(BundledContent, EveryDataModelAssetLoadsWithoutAnErrorOrWarning)
{
    // The capture has to start before the load, since the messages of interest are written while
    // loading.
    FLogCapture Log;
    LoadAll();
    const TArray<FString> Lines = Log.Lines();
    for (int32 Index = 0; Index < Lines.Num(); ++Index)
    {
        // Relies on Lines and Entries running in parallel, with the same index meaning the same
        // message.
        const ELogVerbosity::Type Verbosity = Log.Entries()[Index].Verbosity;
        EXPECT_TRUE(Verbosity != ELogVerbosity::Error && Verbosity != ELogVerbosity::Warning) << *Lines[Index];
    }
}

TEST_F(BundledContent, AssetManagerFindsShapesQuestsAndCatches)
{
    LoadAll();
    // Starts after the load, so the error count at the end covers only the lookups by id and the
    // loads they cause.
    FLogCapture Log;
    UAssetManager& AssetManager = UAssetManager::Get();
    for (const UShapeAsset* Shape : LoadedOfClass<UShapeAsset>())
    {
        // A round trip: the id an asset reports for itself must lead back to the path of that same
        // asset.
        EXPECT_EQ(AssetManager.GetPrimaryAssetPath(Shape->GetPrimaryAssetId()), FSoftObjectPath(Shape))
            << *Shape->GetName();
    }
    TArray<FPrimaryAssetId> QuestIds;
    ASSERT_TRUE(AssetManager.GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("QuestAsset")), QuestIds));
    // The manager's list and the scanned folders must agree in number, so a quest known to only
    // one of them shows up.
    EXPECT_EQ(QuestIds.Num(), LoadedOfClass<UQuestAsset>().Num());

    // Every catch a fish yields or a quest rewards is found by its id, as save records find them.
    TArray<FPrimaryAssetId> RewardIds;
    for (const UFishInfoConfigAsset* Fish : LoadedOfClass<UFishInfoConfigAsset>())
    {
        EXPECT_FALSE(Fish->Rewards.IsEmpty()) << *Fish->GetName();
        RewardIds.Append(Fish->Rewards);
    }
    for (const UQuestAsset* Quest : LoadedOfClass<UQuestAsset>())
    {
        for (const FQuestReward& Reward : Quest->Rewards)
        {
            // A quest reward may come without an item id; only ids that are set have to resolve.
            if (Reward.RewardItemAssetId.IsValid())
            {
                RewardIds.Add(Reward.RewardItemAssetId);
            }
        }
    }
    for (const FPrimaryAssetId& RewardId : RewardIds)
    {
        const FSoftObjectPath Path = AssetManager.GetPrimaryAssetPath(RewardId);
        // Fails both when the path does not load and when it loads something other than a fishing
        // reward.
        EXPECT_TRUE(Cast<UFishingRewardDataAsset>(Path.TryLoad()) != nullptr) << *RewardId.ToString();
    }
    for (const UFishingRewardDataAsset* Reward : LoadedOfClass<UFishingRewardDataAsset>())
    {
        EXPECT_TRUE(AssetManager.GetPrimaryAssetPath(Reward->GetPrimaryAssetId()).IsValid()) << *Reward->GetName();
    }
    EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0);
}

TEST_F(BundledContent, BagsHoldOnlyPlacementsTheRulesAccept)
{
    LoadAll();
    for (const UBagConfigAsset* Bag : LoadedOfClass<UBagConfigAsset>())
    {
        ASSERT_NE(Bag->BagShapeAsset, nullptr) << *Bag->GetName();
        // The authored placements are replayed in order into an empty bag of the same shape, so
        // AddSkill judges each one with the earlier placements already in the bag.
        UBagConfigAsset* Replay = NewObject<UBagConfigAsset>();
        Replay->BagShapeAsset = Bag->BagShapeAsset;
        for (const FPlacedSkillInfo& Placed : Bag->PlacedSkills)
        {
            EXPECT_TRUE(Replay->AddSkill(Placed.SkillAsset, Placed.PositionX, Placed.PositionY))
                << *Bag->GetName() << " at (" << Placed.PositionX << ", " << Placed.PositionY << ")";
        }
    }
}

TEST_F(BundledContent, IdsAreUniqueAndEveryEffectAndTriggerKindIsAuthored)
{
    LoadAll();
    std::set<FString> SkillIds;
    std::set<int32> EffectKinds;
    std::set<int32> TriggerKinds;
    std::set<int32> PassiveConditions;
    std::set<int32> AuraConditions;
    for (const USkillAsset* Skill : LoadedOfClass<USkillAsset>())
    {
        // insert returns false in second when the id is already in the set, so the failure names
        // the later of two skills that share an id.
        EXPECT_TRUE(SkillIds.insert(Skill->SkillID.ToString()).second) << *Skill->GetName();
        TriggerKinds.insert(int32(Skill->triggerType));
        for (const FSkillEffectData& Effect : Skill->SkillEffects)
        {
            EffectKinds.insert(int32(Effect.EffectType));
        }
        // A condition counts only when the skill's trigger type uses it. Otherwise the unused
        // settings of other skills could make a condition look authored.
        if (Skill->triggerType == ESkillTriggerType::PassiveSkill)
        {
            PassiveConditions.insert(int32(Skill->PassiveTriggerConfig.Condition));
        }
        if (Skill->triggerType == ESkillTriggerType::AuraSkill)
        {
            AuraConditions.insert(int32(Skill->AuraTriggerConfig.Condition));
        }
    }
    // These totals are the numbers of distinct kinds found in the content. Authoring a skill of a
    // new kind changes them, and the figure here must then be raised as well.
    EXPECT_EQ(EffectKinds.size(), 9u);
    EXPECT_EQ(TriggerKinds.size(), 3u);
    EXPECT_EQ(PassiveConditions.size(), 5u);
    EXPECT_EQ(AuraConditions.size(), 5u);

    // Quests and fish get separate sets, so a quest and a fish may share a number.
    std::set<int32> QuestIds;
    for (const UQuestAsset* Quest : LoadedOfClass<UQuestAsset>())
    {
        EXPECT_TRUE(QuestIds.insert(Quest->QuestID).second) << *Quest->GetName();
    }
    std::set<int32> FishIds;
    for (const UFishInfoConfigAsset* Fish : LoadedOfClass<UFishInfoConfigAsset>())
    {
        EXPECT_TRUE(FishIds.insert(Fish->FishID).second) << *Fish->GetName();
    }
}

TEST_F(BundledContent, QuestTargetsAreRegisteredTags)
{
    LoadAll();
    // Gathers tags from both sides of a match, the quest objectives and the rewards that can meet
    // them, so that one loop checks them all.
    TArray<FGameplayTag> Tags;
    for (const UQuestAsset* Quest : LoadedOfClass<UQuestAsset>())
    {
        EXPECT_FALSE(Quest->Objectives.IsEmpty()) << *Quest->GetName();
        for (const FQuestObjective& Objective : Quest->Objectives)
        {
            Tags.Add(Objective.TargetID.TargetTag);
        }
        // A quest that cannot be accepted directly needs a dialogue to start it.
        if (!Quest->AcceptAble)
        {
            EXPECT_TRUE(IsValid(Quest->DialogueTrigger)) << *Quest->GetName() << " could never be accepted";
        }
    }
    for (const UFishingRewardDataAsset* Reward : LoadedOfClass<UFishingRewardDataAsset>())
    {
        Tags.Add(Reward->QuestTargetInfo.TargetTag);
    }
    for (const FGameplayTag& Tag : Tags)
    {
        EXPECT_TRUE(Tag.IsValid());
        // A tag can hold a name and still be unknown to the project, for instance after a typing
        // mistake, so the name is also looked up among the registered tags.
        EXPECT_TRUE(UGameplayTagsManager::Get().IsDictionaryTag(Tag.GetTagName())) << *Tag.ToString();
    }
}
