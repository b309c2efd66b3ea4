/*
 * Checks how JSON files below Content/ become objects and how objects are written back. SetUp
 * prepares gameplay tags, a plain target asset and a data table, which the JSON in the tests
 * refers to by path. Tests then write further files, load them by object path through the normal
 * engine calls, and inspect the object's fields and the captured log. The cases cover the round
 * trip of property values, alternative spellings, object identity, circular references, error
 * reports and the mapping between paths and files.
 */
#include "ContentTestProject.h"
#include "ContentTestTypes.h"

#include "GameplayTagsManager.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Lists Test.Fish.Carp but not Test.Fish. EveryKind still uses Test.Fish in Tags, which works
// because a gameplay tag brings its parent tags with it.
const char* const TagConfig = "[/Script/GameplayTags.GameplayTagsSettings]\n"
                              "+GameplayTagList=(Tag=\"Test.Fish.Carp\",DevComment=\"\")\n"
                              "+GameplayTagList=(Tag=\"Test.Place\",DevComment=\"港口\")\n";

// Sets no property, so the object holds its class defaults. It exists to be the target of the
// references in EveryKind.
const char* const TargetAsset = R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {}})";

// The row handle in EveryKind finds its row by the RodName column and the content Basic, so
// renaming either here breaks that reference.
const char* const RodTable = R"({
    "Class": "/Script/Engine.DataTable",
    "RowStruct": "/Script/TidewakeTests.ContentTestRow",
    "Rows": [{"Name": "Rod1", "RodName": "Basic", "Damage": 5, "Label": "初级"}]
})";

// Values differ from the defaults and are written the way a save writes them, so saving gives this text back.
const char* const EveryKind = R"({
    "Class": "/Script/TidewakeTests.ContentTestAsset",
    "Properties": {
        "bFlag": true,
        "Tiny": -5,
        "Count": 42,
        "Big": 9000000000,
        "Byte": 200,
        "Huge": 18446744073709551615,
        "Ratio": 0.25,
        "Precise": 3.141592653589793,
        "Label": "海鱼 Fish",
        "Key": "Hull3",
        "Title": "标题",
        "Kind": "Second",
        "Legacy": "Beta",
        "Id": "0123456789ABCDEF0011223344556677",
        "Cell": {"X": 3, "Y": -2},
        "Offset": {"X": 1.5, "Z": -2.0},
        "Slot": {"X": 1, "bIsActive": true},
        "Slots": [{"Y": 1}, {"X": 2, "Y": 3, "bIsActive": true}],
        "Numbers": [1, 2, 3],
        "Names": ["A", "B"],
        "Weights": {"Carp": 3, "Tuna": 5},
        "ByNumber": {"1": "一", "7": "七"},
        "Other": "/Game/Kinds/Target.Target",
        "Others": ["/Game/Kinds/Target.Target", null],
        "Soft": "/Game/Kinds/Target.Target",
        "SoftPath": "/Game/Nowhere/Unloaded.Unloaded",
        "ClassRef": "/Script/TidewakeTests.ContentTestDerivedAsset",
        "SoftClass": "/Script/TidewakeTests.ContentTestQuest",
        "AssetId": "ContentTestAsset:Target",
        "Tag": "Test.Fish.Carp",
        "Tags": ["Test.Fish", "Test.Place"],
        "RodHandle": {"DataTable": "/Game/Kinds/Rods.Rods", "ColumnName": "RodName", "RowContents": "Basic"},
        "Hidden": 7
    }
})";

// Properties must be a complete JSON object with its own braces, as in AssetWith("{}",
// "ContentTestQuest"). The text is pasted in unchecked, which lets a test pass wrong values on
// purpose.
std::string AssetWith(const std::string& Properties, const std::string& ClassName = "ContentTestAsset")
{
    return R"({"Class": "/Script/TidewakeTests.)" + ClassName + R"(", "Properties": )" + Properties + "}";
}
} // namespace

class JsonAssetLoading : public FContentTestProject
{
protected:
    void SetUp() override
    {
        FContentTestProject::SetUp();
        WriteConfig("GameplayTags", TagConfig);
        // Must follow the config write: the refresh builds the tag tree from the settings, and
        // without it the test tags would be unknown when an asset that names them is loaded.
        UGameplayTagsManager::Get().EditorRefreshGameplayTagTree();
        WriteContent("Kinds/Target.json", TargetAsset);
        WriteContent("Kinds/Rods.json", RodTable);
    }
};

TEST_F(JsonAssetLoading, EveryPropertyKindLoadsAndSavesBackToTheSameFile)
{
    // Values are checked in two directions: first field by field in C++, then by saving and
    // comparing with the source text. A reader and a writer that share the same mistake would pass
    // the second check but not the first.
    WriteContent("Kinds/All.json", EveryKind);
    UContentTestAsset* Asset = LoadObject<UContentTestAsset>(nullptr, TEXT("/Game/Kinds/All.All"));
    ASSERT_NE(Asset, nullptr) << *ErrorLines();
    EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0) << *ErrorLines();

    EXPECT_TRUE(Asset->bFlag);
    EXPECT_EQ(Asset->Tiny, -5);
    // 9000000000 is above 4294967295, so a path through a 32-bit integer would lose it.
    EXPECT_EQ(Asset->Big, 9000000000LL);
    EXPECT_EQ(Asset->Byte, 200);
    // The file holds 18446744073709551615, which is 2 to the 64th minus 1. It fits neither a
    // signed 64-bit integer nor, exactly, a double, so the number must stay unsigned all the way.
    EXPECT_EQ(Asset->Huge, std::numeric_limits<uint64>::max());
    // Exact comparison works because 0.25 is a power of two and has no rounding error as a float.
    EXPECT_EQ(Asset->Ratio, 0.25f);
    EXPECT_EQ(Asset->Label, TEXT("海鱼 Fish"));
    EXPECT_EQ(Asset->Key, FName(TEXT("Hull3")));
    EXPECT_EQ(Asset->Title.ToString(), TEXT("标题"));
    EXPECT_EQ(Asset->Kind, EContentTestKind::Second);
    EXPECT_EQ(Asset->Legacy, EContentTestLegacy::Beta);
    // The 32 hex digits split into four 32-bit parts of eight digits each, from left to right.
    EXPECT_EQ(Asset->Id, FGuid(0x01234567, 0x89ABCDEF, 0x00112233, 0x44556677));
    EXPECT_EQ(Asset->Cell, FIntPoint(3, -2));
    // The file gives X and Z but no Y. A struct may name just some members, and the save must
    // leave the absent one out again for the round trip to match.
    EXPECT_EQ(Asset->Offset.X, 1.5);
    EXPECT_EQ(Asset->Offset.Z, -2.0);
    ASSERT_EQ(Asset->Slots.Num(), 2);
    EXPECT_EQ(Asset->Slots[0].Y, 1);
    EXPECT_TRUE(Asset->Slots[1].bIsActive);
    EXPECT_TRUE(Asset->Names.Contains(FName(TEXT("B"))));
    EXPECT_EQ(Asset->Weights.FindRef(FName(TEXT("Tuna"))), 5);
    // JSON object keys are strings, so the key "7" has to be converted to the map's integer key
    // type.
    EXPECT_EQ(Asset->ByNumber.FindRef(7), TEXT("七"));
    ASSERT_NE(Asset->Other, nullptr);
    EXPECT_EQ(Asset->Other->GetPathName(), TEXT("/Game/Kinds/Target.Target"));
    // A null in the array is a real element: it keeps its place and is saved back as null, so the
    // count stays 2.
    ASSERT_EQ(Asset->Others.Num(), 2);
    // Both references name the same path and must share one object, not two equal copies.
    EXPECT_EQ(Asset->Others[0], Asset->Other);
    EXPECT_EQ(Asset->Others[1], nullptr);
    // Get on a soft pointer finds an object that is already in memory and loads nothing. It
    // succeeds here because Other, a hard reference, has brought Target in.
    EXPECT_EQ(Asset->Soft.Get(), Asset->Other.Get());
    EXPECT_EQ(Asset->SoftPath.ResolveObject(), nullptr) << "soft paths are not loaded";
    EXPECT_EQ(Asset->ClassRef.Get(), UContentTestDerivedAsset::StaticClass());
    EXPECT_EQ(Asset->SoftClass.Get(), UContentTestQuest::StaticClass());
    // The text is split at the colon into the asset type ContentTestAsset and the name Target.
    EXPECT_EQ(Asset->AssetId, FPrimaryAssetId(FPrimaryAssetType(TEXT("ContentTestAsset")), FName(TEXT("Target"))));
    EXPECT_EQ(Asset->Tag, FGameplayTag::RequestGameplayTag(TEXT("Test.Fish.Carp")));
    EXPECT_TRUE(Asset->Tags.HasTagExact(FGameplayTag::RequestGameplayTag(TEXT("Test.Place"))));
    ASSERT_NE(Asset->RodHandle.DataTable, nullptr);
    EXPECT_EQ(Asset->RodHandle.RowContents, FName(TEXT("Basic")));
    EXPECT_EQ(Asset->Hidden, 7) << "content may set properties that are not editable";

    // The save goes to the file the asset was loaded from, so the reads below see the saved text.
    ASSERT_TRUE(FJsonAssetFile::SaveAsset(Asset));
    EXPECT_EQ(FContentJson::parse(ReadContent("Kinds/All.json")), FContentJson::parse(EveryKind));
    EXPECT_NE(ReadContent("Kinds/All.json").find("海鱼 Fish"), std::string::npos) << "UTF-8 text is kept as it is";
}

TEST_F(JsonAssetLoading, AlternativeFormsReadAsTheCanonicalOnes)
{
    // One property written in two ways. Both texts are JSON values, so strings carry their own
    // quotes.
    struct FCase
    {
        const char* Property;
        const char* Alternative;
        const char* Canonical;
    };
    const FCase Cases[] = {
        {"Id", R"("01234567-89AB-CDEF-0011-223344556677")", R"("0123456789ABCDEF0011223344556677")"},
        {"Cell", "[3, -2]", R"({"X": 3, "Y": -2})"},
        {"Weights", R"([["Carp", 3], ["Tuna", 5]])", R"({"Carp": 3, "Tuna": 5})"},
        {"Kind", R"("EContentTestKind::Third")", R"("Third")"},
        {"Other", R"("/Game/Kinds/Target")", R"("/Game/Kinds/Target.Target")"},
        {"ClassRef", R"("/Game/Tests/BP_ContentTestThing")",
         R"("/Game/Tests/BP_ContentTestThing.BP_ContentTestThing_C")"},
    };
    // Gives each case its own pair of files, such as Forms/Alternative0 and Forms/Canonical0.
    // Reusing a path would return the object already loaded for an earlier case.
    int32 Index = 0;
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Property);
        const std::string Alternative = "Forms/Alternative" + std::to_string(Index);
        const std::string Canonical = "Forms/Canonical" + std::to_string(Index);
        ++Index;
        // For the second case this yields "Properties": {"Cell": [3, -2]}, with the property under
        // test as the sole entry.
        WriteContent(Alternative + ".json",
                     AssetWith(std::string("{\"") + Case.Property + "\": " + Case.Alternative + "}"));
        WriteContent(Canonical + ".json",
                     AssetWith(std::string("{\"") + Case.Property + "\": " + Case.Canonical + "}"));
        UObject* A = StaticLoadObject(nullptr, nullptr, *(TEXT("/Game/") + FString(Alternative.c_str())));
        UObject* B = StaticLoadObject(nullptr, nullptr, *(TEXT("/Game/") + FString(Canonical.c_str())));
        ASSERT_TRUE(A && B) << *ErrorLines();
        // Finding the property by name through reflection lets one comparison serve values as
        // different as a GUID, a map and a class reference.
        const FProperty* Property = UContentTestAsset::StaticClass()->FindPropertyByName(FName(Case.Property));
        ASSERT_NE(Property, nullptr);
        EXPECT_TRUE(FJsonObjectSerializer::IdenticalValue(Property, Property->ContainerPtrToValuePtr<void>(A),
                                                          Property->ContainerPtrToValuePtr<void>(B)));
        // If both spellings failed to load, both objects would keep the default and compare equal.
        // Requiring a difference from the class defaults proves that the value was read, so a new
        // case needs a value that is not the default.
        UObject* Defaults = UContentTestAsset::StaticClass()->GetDefaultObject();
        EXPECT_FALSE(FJsonObjectSerializer::IdenticalValue(Property, Property->ContainerPtrToValuePtr<void>(A),
                                                           Property->ContainerPtrToValuePtr<void>(Defaults)));
    }
    EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0) << *ErrorLines();
}

TEST_F(JsonAssetLoading, EveryWayOfNamingAnAssetGivesTheOneObject)
{
    // The first load creates the object. The later ones use the short path, a soft path and a soft
    // pointer, and must return that same pointer.
    UObject* ByObjectPath = StaticLoadObject(nullptr, nullptr, TEXT("/Game/Kinds/Target.Target"));
    ASSERT_NE(ByObjectPath, nullptr) << *ErrorLines();
    EXPECT_EQ(LoadObject<UContentTestAsset>(nullptr, TEXT("/Game/Kinds/Target")), ByObjectPath);
    EXPECT_EQ(FSoftObjectPath(TEXT("/Game/Kinds/Target.Target")).TryLoad(), ByObjectPath);
    EXPECT_EQ(TSoftObjectPtr<UContentTestAsset>(FSoftObjectPath(TEXT("/Game/Kinds/Target.Target"))).LoadSynchronous(),
              ByObjectPath);
    // One PostLoad call after four requests shows that the asset was not loaded again.
    EXPECT_EQ(static_cast<UContentTestAsset*>(ByObjectPath)->PostLoadCalls, 1);
    EXPECT_TRUE(ByObjectPath->HasAnyFlags(RF_WasLoaded));
}

TEST_F(JsonAssetLoading, AssetsThatReferToEachOtherAreReadBeforeEitherIsPostLoaded)
{
    // Loading A needs B, and B needs A while A is still being read. The loader has to hand out the
    // unfinished A here; starting a second load would recurse without end or create a second A.
    WriteContent("Cycle/A.json", AssetWith(R"({"Other": "/Game/Cycle/B.B", "Count": 1})"));
    WriteContent("Cycle/B.json", AssetWith(R"({"Other": "/Game/Cycle/A.A", "Count": 2})"));

    UContentTestAsset* A = LoadObject<UContentTestAsset>(nullptr, TEXT("/Game/Cycle/A.A"));
    ASSERT_NE(A, nullptr) << *ErrorLines();
    UContentTestAsset* B = A->Other;
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->Other, A);
    EXPECT_EQ(B->Count, 2);
    EXPECT_EQ(A->PostLoadCalls, 1);
    EXPECT_EQ(B->PostLoadCalls, 1);
    // Both flags are needed. If PostLoad ran right after each object's own read, B's call could
    // see an A that is still half read.
    EXPECT_TRUE(A->bOtherWasReadBeforePostLoad);
    EXPECT_TRUE(B->bOtherWasReadBeforePostLoad);
    // B was loaded only as a reference of A, yet asking for it by path must find the same object.
    EXPECT_EQ(LoadObject<UContentTestAsset>(nullptr, TEXT("/Game/Cycle/B.B")), B);
}

TEST_F(JsonAssetLoading, BadInputIsReportedWithFileAndPropertyAndNeverCrashes)
{
    // A valid asset of the wrong class. The ReferenceOfAnotherClass case points to it, so that the
    // failure is about its class and not about a file that cannot be found.
    WriteContent("Bad/AQuest.json", AssetWith("{}", "ContentTestQuest"));
    struct FCase
    {
        const char* Name;
        /** Null: no file is written. */
        const char* File;
        // Separates two kinds of failure: a problem with the file or its class loads nothing,
        // while a problem with a property is logged and the rest of the asset still loads.
        bool bLoads;
        const char* ExpectedLine;
        // Run on the loaded asset to see that the bad value left the default in place and, in some
        // cases, that its neighbours were read. It is null where nothing loads.
        TFunction<bool(const UContentTestAsset&)> KeptDefault;
    };
    // Positions and indices are exact. The text in NotJson is 11 characters long, so the error is
    // at column 12, just past the end. In WrongType the bad value is Slots[1].X: it stays 0, while
    // Slots[0].X is 1 and Slots[1].Y is 2. In OutOfRange, 300 forced into a signed byte would
    // become 44, but Tiny has to stay 0.
    const FCase Cases[] = {
        {"NotJson", "{ \"Class\": ", false,
         "Content/Bad/NotJson.json: not valid JSON at line 1, column 12: syntax error while parsing value", nullptr},
        {"NotAnObject", "[1, 2]", false, "Content/Bad/NotAnObject.json: expected an object with a \"Class\" string",
         nullptr},
        {"UnknownClass", R"({"Class": "/Script/TidewakeTests.NoSuchAsset"})", false,
         "Content/Bad/UnknownClass.json: Class: unknown class /Script/TidewakeTests.NoSuchAsset; nothing is loaded",
         nullptr},
        {"Missing", nullptr, false, "Content/Bad/Missing.json: no such file; nothing is loaded", nullptr},
        {"UnknownProperty",
         R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Nope": 1, "Count": 3}})", true,
         "Content/Bad/UnknownProperty.json: Nope: unknown property of ContentTestAsset; ignored",
         [](const UContentTestAsset& Asset) { return Asset.Count == 3; }},
        {"UnknownEnumerator",
         R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Kind": "Fourth"}})", true,
         "Content/Bad/UnknownEnumerator.json: Kind: unknown enumerator \"Fourth\" of EContentTestKind; keeps its "
         "default",
         [](const UContentTestAsset& Asset) { return Asset.Kind == EContentTestKind::First; }},
        {"WrongType",
         R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Slots": [{"X": 1}, {"X": "abc", "Y": 2}]}})",
         true, "Content/Bad/WrongType.json: Slots[1].X: expected an integer, found \"abc\"; keeps its default",
         [](const UContentTestAsset& Asset)
         { return Asset.Slots.Num() == 2 && Asset.Slots[0].X == 1 && Asset.Slots[1].X == 0 && Asset.Slots[1].Y == 2; }},
        {"WrongTopLevelType", R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Ratio": "half"}})",
         true, "Content/Bad/WrongTopLevelType.json: Ratio: expected a number, found \"half\"; keeps its default",
         [](const UContentTestAsset& Asset) { return Asset.Ratio == 0.5f; }},
        {"OutOfRange", R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Tiny": 300}})", true,
         "Content/Bad/OutOfRange.json: Tiny: 300 is out of range (-128 to 127); keeps its default",
         [](const UContentTestAsset& Asset) { return Asset.Tiny == 0; }},
        {"MissingReference",
         R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Other": "/Game/Bad/Nowhere.Nowhere"}})",
         true,
         "Content/Bad/MissingReference.json: Other: refers to /Game/Bad/Nowhere.Nowhere, which could not be loaded; "
         "keeps its default",
         [](const UContentTestAsset& Asset) { return Asset.Other == nullptr; }},
        {"ReferenceOfAnotherClass",
         R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Others": ["/Game/Bad/AQuest.AQuest"]}})",
         true,
         "Content/Bad/ReferenceOfAnotherClass.json: Others[0]: refers to /Game/Bad/AQuest.AQuest, a ContentTestQuest, "
         "not a ContentTestAsset; keeps its default",
         [](const UContentTestAsset& Asset) { return Asset.Others.Num() == 1 && Asset.Others[0] == nullptr; }},
        {"ClassOfAnotherBase",
         R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"ClassRef": "/Script/TidewakeTests.ContentTestQuest"}})",
         true,
         "Content/Bad/ClassOfAnotherBase.json: ClassRef: class /Script/TidewakeTests.ContentTestQuest is not a "
         "ContentTestAsset; keeps its default",
         [](const UContentTestAsset& Asset) { return Asset.ClassRef.Get() == nullptr; }},
        {"UnknownTag", R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Tag": "Test.Nope"}})",
         true,
         "Content/Bad/UnknownTag.json: Tag: unknown gameplay tag \"Test.Nope\" (not in the project's tag list); keeps "
         "its default",
         [](const UContentTestAsset& Asset) { return !Asset.Tag.IsValid(); }},
        {"NotAGuid", R"({"Class": "/Script/TidewakeTests.ContentTestAsset", "Properties": {"Id": "12-34"}})", true,
         "Content/Bad/NotAGuid.json: Id: expected a GUID of 32 hex digits, found \"12-34\"; keeps its default",
         [](const UContentTestAsset& Asset) { return !Asset.Id.IsValid(); }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Keeps the error lines printed on a failure to those of the current case.
        Log.Clear();
        const std::string Name = Case.Name;
        if (Case.File)
        {
            WriteContent("Bad/" + Name + ".json", Case.File);
        }
        // Uses the path without the object name after a dot, so the file name alone decides which
        // case is loaded.
        UObject* Loaded = StaticLoadObject(nullptr, nullptr, *FString(("/Game/Bad/" + Name).c_str()));
        EXPECT_EQ(Loaded != nullptr, Case.bLoads) << *ErrorLines();
        EXPECT_TRUE(Log.Contains(FString(Case.ExpectedLine))) << *ErrorLines();
        // The cases that load nothing have neither an object nor a predicate. The cast below stops
        // on an object of another class, so a case with a predicate must use ContentTestAsset.
        if (Loaded && Case.KeptDefault)
        {
            EXPECT_TRUE(Case.KeptDefault(*CastChecked<UContentTestAsset>(Loaded)));
        }
    }
}

TEST_F(JsonAssetLoading, ObjectPathsMapToFilesBelowTheContentFolder)
{
    FString FileName;
    // The prefix /Game/ becomes the content folder, and the object name after the dot gives way to
    // .json. The mapping works on the text alone: this test writes no Hull3 file.
    ASSERT_TRUE(FJsonAssetFile::ObjectPathToFileName(TEXT("/Game/Data/Shapes/Hull3.Hull3"), FileName));
    EXPECT_EQ(FileName, FPaths::ProjectContentDir() + TEXT("Data/Shapes/Hull3.json"));
    // The display name starts at Content/ in place of the folder's real location, which keeps log
    // lines the same wherever the project lies.
    EXPECT_EQ(FJsonAssetFile::GetDisplayName(FileName), TEXT("Content/Data/Shapes/Hull3.json"));
    FString ObjectPath;
    ASSERT_TRUE(FJsonAssetFile::FileNameToObjectPath(FileName, ObjectPath));
    EXPECT_EQ(ObjectPath, TEXT("/Game/Data/Shapes/Hull3.Hull3"));

    // Three refusals follow: a /Script/ path names something in code and has no content file, a
    // path with .. would leave the content folder, and a file outside that folder has no object
    // path.
    EXPECT_FALSE(FJsonAssetFile::ObjectPathToFileName(TEXT("/Script/Tidewake.ShapeAsset"), FileName));
    EXPECT_FALSE(FJsonAssetFile::ObjectPathToFileName(TEXT("/Game/../Secrets.Secrets"), FileName));
    EXPECT_FALSE(FJsonAssetFile::FileNameToObjectPath(TEXT("/elsewhere/Hull3.json"), ObjectPath));
}
