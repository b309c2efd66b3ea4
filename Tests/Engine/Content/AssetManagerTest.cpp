/*
 * Checks how the asset manager and the asset registry find, load and keep track of assets stored
 * as JSON files. Before each test the fixture writes a configuration with two scanned asset types
 * and a set of content files. The manager is expected to report only what lies in the configured
 * folders, while the registry also reports assets outside them. Expected lists are compared
 * element by element, order included, so a file added to the fixture can change the result of
 * several tests.
 */
#include "ContentTestProject.h"
#include "ContentTestTypes.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "Engine/AssetManager.h"
#include "Engine/AssetManagerSettings.h"
#include "HAL/FileManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
// The first test depends on the order here: the quest type is entry 1 of the settings, and
// MoreQuests is entry 1 of its directories.
const char* const GameConfig =
    "[/Script/Engine.AssetManagerSettings]\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"ContentTestAsset\",AssetBaseClass=\"/Script/"
    "TidewakeTests.ContentTestAsset\",bHasBlueprintClasses=False,bIsEditorOnly=False,Directories=((Path=\"/Game/"
    "Primary\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"ContentTestQuest\",AssetBaseClass=\"/Script/"
    "TidewakeTests.ContentTestQuest\",bHasBlueprintClasses=False,bIsEditorOnly=False,Directories=((Path=\"/Game/"
    "Quests\"),(Path=\"/Game/MoreQuests\")))\n";

// Builds the text of an asset file with no properties set. AssetOf("ContentTestQuest") gives
// {"Class": "/Script/TidewakeTests.ContentTestQuest", "Properties": {}}.
std::string AssetOf(const char* ClassName)
{
    return std::string(R"({"Class": "/Script/TidewakeTests.)") + ClassName + R"(", "Properties": {}})";
}

FPrimaryAssetId Id(const TCHAR* Type, const TCHAR* Name)
{
    return FPrimaryAssetId(FPrimaryAssetType(Type), FName(Name));
}
} // namespace

class AssetManagerAndRegistry : public FContentTestProject
{
protected:
    void SetUp() override
    {
        FContentTestProject::SetUp();
        WriteConfig("Game", GameConfig);
        WriteContent("Primary/B.json", AssetOf("ContentTestAsset"));
        // A has the derived class, so it tells exact class matches from matches that include
        // subclasses. It is also written after B, so a list that starts with A does not follow the
        // order of writing.
        WriteContent("Primary/A.json", AssetOf("ContentTestDerivedAsset"));
        WriteContent("Primary/Sub/C.json", AssetOf("ContentTestAsset"));
        // Q is a quest in the folder scanned for ContentTestAsset, so it belongs in neither type's
        // list.
        WriteContent("Primary/Q.json", AssetOf("ContentTestQuest"));
        WriteContent("Primary/Broken.json", "{ not json");
        // D has a matching class but lies outside the scanned folders: the registry lists it and
        // the manager does not.
        WriteContent("Elsewhere/D.json", AssetOf("ContentTestAsset"));
        WriteContent("Quests/Q1.json", AssetOf("ContentTestQuest"));
        WriteContent("MoreQuests/Q2.json", AssetOf("ContentTestQuest"));
    }
};

TEST_F(AssetManagerAndRegistry, PrimaryAssetsOfATypeComeFromItsConfiguredFoldersInPathOrder)
{
    UAssetManager& Manager = UAssetManager::Get();
    TArray<FPrimaryAssetId> Ids;
    ASSERT_TRUE(Manager.GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("ContentTestAsset")), Ids));
    // A shows that subclasses count and are listed under the configured type's name, not their own
    // class; C shows that subfolders are searched.
    EXPECT_EQ(Ids,
              (TArray<FPrimaryAssetId>{Id(TEXT("ContentTestAsset"), TEXT("A")), Id(TEXT("ContentTestAsset"), TEXT("B")),
                                       Id(TEXT("ContentTestAsset"), TEXT("C"))}));

    TArray<FPrimaryAssetId> QuestIds;
    ASSERT_TRUE(Manager.GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("ContentTestQuest")), QuestIds));
    EXPECT_EQ(QuestIds, (TArray<FPrimaryAssetId>{Id(TEXT("ContentTestQuest"), TEXT("Q1")),
                                                 Id(TEXT("ContentTestQuest"), TEXT("Q2"))}))
        << "folders are searched in configuration order, though MoreQuests sorts before Quests";

    // The path joins package and object name with a dot: the file Primary/Sub/C.json becomes
    // /Game/Primary/Sub/C.C.
    EXPECT_EQ(Manager.GetPrimaryAssetPath(Id(TEXT("ContentTestAsset"), TEXT("C"))).ToString(),
              TEXT("/Game/Primary/Sub/C.C"));
    EXPECT_EQ(Manager.GetPrimaryAssetIdForPath(FSoftObjectPath(TEXT("/Game/Primary/B.B"))),
              Id(TEXT("ContentTestAsset"), TEXT("B")));
    EXPECT_TRUE(Manager.GetPrimaryAssetPath(Id(TEXT("ContentTestAsset"), TEXT("D"))).IsNull())
        << "D is not in a listed folder";
    EXPECT_TRUE(Manager.GetPrimaryAssetPath(Id(TEXT("NoSuchType"), TEXT("A"))).IsNull());

    const TArray<FPrimaryAssetTypeInfo>& Settings = GetDefault<UAssetManagerSettings>()->PrimaryAssetTypesToScan;
    ASSERT_EQ(Settings.Num(), 2);
    EXPECT_EQ(Settings[1].AssetBaseClass.Get(), UContentTestQuest::StaticClass());
    ASSERT_EQ(Settings[1].Directories.Num(), 2);
    EXPECT_EQ(Settings[1].Directories[1].Path, TEXT("/Game/MoreQuests"));

    TArray<FPrimaryAssetId> Unknown;
    // An unconfigured type is reported by the return value, and the array stays empty.
    EXPECT_FALSE(Manager.GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("NoSuchType")), Unknown));
    EXPECT_EQ(Unknown.Num(), 0);
}

TEST_F(AssetManagerAndRegistry, PrimaryAssetsLoadThroughAHandleThatKeepsThemLoaded)
{
    UAssetManager& Manager = UAssetManager::Get();
    TArray<FPrimaryAssetId> Ids;
    Manager.GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("ContentTestAsset")), Ids);
    bool bDelegateRan = false;
    // The lambda writes to a local by reference, so the load has to finish inside this test; the
    // wait below sees to that.
    TSharedPtr<FStreamableHandle> Handle =
        Manager.LoadPrimaryAssets(Ids, {}, FStreamableDelegate::CreateLambda([&bDelegateRan] { bDelegateRan = true; }));
    ASSERT_TRUE(Handle.IsValid());
    EXPECT_EQ(Handle->WaitUntilComplete(), EAsyncPackageState::Complete);
    EXPECT_TRUE(bDelegateRan);
    TArray<UObject*> Loaded;
    Handle->GetLoadedAssets(Loaded);
    // Loaded assets are expected in the order of the requested ids: A, B, C. The index checks
    // below rely on it, so a wrong count stops the test here.
    ASSERT_EQ(Loaded.Num(), 3);
    EXPECT_EQ(Loaded[0]->GetPathName(), TEXT("/Game/Primary/A.A"));
    EXPECT_TRUE(Loaded[0]->IsA<UContentTestDerivedAsset>());
    EXPECT_EQ(Loaded[2]->GetPathName(), TEXT("/Game/Primary/Sub/C.C"));
    EXPECT_EQ(Manager.GetPrimaryAssetObject(Id(TEXT("ContentTestAsset"), TEXT("B"))), Loaded[1]);

    // A weak pointer does not keep its object alive, so it can show whether the handle does. The
    // raw pointers in Loaded do not either, and must not be followed once the handle is released
    // and garbage is collected.
    TWeakObjectPtr<UObject> First(Loaded[0]);
    CollectGarbage();
    EXPECT_TRUE(First.IsValid()) << "the handle keeps what it loaded";
    Handle.Reset();
    CollectGarbage();
    EXPECT_FALSE(First.IsValid()) << "released, nothing keeps the asset";

    // An unknown id and an empty list both give a null handle, not one that is already complete.
    EXPECT_FALSE(Manager.LoadPrimaryAssets({Id(TEXT("ContentTestAsset"), TEXT("Nope"))}).IsValid());
    EXPECT_FALSE(Manager.LoadPrimaryAssets({}).IsValid());
}

TEST_F(AssetManagerAndRegistry, AssetsWrittenAfterAQueryAreSeenByTheNextOne)
{
    TArray<FPrimaryAssetId> Before;
    // This query has to come before the new file is written: it makes the manager look at the
    // folder while E is still absent, so a stale result would show as a count of 3 instead of 4.
    UAssetManager::Get().GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("ContentTestAsset")), Before);
    WriteContent("Primary/E.json", AssetOf("ContentTestAsset"));
    TArray<FPrimaryAssetId> After;
    UAssetManager::Get().GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("ContentTestAsset")), After);
    EXPECT_EQ(After.Num(), Before.Num() + 1);
    EXPECT_TRUE(After.Contains(Id(TEXT("ContentTestAsset"), TEXT("E"))));
}

TEST_F(AssetManagerAndRegistry, RegistryFindsAssetsOfAClassAndOptionallyItsSubclasses)
{
    IAssetRegistry& Registry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
    const FTopLevelAssetPath AssetClass(TEXT("/Script/TidewakeTests"), TEXT("ContentTestAsset"));

    auto Paths = [](const TArray<FAssetData>& Assets)
    {
        TArray<FString> Result;
        for (const FAssetData& Asset : Assets)
        {
            Result.Add(Asset.GetObjectPathString());
        }
        return Result;
    };
    TArray<FAssetData> Exact;
    // With false, only the class itself matches, which leaves out A. D appears because this query
    // is not tied to the configured folders.
    Registry.GetAssetsByClass(AssetClass, Exact, false);
    EXPECT_EQ(Paths(Exact),
              (TArray<FString>{TEXT("/Game/Elsewhere/D.D"), TEXT("/Game/Primary/B.B"), TEXT("/Game/Primary/Sub/C.C")}));
    TArray<FAssetData> WithSubclasses;
    Registry.GetAssetsByClass(AssetClass, WithSubclasses, true);
    EXPECT_EQ(Paths(WithSubclasses), (TArray<FString>{TEXT("/Game/Elsewhere/D.D"), TEXT("/Game/Primary/A.A"),
                                                      TEXT("/Game/Primary/B.B"), TEXT("/Game/Primary/Sub/C.C")}));

    // Index 1 is A, since Elsewhere sorts before Primary in the list checked above.
    const FAssetData& Derived = WithSubclasses[1];
    EXPECT_EQ(Derived.PackageName, FName(TEXT("/Game/Primary/A")));
    EXPECT_EQ(Derived.PackagePath, FName(TEXT("/Game/Primary")));
    EXPECT_EQ(Derived.AssetName, FName(TEXT("A")));
    EXPECT_EQ(Derived.GetClass(), UContentTestDerivedAsset::StaticClass());
    // The order matters: describing the asset and resolving its class must not load it, whereas
    // GetAsset does, so the unloaded state can only be checked before that call.
    EXPECT_FALSE(Derived.IsAssetLoaded());
    UObject* Asset = Derived.GetAsset();
    ASSERT_NE(Asset, nullptr);
    EXPECT_TRUE(Derived.IsAssetLoaded());
    EXPECT_EQ(Derived.FastGetAsset(), Asset);

    EXPECT_EQ(Registry.GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Quests/Q1.Q1"))).AssetClassPath,
              FTopLevelAssetPath(TEXT("/Script/TidewakeTests"), TEXT("ContentTestQuest")));
    // A path with no asset gives invalid data.
    EXPECT_FALSE(Registry.GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Quests/Nope.Nope"))).IsValid());
    EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0) << "the broken file is left out without a word: " << *ErrorLines();
}

TEST_F(AssetManagerAndRegistry, TheKeptScanFollowsAssetsSavedAndDeletedThroughTheStandIn)
{
    UAssetManager& Manager = UAssetManager::Get();
    const FPrimaryAssetId Saved = Id(TEXT("ContentTestAsset"), TEXT("Saved"));
    EXPECT_TRUE(Manager.GetPrimaryAssetPath(Saved).IsNull()) << "scanned and kept before the asset exists";

    // A content command saves an asset as the editor would.
    UContentTestAsset* Asset = NewObject<UContentTestAsset>(CreatePackage(TEXT("/Game/Primary/Saved")),
                                                            UContentTestAsset::StaticClass(), FName(TEXT("Saved")));
    ASSERT_TRUE(FJsonAssetFile::SaveAsset(Asset)) << *ErrorLines();
    // The earlier lookup of this id found nothing; after the save the same lookup has to succeed,
    // in both directions.
    EXPECT_EQ(Manager.GetPrimaryAssetPath(Saved).ToString(), TEXT("/Game/Primary/Saved.Saved"));
    EXPECT_EQ(Manager.GetPrimaryAssetIdForPath(FSoftObjectPath(TEXT("/Game/Primary/Saved.Saved"))), Saved);

    // Deletes the file directly on disk, not through the manager or the registry, and the next
    // list must still lack B.
    ASSERT_TRUE(IFileManager::Get().Delete(*FString(ContentPath("Primary/B.json").string().c_str())));
    TArray<FPrimaryAssetId> Ids;
    Manager.GetPrimaryAssetIdList(FPrimaryAssetType(TEXT("ContentTestAsset")), Ids);
    // Saved comes before C because whole paths are compared: /Game/Primary/Saved precedes
    // /Game/Primary/Sub/C, as "a" sorts before "u".
    EXPECT_EQ(Ids, (TArray<FPrimaryAssetId>{Id(TEXT("ContentTestAsset"), TEXT("A")), Saved,
                                            Id(TEXT("ContentTestAsset"), TEXT("C"))}));
}
