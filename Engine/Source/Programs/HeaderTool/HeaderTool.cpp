// The header tool: reads a module's headers and writes their reflection data, X.generated.h and X.gen.cpp side by
// side for each header X.h. Either every file is produced or, after an error, none is touched. A file whose text
// is unchanged is left alone, so only what includes a changed header rebuilds.
#include "CodeWriter.h"
#include "HeaderLexer.h"
#include "HeaderParser.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// ParseCommandLine fills this and succeeds only when all four values are non-empty, so main uses
// them without further tests.
struct FCommandLine
{
    std::string Package;
    fs::path Root;
    fs::path OutputDir;
    fs::path HeaderList;
};

constexpr const char* Usage = "usage: tidewake-header-tool --package /Script/<Module> --root <header root> "
                              "--output <dir> --headers <list file>\n";

// Options come as name and value pairs in any order, and a repeated option keeps its last value.
// On failure the message and the usage text are already printed, so the caller only has to choose
// the exit code.
bool ParseCommandLine(int Argc, char** Argv, FCommandLine& Out)
{
    std::map<std::string, std::string> Values;
    for (int Index = 1; Index < Argc; ++Index)
    {
        const std::string Option = Argv[Index];
        // The test for a following value comes first, so a known option that ends the command line
        // is reported here as well, and Argv[++Index] below stays in range.
        if (Index + 1 >= Argc ||
            (Option != "--package" && Option != "--root" && Option != "--output" && Option != "--headers"))
        {
            std::fprintf(stderr, "tidewake-header-tool: error: unexpected argument '%s'\n%s", Option.c_str(), Usage);
            return false;
        }
        Values[Option] = Argv[++Index];
    }
    for (const char* Required : {"--package", "--root", "--output", "--headers"})
    {
        // The lookup creates an empty entry for an absent option, so an option left out and one
        // given as an empty string are refused alike.
        if (Values[Required].empty())
        {
            std::fprintf(stderr, "tidewake-header-tool: error: missing %s\n%s", Required, Usage);
            return false;
        }
    }
    Out.Package = Values["--package"];
    // RelativeToRoot compares paths by their text, so the root gets the same normal form that each
    // header path gets there.
    Out.Root = fs::path(Values["--root"]).lexically_normal();
    Out.OutputDir = Values["--output"];
    Out.HeaderList = Values["--headers"];
    return true;
}

// Binary mode keeps the bytes as they are on disk, which the exact comparison in WriteIfChanged
// depends on. An empty file gives an empty string; only a file that cannot be opened gives
// nullopt.
std::optional<std::string> ReadFile(const fs::path& Path)
{
    std::ifstream Stream(Path, std::ios::binary);
    if (!Stream)
    {
        return std::nullopt;
    }
    std::ostringstream Contents;
    Contents << Stream.rdbuf();
    return Contents.str();
}

void ReportError(const std::string& Path, int32 Line, const std::string& Message)
{
    std::fprintf(stderr, "%s:%d: error: %s\n", Path.c_str(), static_cast<int>(Line), Message.c_str());
}

/** The listed headers, sorted so that the output does not depend on the listing order. */
std::vector<std::string> ReadHeaderList(const std::string& Contents)
{
    std::vector<std::string> Headers;
    std::istringstream Lines(Contents);
    for (std::string Line; std::getline(Lines, Line);)
    {
        // Stripping \r as well lets a list with Windows line ends work. For "  A.h\r" First is 2
        // and the last kept index is 4, so three characters remain: "A.h". Blank lines are
        // dropped.
        const std::size_t First = Line.find_first_not_of(" \t\r");
        if (First != std::string::npos)
        {
            Headers.push_back(Line.substr(First, Line.find_last_not_of(" \t\r") - First + 1));
        }
    }
    // std::unique removes only neighbouring duplicates, so the sort has to come first. A path left
    // in twice would clash with itself in the base name check in main.
    std::sort(Headers.begin(), Headers.end());
    Headers.erase(std::unique(Headers.begin(), Headers.end()), Headers.end());
    return Headers;
}

// Works on the path text alone and never asks the file system. With root "Src/" the header
// "Src/AI/../Nav/Path.h" becomes "Nav/Path.h". The result uses forward slashes on every platform,
// so what is derived from it does not vary with the separator.
std::optional<std::string> RelativeToRoot(const std::string& Header, const fs::path& Root)
{
    fs::path Base = Root;
    if (!Base.has_filename() && Base.has_parent_path())
    {
        Base = Base.parent_path(); // "dir/" and "dir" name the same root
    }
    const fs::path Relative = fs::path(Header).lexically_normal().lexically_relative(Base);
    const std::string Text = Relative.generic_string();
    // The text is empty when no relative path can be formed, for example between an absolute and a
    // relative path; "." is the root itself, and a leading ".." climbs out of it.
    if (Text.empty() || Text == "." || Text.starts_with(".."))
    {
        return std::nullopt;
    }
    return Text;
}

/** Writes Contents unless the file already holds exactly that, so the build sees no change. */
bool WriteIfChanged(const fs::path& Path, const std::string& Contents)
{
    // A file that does not exist yet gives nullopt and falls through to the write.
    if (const std::optional<std::string> Existing = ReadFile(Path); Existing && *Existing == Contents)
    {
        return true;
    }
    std::error_code Error;
    if (Path.has_parent_path())
    {
        // Error is not looked at here: if the folder could not be made, opening the file below
        // fails and is reported there.
        fs::create_directories(Path.parent_path(), Error);
    }
    std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
    Stream.write(Contents.data(), static_cast<std::streamsize>(Contents.size()));
    // Closing flushes the buffered bytes, so the stream has to be closed before it is tested;
    // otherwise a full disk could go unnoticed.
    Stream.close();
    if (!Stream)
    {
        std::fprintf(stderr, "%s: error: cannot write the file\n", Path.string().c_str());
        return false;
    }
    return true;
}
} // namespace

// Works in two passes: every header is read, lexed and parsed before the first output file is
// written. The exit code is 2 for a bad command line, 1 for any later failure and 0 for success.
int main(int Argc, char** Argv)
{
    FCommandLine CommandLine;
    if (!ParseCommandLine(Argc, Argv, CommandLine))
    {
        return 2;
    }
    const std::optional<std::string> ListContents = ReadFile(CommandLine.HeaderList);
    if (!ListContents)
    {
        ReportError(CommandLine.HeaderList.string(), 1, "cannot read the header list");
        return 1;
    }

    const std::vector<std::string> HeaderPaths = ReadHeaderList(*ListContents);
    std::vector<FHeaderUnit> Units;
    std::map<std::string, std::string> PathByGeneratedName;
    bool bFailed = false;
    // A bad header sets bFailed and the loop goes on, so one run reports the first error of every
    // bad header.
    for (const std::string& HeaderPath : HeaderPaths)
    {
        const std::optional<std::string> Source = ReadFile(HeaderPath);
        if (!Source)
        {
            ReportError(HeaderPath, 1, "cannot read the header");
            bFailed = true;
            continue;
        }
        const std::optional<std::string> Relative = RelativeToRoot(HeaderPath, CommandLine.Root);
        if (!Relative)
        {
            ReportError(HeaderPath, 1, "the header is not under " + CommandLine.Root.string());
            bFailed = true;
            continue;
        }
        // Every generated file lands in one folder, so base names must differ.
        const std::string GeneratedName = fs::path(HeaderPath).stem().string() + ".generated.h";
        // emplace keeps the existing entry, so It->second is the header that claimed the name
        // first. AI/Path.h and Nav/Path.h both want Path.generated.h, and the second is refused.
        // The name is claimed before parsing, so a clash shows even when the first header has
        // errors.
        if (const auto [It, bInserted] = PathByGeneratedName.emplace(GeneratedName, HeaderPath); !bInserted)
        {
            ReportError(HeaderPath, 1, "another header has the same base name: " + It->second);
            bFailed = true;
            continue;
        }

        FHeaderUnit Unit;
        Unit.RelativePath = *Relative;
        Unit.FileName = fs::path(HeaderPath).filename().string();
        // Made from the path relative to the root, so the id does not depend on where the root
        // lies on disk.
        Unit.FileId = MakeFileId(Unit.RelativePath);
        FLexedHeader Lexed;
        FSourceError Error;
        // Parsing runs only on a header that lexed, and both steps report through the same Error,
        // so the message below belongs to whichever failed.
        if (!LexHeader(*Source, Lexed, Error) || !ParseHeader(Lexed, Unit.Parsed, Error))
        {
            ReportError(HeaderPath, Error.Line, Error.Message);
            bFailed = true;
            continue;
        }
        Units.push_back(std::move(Unit));
    }
    if (bFailed)
    {
        return 1;
    }

    bool bWritten = true;
    for (const FHeaderUnit& Unit : Units)
    {
        const std::string Stem = fs::path(Unit.FileName).stem().string();
        // The call stands left of && so that it runs even after an earlier write has failed; the
        // other way round, the first failure would skip all remaining files.
        bWritten =
            WriteIfChanged(CommandLine.OutputDir / (Stem + ".generated.h"), WriteGeneratedHeader(Unit)) && bWritten;
        bWritten = WriteIfChanged(CommandLine.OutputDir / (Stem + ".gen.cpp"),
                                  WriteGeneratedSource(CommandLine.Package, Unit)) &&
                   bWritten;
    }
    return bWritten ? 0 : 1;
}
