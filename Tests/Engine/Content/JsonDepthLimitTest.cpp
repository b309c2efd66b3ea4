// Deeply nested JSON: every reader refuses it at the nesting limit, naming the file and the property, instead of
// recursing until the stack runs out.
#include "ContentTestProject.h"
#include "ContentTestTypes.h"

#include "Commands/ContentCommand.h"
#include "Engine/DataTable.h"
#include "Serialization/JsonInput.h"
#include "UObject/UObjectGlobals.h"

#include <sstream>
#include <string>

namespace
{
/** Levels nested arrays (or objects, each under the key "a") holding a 1. */
std::string Nested(int32 Levels, bool bObjects = false)
{
    std::string Text;
    // An object level takes six characters, five to open and one to close, and the 1 in the middle
    // takes one more. Arrays need just two per level. Nested(2) gives [[1]] and Nested(2, true)
    // gives {"a":{"a":1}}.
    Text.reserve(size_t(Levels) * 6 + 1);
    for (int32 Level = 0; Level < Levels; ++Level)
    {
        Text += bObjects ? "{\"a\":" : "[";
    }
    Text += "1";
    for (int32 Level = 0; Level < Levels; ++Level)
    {
        Text += bObjects ? "}" : "]";
    }
    return Text;
}

// The value lands two levels deep, inside the file object and Properties. Tests that aim at the
// exact limit must count those two.
std::string QuestWithValue(const std::string& Value)
{
    return R"({"Class": "/Script/TidewakeTests.ContentTestQuest", "Properties": {"QuestID": )" + Value + "}}";
}

/** "[0]" Times times. */
std::string Indices(int32 Times)
{
    std::string Text;
    for (int32 Index = 0; Index < Times; ++Index)
    {
        Text += "[0]";
    }
    return Text;
}
} // namespace

TEST(FJsonInput, NestingUpToTheLimitParsesAndOneLevelMoreIsRefusedWithItsPath)
{
    FContentJson Json;
    FString Error;
    EXPECT_TRUE(FJsonInput::Parse(Nested(FJsonInput::MaxDepth), Json, Error)) << *Error;

    EXPECT_FALSE(FJsonInput::Parse(Nested(FJsonInput::MaxDepth + 1), Json, Error));
    // The reported path stops after 12 steps and ends in dots, so the message stays short however
    // deep the input goes.
    EXPECT_EQ(Error, FString(Indices(12) + "...: nested deeper than 100 levels"));

    EXPECT_FALSE(FJsonInput::Parse(R"({"Rows": [{"Name": "A"}, {"Deep": )" + Nested(200, true) + "}]}", Json, Error));
    EXPECT_TRUE(Error.StartsWith(TEXT("Rows[1].Deep.a.a.a."))) << *Error;

    EXPECT_FALSE(FJsonInput::Parse("{\"Class\": ", Json, Error));
    // The text is 10 characters long, so the parser fails at column 11, one past its end.
    EXPECT_TRUE(Error.StartsWith(TEXT("not valid JSON at line 1, column 11: "))) << *Error;
}

TEST(FJsonInput, QuoteOfAHugeValueWalksOnlyWhatItShows)
{
    // Built in memory, so no parser limit stands between it and the quote.
    FContentJson Deep = 1;
    // Wraps from the inside out. Moving the value at each step avoids copying the whole nest again
    // for every new level.
    for (int32 Level = 0; Level < 200000; ++Level)
    {
        FContentJson Outer = FContentJson::array();
        Outer.push_back(std::move(Deep));
        Deep = std::move(Outer);
    }
    // A quote is at most 40 characters: 37 from the value and 3 dots. In the string case below,
    // the opening quotation mark is one of the 37, which leaves room for 36 letters.
    EXPECT_EQ(FJsonInput::Quote(Deep), FString(std::string(37, '[') + "..."));
    EXPECT_EQ(FJsonInput::Quote(FContentJson::parse(R"({"a": [1, 2], "b": "x"})")), TEXT("{\"a\":[1,2],\"b\":\"x\"}"));
    EXPECT_EQ(FJsonInput::Quote(FContentJson(std::string(1000000, 'z'))), FString("\"" + std::string(36, 'z') + "..."));
}

class JsonDepthLimit : public FContentTestProject
{
};

TEST_F(JsonDepthLimit, DeeplyNestedPropertyIsAnErrorNamingTheFileAndProperty)
{
    // Both rounds write the same file. The second one reads the new text because the refused load
    // left no object behind under that path.
    for (const bool bObjects : {false, true})
    {
        Log.Clear();
        WriteContent("Deep/Q.json", QuestWithValue(Nested(100000, bObjects)));
        EXPECT_EQ(StaticLoadObject(nullptr, nullptr, TEXT("/Game/Deep/Q.Q")), nullptr);
        // Properties and QuestID are the first two of the 12 steps shown, so ten nested ones
        // follow.
        const std::string Path =
            bObjects ? "Properties.QuestID.a.a.a.a.a.a.a.a.a.a..." : "Properties.QuestID" + Indices(10) + "...";
        EXPECT_TRUE(Log.Contains(
            FString("Content/Deep/Q.json: " + Path + ": nested deeper than 100 levels; nothing is loaded")))
            << *ErrorLines();
    }
}

TEST_F(JsonDepthLimit, ValueNestedJustWithinTheLimitIsAnOrdinaryTypeError)
{
    // 98 arrays plus the file object and Properties make exactly 100 levels. The file therefore
    // parses, the asset loads, and only the property is refused for its type.
    WriteContent("Deep/Q.json", QuestWithValue(Nested(FJsonInput::MaxDepth - 2)));
    EXPECT_NE(StaticLoadObject(nullptr, nullptr, TEXT("/Game/Deep/Q.Q")), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("Content/Deep/Q.json: QuestID: expected an integer, found [[[[")));
}

TEST_F(JsonDepthLimit, DataTableRowNestedTooDeeplyLoadsNothing)
{
    WriteContent("Tables/Deep.json",
                 R"({"Class": "/Script/Engine.DataTable", "RowStruct": "/Script/TidewakeTests.ContentTestRow",
        "Rows": [{"Name": "Rod1", "Damage": )" +
                     Nested(100000) + "}]}");
    // The depth error comes from reading the file as a whole, so no table is returned, not even
    // one without the bad row.
    EXPECT_EQ(LoadObject<UDataTable>(nullptr, TEXT("/Game/Tables/Deep.Deep")), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("Content/Tables/Deep.json: Rows[0].Damage[0][0]")));
}

TEST_F(JsonDepthLimit, ContentCheckReportsTheFileAndGoesOn)
{
    WriteContent("Deep/Q.json", QuestWithValue(Nested(100000)));
    WriteContent("Deep/BP_Deep.json", R"({"Class": "Blueprint", "Defaults": )" + Nested(100000, true) + "}");
    WriteContent("Good/Q.json", QuestWithValue("1"));
    std::ostringstream Out;
    // The two deep files count as one error each and do not stop the run: Good/Q.json is still
    // included in the 3 files checked. The Blueprint file is refused for its depth, with a path
    // that starts at Defaults.
    EXPECT_EQ(UE::Host::RunContentCheck(Out), 1);
    EXPECT_EQ(Out.str(), "3 content files checked, 2 errors\n") << *ErrorLines();
    EXPECT_TRUE(Log.Contains(TEXT("Content/Deep/Q.json: Properties.QuestID[0]")));
    EXPECT_TRUE(Log.Contains(TEXT("Content/Deep/BP_Deep.json: Defaults.a.a")));
}
