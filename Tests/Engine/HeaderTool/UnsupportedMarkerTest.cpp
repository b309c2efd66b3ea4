// The header tool refuses a marker it generates nothing for, naming the file and the line, and writes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Runs the header tool as a separate process over a single header and judges it by its exit
// status, its printed text and the files it leaves. Each test gets its own temporary root, in
// which Run writes the header and the list that names it, then collects the output. The
// parameterised cases each hold one marker that must be refused; the last test shows that
// well-placed markers do generate, so a tool that refused everything would fail.
struct FMarkerCase
{
    const char* Name;
    const char* Header;
    int Line;
    const char* Message;
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const FMarkerCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class HeaderTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart, and the counter keeps tests within one process
        // apart.
        static int Counter = 0;
        Root = fs::temp_directory_path() /
               ("tidewake-header-tool-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        fs::remove_all(Root);
        fs::create_directories(Root / "Source");
    }
    void TearDown() override { fs::remove_all(Root); }

    /** Runs the tool over one header; returns its exit status and fills OutErrors with what it printed. */
    int Run(const std::string& Contents, std::string& OutErrors) const
    {
        const fs::path Header = Root / "Source" / "Marked.h";
        // The stream is a temporary, closed and flushed at the end of the statement, so the file
        // is complete before the tool reads it.
        std::ofstream(Header) << Contents;
        std::ofstream(Root / "headers.txt") << Header.string() << "\n";
        // popen passes on standard output only; "2>&1" joins the error stream to it so that the
        // messages are captured too.
        const std::string Command = std::string(TIDEWAKE_HEADER_TOOL) + " --package /Script/Test --root " +
                                    (Root / "Source").string() + " --output " + (Root / "Inc").string() +
                                    " --headers " + (Root / "headers.txt").string() + " 2>&1";
        FILE* Pipe = ::popen(Command.c_str(), "r");
        char Buffer[512];
        while (Pipe && std::fgets(Buffer, sizeof(Buffer), Pipe))
        {
            // Appends, so a line longer than the buffer comes out whole again; text already in
            // OutErrors is kept.
            OutErrors += Buffer;
        }
        // pclose gives a wait status, not the bare exit code. Zero still means a normal exit with
        // code 0, and the tests compare with zero only.
        return Pipe ? ::pclose(Pipe) : -1;
    }

    fs::path Root;
};

class HeaderToolMarkers : public HeaderTool, public ::testing::WithParamInterface<FMarkerCase>
{
};

TEST_P(HeaderToolMarkers, UnsupportedMarkerIsAnErrorNamingFileAndLine)
{
    const FMarkerCase& Case = GetParam();
    std::string Errors;

    EXPECT_NE(Run(Case.Header, Errors), 0);

    // For the first case this ends in "Marked.h:3: error: UINTERFACE is not supported".
    const std::string Expected =
        (Root / "Source" / "Marked.h").string() + ":" + std::to_string(Case.Line) + ": error: " + Case.Message;
    EXPECT_NE(Errors.find(Expected), std::string::npos) << Errors;
    // An error must leave neither output behind, or a build could pick up half a result.
    EXPECT_FALSE(fs::exists(Root / "Inc" / "Marked.generated.h"));
    EXPECT_FALSE(fs::exists(Root / "Inc" / "Marked.gen.cpp"));
}

INSTANTIATE_TEST_SUITE_P(
    HeaderTool, HeaderToolMarkers,
    ::testing::Values(
        FMarkerCase{"Interface", "#pragma once\n\nUINTERFACE()\nclass UThing : public UInterface\n{\n};\n", 3,
                    "UINTERFACE is not supported"},
        FMarkerCase{"Delegate", "#pragma once\nUDELEGATE()\nDECLARE_DYNAMIC_DELEGATE(FOnThing);\n", 2,
                    "UDELEGATE is not supported"},
        FMarkerCase{"DelegateInClass",
                    "UCLASS()\nclass UThing : public UObject\n{\n    GENERATED_BODY()\n    UDELEGATE()\n};\n", 5,
                    "UDELEGATE is not supported"},
        FMarkerCase{"InterfaceBody", "class IThing\n{\n    GENERATED_IINTERFACE_BODY()\n};\n", 3,
                    "GENERATED_IINTERFACE_BODY is not supported"},
        FMarkerCase{"StrayMeta", "#pragma once\n\n\nUMETA(DisplayName = \"A\")\n", 4,
                    "UMETA outside the marker it belongs to"}),
    [](const ::testing::TestParamInfo<FMarkerCase>& Info) { return std::string(Info.param.Name); });

// The header includes its own generated file before that file exists, and the tool must still exit
// with 0.
TEST_F(HeaderTool, SupportedMarkersWriteBothFilesOfTheHeader)
{
    std::string Errors;

    // UMETA on an enumerator and UPARAM on a parameter are where they belong.
    EXPECT_EQ(Run("#pragma once\n#include \"Marked.generated.h\"\n"
                  "UENUM()\nenum class EThing : uint8\n{\n    One UMETA(DisplayName = \"One\"),\n};\n"
                  "UCLASS()\nclass UThing : public UObject\n{\n    GENERATED_BODY()\n"
                  "    UFUNCTION(BlueprintCallable)\n    void Take(UPARAM(ref) int32& Value);\n};\n",
                  Errors),
              0)
        << Errors;

    EXPECT_TRUE(fs::exists(Root / "Inc" / "Marked.generated.h"));
    EXPECT_TRUE(fs::exists(Root / "Inc" / "Marked.gen.cpp"));
}
} // namespace
