/*
 * Checks that defaults written as Blueprint JSON reach new objects, subclasses and saved assets,
 * and that faulty defaults are logged with file and property. Each test writes its files before it
 * touches the classes that read them, because a class's default object lives as long as the
 * process while the project folder is fresh for each test. Results are judged from the created
 * objects, the saved JSON and the captured log.
 */
#include "ContentTestProject.h"
#include "ContentTestTypes.h"

#include "UObject/UObjectGlobals.h"

class BlueprintDefaults : public FContentTestProject
{
};

TEST_F(BlueprintDefaults, ContentDefaultsReachNewInstancesAndSubclassesStartFromTheirParents)
{
    // Passing false asks for the default object without creating it. If one exists already, the
    // files written below come too late to shape it, so the test is skipped instead of failing.
    if (UBP_ContentTestThing_C::StaticClass()->GetDefaultObject(false))
    {
        GTEST_SKIP() << "the stand-ins' defaults were read earlier in this process";
    }
    WriteContent("Tests/BP_ContentTestThing.json", R"({
        "Class": "Blueprint",
        "ParentClass": "/Script/TidewakeTests.ContentTestAsset",
        "Defaults": {"Count": 11, "Label": "蓝图", "Slots": [{"X": 4}]}
    })");
    WriteContent("Tests/BP_ContentTestChild.json", R"({
        "Class": "Blueprint",
        "ParentClass": "/Game/Tests/BP_ContentTestThing.BP_ContentTestThing_C",
        "Defaults": {"Label": "子", "Ratio": 0.75}
    })");

    // The child first: its parent's defaults must be read on the way.
    UBP_ContentTestChild_C* Child = NewObject<UBP_ContentTestChild_C>();
    // Count and Slots come from the parent's file. Label is set in both files and the child's
    // wins, and Ratio 0.75 is set by the child alone over the native 0.5.
    EXPECT_EQ(Child->Count, 11);
    EXPECT_EQ(Child->Label, TEXT("子"));
    EXPECT_EQ(Child->Ratio, 0.75f);
    ASSERT_EQ(Child->Slots.Num(), 1);
    EXPECT_EQ(Child->Slots[0].X, 4);

    UBP_ContentTestThing_C* Thing = NewObject<UBP_ContentTestThing_C>();
    EXPECT_EQ(Thing->Count, 11);
    EXPECT_EQ(Thing->Label, TEXT("蓝图"));
    EXPECT_EQ(Thing->Ratio, 0.5f) << "what the content does not set keeps the native default";
    EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0) << *ErrorLines();

    // An asset of a Blueprint class starts from its defaults and sets what it sets.
    WriteContent(
        "Things/OneThing.json",
        R"({"Class": "/Game/Tests/BP_ContentTestThing.BP_ContentTestThing_C", "Properties": {"Label": "一"}})");
    UBP_ContentTestThing_C* Loaded = LoadObject<UBP_ContentTestThing_C>(nullptr, TEXT("/Game/Things/OneThing"));
    ASSERT_NE(Loaded, nullptr) << *ErrorLines();
    EXPECT_EQ(Loaded->Count, 11);
    EXPECT_EQ(Loaded->Label, TEXT("一"));

    // Saving writes only what differs from the Blueprint's defaults.
    ASSERT_TRUE(FJsonAssetFile::SaveAsset(Loaded));
    // Count is 11 in the object as well, but that equals the Blueprint's default, so it is left
    // out. A comparison with the native default of 0 would have written it.
    EXPECT_EQ(FContentJson::parse(ReadContent("Things/OneThing.json"))["Properties"],
              FContentJson::parse(R"({"Label": "一"})"));

    EXPECT_EQ(StaticLoadObject(nullptr, nullptr, TEXT("/Game/Tests/BP_ContentTestThing")), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("Content/Tests/BP_ContentTestThing.json: holds the defaults of the Blueprint class "
                                  "/Game/Tests/BP_ContentTestThing.BP_ContentTestThing_C, not an object to load")));
}

TEST_F(BlueprintDefaults, BadDefaultsAreReportedWithFileAndProperty)
{
    WriteContent("Tests/BP_ContentTestBroken.json", R"({
        "Class": "Blueprint",
        "ParentClass": "/Script/TidewakeTests.ContentTestQuest",
        "Defaults": {"Count": "many"}
    })");
    // The result counts the problems found: one for a ParentClass that disagrees with the C++
    // base, one for text given to the integer Count.
    EXPECT_EQ(FJsonAssetFile::ReadBlueprintDefaults(UBP_ContentTestBroken_C::StaticClass()), 2);
    EXPECT_TRUE(
        Log.Contains(TEXT("Content/Tests/BP_ContentTestBroken.json: ParentClass: the stand-in class derives from "
                          "/Script/TidewakeTests.ContentTestAsset; ignored")))
        << *ErrorLines();
    EXPECT_TRUE(Log.Contains(TEXT(
        "Content/Tests/BP_ContentTestBroken.json: Count: expected an integer, found \"many\"; keeps its default")));
}
