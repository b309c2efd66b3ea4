// The INI reader: the dialect's commands, quoting, structures, and what a bad file or line gives.
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
const TCHAR* const Section = TEXT("/Script/Test.Settings");

class ConfigCacheIni : public ::testing::Test
{
protected:
    // A key that is missing gives an empty array, because the result of GetArray is not passed on.
    TArray<FString> Array(const TCHAR* Key)
    {
        TArray<FString> Values;
        GConfig->GetArray(Section, Key, Values, TEXT("Sample"));
        return Values;
    }
    FString String(const TCHAR* Key)
    {
        // GetString leaves the value alone when it finds nothing, so this marker survives for a
        // missing key and differs from the empty text of a key like "Empty=".
        FString Value = TEXT("<none>");
        GConfig->GetString(Section, Key, Value, TEXT("Sample"));
        return Value;
    }

    // GoogleTest builds a new fixture for each test, so the config files and the captured log
    // start afresh every time.
    FTestEnvironment Environment;
};

TEST_F(ConfigCacheIni, ArrayCommandsAddUniqueAddRemoveAndClear)
{
    Environment.WriteConfigFile(TEXT("Sample"), TEXT(R"([/Script/Test.Settings]
+Paths=/Game/A
+Paths=/Game/B
+Paths=/Game/A
.Paths=/Game/B
-Paths=/Game/A
+Cleared=1
+Cleared=2
!Cleared=ClearArray
+Cleared=3
)"));
    // Step by step: + adds A, then B; the second +A is skipped as a duplicate; the dot adds B
    // regardless, giving A, B, B; and the minus removes A, leaving B twice.
    EXPECT_EQ(Array(TEXT("Paths")), TArray<FString>({TEXT("/Game/B"), TEXT("/Game/B")}));
    // The clear drops 1 and 2 but does not close the key, so the 3 added afterwards remains.
    EXPECT_EQ(Array(TEXT("Cleared")), TArray<FString>({TEXT("3")}));
}

TEST_F(ConfigCacheIni, PlainKeySetsCommentsAreSkippedAndQuotesAndStructuresAreRead)
{
    // The text starts with a UTF-8 byte order mark and uses CRLF line ends. Either could spoil the
    // result if it were kept, the mark on the first line and the carriage return at the end of
    // each value.
    Environment.WriteConfigFile(TEXT("Sample"), TEXT("\xEF\xBB\xBF; a comment\r\n"
                                                     "[/Script/Test.Settings]\r\n"
                                                     "# another comment\r\n"
                                                     "Speed=1\r\n"
                                                     "Speed = 2.5 \r\n"
                                                     "Title=\"Say \\\"hi\\\"\"\r\n"
                                                     "Shape=(X=1,Label=\"a,b\",Inner=(Y=2))\r\n"
                                                     "Empty=\r\n"));
    EXPECT_EQ(String(TEXT("Speed")), TEXT("2.5")) << "a later plain line replaces the value";
    EXPECT_EQ(String(TEXT("Title")), TEXT("Say \"hi\""));
    EXPECT_EQ(String(TEXT("Shape")), TEXT("(X=1,Label=\"a,b\",Inner=(Y=2))"));
    EXPECT_EQ(String(TEXT("Empty")), TEXT(""));
    EXPECT_EQ(String(TEXT("Missing")), TEXT("<none>"));
    float Speed = 0.f;
    EXPECT_TRUE(GConfig->GetFloat(Section, TEXT("speed"), Speed, TEXT("Sample"))) << "keys ignore letter case";
    EXPECT_FLOAT_EQ(Speed, 2.5f);
}

TEST_F(ConfigCacheIni, TypedGettersReadBoolsIntsAndSections)
{
    Environment.WriteConfigFile(TEXT("Sample"), TEXT(R"([/Script/Test.Settings]
bOn=True
bYes=yes
bOff=False
Count=42
)"));
    bool bValue = false;
    ASSERT_TRUE(GConfig->GetBool(Section, TEXT("bOn"), bValue, TEXT("Sample")));
    EXPECT_TRUE(bValue);
    GConfig->GetBool(Section, TEXT("bYes"), bValue, TEXT("Sample"));
    EXPECT_TRUE(bValue);
    GConfig->GetBool(Section, TEXT("bOff"), bValue, TEXT("Sample"));
    EXPECT_FALSE(bValue);
    int32 Count = 0;
    EXPECT_TRUE(GConfig->GetInt(Section, TEXT("Count"), Count, TEXT("Sample")));
    EXPECT_EQ(Count, 42);
    TArray<FString> Lines;
    ASSERT_TRUE(GConfig->GetSection(Section, Lines, TEXT("Sample")));
    // The section comes back as whole key=value lines in file order, so the last of the four is
    // the Count line.
    EXPECT_EQ(Lines.Num(), 4);
    EXPECT_EQ(Lines[3], TEXT("Count=42"));
    EXPECT_FALSE(GConfig->GetSection(TEXT("/Script/Test.Nothing"), Lines, TEXT("Sample")));
}

TEST_F(ConfigCacheIni, MalformedLineWarnsWithFileAndLineAndIsSkipped)
{
    const FString Path = Environment.WriteConfigFile(TEXT("Sample"), TEXT(R"(Orphan=1
[/Script/Test.Settings]
Good=1
NoEqualsSign
=NoKey
Open=(X=1
Quote="unterminated
[Broken
After=2
)"));
    EXPECT_EQ(String(TEXT("Good")), TEXT("1"));
    EXPECT_EQ(String(TEXT("Open")), TEXT("<none>"));
    EXPECT_EQ(Environment.GetLog().Count(ELogVerbosity::Warning), 7);
    for (const int32 Line : {1, 4, 5, 6, 7, 8})
    {
        EXPECT_TRUE(Environment.LogContains(FString::Printf(TEXT("%s:%d:"), *Path, Line))) << Line;
    }
    EXPECT_EQ(String(TEXT("After")), TEXT("<none>")) << "after a broken header no section is open";
}

TEST_F(ConfigCacheIni, UnreadableFileWarnsNamingItAndMissingFileIsSilent)
{
    const FString Directory = FPaths::Combine(Environment.GetConfigDir(), TEXT("DefaultSample.ini"));
    // A directory takes the place of the INI file, so the path exists but cannot be read as a
    // file. That sets it apart from the file that is simply not there.
    std::filesystem::create_directories(std::string(*Directory));

    EXPECT_EQ(String(TEXT("Anything")), TEXT("<none>"));
    EXPECT_TRUE(Environment.LogContains(Directory));
    FString Value;
    EXPECT_FALSE(GConfig->GetString(Section, TEXT("Anything"), Value, TEXT("Absent")));
    // The count is still 1 after the lookup in Absent: a missing file is normal and adds no
    // warning.
    EXPECT_EQ(Environment.GetLog().Count(ELogVerbosity::Warning), 1);
}
} // namespace
