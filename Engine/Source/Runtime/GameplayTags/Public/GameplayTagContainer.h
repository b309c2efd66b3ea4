// Hierarchical gameplay tags ("Quest.Fish.Carp") and sets of them. Tags come from the project's tag list
// (Config/DefaultGameplayTags.ini) through UGameplayTagsManager; equality is exact, MatchesTag also accepts parents.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "GameplayTagContainer.generated.h"

struct FGameplayTagContainer;

USTRUCT(BlueprintType)
struct FGameplayTag
{
    GENERATED_BODY()

    FGameplayTag() = default;

    /** The registered tag of this name; an invalid tag (and, with ErrorIfNotFound, an error line) when none is. */
    static FGameplayTag RequestGameplayTag(const FName& TagName, bool ErrorIfNotFound = true);

    bool IsValid() const { return TagName != NAME_None; }
    const FName& GetTagName() const { return TagName; }
    FString ToString() const { return TagName.ToString(); }

    /** "A.B".MatchesTag("A") is true, "A".MatchesTag("A.B") is false; an invalid tag matches nothing. */
    bool MatchesTag(const FGameplayTag& TagToCheck) const;
    bool MatchesTagExact(const FGameplayTag& TagToCheck) const
    {
        return TagToCheck.IsValid() && TagName == TagToCheck.TagName;
    }
    bool MatchesAny(const FGameplayTagContainer& ContainerToCheck) const;
    bool MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const;
    /** "A.B.C" → "A.B"; invalid for a tag without a parent. */
    FGameplayTag RequestDirectParent() const;

    bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
    bool operator!=(const FGameplayTag& Other) const { return TagName != Other.TagName; }
    friend uint32 GetTypeHash(const FGameplayTag& Tag) { return GetTypeHash(Tag.TagName); }

    static const FGameplayTag EmptyTag;

private:
    explicit FGameplayTag(const FName& InTagName) : TagName(InTagName) {}
    friend class UGameplayTagsManager;

    UPROPERTY(VisibleAnywhere, Category = "GameplayTags", SaveGame)
    FName TagName;
};

USTRUCT(BlueprintType)
struct FGameplayTagContainer
{
    GENERATED_BODY()

    FGameplayTagContainer() = default;
    explicit FGameplayTagContainer(const FGameplayTag& Tag) { AddTag(Tag); }

    /** Adds a valid tag that is not in the container yet. */
    void AddTag(const FGameplayTag& TagToAdd);
    void AddTagFast(const FGameplayTag& TagToAdd) { GameplayTags.Add(TagToAdd); }
    bool RemoveTag(const FGameplayTag& TagToRemove);
    void AppendTags(const FGameplayTagContainer& Other);
    void Reset() { GameplayTags.Reset(); }

    /** True when a tag of the container is TagToCheck or one of its children. */
    bool HasTag(const FGameplayTag& TagToCheck) const;
    bool HasTagExact(const FGameplayTag& TagToCheck) const;
    bool HasAny(const FGameplayTagContainer& ContainerToCheck) const;
    bool HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const;
    /** True for an empty ContainerToCheck, as in the engine. */
    bool HasAll(const FGameplayTagContainer& ContainerToCheck) const;
    bool HasAllExact(const FGameplayTagContainer& ContainerToCheck) const;

    int32 Num() const { return GameplayTags.Num(); }
    bool IsValid() const { return GameplayTags.Num() > 0; }
    bool IsEmpty() const { return GameplayTags.Num() == 0; }
    FGameplayTag GetByIndex(int32 Index) const
    {
        return GameplayTags.IsValidIndex(Index) ? GameplayTags[Index] : FGameplayTag();
    }
    FGameplayTag First() const { return GetByIndex(0); }
    FGameplayTag Last() const { return GetByIndex(GameplayTags.Num() - 1); }
    const TArray<FGameplayTag>& GetGameplayTagArray() const { return GameplayTags; }
    /** Tag names separated by ", ". */
    FString ToStringSimple() const;

    bool operator==(const FGameplayTagContainer& Other) const;
    bool operator!=(const FGameplayTagContainer& Other) const { return !(*this == Other); }

    auto begin() const { return GameplayTags.begin(); }
    auto end() const { return GameplayTags.end(); }

    static const FGameplayTagContainer EmptyContainer;

private:
    UPROPERTY(BlueprintReadOnly, Category = "GameplayTags", SaveGame)
    TArray<FGameplayTag> GameplayTags;
};
