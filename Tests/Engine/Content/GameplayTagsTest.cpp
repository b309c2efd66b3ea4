/*
 * Fills the tag dictionary from a config file and checks lookup, parent matching, containers and
 * reloading. The tags manager is shared by the whole process, so SetUp writes the file first and
 * then refreshes the manager; in the other order the new list would not be read. The tests then
 * ask for tags by name and compare the results.
 */
#include "ContentTestProject.h"

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"

class GameplayTags : public FContentTestProject
{
protected:
    void SetUp() override
    {
        FContentTestProject::SetUp();
        // The two good tags share only the root Quest, so one can be held while the other is asked
        // for. The third has a space in its name and must not enter the dictionary.
        WriteConfig("GameplayTags", "[/Script/GameplayTags.GameplayTagsSettings]\n"
                                    "+GameplayTagList=(Tag=\"Quest.Fish.Carp\",DevComment=\"鲤鱼\")\n"
                                    "+GameplayTagList=(Tag=\"Quest.Place.Harbor\",DevComment=\"\")\n"
                                    "+GameplayTagList=(Tag=\"Bad Tag\",DevComment=\"\")\n");
        UGameplayTagsManager::Get().EditorRefreshGameplayTagTree();
    }

    static FGameplayTag Tag(const TCHAR* Name) { return FGameplayTag::RequestGameplayTag(FName(Name)); }
};

TEST_F(GameplayTags, TagsCompareExactlyAndMatchTheirParents)
{
    const FGameplayTag Carp = Tag(TEXT("Quest.Fish.Carp"));
    const FGameplayTag Fish = Tag(TEXT("Quest.Fish"));
    ASSERT_TRUE(Carp.IsValid());
    ASSERT_TRUE(Fish.IsValid()) << "a listed tag's parents are tags too";

    EXPECT_NE(Carp, Fish);
    EXPECT_EQ(Tag(TEXT("quest.fish.carp")), Carp) << "names ignore letter case";
    EXPECT_EQ(Tag(TEXT("quest.fish.carp")).ToString(), TEXT("Quest.Fish.Carp"));
    // Matching works upwards only: Quest.Fish.Carp counts as a Quest.Fish, but not the reverse.
    EXPECT_TRUE(Carp.MatchesTag(Fish));
    EXPECT_FALSE(Fish.MatchesTag(Carp));
    EXPECT_FALSE(Carp.MatchesTagExact(Fish));
    EXPECT_FALSE(Carp.MatchesTag(FGameplayTag()));
    EXPECT_EQ(Carp.RequestDirectParent(), Fish);
    EXPECT_EQ(UGameplayTagsManager::Get().GetTagDevComment(Carp), TEXT("鲤鱼"));

    FGameplayTagContainer Caught;
    Caught.AddTag(Carp);
    Caught.AddTag(Carp);
    Caught.AddTag(FGameplayTag());
    // Three tags were added, but the repeated one and the empty one are not stored.
    EXPECT_EQ(Caught.Num(), 1);
    // Only Carp was added. Fish is found because it is a parent of Carp, which the exact check
    // does not accept.
    EXPECT_TRUE(Caught.HasTag(Fish));
    EXPECT_FALSE(Caught.HasTagExact(Fish));
    EXPECT_TRUE(Caught.HasTagExact(Carp));
    EXPECT_FALSE(Caught.HasTag(Tag(TEXT("Quest.Place.Harbor"))));
}

TEST_F(GameplayTags, UnknownTagsAreInvalidAndReportedWhenAskedTo)
{
    EXPECT_FALSE(Tag(TEXT("Quest.Nope")).IsValid());
    EXPECT_TRUE(Log.Contains(TEXT("Requested Gameplay Tag Quest.Nope was not found")));
    // The name has to match whole parts between the dots, so Quest.Fi does not find Quest.Fish.
    EXPECT_FALSE(Tag(TEXT("Quest.Fi")).IsValid()) << "a prefix of a tag's name is no tag";

    Log.Clear();
    EXPECT_FALSE(FGameplayTag::RequestGameplayTag(FName(TEXT("Quest.Nope")), false).IsValid());
    EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0);

    EXPECT_FALSE(UGameplayTagsManager::Get().IsDictionaryTag(FName(TEXT("Bad Tag"))));
}

TEST_F(GameplayTags, NativeTagsStayThroughAReloadOfTheList)
{
    const FGameplayTag Native = UGameplayTagsManager::Get().AddNativeGameplayTag(FName(TEXT("ContentTest.Native")));
    ASSERT_TRUE(Native.IsValid());
    // The config file does not list the native tag, so a rebuild from the list alone would lose
    // it.
    UGameplayTagsManager::Get().EditorRefreshGameplayTagTree();
    EXPECT_EQ(Tag(TEXT("ContentTest.Native")), Native);
    EXPECT_TRUE(Tag(TEXT("Quest.Fish.Carp")).IsValid());
}
