/*
 * Decides which tag names exist, compares tags and tag sets by their dotted names, and converts
 * both to and from JSON. Lookups by name go through one manager object, which first calls
 * EnsureTagTree to bring TagComments, its map from known names to developer comments, in line with
 * the config file and the native tags. Matching works on the names alone and never consults that
 * map, so a tag already handed out compares the same after a reload. The JSON functions are
 * registered during static initialisation and reach the manager only when a tag name is read.
 */
#include "GameplayTagsManager.h"

#include "Misc/ConfigCacheIni.h"
#include "Serialization/JsonObjectSerializer.h"
#include "UObject/Package.h"
#include "UObject/PropertyTraits.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>
#include <system_error>

DEFINE_LOG_CATEGORY(LogGameplayTags);

namespace
{
namespace fs = std::filesystem;

const TCHAR* const TagSettingsSection = TEXT("/Script/GameplayTags.GameplayTagsSettings");
/** Config/DefaultGameplayTags.ini */
const TCHAR* const TagConfigName = TEXT("GameplayTags");

/** Engine tag rules, reduced to what keeps a tag unambiguous: dot-separated, non-empty parts, no separators. */
bool IsValidTagString(const FString& Tag)
{
    // Rejects empty parts wherever they could occur: ".A", "A." and "A..B" all fail, while a
    // single part such as "A" passes.
    if (Tag.IsEmpty() || Tag.StartsWith(TEXT(".")) || Tag.EndsWith(TEXT(".")) || Tag.Contains(TEXT("..")))
    {
        return false;
    }
    for (const TCHAR Char : {' ', ',', '"', '\'', '\t', '\r', '\n'})
    {
        // Contains takes a string, so the character is wrapped in a null-terminated one.
        const TCHAR Text[2] = {Char, '\0'};
        if (Tag.Contains(Text))
        {
            return false;
        }
    }
    return true;
}

// Tags in content files are their names: "Quest.Fish.Carp"; an empty string is the empty tag.
bool ReadTagJson(const FContentJson& Json, void* Value, FString& OutError)
{
    // Null and "" both succeed with the empty tag, which is also what WriteTagJson emits for an
    // invalid one.
    if (Json.is_null() || (Json.is_string() && Json.get_ref<const std::string&>().empty()))
    {
        *static_cast<FGameplayTag*>(Value) = FGameplayTag();
        return true;
    }
    if (!Json.is_string())
    {
        OutError = TEXT("expected a gameplay tag name");
        return false;
    }
    const FString Name(Json.get_ref<const std::string&>().c_str());
    // The lookup is told not to log, because the failure goes back to the caller through OutError.
    // Value is left untouched on each failing path.
    const FGameplayTag Tag = UGameplayTagsManager::Get().RequestGameplayTag(FName(*Name), false);
    if (!Tag.IsValid())
    {
        OutError = FString::Printf(TEXT("unknown gameplay tag \"%s\" (not in the project's tag list)"), *Name);
        return false;
    }
    *static_cast<FGameplayTag*>(Value) = Tag;
    return true;
}

FContentJson WriteTagJson(const void* Value)
{
    const FGameplayTag& Tag = *static_cast<const FGameplayTag*>(Value);
    // An invalid tag is written as "" and not as its name's text "None", which ReadTagJson would
    // look up as a real tag.
    return FContentJson(Tag.IsValid() ? std::string(*Tag.ToString()) : std::string());
}

// A container is the array of its tags' names.
bool ReadTagContainerJson(const FContentJson& Json, void* Value, FString& OutError)
{
    if (!Json.is_array())
    {
        OutError = TEXT("expected an array of gameplay tag names");
        return false;
    }
    // Tags are gathered in a local container and assigned at the end, so one bad element leaves
    // Value as it was. Null or "" elements read as the empty tag, which AddTag drops, and
    // duplicates collapse: ["A", "", "A"] gives just A.
    FGameplayTagContainer Result;
    for (const FContentJson& Element : Json)
    {
        FGameplayTag Tag;
        if (!ReadTagJson(Element, &Tag, OutError))
        {
            return false;
        }
        Result.AddTag(Tag);
    }
    *static_cast<FGameplayTagContainer*>(Value) = Result;
    return true;
}

FContentJson WriteTagContainerJson(const void* Value)
{
    FContentJson Result = FContentJson::array();
    for (const FGameplayTag& Tag : *static_cast<const FGameplayTagContainer*>(Value))
    {
        Result.push_back(WriteTagJson(&Tag));
    }
    return Result;
}

// The file-scope instance runs this constructor during static initialisation. It hands over
// function pointers only, so neither the manager nor the tag list is needed that early.
struct FGameplayTagFormatsRegistration
{
    FGameplayTagFormatsRegistration()
    {
        FJsonObjectSerializer::RegisterStructFormat(TEXT("/Script/GameplayTags.GameplayTag"),
                                                    FJsonStructFormat{&ReadTagJson, &WriteTagJson});
        FJsonObjectSerializer::RegisterStructFormat(TEXT("/Script/GameplayTags.GameplayTagContainer"),
                                                    FJsonStructFormat{&ReadTagContainerJson, &WriteTagContainerJson});
    }
} GGameplayTagFormatsRegistration;
} // namespace

const FGameplayTag FGameplayTag::EmptyTag;
const FGameplayTagContainer FGameplayTagContainer::EmptyContainer;

FGameplayTag FGameplayTag::RequestGameplayTag(const FName& TagName, bool ErrorIfNotFound)
{
    return UGameplayTagsManager::Get().RequestGameplayTag(TagName, ErrorIfNotFound);
}

bool FGameplayTag::MatchesTag(const FGameplayTag& TagToCheck) const
{
    if (!IsValid() || !TagToCheck.IsValid())
    {
        return false;
    }
    // Names are compared as FName, which ignores case; the prefix test below ignores it too, so
    // both routes agree.
    if (TagName == TagToCheck.TagName)
    {
        return true;
    }
    // The added dot keeps the match on whole parts: "Quest.Fish.Carp" starts with "Quest.Fish."
    // and matches, "Quest.Fishing" does not.
    return ToString().StartsWith(TagToCheck.ToString() + TEXT("."), ESearchCase::IgnoreCase);
}

// This tag is the specific side: "A.B" matches a container holding "A", but "A" does not match one
// holding "A.B". An empty container gives false.
bool FGameplayTag::MatchesAny(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck)
    {
        if (MatchesTag(Tag))
        {
            return true;
        }
    }
    return false;
}

bool FGameplayTag::MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
    return ContainerToCheck.HasTagExact(*this);
}

FGameplayTag FGameplayTag::RequestDirectParent() const
{
    return UGameplayTagsManager::Get().RequestGameplayTagDirectParent(*this);
}

void FGameplayTagContainer::AddTag(const FGameplayTag& TagToAdd)
{
    if (TagToAdd.IsValid())
    {
        GameplayTags.AddUnique(TagToAdd);
    }
}

bool FGameplayTagContainer::RemoveTag(const FGameplayTag& TagToRemove)
{
    return GameplayTags.RemoveSingle(TagToRemove) > 0;
}

void FGameplayTagContainer::AppendTags(const FGameplayTagContainer& Other)
{
    for (const FGameplayTag& Tag : Other)
    {
        AddTag(Tag);
    }
}

bool FGameplayTagContainer::HasTag(const FGameplayTag& TagToCheck) const
{
    // The stored tag is the specific side here, so {"A.B"} has "A" while {"A"} lacks "A.B".
    return GameplayTags.ContainsByPredicate([&TagToCheck](const FGameplayTag& Tag)
                                            { return Tag.MatchesTag(TagToCheck); });
}

bool FGameplayTagContainer::HasTagExact(const FGameplayTag& TagToCheck) const
{
    return TagToCheck.IsValid() && GameplayTags.Contains(TagToCheck);
}

bool FGameplayTagContainer::HasAny(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck)
    {
        if (HasTag(Tag))
        {
            return true;
        }
    }
    return false;
}

bool FGameplayTagContainer::HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck)
    {
        if (HasTagExact(Tag))
        {
            return true;
        }
    }
    return false;
}

// An invalid tag in ContainerToCheck makes the result false, since HasTag finds no match for it.
bool FGameplayTagContainer::HasAll(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck)
    {
        if (!HasTag(Tag))
        {
            return false;
        }
    }
    return true;
}

bool FGameplayTagContainer::HasAllExact(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck)
    {
        if (!HasTagExact(Tag))
        {
            return false;
        }
    }
    return true;
}

FString FGameplayTagContainer::ToStringSimple() const
{
    TArray<FString> Names;
    for (const FGameplayTag& Tag : GameplayTags)
    {
        Names.Add(Tag.ToString());
    }
    return FString::Join(Names, TEXT(", "));
}

bool FGameplayTagContainer::operator==(const FGameplayTagContainer& Other) const
{
    // Order does not matter. Equal counts plus a one-way check are enough as long as neither
    // container holds duplicates, which AddTag ensures.
    return Num() == Other.Num() && HasAllExact(Other);
}

UGameplayTagsManager& UGameplayTagsManager::Get()
{
    // The lambda runs once, on the first call. The root set keeps the manager from garbage
    // collection, as this static pointer alone would not.
    static UGameplayTagsManager* Manager = []
    {
        UGameplayTagsManager* Created = NewObject<UGameplayTagsManager>(
            GetTransientPackage(), UGameplayTagsManager::StaticClass(), FName(TEXT("GameplayTagsManager")));
        Created->AddToRoot();
        return Created;
    }();
    return *Manager;
}

// Lookups call this each time, so even when nothing has changed they cost a query of the file's
// time and size.
void UGameplayTagsManager::EnsureTagTree() const
{
    // The list is read again when the project's tag file is another one or has changed since.
    const FString TagFile = FConfigCacheIni::GetConfigFilename(TagConfigName);
    // The error code overload keeps a missing file from throwing. Its stamp then ends in "|0|-1",
    // which stays the same between calls, so the tree is not rebuilt on each lookup while the file
    // is absent.
    std::error_code Error;
    const fs::path TagPath{std::string(*TagFile)};
    const int64 WriteTime = int64(fs::last_write_time(TagPath, Error).time_since_epoch().count());
    const FString Stamp = FString::Printf(TEXT("%s|%lld|%lld"), *TagFile, Error ? 0LL : (long long)WriteTime,
                                          Error ? -1LL : (long long)fs::file_size(TagPath, Error));
    if (bTreeBuilt && Stamp == LoadedTagFileStamp)
    {
        return;
    }
    bTreeBuilt = true;
    LoadedTagFileStamp = Stamp;
    TagComments.Reset();
    // Drops the cached copy of the config, so that GetArray below sees the file's present
    // contents.
    GConfig->UnloadFile(TagConfigName);

    const auto RowProperty = UE::CodeGen::MakeProperty<FGameplayTagTableRow>(FName(TEXT("GameplayTagList")));
    TArray<FString> Entries;
    GConfig->GetArray(TagSettingsSection, TEXT("GameplayTagList"), Entries, TagConfigName);
    for (const FString& Entry : Entries)
    {
        FGameplayTagTableRow Row;
        if (!RowProperty->ImportText(Entry, &Row) || !IsValidTagString(Row.Tag.ToString()))
        {
            UE_LOG(LogGameplayTags, Warning,
                   TEXT("DefaultGameplayTags.ini: [%s] GameplayTagList: cannot read %s; skipped"), TagSettingsSection,
                   *Entry);
            continue;
        }
        AddTagToTree(Row.Tag, Row.DevComment);
    }
    // The reset above also removed the native tags, so they are put back on each rebuild. Coming
    // second, they do not replace a comment given in the project's list.
    for (const auto& Native : NativeTags)
    {
        AddTagToTree(Native.Key, Native.Value);
    }
}

void UGameplayTagsManager::AddTagToTree(FName TagName, const FString& DevComment) const
{
    // Parents first, so that a tag's parents are tags too ("A.B" registers "A").
    const FString Name = TagName.ToString();
    // For "Quest.Fish.Carp" the dots at 5 and 10 register "Quest" and "Quest.Fish".
    for (int32 Index = 0; Index < Name.Len(); ++Index)
    {
        if ((*Name)[Index] == '.')
        {
            const FName Parent(*Name.Left(Index));
            if (!TagComments.Contains(Parent))
            {
                TagComments.Add(Parent, FString());
            }
        }
    }
    // Taken after the loop, since adding parents to the map could move its entries and leave this
    // reference dangling. The first non-empty comment wins, so a tag first registered as a bare
    // parent still gets its own comment later.
    FString& Comment = TagComments.FindOrAdd(TagName);
    if (Comment.IsEmpty())
    {
        Comment = DevComment;
    }
}

FGameplayTag UGameplayTagsManager::RequestGameplayTag(FName TagName, bool ErrorIfNotFound) const
{
    if (TagName.IsNone())
    {
        return FGameplayTag();
    }
    EnsureTagTree();
    if (TagComments.Contains(TagName))
    {
        return FGameplayTag(TagName);
    }
    if (ErrorIfNotFound)
    {
        UE_LOG(LogGameplayTags, Error,
               TEXT("Requested Gameplay Tag %s was not found, tags must be loaded from config or registered as a "
                    "native tag"),
               *TagName.ToString());
    }
    return FGameplayTag();
}

bool UGameplayTagsManager::IsDictionaryTag(FName TagName) const
{
    EnsureTagTree();
    return !TagName.IsNone() && TagComments.Contains(TagName);
}

// The result starts with the tag itself: "A.B.C" gives A.B.C, A.B, A. Each step shortens the name,
// so the walk ends, at the latest after the root part.
FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagParents(const FGameplayTag& GameplayTag) const
{
    FGameplayTagContainer Result;
    for (FGameplayTag Tag = GameplayTag; Tag.IsValid(); Tag = RequestGameplayTagDirectParent(Tag))
    {
        Result.AddTag(Tag);
    }
    return Result;
}

FGameplayTag UGameplayTagsManager::RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const
{
    const FString Name = GameplayTag.ToString();
    // Searching from the end cuts off just the last part: in "A.B.C" the dot is at 3, leaving
    // "A.B".
    const int32 Dot = Name.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    if (!GameplayTag.IsValid() || Dot == INDEX_NONE)
    {
        return FGameplayTag();
    }
    return RequestGameplayTag(FName(*Name.Left(Dot)), false);
}

// Adds to what TagContainer already holds; implied parents are included because they have entries
// of their own.
void UGameplayTagsManager::RequestAllGameplayTags(FGameplayTagContainer& TagContainer,
                                                  bool OnlyIncludeDictionaryTags) const
{
    EnsureTagTree();
    for (const auto& Entry : TagComments)
    {
        TagContainer.AddTag(FGameplayTag(Entry.Key));
    }
}

FString UGameplayTagsManager::GetTagDevComment(const FGameplayTag& GameplayTag) const
{
    EnsureTagTree();
    const FString* Comment = TagComments.Find(GameplayTag.GetTagName());
    // An unknown tag and a tag without a comment both give an empty string.
    return Comment ? *Comment : FString();
}

FGameplayTag UGameplayTagsManager::AddNativeGameplayTag(FName TagName, const FString& TagDevComment)
{
    // The none name needs its own test, because its text "None" would pass as a valid tag string.
    if (TagName.IsNone() || !IsValidTagString(TagName.ToString()))
    {
        UE_LOG(LogGameplayTags, Error, TEXT("AddNativeGameplayTag: \"%s\" is not a valid tag"), *TagName.ToString());
        return FGameplayTag();
    }
    // Recorded first so that later rebuilds keep the tag. EnsureTagTree may return early when the
    // tree is current, hence the direct AddTagToTree; if it did rebuild, adding the tag again
    // changes nothing.
    NativeTags.Add(TagName, TagDevComment);
    EnsureTagTree();
    AddTagToTree(TagName, TagDevComment);
    return FGameplayTag(TagName);
}

void UGameplayTagsManager::EditorRefreshGameplayTagTree()
{
    // Forces a rebuild even when the file's stamp is unchanged.
    bTreeBuilt = false;
    EnsureTagTree();
}
