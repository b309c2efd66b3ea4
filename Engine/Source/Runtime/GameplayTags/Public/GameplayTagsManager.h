// The project's dictionary of gameplay tags:
// - reads the tag list of Config/DefaultGameplayTags.ini, again whenever that file changes
//   ([/Script/GameplayTags.GameplayTagsSettings] +GameplayTagList=(Tag="A.B",DevComment="")), parents included;
// - adds native tags registered from code;
// - answers tag requests, reporting unknown tags.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "GameplayTagsManager.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogGameplayTags, Log, All);

/** One entry of the tag list, as the config file and tag tables write it. */
USTRUCT(BlueprintType)
struct FGameplayTagTableRow : public FTableRowBase
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "GameplayTag")
    FName Tag;

    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "GameplayTag")
    FString DevComment;
};

UCLASS()
class UGameplayTagsManager : public UObject
{
    GENERATED_BODY()

public:
    static UGameplayTagsManager& Get();

    /** The registered tag (letter case does not matter); an invalid tag, and with ErrorIfNotFound an error line,
     *  when the dictionary does not hold it. */
    FGameplayTag RequestGameplayTag(FName TagName, bool ErrorIfNotFound = true) const;
    bool IsDictionaryTag(FName TagName) const;
    /** The tag and every parent of it. */
    FGameplayTagContainer RequestGameplayTagParents(const FGameplayTag& GameplayTag) const;
    FGameplayTag RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const;
    void RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const;
    /** The tag's comment from the list, or empty. */
    FString GetTagDevComment(const FGameplayTag& GameplayTag) const;

    /** Registers a tag from code; it stays through later reloads of the config list. */
    FGameplayTag AddNativeGameplayTag(FName TagName, const FString& TagDevComment = TEXT("(Native)"));

    /** Reads the config tag list again (it is also read again whenever the project's tag file changes). */
    void EditorRefreshGameplayTagTree();

private:
    void EnsureTagTree() const;
    void AddTagToTree(FName TagName, const FString& DevComment) const;

    mutable TMap<FName, FString> TagComments;
    /** Which tag file, as of when, the dictionary was read from. */
    mutable FString LoadedTagFileStamp;
    mutable bool bTreeBuilt = false;
    TMap<FName, FString> NativeTags;
};
